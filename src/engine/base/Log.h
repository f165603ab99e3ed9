// The diagnostic log: one line per message, with a level tag, to standard error and to any listener.
#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }

    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Exception(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Exception, fmt::format(f, std::forward<A>(a)...));
    }

    // Listeners may be called from any thread; they are called outside the log's lock.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Standard error output can be silenced (tests keep their own record through a listener).
    static void SetEchoToStderr(bool echo);
    // Messages at or above Error since the process started (or since the last reset).
    static int ErrorCount();
    static void ResetErrorCount();
};

const char* LogLevelTag(LogLevel level);

} // namespace engine
