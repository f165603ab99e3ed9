// What a component implements to take clip events: the Animator calls it with the event's
// name on every enabled component of its own object, and the component runs its operation of
// that name. Subclasses extend the table by handling their own names and deferring to the base.
//
//   bool OnClipEvent(std::string_view name) override {
//       return CallClipEvent(name, *this, {{"ApplyAttackEvent", &Hero::ApplyAttackEvent}});
//   }
#pragma once
#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {

class ClipEventReceiver {
public:
    virtual ~ClipEventReceiver() = default;
    // Runs the operation called `name`; false when there is none of that name.
    virtual bool OnClipEvent(std::string_view name) = 0;
};

// Looks `name` up in a table of member operations of `self` and runs the one found.
template <class T>
bool CallClipEvent(std::string_view name, T& self,
                   std::initializer_list<std::pair<std::string_view, void (T::*)()>> operations) {
    for (auto& [key, operation] : operations)
        if (key == name) {
            (self.*operation)();
            return true;
        }
    return false;
}

} // namespace engine
