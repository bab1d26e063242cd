#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace Engine::Log {
namespace {

struct Console {
    std::recursive_mutex mutex;
    Redirect::Sink sink = PrintToTerminal;
};

Console& TheConsole() {
    static Console console;
    return console;
}

Redirect::Sink ExchangeSink(Redirect::Sink sink) {
    const std::scoped_lock lock(TheConsole().mutex);
    return std::exchange(TheConsole().sink, std::move(sink));
}

std::string_view WithoutColorTag(std::string_view text) {
    constexpr std::string_view closing = "</color>";
    if (text.starts_with("<color=") && text.ends_with(closing)) {
        text.remove_suffix(closing.size());
        text.remove_prefix(text.find('>') + 1);
    }
    return text;
}

} // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().sink(level, text);
}

void Exception(const std::exception_ptr& error, std::string_view where) {
    const std::string message = MessageOf(error);
    Write(Level::Exception, where.empty() ? message : fmt::format("{}: {}", where, message));
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

Redirect::Redirect(Sink sink) : previous(ExchangeSink(std::move(sink))) {}

Redirect::~Redirect() {
    ExchangeSink(std::move(previous));
}

void PrintToTerminal(Level level, std::string_view text) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    // Not fmt::print, which throws when the terminal is gone or the disk is full.
    const std::string line = fmt::format("{}{}\n", prefixes[static_cast<int>(level)], WithoutColorTag(text));
    std::fputs(line.c_str(), level == Level::Info ? stdout : stderr);
}

} // namespace Engine::Log
