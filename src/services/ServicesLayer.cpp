// The services layer's start-up order and its restart.
#include "services/ServicesLayer.h"

#include "services/ads/Ad.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GeneralAnalytics.h"
#include "services/billing/Billing.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"
#include "services/bridge/NativeBridge.h"
#include "services/bridge/Proxy.h"
#include "services/console/SampleTest.h"
#include "services/playservices/GameServices.h"
#include "services/utils/GoogleUmp.h"
#include "services/utils/PushNotification.h"
#include "services/utils/Utils.h"

#include "engine/scene/World.h"

namespace Trelmore {

std::function<void()>& ServicesLayer::ConsoleStartupHook() {
    // The console's hook runs in every build, whether or not a console is placed anywhere.
    static std::function<void()> hook = &SampleTest::OnRuntimeInitializeMethod;
    return hook;
}

void ServicesLayer::Start(engine::World& world, NativeRuntime* runtime) {
    NativeBridge::Install(runtime);
    if (auto& hook = ConsoleStartupHook()) hook();
    if (world.ActiveScene()) {
        Callbacks::OnRuntimeInitialize(world);
        return;
    }
    // Before the first scene there is nowhere to put the host: it is made at the first frame's start,
    // before any answer is drained. The slots and the queue exist already.
    world.AddStageHook(engine::FrameStage::Input, [&world, made = false](const engine::FrameTime&) mutable {
        if (made || !world.ActiveScene()) return;
        Callbacks::OnRuntimeInitialize(world);
        made = true;
    });
}

void ServicesLayer::ResetForNewProcess() {
    Ad::ResetForNewProcess();
    Billing::ResetForNewProcess();
    GameServices::ResetForNewProcess();
    GeneralAnalytics::ResetForNewProcess();
    GameAnalytics::ResetForNewProcess();
    GoogleUmp::ResetForNewProcess();
    PushNotification::ResetForNewProcess();
    Utils::ResetForNewProcess();
    Callbacks::ResetForNewProcess();
    Jsoner::GetJsonAndClear();
    Proxy::ResetServicesObject();
}

} // namespace Trelmore
