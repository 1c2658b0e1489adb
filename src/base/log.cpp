/*
 * Puts level and tag before log text and sends it to standard error, or to a sink while a Redirect
 * lives. One mutex guards the sink and each write. Redirects must end in reverse order of
 * creation, as each puts back the sink it replaced.
 */
#include "base/log.hpp"

#include "base/text.hpp"

#include <cstdio>
#include <mutex>
#include <utility>

namespace quendari::Log {
namespace {

constexpr std::string_view Tag = "[Quendari] ";
constexpr std::string_view LevelNames[] = {"info: ", "warning: ", "error: "};

std::mutex sinkMutex;
Redirect::Sink currentSink;

} // namespace

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(sinkMutex);
    // Runs with the mutex held, so a sink must not log or create a Redirect itself.
    if (currentSink) return currentSink(level, text);
    const std::string line = Cat(LevelNames[static_cast<int>(level)], text, "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Info(std::string_view text) {
    Write(Level::Info, Cat(Tag, text));
}

void Warning(std::string_view text) {
    Write(Level::Warning, Cat(Tag, text));
}

void Error(std::string_view text) {
    Write(Level::Error, Cat(Tag, text));
}

Redirect::Redirect(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    _previous = std::exchange(currentSink, std::move(sink));
}

Redirect::~Redirect() {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(_previous);
}

} // namespace quendari::Log
