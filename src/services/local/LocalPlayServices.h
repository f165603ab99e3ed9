// The local sign-in and saved games: signed out at boot unless the player signed in interactively
// before; saved games are files under the user's data folder, read and written in order off the frame.
#pragma once
#include "services/local/LocalFeature.h"

#include <atomic>
#include <filesystem>

namespace Trelmore {

class LocalPlayServices final : public LocalFeature {
public:
    explicit LocalPlayServices(LocalServices& services) : LocalFeature(services, "playServices") {}

    std::filesystem::path SavePath(const std::string& fileName) const;

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg> args) override;

private:
    std::filesystem::path AccountFile() const;
    void SignIn(bool forceInteractive);
    void SignOut();
    void Load(const std::string& fileName);
    void Save(const std::string& fileName, const std::string& data);
    std::string SignAnswer(bool success);

    std::atomic<bool> signedIn_{false};
};

} // namespace Trelmore
