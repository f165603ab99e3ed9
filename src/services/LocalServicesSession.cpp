// Starting and ending the layer over the local library.
#include "services/LocalServicesSession.h"

#include "services/ServicesLayer.h"
#include "services/bridge/NativeBridge.h"
#include "services/local/LocalServices.h"
#include "services/local/ToolkitPresenter.h"

#include <utility>

namespace Trelmore {

// Makes the presenter first, because the library is built with a pointer to it, then binds the two
// before the layer starts on the library.
LocalServicesSession::LocalServicesSession(engine::World& world, const engine::Host& host, ModalLook look,
                                           bool diskInStep)
    : presenter_(std::make_unique<ToolkitPresenter>(world, std::move(look))),
      library_(LocalServices::ForHost(host, presenter_.get(), diskInStep)) {
    presenter_->Bind(*library_);
    ServicesLayer::Start(world, library_.get());
    library_->Attach(world);
}

LocalServicesSession::~LocalServicesSession() {
    library_->Detach();
    // Dropped by hand, while the presenter still exists and before the bridge is emptied and the
    // layer's state forgotten.
    library_.reset();
    NativeBridge::Install(nullptr);
    ServicesLayer::ResetForNewProcess();
}

} // namespace Trelmore
