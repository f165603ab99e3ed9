// The bridge base of the feature proxies: makes the one services object on first use and hands out
// its feature objects. A proxy whose feature object is missing turns its calls into nothing.
#pragma once
#include "services/bridge/NativeBridge.h"

#include <string>
#include <string_view>

namespace Trelmore {

class Proxy {
public:
    static constexpr std::string_view Version = "2.0.2";
    static constexpr std::string_view logName = "[Trelmore]";
    static constexpr std::string_view kServicesClass = "com.velcorra.trelmore.Trelmore";

    // The feature object from the services object's getter `methodName`, or null (logged).
    static NativeHandle GetAndroidObject(std::string_view methodName);
    // Forgets the services object, as a new process would.
    static void ResetServicesObject();

protected:
    Proxy() = default;

    // The services object: made by the first getter call, then held for the life of the process.
    static NativeHandle objectTrelmore;

    static std::string Describe(const NativeHandle& object) { return object ? object->Describe() : ""; }

    // Calls that do nothing on a missing object; failures of the call itself are thrown.
    static void Send(const NativeHandle& object, std::string_view method, std::initializer_list<NativeArg> args = {}) {
        if (object) NativeBridge::CallVoid(object, method, args);
    }
    static bool Ask(const NativeHandle& object, std::string_view method, std::initializer_list<NativeArg> args = {},
                    bool whenMissing = false) {
        return object ? NativeBridge::CallBool(object, method, args) : whenMissing;
    }
    static std::optional<std::string> AskText(const NativeHandle& object, std::string_view method,
                                              std::initializer_list<NativeArg> args = {}) {
        return object ? NativeBridge::CallString(object, method, args) : std::nullopt;
    }
};

} // namespace Trelmore
