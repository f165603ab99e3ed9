// The store work of the whole process, kept outside any scene: the one purchase or restore that runs
// at a time, the paid purchases whose payout waits for a game scene's InAppManager, and a journal in
// the preferences of every purchase whose finish was sent but not yet paid out, so that a purchase
// consumed just before the game was killed is still paid on the next start, exactly once.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace rw {

class PurchaseLedger {
public:
    static constexpr const char* kJournalKey = "InAppFinishing";

    struct Entry {
        std::string token, sku;
    };

    // A purchase or a restore is under way; new requests are turned away until it ends.
    static bool Busy();
    static void SetBusy(bool busy);

    // --- the journal (stored at once)
    static void Journal(const Entry& entry);
    static void Unjournal(const std::string& token);
    static std::vector<Entry> Journaled();

    // --- payouts
    // A finished purchase to pay; the payer runs it now when one is live, or later when one appears.
    static void Owe(const std::string& token, const std::string& sku);
    // The live payer; null when the scene has none. Setting one pays everything owed.
    using Payer = std::function<void(const std::string& sku)>;
    static void SetPayer(const void* owner, Payer payer);
    static void ClearPayer(const void* owner);

private:
    static void PayOwed();
};

} // namespace rw
