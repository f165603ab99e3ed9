// The camera shake: gains held for the shake's length after a short delay, then back to 0, also
// when the shake's asker is gone; no noise (or no virtual camera) means no shake.
#include "core/support/CoreFixture.h"

#include "core/presentation/CameraManager.h"
#include "engine/render/VirtualCamera.h"

namespace {

struct CameraManagerTest : coretest::CoreFixture {
    rw::CameraManager* manager = nullptr;
    engine::VirtualCameraNoise* noise = nullptr;

    void MakeCameras(bool withNoise) {
        engine::SceneObject& main = world->CreateObject("Main Camera");
        main.AddComponent<engine::CameraBrain>();
        manager = &main.AddComponent<rw::CameraManager>();
        engine::SceneObject& virtualCamera = world->CreateObject("BattleCamera");
        virtualCamera.AddComponent<engine::VirtualCamera>();
        if (withNoise) noise = &virtualCamera.AddComponent<engine::VirtualCameraNoise>();
        Step();
    }
};

TEST_F(CameraManagerTest, GainsHoldForTheShakeAfterItsDelayThenReturnToZero) {
    MakeCameras(true);
    manager->ShakeCamera(0.3f, 2.0f, 3.0f, true);
    Step(6); // 0.1 s: still waiting
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    Step(12); // 0.3 s
    EXPECT_EQ(noise->amplitudeGain, 2.0f);
    EXPECT_EQ(noise->frequencyGain, 3.0f);
    Step(12); // 0.5 s: the 0.3 s of shaking are about over
    Step(6);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(noise->frequencyGain, 0.0f);
}

TEST_F(CameraManagerTest, SwitchingTheManagerOffCalmsARunningShake) {
    MakeCameras(true);
    manager->ShakeCamera(5.0f, 2.0f, 3.0f, true);
    Step(30);
    ASSERT_EQ(noise->amplitudeGain, 2.0f);
    manager->Owner().SetActive(false);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(CameraManagerTest, WithoutNoiseOrVirtualCameraNothingShakes) {
    MakeCameras(false);
    manager->ShakeCamera(0.3f, 2.0f, 3.0f, true);
    Step(40);
    EXPECT_FALSE(manager->IsRoutineRunning(rw::CameraManager::kShakeRoutine));
}

} // namespace
