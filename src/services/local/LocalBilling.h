// The local test store: a purchase opens a modal sheet that says no money is charged, with buy and
// cancel. Bought purchases stay owned, and are kept across restarts, until they are consumed.
#pragma once
#include "services/local/LocalFeature.h"
#include "services/local/ServicesPresenter.h"

#include <optional>
#include <vector>

namespace Trelmore {

class LocalBilling final : public LocalFeature {
public:
    struct Owned {
        std::string sku, token, status, payload, accountId, profileId;
    };

    explicit LocalBilling(LocalServices& services);

    void Buy();
    void Cancel();
    bool SheetUp() const { return request_.has_value(); }
    const std::vector<Owned>& OwnedPurchases() const { return owned_; }

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg> args) override;

private:
    struct Request {
        std::string sku, payload, accountId, profileId;
        bool autoAck = false, autoConsume = false;
    };
    void Purchase(Request request);
    void Finish(const std::string& method, const std::string& token, bool consume);
    std::string Details(const std::string& joinedIds) const;
    std::string OwnedList() const;
    void Store();
    void Restore();

    bool initialized_ = false;
    std::optional<Request> request_;
    std::vector<Owned> owned_;
};

} // namespace Trelmore
