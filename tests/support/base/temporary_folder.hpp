#pragma once

#include <string>

namespace quendari {

/// An empty folder that is removed, with all it holds, when the object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends with a slash.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace quendari
