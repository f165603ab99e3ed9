// The services layer's start-up order and its restart.
#include "services/ServicesLayer.h"

#include "services/ads/Ad.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GeneralAnalytics.h"
#include "services/billing/Billing.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"
#include "services/bridge/NativeBridge.h"
#include "services/bridge/Proxy.h"
#include "services/playservices/GameServices.h"
#include "services/utils/GoogleUmp.h"
#include "services/utils/PushNotification.h"
#include "services/utils/Utils.h"

namespace Trelmore {

std::function<void()>& ServicesLayer::ConsoleStartupHook() {
    static std::function<void()> hook;
    return hook;
}

Callbacks& ServicesLayer::Start(engine::World& world, NativeRuntime* runtime) {
    NativeBridge::Install(runtime);
    if (auto& hook = ConsoleStartupHook()) hook();
    return Callbacks::OnRuntimeInitialize(world);
}

void ServicesLayer::ResetForNewProcess() {
    Ad::ResetForNewProcess();
    Billing::ResetForNewProcess();
    GameServices::ResetForNewProcess();
    GeneralAnalytics::ResetForNewProcess();
    GameAnalytics::ResetForNewProcess();
    GoogleUmp::ResetForNewProcess();
    PushNotification::ResetForNewProcess();
    Utils::ResetForNewProcess();
    Callbacks::ResetForNewProcess();
    Jsoner::GetJsonAndClear();
    Proxy::ResetServicesObject();
}

} // namespace Trelmore
