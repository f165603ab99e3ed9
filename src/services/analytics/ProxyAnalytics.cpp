// Fetching the analytics and remote-configuration objects.
#include "services/analytics/ProxyAnalytics.h"

#include "engine/base/Log.h"

namespace Trelmore {

// Fetches both platform objects by name when the proxy is built; one that comes back null draws a
// warning, and construction still completes.
ProxyAnalytics::ProxyAnalytics()
    : objectAnalytics(GetAndroidObject("getAnalytics")), objectRemoteConfig(GetAndroidObject("getRemoteConfig")) {
    if (!objectAnalytics) engine::Log::Warning("{} objectAnalytics is null!", logName);
    if (!objectRemoteConfig) engine::Log::Warning("{} objectRemoteConfig is null!", logName);
}

} // namespace Trelmore
