// The flat JSON writer and reader of the services layer: builds the one-level objects that requests
// carry, and turns answer texts into records (a record type T has `void Read(const JsonReader&)`).
#pragma once
#include "services/bridge/JsonReader.h"

#include "engine/base/Log.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Trelmore {

// One element of a key-value parameter list. Only texts, 32-bit floats and 32-bit integers are
// written; the other kinds are carried so that callers may pass them and see them left out.
struct ParamValue {
    std::variant<std::monostate, std::string, float, int32_t, bool, double, int64_t> value;
    ParamValue(std::nullptr_t) {}
    ParamValue(const char* text) : value(std::string(text)) {}
    ParamValue(std::string text) : value(std::move(text)) {}
    ParamValue(float number) : value(number) {}
    ParamValue(int32_t number) : value(number) {}
    ParamValue(bool flag) : value(flag) {}
    ParamValue(double number) : value(number) {}
    ParamValue(int64_t number) : value(number) {}
};

class Jsoner {
public:
    // The text "[]" stands for the current chapter number; the game core answers it (absent outside a
    // run, and then "[]" is written as it is).
    using ChapterSource = std::function<std::optional<int>()>;
    static void SetChapterSource(ChapterSource source);

    static void Add(const std::string& key, const std::string& value);
    static void Add(const std::string& key, float value);
    static void Add(const std::string& key, int32_t value);
    static void Add(const std::map<std::string, std::string>& entries);
    // Alternating keys and values. A key that is not a text throws std::invalid_argument and adds nothing.
    static void AddParams(const std::vector<ParamValue>* args);
    static void AddParams(const std::vector<ParamValue>& args) { AddParams(&args); }
    static std::string GetJsonAndClear();

    // Parses `json` into a new T; empty or absent gives `defaultValue` silently, a text that does not
    // read as T is logged and gives `defaultValue`.
    template <class T> static T FromJson(const std::optional<std::string>& json, T defaultValue);

    // Quotes a text as a JSON string.
    static std::string Quote(std::string_view text);
    // The shortest decimal text of a float, always with a decimal point.
    static std::string FloatText(float value);
};

template <class T> T Jsoner::FromJson(const std::optional<std::string>& json, T defaultValue) {
    if (!json || json->empty()) return defaultValue;
    JsonReader reader(*json);
    if (!reader.Valid()) {
        engine::Log::Error("Jsoner.FromJson: {} ({})", reader.Error(), *json);
        return defaultValue;
    }
    try {
        T record{};
        record.Read(reader);
        return record;
    } catch (const std::exception& e) {
        engine::Log::Error("Jsoner.FromJson: {}", e.what());
        return defaultValue;
    }
}

} // namespace Trelmore
