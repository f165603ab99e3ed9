// The by-name bridge: creates objects by class name, calls their methods with or without a result,
// and carries named messages from the other side to the host object's receiver.
#pragma once
#include "services/bridge/NativeRuntime.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Trelmore {

class NativeBridge {
public:
    // The runtime that answers object creation; none means every creation fails.
    static void Install(NativeRuntime* runtime);

    static NativeHandle Create(std::string_view className);

    static void CallVoid(const NativeHandle& object, std::string_view method,
                         std::initializer_list<NativeArg> args = {});
    static bool CallBool(const NativeHandle& object, std::string_view method,
                         std::initializer_list<NativeArg> args = {});
    static std::optional<std::string> CallString(const NativeHandle& object, std::string_view method,
                                                 std::initializer_list<NativeArg> args = {});
    static NativeHandle CallObject(const NativeHandle& object, std::string_view method,
                                   std::initializer_list<NativeArg> args = {});

    // Delivers a named message to the host object; may be called from any thread. Unknown hosts or
    // message names are dropped with a warning. An absent argument is a null text.
    static void SendMessage(std::string_view hostObject, std::string_view message, std::optional<std::string> argument);
};

} // namespace Trelmore
