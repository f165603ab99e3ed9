// The one services object and its getters.
#include "services/bridge/Proxy.h"

#include "engine/base/Log.h"

namespace Trelmore {
namespace {

NativeHandle& ServicesObject() {
    static NativeHandle object;
    return object;
}

} // namespace

NativeHandle Proxy::GetAndroidObject(std::string_view methodName) {
    NativeHandle& services = ServicesObject();
    try {
        if (!services) services = NativeBridge::Create(kServicesClass);
        return NativeBridge::CallObject(services, methodName);
    } catch (const std::exception& e) {
        engine::Log::Warning("{} Error! Can't find field name {}->{}", logName, Describe(services), methodName);
        engine::Log::Exception(e.what());
        return nullptr;
    }
}

void Proxy::ResetServicesObject() {
    ServicesObject().reset();
}

} // namespace Trelmore
