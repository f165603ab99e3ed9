// Named material properties: a short list each, since a material holds only a handful.
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
// Stores properties as name and value pairs found by linear search, with colours and floats in
// separate lists. Setters overwrite an existing entry before they append, so a name occurs at most
// once per list. The tint lives outside both lists.
template <class T> auto FindProperty(T& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}
} // namespace

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    // Both tint names must be caught before the list search: IsTransparent reads color_, and an
    // entry in colors_ would leave it unchanged.
    if (IsTint(property)) {
        color_ = value;
        return;
    }
    auto found = FindProperty(colors_, property);
    if (found != colors_.end())
        found->second = value;
    else
        colors_.emplace_back(std::string(property), value);
}

// An unset colour reads as zero in all four channels, so Emission() adds no light by default.
glm::vec4 Material::GetColor(std::string_view property) const {
    if (IsTint(property)) return color_;
    auto found = FindProperty(colors_, property);
    return found != colors_.end() ? found->second : glm::vec4(0.0f);
}

// Tint names get no special treatment here; a float stored under one leaves the tint alone.
void Material::SetFloat(std::string_view property, float value) {
    auto found = FindProperty(floats_, property);
    if (found != floats_.end())
        found->second = value;
    else
        floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto found = FindProperty(floats_, property);
    return found != floats_.end() ? found->second : 0.0f;
}

bool Material::HasProperty(std::string_view property) const {
    return IsTint(property) || FindProperty(colors_, property) != colors_.end() ||
           FindProperty(floats_, property) != floats_.end();
}

} // namespace engine
