// The skeleton boss of the first boss chapter: a type of its own for its template. It adds nothing:
// it fights as every boss does, with the abilities its clips fire, and its death wins the chapter.
#pragma once
#include "characters/enemies/BossControllers.h"

namespace rw {

class SkeletonBossController : public BossControllers {
    RW_COMPONENT(SkeletonBossController)
public:
    SkeletonBossController() = default;
};

} // namespace rw
