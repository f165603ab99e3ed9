// Sorts a hero kind into the fixed fighting groups that the missions and the statistics count by,
// a "Big" form counting as its kind, and tells whether a fallen hero only left the squad by merging.
#pragma once
#include "core/enums/ObjectType.h"

#include <string>
#include <string_view>

namespace rw {

enum class HeroKindGroup { Ranged, Elementalist, Melee, Other };

namespace herokind {

inline constexpr std::string_view kBigSuffix = "Big";

// The kind's name without its "Big" suffix.
std::string BaseName(ObjectType kind);
bool IsBig(ObjectType kind);
HeroKindGroup GroupOf(ObjectType kind);
// True when a small hero falls while its "Big" form stands in the squad: it merged, it was not lost.
bool LeftByMerging(ObjectType fallen);

} // namespace herokind
} // namespace rw
