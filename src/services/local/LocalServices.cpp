// The local library's answers, frame pump and modal choices.
#include "services/local/LocalServices.h"

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "services/bridge/NativeBridge.h"
#include "services/bridge/Proxy.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalBilling.h"
#include "services/local/LocalConsent.h"
#include "services/local/LocalGameAnalytics.h"
#include "services/local/LocalMessaging.h"
#include "services/local/LocalPlayServices.h"
#include "services/local/LocalRateApp.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalSharing.h"
#include "services/local/LocalTrelmore.h"
#include "services/local/PlainPresenter.h"

#include <fmt/format.h>
#include <random>
#include <thread>

namespace Trelmore {
namespace {
// Owns the feature objects, collects the answers they post from any thread, and delivers them from
// the frame pump. Post sorts each answer into the outbox or, when the control says pending, into
// the held list; Pump empties the outbox once per frame. Both lists are guarded by outboxLock_,
// which is never kept locked during a delivery.
constexpr std::string_view kGarbage = "{\"garbled"; // what a broken answer looks like
} // namespace

LocalServices::LocalServices(Options options) : options_(std::move(options)) {
    if (!options_.presenter) ownPresenter_ = std::make_unique<PlainPresenter>();
    // A presenter passed in is borrowed, not owned, so it has to outlive this object.
    presenter_ = options_.presenter ? options_.presenter : ownPresenter_.get();
    ad_ = std::make_shared<LocalAd>(*this);
    billing_ = std::make_shared<LocalBilling>(*this);
    playServices_ = std::make_shared<LocalPlayServices>(*this);
    analytics_ = std::make_shared<LocalAnalytics>(*this);
    remoteConfig_ = std::make_shared<LocalRemoteConfig>(*this);
    gameAnalytics_ = std::make_shared<LocalGameAnalytics>(*this);
    consent_ = std::make_shared<LocalConsent>(*this);
    messaging_ = std::make_shared<LocalMessaging>(*this);
    rateApp_ = std::make_shared<LocalRateApp>(*this);
    sharing_ = std::make_shared<LocalSharing>(*this);
}

std::unique_ptr<LocalServices> LocalServices::ForHost(const engine::Host& host, ServicesPresenter* presenter,
                                                      bool diskInStep) {
    return std::make_unique<LocalServices>(Options{host.dataDir, ServicesSettings::Load(host.assetDir / "services"),
                                                   presenter, host.reachability, diskInStep});
}

// The hook goes first, so that no frame can pump a library being torn down. Then the queued disk
// jobs finish while the outbox and the features they use still exist.
LocalServices::~LocalServices() {
    Detach();
    disk_.WaitIdle();
}

NativeHandle LocalServices::CreateObject(std::string_view className) {
    if (className != Proxy::kServicesClass) return nullptr;
    if (control_.For("trelmore.create") == ServiceControl::Behaviour::Fail)
        throw NativeError("failed by control: trelmore.create");
    // Each call makes a new services object, but all of them hand out the same feature objects, so
    // state such as being signed in is shared.
    return std::make_shared<LocalTrelmore>(*this, std::map<std::string, NativeHandle, std::less<>>{
                                                      {"getAd", ad_},
                                                      {"getAnalytics", analytics_},
                                                      {"getRemoteConfig", remoteConfig_},
                                                      {"getBilling", billing_},
                                                      {"getGameAnalytics", gameAnalytics_},
                                                      {"getPlayServices", playServices_},
                                                      {"getConsentManager", consent_},
                                                      {"getFirebaseMessaging", messaging_},
                                                      {"getRateApp", rateApp_},
                                                      {"getSharing", sharing_},
                                                  });
}

void LocalServices::Attach(engine::World& world) {
    // Attaching again replaces the old hook; two hooks would pump twice a frame and run the ad
    // countdown at double speed.
    Detach();
    world_ = &world;
    hook_ = world.AddStageHook(engine::FrameStage::Input,
                               [this](const engine::FrameTime& time) { Pump(time.unscaledDeltaTime); });
}

void LocalServices::Detach() {
    if (world_ && hook_) world_->RemoveStageHook(hook_);
    world_ = nullptr;
    hook_ = 0;
}

void LocalServices::Post(const std::string& call, std::string message, std::optional<std::string> argument) {
    Outgoing answer{std::move(message), std::move(argument)};
    // The rule is read when the answer is posted, so changing the control later doesn't affect
    // answers already queued or held.
    switch (control_.For(call)) {
    case ServiceControl::Behaviour::Pending: {
        std::lock_guard guard(outboxLock_);
        held_.push_back(std::move(answer));
        return;
    }
    case ServiceControl::Behaviour::Garbage:
        answer.argument = std::string(kGarbage);
        break;
    case ServiceControl::Behaviour::OtherThread:
        answer.otherThread = true;
        break;
    case ServiceControl::Behaviour::Normal:
    // Fail changes nothing at this point: an answer that gets this far is delivered as it is.
    case ServiceControl::Behaviour::Fail:
        break;
    }
    std::lock_guard guard(outboxLock_);
    outbox_.push_back(std::move(answer));
}

void LocalServices::ReleasePending() {
    std::lock_guard guard(outboxLock_);
    // Held answers join behind those already waiting, keep their own order, and go out with the
    // next pump.
    for (auto& answer : held_)
        outbox_.push_back(std::move(answer));
    held_.clear();
}

bool LocalServices::HoldsAnswers() {
    std::lock_guard guard(outboxLock_);
    return !held_.empty();
}

void LocalServices::Deliver(const Outgoing& answer) {
    if (!answer.otherThread) {
        NativeBridge::SendMessage("Trelmore", answer.message, answer.argument);
        return;
    }
    std::thread sender([&answer] { NativeBridge::SendMessage("Trelmore", answer.message, answer.argument); });
    // Joined at once: the thread refers to the caller's answer, and waiting also keeps the answers
    // in order.
    sender.join();
}

void LocalServices::Pump(float realSeconds) {
    // Jobs finished here have posted their answers by the time the outbox is taken, so they are
    // delivered in this same pump.
    if (options_.diskInStep) disk_.WaitIdle();
    std::vector<Outgoing> due;
    {
        std::lock_guard guard(outboxLock_);
        // The whole batch is taken under the lock and delivered after it is released. A receiver
        // may thus post a new request without deadlocking, and its answer waits for the next frame
        // instead of extending this loop.
        due.swap(outbox_);
    }
    for (const auto& answer : due)
        Deliver(answer);
    ad_->Tick(realSeconds);
}

void LocalServices::CloseAd() {
    ad_->Close();
}
void LocalServices::Buy() {
    billing_->Buy();
}
void LocalServices::CancelPurchase() {
    billing_->Cancel();
}

std::string LocalServices::NewToken() {
    // The generator is shared by every instance and used from the disk thread as well, hence the
    // lock. A token is "local-" followed by 32 hexadecimal digits, zeros included.
    static std::mutex lock;
    static std::mt19937_64 random{std::random_device{}()};
    std::lock_guard guard(lock);
    return fmt::format("local-{:016x}{:016x}", random(), random());
}

} // namespace Trelmore
