/*
 * Measures a request's text in a single pass: how deep it nests, how many values it holds and
 * which id its outermost object carries. Run looks at the character at `_at` and hands over to a
 * method that moves `_at` past what it read. A member's name is not counted, but leaves word in
 * `_idIsNext` for the value that follows, and Value uses that word up.
 */
#include "server/services/request_outline.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace quendari::server {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// What ends a number or a literal.
bool IsDelimiter(char c) {
    return IsSpace(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}

class Scan {
public:
    explicit Scan(std::string_view text) : _text(text) {}

    RequestOutline Run() {
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == '"')
                String();
            else if (c == '[' || c == '{')
                Open(c);
            else if (c == ']' || c == '}')
                Close();
            else if (IsSpace(c) || c == ',' || c == ':')
                ++_at;
            else
                Word();
        }
        return _outline;
    }

private:
    /// A value, or the name of a member when a colon follows.
    void String() {
        const std::size_t start = ++_at;
        _at = ClosingQuote(start);
        const std::string_view content = _text.substr(start, _at - start);
        // Without a closing quote this goes one past the end, which the `<` tests take as the end
        // too.
        ++_at;
        while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
        if (_at < _text.size() && _text[_at] == ':') {
            _idIsNext = _depth == 1 && _outermostIsObject && content == "id";
            ++_at;
        } else {
            Value(0);
        }
    }

    /// Where the string that starts at `from` ends, or the end of the text. Texts are most of a request's bytes, so
    /// this leaps from quote to quote.
    std::size_t ClosingQuote(std::size_t from) const {
        for (std::size_t quote = from;; ++quote) {
            quote = _text.find('"', quote);
            if (quote == std::string_view::npos) return _text.size();
            // A quote after an odd run of backslashes is escaped: after one the string goes on,
            // after two it ends.
            std::size_t backslashes = 0;
            while (quote - backslashes > from && _text[quote - backslashes - 1] == '\\') ++backslashes;
            if (backslashes % 2 == 0) return quote;
        }
    }

    void Open(char bracket) {
        // Counted as no integer before going deeper, so that in {"id": [5]} the 5 is not taken for
        // the id.
        Value(0);
        if (_depth == 0) _outermostIsObject = bracket == '{';
        _outline.depth = std::max(_outline.depth, ++_depth);
        ++_at;
    }

    void Close() {
        // Surplus closing brackets must not offset later opening ones: ]][[ still has depth 2.
        _depth = std::max(_depth - 1, 0);
        ++_at;
    }

    // Moves on by at least one character, since Run handles every delimiter before it comes here.
    void Word() {
        const std::size_t start = _at;
        while (_at < _text.size() && !IsDelimiter(_text[_at])) ++_at;
        Value(_idIsNext ? ParseInt64(_text.substr(start, _at - start)).value_or(0) : 0);
    }

    void Value(std::int64_t integer) {
        ++_outline.values;
        // A later id replaces an earlier one even when it is no integer: 7 and then "x" leave 0.
        if (_idIsNext) _outline.id = integer;
        _idIsNext = false;
    }

    std::string_view _text;
    std::size_t _at = 0;
    int _depth = 0;
    bool _outermostIsObject = false;
    bool _idIsNext = false;
    RequestOutline _outline;
};

} // namespace

RequestOutline Outline(std::string_view text) {
    return Scan(text).Run();
}

} // namespace quendari::server
