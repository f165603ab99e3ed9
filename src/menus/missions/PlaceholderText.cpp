// Placeholder replacement over UTF-8 text, with a Turkish-aware case fold.
#include "menus/missions/PlaceholderText.h"

#include <vector>

namespace rw::placeholder {
namespace {

// Replaces a placeholder word in UTF-8 text, either exactly by bytes or letter by letter without
// case. The second way decodes both texts into code points, folds them by Turkish rules and
// compares, while output is copied from the original bytes.
struct Letter {
    char32_t code;
    size_t bytes;
};

Letter Decode(std::string_view text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is taken as one byte, so reading never passes the
    // end.
    if (at + length > text.size()) return {byte, 1};
    // Masks off the length bits: for Ş, bytes C5 9E, this leaves 5, and the loop makes 5 * 64 + 30
    // = 350, its code point.
    char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return {code, length};
}

char32_t Fold(char32_t code) {
    if (code >= U'A' && code <= U'Z') return code == U'I' ? U'ı' : code + (U'a' - U'A');
    switch (code) {
    case U'Ş':
        return U'ş';
    case U'İ':
        return U'i';
    case U'Ğ':
        return U'ğ';
    case U'Ü':
        return U'ü';
    case U'Ö':
        return U'ö';
    case U'Ç':
        return U'ç';
    default:
        return code;
    }
}

// The length in bytes of the match of `word` at `at`, or 0.
size_t MatchAt(std::string_view text, size_t at, std::string_view word) {
    size_t t = at;
    for (size_t w = 0; w < word.size();) {
        if (t >= text.size()) return 0;
        const Letter a = Decode(text, t);
        const Letter b = Decode(word, w);
        if (Fold(a.code) != Fold(b.code)) return 0;
        t += a.bytes;
        w += b.bytes;
    }
    return t - at;
}

} // namespace

std::string Replace(std::string_view text, std::string_view word, std::string_view value) {
    std::string result;
    size_t at = 0;
    while (!word.empty()) {
        const size_t found = text.find(word, at);
        if (found == std::string_view::npos) break;
        result.append(text.substr(at, found - at)).append(value);
        // Searching resumes after the word in the source text, so an inserted value is never
        // searched itself.
        at = found + word.size();
    }
    return result.append(text.substr(at));
}

std::string ReplaceIgnoringCase(std::string_view text, std::string_view word, std::string_view value) {
    std::string result;
    size_t at = 0;
    while (at < text.size()) {
        const size_t matched = word.empty() ? 0 : MatchAt(text, at, word);
        if (matched > 0) {
            result.append(value);
            at += matched;
            continue;
        }
        const size_t bytes = Decode(text, at).bytes;
        result.append(text.substr(at, bytes));
        at += bytes;
    }
    return result;
}

} // namespace rw::placeholder
