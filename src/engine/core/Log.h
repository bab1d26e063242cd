#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The engine's console. Safe to call from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

/// Logs what `error` says, after `where` when that is given.
void Exception(const std::exception_ptr& error, std::string_view where = {});

std::string MessageOf(const std::exception_ptr& error);

/// Calls `action` and logs what it throws, so that one failing callback does not end the frame.
/// `where` gives the name to log it under, and is called only then.
template <class Action, class Where = std::string (*)()>
void Guard(Action&& action, Where where = [] { return std::string(); }) {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception(), where());
    }
}

/// Takes every line away from the terminal for as long as it lives. Redirects nest.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink previous;
};

/// The default sink: info to standard output, the rest to standard error, colour tags removed.
void PrintToTerminal(Level level, std::string_view text);

} // namespace Engine::Log
