// Replaces the current scene by one of the build's scenes, named after its SceneTypes value.
#pragma once
#include "core/enums/SceneTypes.h"

namespace rw {

class Loader {
public:
    // The load happens at the end of the frame; the current scene and its components end then.
    static void LoadScene(SceneTypes targetScene);
};

} // namespace rw
