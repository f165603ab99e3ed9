// The bank of named clips.
#include "core/presentation/SoundBank.h"

namespace rw {

SoundBank& SoundBank::Shared() {
    // Built on the first call and kept until the process ends, so every caller shares the same
    // clips.
    static SoundBank bank;
    return bank;
}

void SoundBank::Add(const AssetRef& name, engine::AudioClipPtr clip) {
    clips_[name] = std::move(clip);
}

engine::AudioClipPtr SoundBank::Find(const AssetRef& name) const {
    if (name.empty()) return nullptr;
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

std::vector<AssetRef> SoundBank::Names() const {
    // The map is sorted by key, so the names come out in ascending order without duplicates.
    std::vector<AssetRef> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_)
        names.push_back(name);
    return names;
}

} // namespace rw
