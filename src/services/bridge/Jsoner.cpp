// The flat JSON writer's shared member list.
#include "services/bridge/Jsoner.h"

#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace Trelmore {
namespace {

struct Builder {
    std::vector<std::string> members;
    Jsoner::ChapterSource chapter;
    Builder() { members.reserve(kInitialCapacity); }
    static constexpr size_t kInitialCapacity = 64;
};

Builder& State() {
    static Builder builder;
    return builder;
}

std::string ChapterOr(const std::string& value) {
    if (value != "[]") return value;
    const auto& source = State().chapter;
    std::optional<int> chapterIndex = source ? source() : std::nullopt;
    return chapterIndex ? std::to_string(*chapterIndex + 1) : value;
}

} // namespace

void Jsoner::SetChapterSource(ChapterSource source) {
    State().chapter = std::move(source);
}

std::string Jsoner::Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                out += c;
        }
    }
    return out + "\"";
}

std::string Jsoner::FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

void Jsoner::Add(const std::string& key, const std::string& value) {
    State().members.push_back(Quote(key) + ":" + Quote(ChapterOr(value)));
}

void Jsoner::Add(const std::string& key, float value) {
    State().members.push_back(Quote(key) + ":" + FloatText(value));
}

void Jsoner::Add(const std::string& key, int32_t value) {
    State().members.push_back(Quote(key) + ":" + std::to_string(value));
}

void Jsoner::Add(const std::map<std::string, std::string>& entries) {
    for (const auto& [key, value] : entries)
        Add(key, value);
}

void Jsoner::AddParams(const std::vector<ParamValue>* args) {
    if (!args) return;
    if (args->size() % 2 != 0) {
        engine::Log::Error("Params must contain pair of Key-Value!");
        return;
    }
    // Every key is checked first, so that a bad one leaves nothing behind for the next request.
    for (size_t i = 0; i + 1 < args->size(); i += 2)
        if (!std::holds_alternative<std::string>((*args)[i].value))
            throw std::invalid_argument("Jsoner.AddParams: key " + std::to_string(i) + " is not a text");
    for (size_t i = 0; i + 1 < args->size(); i += 2) {
        const std::string& key = std::get<std::string>((*args)[i].value);
        const auto& value = (*args)[i + 1].value;
        if (auto* text = std::get_if<std::string>(&value))
            Add(key, *text);
        else if (auto* real = std::get_if<float>(&value))
            Add(key, *real);
        else if (auto* whole = std::get_if<int32_t>(&value))
            Add(key, *whole);
    }
}

std::string Jsoner::GetJsonAndClear() {
    auto& members = State().members;
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i)
        out += (i ? "," : "") + members[i];
    members.clear();
    return out + "}";
}

} // namespace Trelmore
