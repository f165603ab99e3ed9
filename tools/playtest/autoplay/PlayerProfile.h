// The stored records the automatic player starts from: a player just past the tutorials ("new"),
// one with a few heroes earned and the upgrades half bought ("mid"), and one with every hero and
// every upgrade ("max"). They are the game's own save record, written where the game reads it.
#pragma once
#include "core/save/SaveRecord.h"
#include "core/tuning/ItemCardSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class Driver;

class PlayerProfile {
public:
    enum class Kind { New, Mid, Max };

    static std::optional<PlayerProfile> Parse(std::string_view name);
    explicit PlayerProfile(Kind kind) : kind_(kind) {}

    Kind GetKind() const { return kind_; }
    std::string Name() const;
    // The record, with the permanent upgrades bought from these cards (in the menu's order).
    rw::SaveRecord Record(const std::vector<rw::ItemCardSettings>& upgrades) const;
    // Writes the record where the game reads it and restarts the game on it.
    void Store(Driver& driver) const;

private:
    int UpgradeLevel(const rw::ItemCardSettings& card) const;
    void Unlock(rw::SaveRecord& record) const;

    Kind kind_;
};

} // namespace playtest
