// The one services object and its getters.
#include "services/bridge/Proxy.h"

#include "engine/base/Log.h"

namespace Trelmore {

NativeHandle Proxy::objectTrelmore;

// Creation and the getter call share one try block, so a std::exception from either is logged and
// answered with null. A failed creation leaves objectTrelmore empty, so the next call tries to
// create it again.
NativeHandle Proxy::GetAndroidObject(std::string_view methodName) {
    try {
        if (!objectTrelmore) objectTrelmore = NativeBridge::Create(kServicesClass);
        return NativeBridge::CallObject(objectTrelmore, methodName);
    } catch (const std::exception& e) {
        engine::Log::Warning("{} Error! Can't find field name {}->{}", logName, Describe(objectTrelmore), methodName);
        engine::Log::Exception(e.what());
        return nullptr;
    }
}

void Proxy::ResetServicesObject() {
    objectTrelmore.reset();
}

} // namespace Trelmore
