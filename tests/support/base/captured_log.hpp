#pragma once

#include "base/log.hpp"

#include <string>
#include <vector>

namespace quendari {

/// Collects the log for as long as it lives.
class CapturedLog {
public:
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Log::Redirect _redirect{[this](Log::Level level, std::string_view text) {
        (level == Log::Level::Info ? infos : level == Log::Level::Warning ? warnings : errors).emplace_back(text);
    }};
};

} // namespace quendari
