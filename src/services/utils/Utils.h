// The rating and sharing facade; it also carries the layer's flat JSON writer.
#pragma once
#include "services/bridge/Jsoner.h"

#include <functional>
#include <string>

namespace Trelmore {

class Utils {
public:
    static constexpr std::string_view logName = "[Utils]";
    using Jsoner = Trelmore::Jsoner;

    static void ShowRateUs(std::function<void(bool)> callback);
    static void ShareText(const std::string& text);

    static void ResetForNewProcess();
};

} // namespace Trelmore
