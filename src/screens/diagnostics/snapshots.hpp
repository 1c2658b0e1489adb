#pragma once

#include "base/task.hpp"

#include <set>
#include <string>

namespace quendari {

namespace gfx {
class Image;
}

/// The self-check's log lines, which begin "[SMOKE] ".
namespace SmokeLog {
void Info(std::string_view text);
void Error(std::string_view text);
/// Logs `passed` as information when `ok`, else `failed` as an error.
void Verdict(bool ok, std::string_view passed, std::string_view failed);
/// "True" or "False".
std::string_view Word(bool value);
} // namespace SmokeLog

/// Writes named pictures of the screen during a self-check run. Until `BeginSnapshots` it is off, and every capture
/// ends at once without a picture.
class Snapshots {
public:
    using Camera = std::function<gfx::Image()>;

    void BeginSnapshots(std::string folder, Camera camera);
    bool On() const { return _camera != nullptr; }
    const std::string& Folder() const { return _folder; }

    /// Lets the screen settle for three frames, then writes "<name>.png". Tells whether it was written.
    TaskOf<bool> Capture(std::string name);
    /// True the first time it is asked about a name while snapshots are on: for pictures taken in passing.
    bool FirstTime(const std::string& name) { return On() && _captured.insert(name).second; }
    /// Writes any picture into the folder. A failure is an error line.
    bool Write(const std::string& name, const gfx::Image& picture);
    bool Written(const std::string& name) const { return _written.contains(name); }

private:
    std::string _folder;
    Camera _camera;
    std::set<std::string> _captured;
    std::set<std::string> _written;
};

} // namespace quendari
