// The game's music and sounds: the menu's, the portal room's and each map colour's music and
// ambient loop, the interface's clicks and flips, pick-ups, portals, reward piles and the
// countdown's warning beep. It answers the bus, applies the sound and music switches and volumes
// to its sources, and plays any named clip for the battle's components.
#pragma once
#include "core/enums/ButtonType.h"
#include "core/enums/EventTypes.h"
#include "core/events/BoolArgs.h"
#include "core/events/EventArgs.h"
#include "core/events/FloatArgs.h"
#include "core/events/PortalArgs.h"
#include "core/events/StringArgs.h"
#include "core/tuning/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace rw {

class AudioManager : public engine::Component {
    RW_COMPONENT(AudioManager)
public:
    // The name of the warning beep's routine.
    static constexpr const char* kCriticalRoutine = "CriticalTimeRoutine";
    // The volume a preference falls back to when the player never moved a slider.
    static constexpr float kDefaultVolume = 1.0f;

    // --- scene data
    AudioSettings audioSettings;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> atmosphereSource;
    engine::Ref<engine::AudioSource> soundEffectSource;
    engine::Ref<engine::AudioSource> dynamicSource;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Plays the named clip once over whatever plays; an empty or unknown name plays nothing.
    void PlaySoundEffect(const AssetRef& clip);
    // One of the clips, chosen uniformly; nothing for an empty list.
    void PlayRandomSoundEffect(const std::vector<AssetRef>& clips);
    void PlayMenuMusic();
    void SetDynamicSource(engine::Ref<engine::AudioSource> source) { dynamicSource = source; }

    // --- bus handlers
    void StartMenuMusic();
    // The colour of a PortalArgs payload; other payloads are ignored.
    void PlayLevelMusic(EventArgs& payload);
    void PlayPortalMusic();
    void PlayExpSound(EventArgs& payload);
    void PlayPowerUpSound();
    void PlayPortalSound();
    void PlayCriticalSound();
    void StopCriticalSound();
    void PlayButtonSound(ButtonType type);
    void PlayCharacterFlipSound();
    void PlayUIFlipSound();
    // Payload handlers take the records' common base and cast, as the bus's other handlers do.
    void PlayPileSound(EventArgs& args);      // StringArgs
    void ChangeSound(EventArgs& args);        // BoolArgs
    void ChangeMusic(EventArgs& args);        // BoolArgs
    void SoundVolumeChanged(EventArgs& args); // FloatArgs
    void MusicVolumeChanged(EventArgs& args); // FloatArgs

private:
    template <class Op> void Bind(bool on, EventTypes event, Op operation);
    void BindAll(bool on);
    // Sets both loops' clips by name (empty clears) and plays each that has one.
    void SetLoops(const AssetRef& music, const AssetRef& ambient);
    engine::Routine CriticalTimeRoutine();
    void SetSoundVolume(float volume);

    // The switches as last set: a source whose switch is off stays silent.
    bool musicOn = true;
    bool soundOn = true;
};

} // namespace rw
