// The battle's level bar. Only what the game core calls, until the class itself is built.
#pragma once
#include "interface/views/SliderViewBase.h"

namespace rw {

class LevelSliderView : public SliderViewBase {
    RW_COMPONENT(LevelSliderView)
public:
    // Takes the squad level and experience of the run.
    void GameStart() {}
};

} // namespace rw
