// The base of the local library's feature objects: checks the test control, reads arguments by
// position and posts answers through LocalServices.
#pragma once
#include "services/bridge/NativeObject.h"

#include <string>
#include <vector>

namespace Trelmore {

class LocalServices;

class LocalFeature : public NativeObject {
public:
    LocalFeature(LocalServices& services, std::string feature) : services_(services), feature_(std::move(feature)) {}

    std::string Describe() const override { return "local." + feature_; }
    NativeResult Call(std::string_view method, std::span<const NativeArg> args) final;
    // Real-time step, on the main thread.
    virtual void Tick(float /*seconds*/) {}

protected:
    virtual NativeResult Handle(std::string_view method, std::span<const NativeArg> args) = 0;

    // One answer to the call `method`, delivered to the receiver on a later frame.
    void Answer(std::string_view method, std::string message, std::optional<std::string> argument);
    static const std::string& Text(std::span<const NativeArg> args, size_t index);
    static bool Flag(std::span<const NativeArg> args, size_t index);
    [[noreturn]] void Unknown(std::string_view method) const;

    LocalServices& services_;
    std::string feature_;
};

} // namespace Trelmore
