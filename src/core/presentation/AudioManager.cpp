// The audio manager.
#include "core/presentation/AudioManager.h"

#include "core/events/EventManager.h"
#include "core/events/PortalArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/SoundBank.h"
#include "core/presentation/UIManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

namespace rw {

namespace {

constexpr const char* kMusicVolumeKey = "MusicVolume";
constexpr const char* kSoundVolumeKey = "SoundVolume";

// Sources are optional: an empty reference is passed over, so callers need no check of their own.
void SetVolume(engine::Ref<engine::AudioSource>& source, float volume) {
    if (source) source->SetVolume(volume);
}

} // namespace

// Registering and unregistering go through one place, so both sides name the same event and
// operation pair.
template <class Op> void AudioManager::Bind(bool on, EventTypes event, Op operation) {
    if (on)
        EventManager::RegisterEvent(event, this, operation);
    else
        EventManager::UnregisterEvent(event, this, operation);
}

// The single table of events and handlers. OnEnable and OnDisable both walk it, so a handler added
// here is also removed again when the manager is switched off.
void AudioManager::BindAll(bool on) {
    Bind(on, EventTypes::OnMenuMusic, &AudioManager::StartMenuMusic);
    Bind(on, EventTypes::AcceptedTerms, &AudioManager::StartMenuMusic);
    Bind(on, EventTypes::Portal, &AudioManager::PlayLevelMusic);
    Bind(on, EventTypes::ChapterUp, &AudioManager::PlayPortalMusic);
    Bind(on, EventTypes::EarnExp, &AudioManager::PlayExpSound);
    Bind(on, EventTypes::CollectablePowerUp, &AudioManager::PlayPowerUpSound);
    Bind(on, EventTypes::PortalJumpStart, &AudioManager::PlayPortalSound);
    Bind(on, EventTypes::CriticalTime, &AudioManager::PlayCriticalSound);
    Bind(on, EventTypes::Win, &AudioManager::StopCriticalSound);
    Bind(on, EventTypes::ClickAnyButton, &AudioManager::PlayButtonSound);
    Bind(on, EventTypes::OnSelectionChange, &AudioManager::PlayCharacterFlipSound);
    Bind(on, EventTypes::UIFlipEvent, &AudioManager::PlayUIFlipSound);
    Bind(on, EventTypes::RewardPileSoundEvent, &AudioManager::PlayPileSound);
    Bind(on, EventTypes::ChangeSoundOn, &AudioManager::ChangeSound);
    Bind(on, EventTypes::ChangeMusicOn, &AudioManager::ChangeMusic);
    Bind(on, EventTypes::ChangeSoundVolume, &AudioManager::SoundVolumeChanged);
    Bind(on, EventTypes::ChangeMusicVolume, &AudioManager::MusicVolumeChanged);
}

void AudioManager::OnEnable() {
    BindAll(true);
}

void AudioManager::OnDisable() {
    BindAll(false);
}

// The stored slider positions reach the sources through the same events the sliders raise.
void AudioManager::Start() {
    // The stored switches hold from the first frame, before any settings popup shows them.
    if (GameManager* game = GameManager::Instance.Get(); game && game->UIManager) {
        // The switches must be read before the volume events below, because the volume handlers
        // ignore a value whose switch is off.
        musicOn = game->UIManager->MusicOn;
        soundOn = game->UIManager->SoundOn;
    }
    engine::PreferenceStore* store = engine::World::Current().GetHost().preferences;
    float music = store ? store->GetFloat(kMusicVolumeKey, kDefaultVolume) : kDefaultVolume;
    float sound = store ? store->GetFloat(kSoundVolumeKey, kDefaultVolume) : kDefaultVolume;
    // This reaches the manager's own MusicVolumeChanged through the binding made in OnEnable, and
    // any other listener of the event gets the stored value too.
    EventManager::InvokeEvent(EventTypes::ChangeMusicVolume, FloatArgs(music));
    EventManager::InvokeEvent(EventTypes::ChangeSoundVolume, FloatArgs(sound));
    // With the switch off the handler has skipped the stored value and left the source as it was,
    // so the silence has to be set here.
    if (!musicOn) SetVolume(musicSource, 0.0f);
    if (!soundOn) SetSoundVolume(0.0f);
}

// ---------------------------------------------------------------- one-shots

void AudioManager::PlaySoundEffect(const AssetRef& clip) {
    engine::AudioClipPtr found = SoundBank::Shared().Find(clip);
    if (found && soundEffectSource) soundEffectSource->PlayOneShot(std::move(found));
}

void AudioManager::PlayRandomSoundEffect(const std::vector<AssetRef>& clips) {
    if (clips.empty()) return;
    // The result is used directly as an index: with three clips it has to be 0, 1 or 2. The check
    // above keeps an empty list from asking for an empty range.
    int index = engine::World::Current().GetHost().random.Range(0, static_cast<int>(clips.size()));
    PlaySoundEffect(clips[static_cast<size_t>(index)]);
}

void AudioManager::PlayExpSound(EventArgs&) {
    PlaySoundEffect(audioSettings.ExperienceSound);
}

void AudioManager::PlayPowerUpSound() {
    PlaySoundEffect(audioSettings.PowerUpSound);
}

void AudioManager::PlayPortalSound() {
    PlaySoundEffect(audioSettings.PortalSound);
}

void AudioManager::PlayCharacterFlipSound() {
    PlaySoundEffect(audioSettings.CharacterFlipSound);
}

void AudioManager::PlayUIFlipSound() {
    PlaySoundEffect(audioSettings.FlipUISound);
}

void AudioManager::PlayButtonSound(ButtonType type) {
    for (const ButtonSound& entry : audioSettings.ButtonSounds) {
        // The first entry for the button type decides, even if its clip list is empty. A type
        // without an entry makes no sound.
        if (entry.ButtonType != type) continue;
        PlayRandomSoundEffect(entry.AudioClip);
        return;
    }
}

void AudioManager::PlayPileSound(EventArgs& args) {
    // The event must carry StringArgs: a reference cast throws std::bad_cast on another payload.
    // The sound and music handlers below have the same rule for their own records.
    const std::string& reward = dynamic_cast<StringArgs&>(args).value;
    // Every matching entry plays, unlike the button sounds, so two entries for one reward are
    // heard together.
    for (const PileSounds& entry : audioSettings.RewardPileSounds)
        if (entry.RewardType == reward) PlaySoundEffect(entry.AudioClip);
}

// ---------------------------------------------------------------- loops

void AudioManager::SetLoops(const AssetRef& music, const AssetRef& ambient) {
    SoundBank& bank = SoundBank::Shared();
    if (musicSource) {
        // The clip is set even when the lookup finds nothing, which takes the former loop off the
        // source. Play then runs only if there is a clip.
        musicSource->SetClip(bank.Find(music));
        if (musicSource->Clip()) musicSource->Play();
    }
    if (atmosphereSource) {
        atmosphereSource->SetClip(bank.Find(ambient));
        if (atmosphereSource->Clip()) atmosphereSource->Play();
    }
}

void AudioManager::StartMenuMusic() {
    PlayMenuMusic();
}

// Without any menu music the menu stays quiet rather than reading past an empty list.
void AudioManager::PlayMenuMusic() {
    AssetRef music = audioSettings.MenuMusics.empty() ? AssetRef{} : audioSettings.MenuMusics.front();
    if (!musicSource) return;
    // Only the music source changes here; the ambient loop stays as the last SetLoops call left
    // it.
    musicSource->SetClip(SoundBank::Shared().Find(music));
    if (musicSource->Clip()) musicSource->Play();
}

// A later entry for the same colour wins where it names a clip.
void AudioManager::PlayLevelMusic(EventArgs& payload) {
    auto* portal = dynamic_cast<PortalArgs*>(&payload);
    if (!portal) return;
    AssetRef music;
    AssetRef ambient;
    for (const SoundOfLevel& level : audioSettings.SoundOfLevels) {
        if (level.Type != portal->type) continue;
        // Music and ambience are chosen separately. If the first entry names music A and ambience
        // B and a later one only music C, the result is C with B. With no entry for the colour
        // both names stay empty and SetLoops clears both loops.
        if (!level.Music.empty()) music = level.Music;
        if (!level.Ambient.empty()) ambient = level.Ambient;
    }
    SetLoops(music, ambient);
}

void AudioManager::PlayPortalMusic() {
    // The empty second name removes the map's ambient loop, leaving only the portal music.
    SetLoops(audioSettings.PortalMusic, AssetRef{});
}

// ---------------------------------------------------------------- warning beep

void AudioManager::PlayCriticalSound() {
    // Restarting under the same name makes a second CriticalTime event begin the beep anew instead
    // of running two chains side by side.
    RestartRoutine(kCriticalRoutine, CriticalTimeRoutine());
}

void AudioManager::StopCriticalSound() {
    StopRoutine(kCriticalRoutine);
}

// Each beep starts the next routine and ends, so one stop by name always ends the chain.
engine::Routine AudioManager::CriticalTimeRoutine() {
    PlaySoundEffect(audioSettings.CriticalTimeSound);
    // Despite its name, the setting is the pause between beeps: 0.5 gives one every half second.
    // The first beep sounds at once, before any wait.
    co_await engine::Wait(audioSettings.CriticalTimeFrequency);
    // The chain has no end of its own; it goes on until the routine is stopped, for instance by
    // the Win event.
    StartRoutine(kCriticalRoutine, CriticalTimeRoutine());
}

// ---------------------------------------------------------------- switches and volumes

// Switching on restores full volume, not the slider's value; while a switch is off its sources stay
// silent, whatever the slider does.
void AudioManager::ChangeSound(EventArgs& args) {
    // The switch is stored as well as applied, because SoundVolumeChanged consults it. After
    // switching on, the volume is 1 until the next slider event, which may then set it to, say,
    // 0.3.
    soundOn = dynamic_cast<BoolArgs&>(args).value;
    SetSoundVolume(soundOn ? 1.0f : 0.0f);
}

void AudioManager::ChangeMusic(EventArgs& args) {
    musicOn = dynamic_cast<BoolArgs&>(args).value;
    SetVolume(musicSource, musicOn ? 1.0f : 0.0f);
}

void AudioManager::SoundVolumeChanged(EventArgs& args) {
    // A value that arrives while the switch is off is dropped here, not kept for later.
    if (soundOn) SetSoundVolume(dynamic_cast<FloatArgs&>(args).value);
}

void AudioManager::MusicVolumeChanged(EventArgs& args) {
    if (musicOn) SetVolume(musicSource, dynamic_cast<FloatArgs&>(args).value);
}

// The ambient loop follows the sound switch and slider, not those for music. The dynamic source is
// not touched.
void AudioManager::SetSoundVolume(float volume) {
    SetVolume(soundEffectSource, volume);
    SetVolume(atmosphereSource, volume);
}

} // namespace rw
