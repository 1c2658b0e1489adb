/*
 * Gives no `Lan` here, so callers must handle null.
 */
#include "net/lan/lan.hpp"

namespace quendari {

std::unique_ptr<Lan> Lan::Open(std::function<void()>) {
    return nullptr;
}

} // namespace quendari
