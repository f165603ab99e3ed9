// Keeps whether the player accepted the terms, as its slice of the save record.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "engine/scene/Component.h"

namespace rw {

class SavesTerm : public engine::Component, public ISaveable {
    RW_COMPONENT(SavesTerm)
public:
    bool AcceptTerm = false;

    void Initialize() { Load(); }
    void Load() override;
    void Save() override;
    void Reset() override {}
    void SetTerm();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
