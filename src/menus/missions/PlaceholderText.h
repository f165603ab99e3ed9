// Fills a value into a translated text where its placeholder word stands.
#pragma once
#include <string>
#include <string_view>

namespace rw::placeholder {

// Every exact occurrence of `word` replaced by `value`.
std::string Replace(std::string_view text, std::string_view word, std::string_view value);
// Every occurrence of `word` replaced, letters compared without case, Turkish letters included
// (Ş/ş, İ/i, I/ı, Ğ/ğ, Ü/ü, Ö/ö, Ç/ç).
std::string ReplaceIgnoringCase(std::string_view text, std::string_view word, std::string_view value);

} // namespace rw::placeholder
