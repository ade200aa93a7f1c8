#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// One line a message, on standard error. Safe to call from any thread.
namespace kestrune::Log {

enum class Level {
    Info,
    Warning,
    Error,
    /// A fault in the program or its assets: a caught exception, an unknown style, a missing resource.
    /// The game goes on, but a test run fails.
    Defect,
};

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Sends messages elsewhere; an empty sink restores standard error.
void SetSink(Sink sink);

/// How many defects this process has logged.
int DefectCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Defect(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Defect, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace kestrune::Log

namespace kestrune {

/// Runs a callback of the game. An exception is logged as a defect of `where` and goes no further.
template <class Work>
void Shielded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Defect("Exception in {}: {}", where, error.what());
    }
}

}  // namespace kestrune
