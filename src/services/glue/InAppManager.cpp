#include "services/glue/InAppManager.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "engine/base/Log.h"
#include "services/billing/Billing.h"
#include "services/glue/PurchaseLedger.h"

#include <algorithm>
#include <memory>

namespace rw {

namespace {

using Trelmore::Billing;

constexpr bool kConsumable = true; // every product, the removal of advertisements too, is consumed

// Sends the finish of one paid purchase; on success it is owed to the player. The journal holds it
// from before the send until its payout, so that a kill in between still pays it at the next start.
void Finish(const PurchaseLedger::Entry& entry, std::function<void()> then) {
    PurchaseLedger::Journal(entry);
    Billing::FinishPurchase(
        entry.token,
        [entry, then = std::move(then)](bool success, const std::string&) {
            // Not paid on a failed answer; it stays in the journal, for the store may have consumed it
            // all the same. The next restore either finishes it again or, if it is gone, pays it.
            if (success) PurchaseLedger::Owe(entry.token, entry.sku);
            if (then) then();
        },
        kConsumable);
}

// Finishes the owned purchases one after the other: the store has one finish answer at a time.
void FinishInTurn(std::shared_ptr<std::vector<PurchaseLedger::Entry>> queue, size_t next) {
    if (next >= queue->size()) {
        PurchaseLedger::SetBusy(false);
        return;
    }
    Finish((*queue)[next], [queue, next] { FinishInTurn(queue, next + 1); });
}

bool Owns(const std::vector<Billing::History>& purchases, const std::string& token) {
    return std::any_of(purchases.begin(), purchases.end(), [&](const auto& p) { return p.token == token; });
}

void RaiseAmount(EventTypes type, int32_t amount) {
    IntArgs args(amount);
    EventManager::InvokeEvent(type, args);
}

} // namespace

void InAppManager::Listen(bool on) {
    if (on)
        EventManager::RegisterEvent(EventTypes::Purchase, this, &InAppManager::OnPurchase);
    else
        EventManager::UnregisterEvent(EventTypes::Purchase, this, &InAppManager::OnPurchase);
}

void InAppManager::OnEnable() {
    Listen(true);
}

void InAppManager::OnDisable() {
    Listen(false);
    PurchaseLedger::ClearPayer(this);
}

void InAppManager::Start() {
    // Set up: from now on this manager pays what the ledger owes, also what came in meanwhile.
    engine::Ref<InAppManager> self(this);
    if (PaysOut)
        PurchaseLedger::SetPayer(this, [self](const std::string& sku) {
            if (InAppManager* live = self.Get()) live->PayOut(sku);
        });
    InitializeBilling();
}

void InAppManager::InitializeBilling() {
    engine::Ref<InAppManager> self(this);
    Billing::Initialize([self](bool success) {
        engine::Log::Info("Initialization result: {0}", success ? "True" : "False");
        // Owned purchases from earlier runs are paid once the store can be asked for them.
        if (!success || PurchaseLedger::Busy()) return;
        if (InAppManager* live = self.Get()) live->GetPurchases();
    });
}

void InAppManager::OnPurchase(EventArgs& args) {
    PurchaseProduct(dynamic_cast<StringArgs&>(args).value);
}

void InAppManager::PurchaseProduct(const std::string& sku) {
    // The store's purchase answer names no product: a second request would take the first's payout.
    if (PurchaseLedger::Busy()) {
        engine::Log::Info("[InAppManager] A purchase is already running; {} is ignored", sku);
        return;
    }
    PurchaseLedger::SetBusy(true);
    Billing::StartPurchase(
        sku,
        [sku](Billing::PurchaseStatus status, const std::string& token) {
            if (status != Billing::PurchaseStatus::Purchased) {
                PurchaseLedger::SetBusy(false);
                return;
            }
            Finish({token, sku}, [] { PurchaseLedger::SetBusy(false); });
        },
        "", "", false, false);
}

void InAppManager::RestorePurchases() {
    GetPurchases();
}

void InAppManager::GetPurchases() {
    if (PurchaseLedger::Busy()) return;
    PurchaseLedger::SetBusy(true);
    Billing::GetPurchases([](bool success, const std::vector<Billing::History>& purchases) {
        auto queue = std::make_shared<std::vector<PurchaseLedger::Entry>>();
        for (const auto& p : purchases)
            if (p.status == Billing::PurchaseStatus::Purchased) queue->push_back({p.token, p.sku});
        // A journaled purchase that the store no longer owns was consumed before its payout.
        if (success)
            for (const auto& entry : PurchaseLedger::Journaled())
                if (!Owns(purchases, entry.token)) PurchaseLedger::Owe(entry.token, entry.sku);
        FinishInTurn(queue, 0);
    });
}

void InAppManager::PayOut(const std::string& sku) const {
    StringArgs bought(sku);
    EventManager::InvokeEvent(EventTypes::InAppEvent, bought);
    if (sku == NoAds.Id) {
        EventManager::InvokeEvent(EventTypes::TurnOffAds);
        return;
    }
    for (const BuyShopSettings& pack : ConsumableItems) {
        if (pack.Id != sku) continue;
        for (const EarnVariable& earn : pack.EarnVariables) {
            switch (earn.EarnType) {
            case ShopType::Energy:
                RaiseAmount(EventTypes::EarnEnergy, earn.Earn);
                break;
            case ShopType::Diamond:
                RaiseAmount(EventTypes::EarnDiamond, earn.Earn);
                break;
            case ShopType::Gold:
                RaiseAmount(EventTypes::EarnGold, earn.Earn);
                break;
            default:
                break; // other kinds pay nothing
            }
        }
    }
}

} // namespace rw
