// The local services library behind the bridge: the services object and its ten feature objects,
// answering every request exactly once, on a later frame, through the receivers. Nothing leaves the
// machine: saved games and owned purchases are files in the user's data folder, advertisements and
// the store are modal placeholders shown through a ServicesPresenter.
#pragma once
#include "services/ServicesSettings.h"
#include "services/bridge/NativeRuntime.h"
#include "services/local/DiskWorker.h"
#include "services/local/ServiceControl.h"
#include "services/local/ServicesPresenter.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class Host;
class Reachability;
class World;
} // namespace engine

namespace Trelmore {

class LocalAd;
class LocalBilling;
class LocalPlayServices;
class LocalAnalytics;
class LocalRemoteConfig;
class LocalGameAnalytics;
class LocalConsent;
class LocalMessaging;
class LocalRateApp;
class LocalSharing;
class LocalFeature;

class LocalServices final : public NativeRuntime {
public:
    struct Options {
        std::filesystem::path dataDir; // saved games and owned purchases live under dataDir/services
        ServicesSettings settings;
        ServicesPresenter* presenter = nullptr; // none: a plain presenter of its own
        const engine::Reachability* reachability = nullptr;
        // Each pump first waits for the disk, so that a fixed-step run repeats frame for frame.
        bool diskInStep = false;
    };

    explicit LocalServices(Options options);
    // The library for a game host: its data folder and reachability, settings from assets/services.
    static std::unique_ptr<LocalServices> ForHost(const engine::Host& host, ServicesPresenter* presenter = nullptr,
                                                  bool diskInStep = false);
    ~LocalServices() override;
    LocalServices(const LocalServices&) = delete;

    NativeHandle CreateObject(std::string_view className) override;

    // Pumps the library once per frame, before the game's per-frame calls.
    void Attach(engine::World& world);
    void Detach();
    // Delivers the answers posted before this call and moves the ad countdown on.
    void Pump(float realSeconds);

    // --- the player's choices on the modal screens
    void CloseAd();
    void Buy();
    void CancelPurchase();

    // --- used by the feature objects (any thread)
    void Post(const std::string& call, std::string message, std::optional<std::string> argument);
    void RunOnDisk(std::function<void()> job) { disk_.Run(std::move(job)); }
    ServicesPresenter& Presenter() { return *presenter_; }
    const Options& Settings() const { return options_; }
    std::filesystem::path Folder() const { return options_.dataDir / "services"; }
    std::string NewToken();

    // --- tests
    ServiceControl& Control() { return control_; }
    // Sends the answers that the control held back.
    void ReleasePending();
    // Whether the control holds back any answer now.
    bool HoldsAnswers();
    void WaitForDisk() { disk_.WaitIdle(); }
    LocalAd& Ads() { return *ad_; }
    LocalBilling& Store() { return *billing_; }
    LocalPlayServices& PlayServices() { return *playServices_; }
    LocalAnalytics& Analytics() { return *analytics_; }
    LocalMessaging& Messaging() { return *messaging_; }
    LocalSharing& Sharing() { return *sharing_; }
    LocalGameAnalytics& GameAnalyticsFeature() { return *gameAnalytics_; }

private:
    struct Outgoing {
        std::string message;
        std::optional<std::string> argument;
        bool otherThread = false;
    };
    static void Deliver(const Outgoing& answer);

    Options options_;
    std::unique_ptr<ServicesPresenter> ownPresenter_;
    ServicesPresenter* presenter_;
    ServiceControl control_;
    std::mutex outboxLock_;
    std::vector<Outgoing> outbox_;
    std::vector<Outgoing> held_;
    engine::World* world_ = nullptr;
    int hook_ = 0;

    std::shared_ptr<LocalAd> ad_;
    std::shared_ptr<LocalBilling> billing_;
    std::shared_ptr<LocalPlayServices> playServices_;
    std::shared_ptr<LocalAnalytics> analytics_;
    std::shared_ptr<LocalRemoteConfig> remoteConfig_;
    std::shared_ptr<LocalGameAnalytics> gameAnalytics_;
    std::shared_ptr<LocalConsent> consent_;
    std::shared_ptr<LocalMessaging> messaging_;
    std::shared_ptr<LocalRateApp> rateApp_;
    std::shared_ptr<LocalSharing> sharing_;
    DiskWorker disk_; // last: joined first, while the features it writes for are alive
};

} // namespace Trelmore
