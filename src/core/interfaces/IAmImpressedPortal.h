// Receives the bonus of the portal the squad entered (the squad, its circle, the skills).
#pragma once
#include "core/events/EventArgs.h"

namespace rw {

class IAmImpressedPortal {
public:
    virtual ~IAmImpressedPortal() = default;
    // Drops the bonus of the previous portal.
    virtual void ResetExtraValue() = 0;
    // Takes the bonus of the entered portal; the payload is a PortalArgs (anything else fails the cast).
    virtual void SetExtraPortalValue(EventArgs& args) = 0;
};

} // namespace rw
