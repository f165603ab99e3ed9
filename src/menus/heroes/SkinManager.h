// Each hero's worn skin and owned skins, kept as the save record's slice: a skin is bought on
// EarnSkin and put on on SelectedSkin, and the heroes ask which skin to wear.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "core/save/AllSkins.h"
#include "engine/scene/Component.h"

#include <cstdint>

#include <vector>

namespace rw {

struct EventArgs;
class SaveManager;

class SkinManager : public engine::Component, public ISaveable {
    RW_COMPONENT(SkinManager)
public:
    // One record per hero with skins; as authored, the new player's (default skin owned and worn).
    std::vector<rw::AllSkins> AllSkins;

    void Initialize() { Load(); }
    // Takes the stored records, fitted to the authored ones: each hero keeps its authored number of
    // skins, new skins start as for a new player, and the worn index stays inside the list.
    void Load() override;
    void Save() override;
    void Reset() override {}

    // SelectedSkin (IntTypeArgs): the hero wears skin `value`, when it is one of its skins.
    void SetIndex(EventArgs& args);
    // EarnSkin (IntTypeArgs): the hero owns skin `value`, when it is one of its skins.
    void SetLocked(EventArgs& args);
    // The worn skin of the hero; 0 (the default skin) when it has no record.
    int32_t GetAllSkin(ObjectType type) const;
    // The hero's record, or null.
    const rw::AllSkins* Find(ObjectType type) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static void Fit(rw::AllSkins& record, const rw::AllSkins& authored);

    std::vector<rw::AllSkins> authoredSkins;
    bool authoredKept = false;
};

} // namespace rw
