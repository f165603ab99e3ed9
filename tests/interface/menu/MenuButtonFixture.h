// What the menu button tests share: bare interface objects, and buttons on them as the screens
// build them.
#pragma once
#include "core/support/CoreFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace menutest {

struct MenuButtonFixture : coretest::CoreFixture {
    engine::SceneObject& Node(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = world->CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    template <class T> T& Button(const std::string& name) {
        engine::SceneObject& object = Node(name);
        object.AddComponent<engine::ui::Button>();
        return object.AddComponent<T>();
    }
};

} // namespace menutest
