#include "services/glue/PurchaseLedger.h"

#include "core/save/Preferences.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <sstream>

namespace rw {

namespace {

// Held by the world, which lives as long as the process: a game restarted inside one process starts
// with a fresh ledger, as a new process would.
struct State : engine::WorldSystem {
    explicit State(engine::World&) {}
    bool busy = false;
    std::deque<PurchaseLedger::Entry> owed;
    const void* payerOwner = nullptr;
    PurchaseLedger::Payer payer;
    bool paying = false;
};

State& Ledger() {
    return engine::World::Current().Get<State>();
}

// One entry a line: token, a tab, the product identifier. Neither holds a tab or a line break.
std::string Write(const std::vector<PurchaseLedger::Entry>& entries) {
    std::string text;
    for (const auto& e : entries)
        text += e.token + '\t' + e.sku + '\n';
    return text;
}

std::vector<PurchaseLedger::Entry> Read(const std::string& text) {
    std::vector<PurchaseLedger::Entry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        entries.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return entries;
}

void Store(const std::vector<PurchaseLedger::Entry>& entries) {
    engine::PreferenceStore& store = Preferences::Store();
    store.SetString(PurchaseLedger::kJournalKey, Write(entries));
    store.Save();
}

} // namespace

bool PurchaseLedger::Busy() {
    return Ledger().busy;
}

void PurchaseLedger::SetBusy(bool busy) {
    Ledger().busy = busy;
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::Journaled() {
    return Read(Preferences::Store().GetString(kJournalKey, ""));
}

void PurchaseLedger::Journal(const Entry& entry) {
    std::vector<Entry> entries = Journaled();
    auto same = [&](const Entry& e) { return e.token == entry.token; };
    if (std::none_of(entries.begin(), entries.end(), same)) entries.push_back(entry);
    Store(entries);
}

void PurchaseLedger::Unjournal(const std::string& token) {
    std::vector<Entry> entries = Journaled();
    std::erase_if(entries, [&](const Entry& e) { return e.token == token; });
    Store(entries);
}

void PurchaseLedger::Owe(const std::string& token, const std::string& sku) {
    State& state = Ledger();
    auto same = [&](const Entry& e) { return e.token == token; };
    if (std::none_of(state.owed.begin(), state.owed.end(), same)) state.owed.push_back({token, sku});
    PayOwed();
}

void PurchaseLedger::SetPayer(const void* owner, Payer payer) {
    State& state = Ledger();
    state.payerOwner = owner;
    state.payer = std::move(payer);
    PayOwed();
}

void PurchaseLedger::ClearPayer(const void* owner) {
    State& state = Ledger();
    if (state.payerOwner != owner) return;
    state.payerOwner = nullptr;
    state.payer = nullptr;
}

void PurchaseLedger::PayOwed() {
    State& state = Ledger();
    if (state.paying) return; // a payout that raises another purchase's answer pays it in this loop
    struct Paying {
        bool& flag;
        explicit Paying(bool& f) : flag(f) { flag = true; }
        ~Paying() { flag = false; }
    } paying(state.paying);
    while (state.payer && !state.owed.empty()) {
        Entry entry = state.owed.front();
        state.owed.pop_front();
        // Out of the journal first: a payout that throws must not be paid again at the next start.
        Unjournal(entry.token);
        Payer payer = state.payer;
        payer(entry.sku);
    }
}

} // namespace rw
