/*
 * Writes the self-check's log lines and saves named screen pictures as PNG files, with Capture
 * waiting for the screen and then handing the camera's picture to Write.
 */
#include "screens/diagnostics/snapshots.hpp"

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/gfx/image.hpp"

namespace quendari {

void SmokeLog::Info(std::string_view text) {
    Log::Write(Log::Level::Info, Cat("[SMOKE] ", text));
}

void SmokeLog::Error(std::string_view text) {
    Log::Write(Log::Level::Error, Cat("[SMOKE] ", text));
}

void SmokeLog::Verdict(bool ok, std::string_view passed, std::string_view failed) {
    ok ? Info(passed) : Error(failed);
}

std::string_view SmokeLog::Word(bool value) {
    return TrueFalse(value);
}

void Snapshots::BeginSnapshots(std::string folder, Camera camera) {
    _folder = std::move(folder);
    _camera = std::move(camera);
}

// The name is taken by value because the coroutine still needs it after its waits, when a caller's
// string might be gone.
TaskOf<bool> Snapshots::Capture(std::string name) {
    constexpr int SettlingFrames = 3;
    if (!On()) co_return false;
    for (int frame = 0; frame < SettlingFrames; ++frame) co_await NextFrame();
    co_return Write(name, _camera());
}

bool Snapshots::Write(const std::string& name, const gfx::Image& picture) {
    const std::string path = Cat(_folder, "/", name, ".png");
    try {
        Files::Write(path, picture.EncodePng());
    } catch (const FileError& error) {
        SmokeLog::Error(Cat("snapshot not written: ", error.what()));
        return false;
    }
    // Recorded only after the file is written, so Written stays false for a picture that failed.
    _written.insert(name);
    SmokeLog::Info("snapshot: " + path);
    return true;
}

} // namespace quendari
