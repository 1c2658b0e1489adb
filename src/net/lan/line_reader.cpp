#include "net/lan/line_reader.hpp"

#include <utility>

namespace quendari {

bool LineReader::Feed(std::string_view bytes, std::vector<std::string>& lines) {
    for (const char byte : bytes) {
        if (byte != '\n' && byte != '\r') {
            if (!Add(byte)) return false;
        } else if (!_line.empty()) {
            lines.push_back(std::exchange(*this, {})._line);
        }
    }
    return true;
}

bool LineReader::Add(char byte) {
    const auto bits = static_cast<unsigned char>(byte);
    if ((bits & 0xC0) == 0x80 && _continuationsDue > 0) {
        --_continuationsDue;
    } else {
        // A stray continuation byte lands here too, so an endless run of them is counted.
        _continuationsDue = bits >= 0xF0 ? 3 : bits >= 0xE0 ? 2 : bits >= 0xC0 ? 1 : 0;
        _units += bits >= 0xF0 ? 2 : 1;
    }
    _line += byte;
    return _units <= MaxLine;
}

} // namespace quendari
