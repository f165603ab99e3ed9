// A keyframed clip for a rig of rigid parts: curves of local position, rotation (Euler degrees)
// and scale per part path (slash-separated names below the animated object), named events at
// given times, a length and a loop flag. Clips are built once and shared read-only.
//
//   auto clip = std::make_shared<AnimationClip>("Attack", 0.8f, true);
//   clip->Key("Body/ArmR", Channel::Rotation, 0.0f, {0, 0, 0}).Key("Body/ArmR", Channel::Rotation, 0.3f, {-120, 0, 0});
//   clip->Event("ApplyAttackEvent", 0.35f);
#pragma once
#include "engine/animation/PartPose.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

enum class Channel { Position, Rotation, Scale };
// Linear runs straight from key to key; Smooth eases through them (a cubic with tangents from
// the neighbouring keys, flat at the first and last).
enum class Interpolation { Linear, Smooth };

struct Keyframe {
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

struct Curve {
    std::string path;
    Channel channel = Channel::Rotation;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<Keyframe> keys; // sorted by time
};

struct ClipEvent {
    std::string name;
    float time = 0.0f; // seconds into the clip
};

class AnimationClip {
public:
    AnimationClip(std::string name, float lengthSeconds, bool loop);

    // Adds a key (keeping keys in time order); a curve's interpolation is that of its first key.
    AnimationClip& Key(std::string_view path, Channel channel, float time, glm::vec3 value,
                       Interpolation interpolation = Interpolation::Smooth);
    // Adds an event; events are kept in time order and clamped into the clip.
    AnimationClip& Event(std::string name, float time);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<Curve>& Curves() const { return curves_; }
    const std::vector<ClipEvent>& Events() const { return events_; }

    // The curve's value at `time` seconds (held before the first key and after the last).
    static glm::vec3 Sample(const Curve& curve, float time);
    // Writes this clip's channels at `time` into `pose`, which starts as the part's rest pose.
    static void Write(const Curve& curve, float time, PartPose& pose);

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<Curve> curves_;
    std::vector<ClipEvent> events_;
};

} // namespace engine
