// The other side of the bridge: makes objects by class name. The services library installs one.
#pragma once
#include "services/bridge/NativeObject.h"

namespace Trelmore {

class NativeRuntime {
public:
    virtual ~NativeRuntime() = default;
    // Throws NativeError when the class cannot be made.
    virtual NativeHandle CreateObject(std::string_view className) = 0;
};

} // namespace Trelmore
