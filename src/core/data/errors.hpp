#pragma once

#include <stdexcept>

namespace quendari {

/// Board, card or saved data that cannot be used. The message is Burmese.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A call that makes no sense right now, such as an action in the wrong phase. The message is Burmese.
class InvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quendari
