#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quendari::server {

struct PageRequest {
    std::string_view target;
    std::string_view acceptEncoding;
    std::string_view ifNoneMatch;
};

/// Points into the site, which must outlive it.
struct Page {
    int status = 200;
    std::string_view contentType = "text/plain; charset=utf-8";
    std::string_view body;
    std::string_view etag;
    bool gzipped = false;
};

/// The browser build and /healthz. Every file is read and compressed at the start and then only looked up by name,
/// so no request ever reaches the file system.
class StaticSite {
public:
    /// An empty `folder` gives a site without the game. Throws when a named folder cannot be read.
    explicit StaticSite(const std::string& folder);

    Page Get(const PageRequest& request) const;
    std::size_t FileCount() const { return _files.size(); }

private:
    struct File {
        std::string_view contentType;
        std::string plain;
        std::string gzipped; ///< Empty when compressing gains nothing.
        std::string etag;
    };

    std::map<std::string, File, std::less<>> _files;
};

} // namespace quendari::server
