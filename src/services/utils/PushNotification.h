// The push-message facade: delivers the messaging token and incoming push messages.
#pragma once
#include "services/bridge/JsonReader.h"

#include <functional>
#include <string>

namespace Trelmore {

// Delivers the token and incoming messages through callbacks, with a single receiver for each.
// Neither callback hears of an unreadable answer, which is only logged.
class PushNotification {
public:
    static constexpr std::string_view logName = "[PushNotification]";

    struct Token {
        // A text, not a bool: "false" is a non-empty string, so compare its content.
        std::string success;
        std::string token;
        void Read(const JsonReader& reader);
    };
    struct Message {
        std::string title;
        std::string body;
        void Read(const JsonReader& reader);
        // Title "Hi" and body "Go" give "title:Hi body:Go".
        std::string ToString() const { return "title:" + title + " body:" + body; }
    };

    static void GetToken(std::function<void(const std::string&)> callback);
    static void SetMessageReceivedCallback(std::function<void(const Message&)> callback);

    static void ResetForNewProcess();
};

} // namespace Trelmore
