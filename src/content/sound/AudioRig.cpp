// The audio manager's object and sources.
#include "content/sound/AudioRig.h"

#include "content/sound/SoundCatalogue.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/SoundBank.h"
#include "engine/data/TuningLoader.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <optional>

namespace content {

namespace {

// The mixer steals the least important voice first: the music must never be the one.
constexpr int kMusicPriority = 0;
// Lower numbers are more important: music at 0 outranks ambience at 16, and effects at 128 give
// way first.
constexpr int kAmbientPriority = 16;
constexpr int kEffectPriority = 128;

// Reads the tuning file on the first call only and hands out the same object afterwards, so later
// edits to the file don't show until a restart. The first call needs a current world, whose host
// supplies the asset folder.
const rw::AudioSettings& Settings() {
    static std::optional<rw::AudioSettings> settings;
    if (!settings) {
        engine::TuningLoader tuning(engine::World::Current().GetHost().assetDir / "tuning");
        settings = tuning.Load<rw::AudioSettings>("AudioSettings.json");
    }
    return *settings;
}

// Gives the source its own child object under the parent, so each can be set up separately.
engine::AudioSource& Source(engine::SceneObject& parent, const char* name, engine::AudioBus bus, int priority,
                            bool loop) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, &parent);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.bus = bus;
    source.priority = priority;
    source.SetLoop(loop);
    return source;
}

} // namespace

rw::AudioManager& BuildAudioManager() {
    // Queues the sounds under the names that PlayLandLoops looks up later; repeated calls queue
    // nothing more.
    rw::sound::PrepareGameSounds();
    engine::SceneObject& object = engine::World::Current().CreateObject("AudioManager");
    auto& manager = object.AddComponent<rw::AudioManager>();
    manager.audioSettings = Settings();
    manager.musicSource = &Source(object, "Music", engine::AudioBus::Music, kMusicPriority, true);
    manager.atmosphereSource = &Source(object, "Atmosphere", engine::AudioBus::Effects, kAmbientPriority, true);
    manager.soundEffectSource = &Source(object, "SoundEffects", engine::AudioBus::Effects, kEffectPriority, false);
    manager.dynamicSource = &Source(object, "Dynamic", engine::AudioBus::Effects, kEffectPriority, false);
    return manager;
}

// Needs a manager whose settings and sources are already filled in, as BuildAudioManager does. A
// land without an entry starts nothing.
void PlayLandLoops(rw::AudioManager& audio, rw::MapType land) {
    auto author = [](engine::Ref<engine::AudioSource>& source, const rw::AssetRef& clip) {
        // Music and ambience are checked separately, so a level with an empty Ambient still gets
        // its music.
        if (!source || clip.empty()) return;
        source->SetClip(rw::SoundBank::Shared().Find(clip));
        source->playOnAwake = true;
        source->Play();
    };
    for (const rw::SoundOfLevel& level : audio.audioSettings.SoundOfLevels) {
        // The loop doesn't stop at the first match: if two entries share a land, the later one's
        // non-empty clips win.
        if (level.Type != land) continue;
        author(audio.musicSource, level.Music);
        author(audio.atmosphereSource, level.Ambient);
    }
}

} // namespace content
