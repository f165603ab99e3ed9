// How the local library's modal screens look: the card, its title band, the well its notices sit in,
// its two kinds of button and its text. The services know nothing of the game they serve, so the
// program hands its interface theme in through this; a look left as constructed draws flat plain
// surfaces, enough for a program without the game's theme.
#pragma once
#include "engine/base/Image.h"

#include <glm/glm.hpp>
#include <memory>

namespace Trelmore {

// A nine-slice sprite tinted by `colour`, or a flat `colour` where there is no sprite.
struct ModalSurface {
    std::shared_ptr<const engine::Image> sprite;
    float border = 0.0f; // sprite pixels
    glm::vec4 colour{1.0f};
};

struct ModalText {
    float size = 0.0f; // canvas units
    glm::vec4 colour{1.0f};
    bool outlined = true;
    glm::vec4 outline{0.07f, 0.09f, 0.22f, 1.0f};
};

struct ModalLook {
    glm::vec4 dim{0.02f, 0.03f, 0.08f, 0.7f}; // over the game, which it also keeps from the pointer
    ModalSurface card{nullptr, 0.0f, {0.09f, 0.16f, 0.42f, 1.0f}};
    ModalSurface header{nullptr, 0.0f, {0.18f, 0.32f, 0.72f, 1.0f}};
    ModalSurface well{nullptr, 0.0f, {0.06f, 0.11f, 0.30f, 1.0f}};
    ModalSurface act{nullptr, 0.0f, {0.22f, 0.72f, 0.28f, 1.0f}};  // green: buy
    ModalSurface close{nullptr, 0.0f, {0.86f, 0.22f, 0.2f, 1.0f}}; // red: close, cancel
    float borderScale = 1.0f;                                      // canvas units per sprite pixel of the borders
    ModalText title{120.0f};
    ModalText body{80.0f};
    ModalText button{90.0f};

    // Sizes in canvas units (the canvas is 2600 across).
    glm::vec2 cardSize{2200.0f, 1500.0f};
    glm::vec2 buttonSize{760.0f, 260.0f};
    float headerHeight = 220.0f;
    float padding = 64.0f;
    float spacing = 40.0f;
    float buttonLip = 6.0f; // a bevelled button's label sits this far above its centre
};

} // namespace Trelmore
