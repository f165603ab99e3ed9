// The battle tutorial played by touch.
#include "playtest/driver/TutorialPlayer.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialSquad.h"

#include <limits>

namespace playtest {

namespace {

const glm::vec2 kStick{270.0f, 800.0f};

// The nearest placed enemy still standing, if any.
const rw::EnemyController* NearestEnemy(rw::TutorialManager& tutorial, glm::vec3 from) {
    const rw::EnemyController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& enemy : tutorial.Enemy->enemies) {
        // Empty entries are passed over before anything is read through them, then inactive and
        // dead enemies.
        if (!enemy || !enemy->Owner().ActiveInHierarchy() || !enemy->IsAlive()) continue;
        float distance = glm::distance(enemy->Owner().Position(), from);
        if (distance < best) {
            best = distance;
            nearest = enemy.Get();
        }
    }
    return nearest;
}

} // namespace

rw::TutorialManager* TutorialPlayer::Tutorial() const {
    // Looked up afresh on each call, so no pointer outlives a change of scene.
    return driver_.SceneName() == "TUTORIAL" ? driver_.World().FindObjectOfType<rw::TutorialManager>() : nullptr;
}

bool TutorialPlayer::Shown(const char* path) const {
    engine::SceneObject* object = driver_.Find(path);
    return object && object->ActiveInHierarchy();
}

int TutorialPlayer::Step() const {
    rw::TutorialManager* tutorial = Tutorial();
    return tutorial ? tutorial->TutorialLevel : -1;
}

void TutorialPlayer::Beat() {
    rw::TutorialManager* tutorial = Tutorial();
    if (!tutorial) return driver_.RunFor(kBeatSeconds);
    // A card tap that fails falls through to steering, so the beat is still played.
    if (Shown(kPickPopup) && driver_.TapObject(kMushroomCard)) {
        driver_.TapObject(kMushroomCard); // a second tap during the close picks nothing more
        return driver_.RunFor(kBeatSeconds);
    }
    rw::TutorialSquad* squad = tutorial->Squad.Get();
    if (!squad || !squad->circle) return driver_.RunFor(kBeatSeconds); // the finale: nothing to steer
    glm::vec3 circle = squad->circle->Position();
    const rw::EnemyController* enemy = NearestEnemy(*tutorial, circle);
    // With no enemy in the field yet the player tries the stick forward, as the hint asks.
    glm::vec3 to = enemy ? enemy->Owner().Position() - circle : glm::vec3(0.0f, 0.0f, 2.0f * kReach);
    // Height is dropped so that only distance along the ground counts.
    to.y = 0.0f;
    // Returning here also keeps a zero vector away from normalize when the circle stands on the
    // enemy.
    if (glm::length(to) < kReach) return driver_.RunFor(kBeatSeconds);
    // Screen y grows downward, so z changes sign: an enemy 10 units ahead gives (0, -80), and the
    // drag ends at (270, 720).
    glm::vec2 screen = glm::normalize(glm::vec2(to.x, -to.z)) * kStickPixels;
    driver_.Drag(kStick, kStick + screen, 0.1f, kBeatSeconds);
}

bool TutorialPlayer::PlayUntil(const std::function<bool()>& done, float seconds) {
    // A beat is charged 0.4 seconds whatever it did: a limit of 1 second allows three.
    for (float spent = 0.0f; spent < seconds; spent += kBeatSeconds) {
        if (done()) return true;
        Beat();
    }
    // Asked once more, so that a condition met by the last beat counts; with zero seconds this is
    // the only check.
    return done();
}

} // namespace playtest
