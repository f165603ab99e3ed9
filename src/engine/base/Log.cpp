/*
 * Sends messages to standard error, unless that is switched off, and to the registered listeners,
 * and counts the serious ones. One shared state holds the listeners under a mutex, while the echo
 * switch and the error count are atomics that need no lock. A write counts first, then echoes,
 * then calls the listeners.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    std::atomic<bool> echo{true};
    std::atomic<int> errors{0};
};

LogState& State() {
    // Built on first use, so logging works even from other static initialisers.
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelTag(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Relies on the enum's order: Exception ranks above Error and counts too.
    if (level >= LogLevel::Error) state.errors.fetch_add(1);
    if (state.echo.load()) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelTag(level), static_cast<int>(message.size()), message.data());
    }
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        // Calling copies outside the lock lets a listener log or unregister without deadlocking;
        // one just removed may still get a message.
        for (auto& [id, listener] : state.listeners)
            listeners.push_back(listener);
    }
    for (auto& listener : listeners)
        listener(level, message);
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    State().echo.store(echo);
}
int Log::ErrorCount() {
    return State().errors.load();
}
void Log::ResetErrorCount() {
    State().errors.store(0);
}

} // namespace engine
