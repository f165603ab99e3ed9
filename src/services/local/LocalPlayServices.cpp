// Local sign-in and saved-game files.
#include "services/local/LocalPlayServices.h"

#include "engine/base/Log.h"
#include "services/bridge/Jsoner.h"
#include "services/local/AtomicFile.h"
#include "services/local/LocalServices.h"

namespace Trelmore {
namespace {
// Answers the sign-in and saved-game calls by queuing disk jobs and posting each result from
// inside the job. The signedIn_ flag is shared by all of them: sign-in and sign-out change it on
// the disk side, and load and save test it there too. A load requested right after a sign-in
// therefore sees that sign-in's outcome, because jobs run in the order they were queued.
constexpr std::string_view kSaveExtension = ".save";
constexpr std::string_view kLocalPlayerId = "local-player";
constexpr std::string_view kLocalPlayerName = "Player";
} // namespace

NativeResult LocalPlayServices::Handle(std::string_view method, std::span<const NativeArg> args) {
    if (method == "signIn")
        SignIn(Flag(args, 1));
    else if (method == "signOut")
        SignOut();
    else if (method == "load")
        Load(Text(args, 0));
    else if (method == "save")
        Save(Text(args, 0), Text(args, 1));
    else
        Unknown(method);
    return {};
}

std::filesystem::path LocalPlayServices::AccountFile() const {
    return services_.Folder() / "account.json";
}

// The name "slot1" becomes saves/slot1.save under the services folder. The name isn't checked
// here; Load and Save check it before they call this.
std::filesystem::path LocalPlayServices::SavePath(const std::string& fileName) const {
    return services_.Folder() / "saves" / (fileName + std::string(kSaveExtension));
}

// A failure carries nothing but the success flag. The token is new for each sign-in, while the
// user id stays the same.
std::string LocalPlayServices::SignAnswer(bool success) {
    std::string answer = std::string("{\"success\":") + (success ? "true" : "false");
    if (success)
        answer += ",\"token\":" + Jsoner::Quote(services_.NewToken()) +
                  ",\"user_id\":" + Jsoner::Quote(kLocalPlayerId) +
                  ",\"displayName\":" + Jsoner::Quote(kLocalPlayerName);
    return answer + "}";
}

void LocalPlayServices::SignIn(bool forceInteractive) {
    services_.RunOnDisk([this, forceInteractive] {
        bool success = false;
        if (forceInteractive) {
            // The player chose to sign in: remembered for the next boot.
            success = AtomicFile::Write(AccountFile(), "{\"signedIn\":true}");
        } else {
            // A silent sign-in succeeds only if the account file can be read; its contents don't
            // matter.
            success = AtomicFile::Read(AccountFile()).status == AtomicFile::ReadStatus::Ok;
        }
        // Set before the answer is posted, so that a receiver reacting to it finds the flag
        // already up to date.
        signedIn_.store(success);
        Answer("signIn", "OnSignInResult", SignAnswer(success));
    });
}

void LocalPlayServices::SignOut() {
    services_.RunOnDisk([this] {
        std::error_code error;
        // Removing a file that doesn't exist is no error, so signing out twice succeeds both
        // times. If the removal fails, the player stays signed in, in step with the file still on
        // disk.
        std::filesystem::remove(AccountFile(), error);
        const bool success = !error;
        if (success) signedIn_.store(false);
        Answer("signOut", "OnSignOutResult", std::string("{\"success\":") + (success ? "true" : "false") + "}");
    });
}

void LocalPlayServices::Load(const std::string& fileName) {
    if (!AtomicFile::IsSafeName(fileName)) {
        engine::Log::Warning("Local saved games: refused the file name '{}'", fileName);
        Answer("load", "OnLoadResult", std::nullopt);
        return;
    }
    services_.RunOnDisk([this, path = SavePath(fileName)] {
        // Tested inside the job, not when the call arrives, so that a sign-in still waiting in the
        // queue counts.
        if (!signedIn_.load()) {
            Answer("load", "OnLoadResult", std::nullopt);
            return;
        }
        AtomicFile::ReadResult read = AtomicFile::Read(path);
        if (read.status == AtomicFile::ReadStatus::Failed) {
            // Never "no file": the game must not start over on top of progress it could not read.
            engine::Log::Error("Local saved games: could not read {}", path.filename().string());
            Answer("load", "OnLoadResult", std::nullopt);
            return;
        }
        Answer("load", "OnLoadResult", read.text); // empty when there is no file yet
    });
}

void LocalPlayServices::Save(const std::string& fileName, const std::string& data) {
    if (!AtomicFile::IsSafeName(fileName)) {
        engine::Log::Warning("Local saved games: refused the file name '{}'", fileName);
        Answer("save", "OnSaveResult", std::string("false"));
        return;
    }
    services_.RunOnDisk([this, path = SavePath(fileName), data] {
        // When signed out, the write is skipped and the answer is "false", the same as for a
        // failed write.
        const bool saved = signedIn_.load() && AtomicFile::Write(path, data);
        if (!saved) engine::Log::Error("Local saved games: could not write {}", path.filename().string());
        Answer("save", "OnSaveResult", std::string(saved ? "true" : "false"));
    });
}

} // namespace Trelmore
