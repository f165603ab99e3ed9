// The mixer's groups of voices: each has a volume of its own under the master volume.
#pragma once
#include <cstdint>

namespace engine {

enum class AudioBus : uint8_t { Music, Effects };
inline constexpr int kAudioBusCount = 2;

} // namespace engine
