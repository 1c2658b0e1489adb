/*
 * Loads a folder into memory once and serves pages from there. The constructor walks the folder
 * and stores each file it accepts under its path from the root, with its type, a gzipped copy
 * where that helps, and a tag made from its content. Get looks the path up and picks between a
 * 304, the gzipped copy and the plain one. `_files` does not change after construction, so the
 * views in a Page last as long as the site.
 */
#include "server/site/static_site.hpp"

#include "base/files.hpp"
#include "base/text.hpp"
#include "server/services/secrets.hpp"

#include <algorithm>
#include <filesystem>

#define ZLIB_CONST
#include <zlib.h>

namespace quendari::server {
namespace {

// 15 is zlib's largest window; adding 16 asks for a gzip wrapper instead of zlib's own.
constexpr int GzipWindowBits = 15 + 16;
constexpr std::size_t EtagLength = 20;

constexpr std::pair<std::string_view, std::string_view> ContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".json", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".ttf", "font/ttf"},
    {".txt", "text/plain; charset=utf-8"},
};

std::string_view ContentTypeOf(std::string_view name) {
    // The ending must match in case too, and ".json" is not taken for ".js", as the whole ending
    // is compared.
    for (const auto& [extension, type] : ContentTypes)
        if (name.ends_with(extension)) return type;
    return "application/octet-stream";
}

/// Empty when the result would not be smaller.
std::string Gzip(const std::string& plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // The room is no larger than the input, so deflate cannot reach the end of a result that would
    // outgrow it, and the text is then cut to nothing.
    std::string packed(plain.size(), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    packed.resize(deflate(&stream, Z_FINISH) == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    packed.shrink_to_fit();
    return packed;
}

/// Whether the file that `path` leads to, once every link is followed, lies in `root`.
bool IsWithin(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) return false;
    // Compares whole path elements, not characters: with the root /srv/site, /srv/site/a.js lies
    // within, but /srv/site2/a.js does not. Both paths must be canonical for this to hold.
    const auto [rootEnd, realAt] = std::ranges::mismatch(root, real);
    return rootEnd == root.end() && realAt != real.end();
}

} // namespace

StaticSite::StaticSite(const std::string& folder) {
    if (folder.empty()) return;
    // Fingerprint below needs libsodium started.
    InitialiseSecrets();
    const std::filesystem::path root = std::filesystem::canonical(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = '/' + entry.path().lexically_relative(folder).generic_string();
        // "/." leaves out hidden files and all that lies under hidden folders. is_regular_file
        // follows links, so IsWithin has to turn away those that lead out of the folder.
        if (!entry.is_regular_file() || Contains(name, "/.") || !IsWithin(root, entry.path())) continue;
        File& file = _files[name];
        file.contentType = ContentTypeOf(name);
        file.plain = Files::Read(entry.path()).value_or("");
        file.gzipped = Gzip(file.plain);
        // The tag is weak because the plain and the gzipped copy share it, though their bytes
        // differ.
        file.etag = Cat("W/\"", Fingerprint(file.plain).substr(0, EtagLength), '"');
    }
}

Page StaticSite::Get(const PageRequest& request) const {
    // "/a.js?v=2" looks up "/a.js"; without a question mark, find gives npos and the whole target
    // is kept.
    const std::string_view path = request.target.substr(0, request.target.find('?'));
    // Answered before the lookup, so it works for a site without files too.
    if (path == "/healthz") return {.body = "ok\n"};
    const auto found = _files.find(path == "/" ? "/index.html" : path);
    if (found == _files.end()) return {.status = 404, .body = "Not found\n"};

    const File& file = found->second;
    // A search within the header, so one that lists several tags matches as well.
    if (Contains(request.ifNoneMatch, file.etag))
        return {.status = 304, .contentType = file.contentType, .etag = file.etag};
    const bool gzipped = !file.gzipped.empty() && Contains(request.acceptEncoding, "gzip");
    return {200, file.contentType, gzipped ? file.gzipped : file.plain, file.etag, gzipped};
}

} // namespace quendari::server
