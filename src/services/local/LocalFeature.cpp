// Control checks, argument reading and answers of the local feature objects.
#include "services/local/LocalFeature.h"

#include "services/local/LocalServices.h"

namespace Trelmore {

// Takes every call into a feature: it joins feature and method into a name such as
// "billing.purchase", throws if the test control wants that name to fail, and otherwise passes the
// call to Handle. Answer posts under a name built the same way. Text and Flag read arguments for
// Handle and throw instead of assuming a default.
NativeResult LocalFeature::Call(std::string_view method, std::span<const NativeArg> args) {
    const std::string call = feature_ + "." + std::string(method);
    if (services_.Control().For(call) == ServiceControl::Behaviour::Fail)
        throw NativeError(std::string(ServiceControl::kFailureMark) + call);
    return Handle(method, args);
}

void LocalFeature::Answer(std::string_view method, std::string message, std::optional<std::string> argument) {
    services_.Post(feature_ + "." + std::string(method), std::move(message), std::move(argument));
}

// The reference points into the caller's arguments, so a text needed after the call must be
// copied, as LocalBilling does into its Request.
const std::string& LocalFeature::Text(std::span<const NativeArg> args, size_t index) {
    if (index >= args.size()) throw NativeError("missing argument " + std::to_string(index));
    if (auto* text = std::get_if<std::string>(&args[index])) return *text;
    throw NativeError("argument " + std::to_string(index) + " is not a string");
}

// Nothing is converted: the text "true" is refused like any other non-boolean.
bool LocalFeature::Flag(std::span<const NativeArg> args, size_t index) {
    if (index >= args.size()) throw NativeError("missing argument " + std::to_string(index));
    if (auto* flag = std::get_if<bool>(&args[index])) return *flag;
    throw NativeError("argument " + std::to_string(index) + " is not a boolean");
}

void LocalFeature::Unknown(std::string_view method) const {
    throw NativeError("no method " + std::string(method) + " on " + Describe());
}

} // namespace Trelmore
