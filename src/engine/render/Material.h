// How a surface looks: a tint, named colour and float properties, and how it blends. Materials are
// values: a renderer holds its own copy, so changing one renderer's colour never touches another,
// and putting back a kept material is an assignment.
//
// Properties the renderer reads: "_Color" / "_BaseColor" (the tint, the same value), "_EmissionColor"
// (added light, rgb), "_Dissolve" (0 solid .. 1 gone), "_GroundVeil" (1: a see-through surface hung
// in the air that is depth-tested as the ground seen through it, so that it tints the ground under
// it on screen but never a figure standing there). Any other name is kept for game code.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class BlendMode : uint8_t { Opaque, Transparent, Additive };

class Material {
public:
    Material() = default;
    explicit Material(glm::vec4 color, std::string name = "Material") : name_(std::move(name)), color_(color) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The tint, multiplied with the vertex colours.
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }

    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    glm::vec3 Emission() const { return glm::vec3(GetColor(kEmission)); }
    float Dissolve() const { return GetFloat(kDissolve); }
    bool IsGroundVeil() const { return GetFloat(kGroundVeil) > 0.5f; }

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    // Drawn in the sorted transparent pass: it blends, or its tint is see-through. A dissolve stays
    // opaque: it cuts pixels away instead of blending them.
    bool IsTransparent() const { return blend_ != BlendMode::Opaque || color_.a < 1.0f; }

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kEmission = "_EmissionColor";
    static constexpr std::string_view kDissolve = "_Dissolve";
    static constexpr std::string_view kGroundVeil = "_GroundVeil";

private:
    static bool IsTint(std::string_view property) { return property == kColor || property == kBaseColor; }

    std::string name_ = "Material";
    glm::vec4 color_{1.0f};
    BlendMode blend_ = BlendMode::Opaque;
    std::vector<std::pair<std::string, glm::vec4>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

} // namespace engine
