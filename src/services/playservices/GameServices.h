// The facade over sign-in and saved games: signs the player in and out, keeps whether the player is
// signed in, and loads and saves one named saved-game file as a text.
#pragma once
#include "services/bridge/JsonReader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Trelmore {

class GameServices {
public:
    static constexpr std::string_view logName = "[Trelmore] [GameServices]";
    static constexpr std::string_view kSaveDescription = "Automated saved data";

    struct SignResult {
        bool success = false;
        std::string token;
        std::string serverAuthCode;
        std::string user_id;
        std::string email;
        std::string displayName;
        std::string iosPublicKeyUrl;
        std::string iosSignature;
        std::string iosSalt;
        int64_t iosTimestamp = 0;
        void Read(const JsonReader& reader);
    };

    // An absent text is a failed read, told apart from an empty (missing) file.
    using LoadHandler = std::function<void(const std::optional<std::string>&)>;

    static void SignIn(std::function<void(const SignResult&)> callback, bool androidForceInteractive,
                       const std::string& androidServerClientId);
    static void SignOut(std::function<void(bool)> callback);
    static void Load(const std::string& fileName, LoadHandler onCompleted);
    static void Save(const std::string& fileName, const std::string& data, const std::string& description,
                     std::function<void(bool)> callback);
    static bool IsSignedIn();

    // The game core's `OnDataLoadCompleted` raiser, called after a cloud load answer has been handed on.
    static void SetDataLoadCompleted(std::function<void(bool)> raise);

    static void ResetForNewProcess();
};

} // namespace Trelmore
