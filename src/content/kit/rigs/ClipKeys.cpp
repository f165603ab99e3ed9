// Clip keying shorthand.
#include "content/kit/rigs/ClipKeys.h"

namespace rw {

// Places poses on a clip by turning each key's fraction into a time, so 0.55 of a 0.8 s clip
// becomes 0.44 s. The public methods differ only in channel and return the object for chaining.
ClipKeys& ClipKeys::Keys(const std::string& path, engine::Channel channel, std::initializer_list<PoseKey> keys) {
    for (auto& k : keys)
        clip_.Key(path, channel, k.at * clip_.Length(), k.value);
    return *this;
}

ClipKeys& ClipKeys::Rotate(const std::string& path, std::initializer_list<PoseKey> keys) {
    return Keys(path, engine::Channel::Rotation, keys);
}

ClipKeys& ClipKeys::Move(const std::string& path, std::initializer_list<PoseKey> keys) {
    return Keys(path, engine::Channel::Position, keys);
}

ClipKeys& ClipKeys::Scale(const std::string& path, std::initializer_list<PoseKey> keys) {
    return Keys(path, engine::Channel::Scale, keys);
}

} // namespace rw
