// The by-name bridge over the installed runtime.
#include "services/bridge/NativeBridge.h"

#include "engine/base/Log.h"
#include "services/bridge/Callbacks.h"

#include <atomic>
#include <vector>

namespace Trelmore {
namespace {

std::atomic<NativeRuntime*> gRuntime{nullptr};

NativeResult Invoke(const NativeHandle& object, std::string_view method, std::initializer_list<NativeArg> args) {
    if (!object) throw NativeError("call on a null object: " + std::string(method));
    std::vector<NativeArg> list(args);
    return object->Call(method, list);
}

template <class T> T Expect(NativeResult result, std::string_view method) {
    if (auto* value = std::get_if<T>(&result)) return std::move(*value);
    throw NativeError("unexpected result kind from " + std::string(method));
}

} // namespace

void NativeBridge::Install(NativeRuntime* runtime) {
    gRuntime.store(runtime);
}
NativeHandle NativeBridge::Create(std::string_view className) {
    NativeRuntime* runtime = gRuntime.load();
    if (!runtime) throw NativeError("no native runtime for class " + std::string(className));
    NativeHandle object = runtime->CreateObject(className);
    if (!object) throw NativeError("class not found: " + std::string(className));
    return object;
}

void NativeBridge::CallVoid(const NativeHandle& object, std::string_view method,
                            std::initializer_list<NativeArg> args) {
    Invoke(object, method, args);
}

bool NativeBridge::CallBool(const NativeHandle& object, std::string_view method,
                            std::initializer_list<NativeArg> args) {
    return Expect<bool>(Invoke(object, method, args), method);
}

std::optional<std::string> NativeBridge::CallString(const NativeHandle& object, std::string_view method,
                                                    std::initializer_list<NativeArg> args) {
    return Expect<std::optional<std::string>>(Invoke(object, method, args), method);
}

NativeHandle NativeBridge::CallObject(const NativeHandle& object, std::string_view method,
                                      std::initializer_list<NativeArg> args) {
    return Expect<NativeHandle>(Invoke(object, method, args), method);
}

void NativeBridge::SendMessage(std::string_view hostObject, std::string_view message,
                               std::optional<std::string> argument) {
    if (hostObject != Callbacks::kHostName || !Callbacks::Receive(message, std::move(argument)))
        engine::Log::Warning("SendMessage: no receiver {} on {}", message, hostObject);
}

} // namespace Trelmore
