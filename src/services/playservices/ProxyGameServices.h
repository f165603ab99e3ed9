// The bridge proxy of sign-in and saved games.
#pragma once
#include "services/bridge/Proxy.h"

namespace Trelmore {

// Looks up one feature object at construction and passes each request to it as a method name with
// an argument list. The methods return nothing; GameServices receives the answers through
// Callbacks slots.
class ProxyGameServices : public Proxy {
public:
    static constexpr std::string_view logName = "[Trelmore] [PlayServices]";
    ProxyGameServices() : objectPlayServices(GetAndroidObject("getPlayServices")) {}

    // The lookup can yield null; GameServices::SignIn asks here first and then answers signed out
    // itself.
    bool HasObject() const { return objectPlayServices != nullptr; }
    void SignIn(const std::string& serverClientId, bool forceInteractive) {
        // The list has the client id first, the reverse of the order in GameServices::SignIn.
        Send(objectPlayServices, "signIn", {serverClientId, forceInteractive});
    }
    void SignOut() { Send(objectPlayServices, "signOut"); }
    void Load(const std::string& fileName) { Send(objectPlayServices, "load", {fileName}); }
    void Save(const std::string& fileName, const std::string& data, const std::string& description) {
        Send(objectPlayServices, "save", {fileName, data, description});
    }

private:
    NativeHandle objectPlayServices;
};

} // namespace Trelmore
