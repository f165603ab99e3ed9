// What every hero template carries besides its figure: the overhead bars wired into its data
// holder, and the standard effects (a confetti pop at death, dust while it sprints, green sparkles
// when healed, a red aura while powered up, a yellow stream while quickened) with the blue ring at
// its feet that picks a hero out of the horde.
#pragma once

namespace engine {
class SceneObject;
}

namespace rw {

class PlayerVariables;

void heroBars(PlayerVariables& variables, engine::SceneObject& figure);
void heroEffects(PlayerVariables& variables, engine::SceneObject& figure);

} // namespace rw
