#pragma once

#include <functional>
#include <string_view>

/// The log on standard error. Lines begin "info: ", "warning: " or "error: ". Safe to call from any thread.
namespace quendari::Log {

enum class Level { Info, Warning, Error };

/// Writes `text` as it stands, for lines that carry a tag of their own.
void Write(Level level, std::string_view text);

/// These three put the tag "[Quendari] " before the text.
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Takes the log's lines in place of standard error for as long as it lives.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink _previous;
};

} // namespace quendari::Log
