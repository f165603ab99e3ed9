// The process's one sound output. It is opened once, on first demand, and kept until the process
// ends (worlds come and go inside one process); the world's mixer attaches to it. With no device,
// or when the device is switched off (tests, the headless driver), Open answers false and the game
// runs silent; so it does with SDL_AUDIODRIVER=dummy. SDL_AUDIODRIVER=disk records the real
// mixer's output to a file.
#pragma once

namespace engine {

class AudioMixer;

class AudioDevice {
public:
    // Opens the device unless it is switched off; false when there is none (tried once).
    static bool Open();
    // Off keeps every later world silent; a device already open is not closed.
    static void SetEnabled(bool enabled);

    // The mixer that feeds the device; one at a time. Detaching waits for a running callback.
    static void Attach(AudioMixer* mixer);
    static void Detach(AudioMixer* mixer);
};

} // namespace engine
