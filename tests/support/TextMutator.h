// Turns a well-formed stored text into the broken, cut, mistyped and out-of-range texts that a
// damaged disk, an old version or a hostile answer can hand the game. The same seed gives the same
// texts, so a failing case can be named by its number.
#pragma once
#include "engine/base/Random.h"

#include <array>
#include <string>
#include <string_view>

namespace testsupport {

class TextMutator {
public:
    explicit TextMutator(uint64_t seed) : random_(seed) {}

    // One to four edits of `text`.
    std::string Mutate(std::string text) {
        int edits = random_.Range(1, 5);
        for (int i = 0; i < edits; ++i)
            Edit(text);
        return text;
    }

private:
    // Values that make a field wrong in type, size or range.
    static constexpr std::array<std::string_view, 16> kTokens = {
        "-1",     "0",    "2147483647", "-2147483648", "99999999999999999999",
        "1e309",  "-0.0", "null",       "true",        "[]",
        "{}",     "\"\"", "\"x\"",      "[1,2,3]",     "{\"a\":[",
        "\\u0000"};

    size_t At(const std::string& text) {
        return text.empty() ? 0 : static_cast<size_t>(random_.Range(0, static_cast<int>(text.size())));
    }

    void Edit(std::string& text) {
        switch (random_.Range(0, 6)) {
        case 0: // a flipped byte
            if (!text.empty()) text[At(text)] ^= static_cast<char>(1 << random_.Range(0, 8));
            break;
        case 1: // cut short, as a write that stopped
            text.resize(At(text));
            break;
        case 2: // a range lost
            if (!text.empty()) {
                size_t from = At(text);
                text.erase(from, static_cast<size_t>(random_.Range(1, 40)));
            }
            break;
        case 3: // a range repeated
            if (!text.empty()) {
                size_t from = At(text);
                text.insert(from, text.substr(from, static_cast<size_t>(random_.Range(1, 40))));
            }
            break;
        case 4: // a stray value
            text.insert(At(text), kTokens[static_cast<size_t>(random_.Range(0, kTokens.size()))]);
            break;
        default: // a value swapped for one of another type or range
            ReplaceValue(text);
            break;
        }
    }

    void ReplaceValue(std::string& text) {
        size_t colon = text.find(':', At(text));
        if (colon == std::string::npos) return;
        size_t end = text.find_first_of(",}]", colon + 1);
        if (end == std::string::npos) end = text.size();
        text.replace(colon + 1, end - colon - 1, kTokens[static_cast<size_t>(random_.Range(0, kTokens.size()))]);
    }

    engine::Random random_;
};

} // namespace testsupport
