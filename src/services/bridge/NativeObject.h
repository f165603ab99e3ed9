// An object on the other side of the by-name bridge: its methods are called by name with primitive
// arguments and answer nothing, a flag, a text or another object.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Trelmore {

class NativeObject;
using NativeHandle = std::shared_ptr<NativeObject>;

// The primitive kinds a bridge call may carry.
using NativeArg = std::variant<std::string, bool, int32_t, int64_t, float, double>;
// What a call answers: nothing, a flag, a text (absent for a null text) or an object.
using NativeResult = std::variant<std::monostate, bool, std::optional<std::string>, NativeHandle>;

// A call that the other side refused or could not carry out.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeObject {
public:
    virtual ~NativeObject() = default;
    // The object's text form, as the log shows it.
    virtual std::string Describe() const = 0;
    // Throws NativeError for an unknown method or a failed call.
    virtual NativeResult Call(std::string_view method, std::span<const NativeArg> args) = 0;
};

} // namespace Trelmore
