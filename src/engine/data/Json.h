// JSON for plain records: record to text, text to a new record, and text over an existing record
// (fields missing from the text keep their values). Records name their fields through RW_RECORD or
// Boost.Describe; enumerations through RW_ENUM or Boost.Describe. Errors name the field's path.
//
//   std::string text = engine::ToJson(record);
//   auto copy = engine::FromJson<SaveRecord>(text);
//   engine::FromJsonOverwrite(text, record);
//
// Supported values: bool, integers up to 64 bits, float, double, std::string, named enumerations,
// records, std::vector, std::optional, and std::map keyed by text, integers or named enumerations.
// Numbers read into integers truncate toward zero and saturate; floats are 32-bit and written in
// their shortest exact form; no text depends on the locale.
#pragma once
#include "engine/data/JsonDocument.h"
#include "engine/data/Reflect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// How enumerations are written; reading accepts both names and numbers.
enum class EnumText { Numbers, Names };

struct JsonOptions {
    EnumText enums = EnumText::Numbers;
    // A record whose object lacks a field fails ("is missing") instead of keeping the field's value.
    bool requireAllFields = false;
    // Spaces per level of indentation; negative writes one line.
    int indent = -1;
};

namespace json_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> constexpr bool kAlwaysFalse = false;

// The path of the value being read, for error messages: "Enemies[2].SpawnTime".
class PathScope {
public:
    PathScope(std::string& path, std::string_view member) : path_(path), length_(path.size()) {
        if (!path.empty()) path += '.';
        path += member;
    }
    PathScope(std::string& path, size_t index) : path_(path), length_(path.size()) {
        path += '[';
        path += std::to_string(index);
        path += ']';
    }
    ~PathScope() { path_.resize(length_); }
    PathScope(const PathScope&) = delete;

private:
    std::string& path_;
    size_t length_;
};

[[noreturn]] void Fail(const std::string& path, std::string problem);
[[noreturn]] void FailKind(const std::string& path, const char* expected, const JsonValue& found);
int64_t SaturateToInt64(double number);
uint64_t SaturateToUint64(double number);
float SaturateToFloat(double number);

template <class I> I ReadInteger(const JsonValue& in, const std::string& path) {
    if (!in.IsNumber()) FailKind(path, "a number", in);
    using Limits = std::numeric_limits<I>;
    if constexpr (std::is_signed_v<I>) {
        int64_t wide = in.IsUnsigned()  ? static_cast<int64_t>(std::min<uint64_t>(in.Uint64(), INT64_MAX))
                       : in.IsInteger() ? in.Int64()
                                        : SaturateToInt64(in.Double());
        return static_cast<I>(std::clamp<int64_t>(wide, Limits::min(), Limits::max()));
    } else {
        uint64_t wide = in.IsUnsigned()  ? in.Uint64()
                        : in.IsInteger() ? static_cast<uint64_t>(std::max<int64_t>(in.Int64(), 0))
                                         : SaturateToUint64(in.Double());
        return static_cast<I>(std::min<uint64_t>(wide, Limits::max()));
    }
}

template <NamedEnum E> E ReadEnum(const JsonValue& in, const std::string& path) {
    if (in.IsString()) {
        if (auto value = EnumFromName<E>(in.String())) return *value;
        Fail(path, "has no enumerator named \"" + std::string(in.String()) + "\"");
    }
    if (!in.IsNumber() || !in.IsInteger()) FailKind(path, "an enumerator name or number", in);
    if (!IsEnumValue<E>(in.Int64())) Fail(path, "has no enumerator numbered " + std::to_string(in.Int64()));
    return static_cast<E>(in.Int64());
}

template <class K> std::string KeyText(const K& key, const JsonOptions& options) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (NamedEnum<K>) {
        std::string_view name = EnumName(key);
        if (options.enums == EnumText::Names && !name.empty()) return std::string(name);
        return std::to_string(static_cast<int64_t>(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        static_assert(kAlwaysFalse<K>, "map keys are texts, integers or named enumerations");
    }
}

template <class K> K ReadKey(std::string_view text, const std::string& path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return std::string(text);
    } else {
        JsonValue parsed = JsonValue::Scalar(text);
        if constexpr (NamedEnum<K>)
            return ReadEnum<K>(parsed, path);
        else if (!parsed.IsNumber() || !parsed.IsInteger())
            Fail(path, "is not a whole number key");
        else
            return ReadInteger<K>(parsed, path);
    }
}

template <class T> void Write(JsonBuilder out, const T& value, const JsonOptions& options);
template <class T> void Read(const JsonValue& in, T& value, std::string& path, const JsonOptions& options);

template <class T> void WriteRecord(JsonBuilder out, const T& record, const JsonOptions& options) {
    out.SetObject();
    ForEachField(record, [&](std::string_view name, const auto& field) { Write(out.Member(name), field, options); });
}

template <class T> void ReadRecord(const JsonValue& in, T& record, std::string& path, const JsonOptions& options) {
    if (!in.IsObject()) FailKind(path, "an object", in);
    ForEachField(record, [&](std::string_view name, auto& field) {
        PathScope scope(path, name);
        if (auto member = in.Member(name))
            Read(*member, field, path, options);
        else if (options.requireAllFields)
            Fail(path, "is missing");
    });
}

template <class T> void Write(JsonBuilder out, const T& value, const JsonOptions& options) {
    if constexpr (std::is_same_v<T, bool>) {
        out.SetBool(value);
    } else if constexpr (NamedEnum<T>) {
        std::string_view name = EnumName(value);
        if (options.enums == EnumText::Names && !name.empty())
            out.SetString(name);
        else
            out.SetInt(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.SetInt(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.SetUint(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out.SetFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out.SetDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.SetString(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(out, *value, options);
        else
            out.SetNull();
    } else if constexpr (IsVector<T>::value) {
        out.SetArray();
        for (const auto& item : value)
            Write(out.Append(), item, options);
    } else if constexpr (IsMap<T>::value) {
        out.SetObject();
        for (const auto& [key, item] : value)
            Write(out.Member(KeyText(key, options)), item, options);
    } else if constexpr (Record<T>) {
        WriteRecord(out, value, options);
    } else {
        static_assert(kAlwaysFalse<T>, "this type has no JSON form; describe it with RW_RECORD or RW_ENUM");
    }
}

template <class T> void Read(const JsonValue& in, T& value, std::string& path, const JsonOptions& options) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.IsBool()) FailKind(path, "true or false", in);
        value = in.Bool();
    } else if constexpr (NamedEnum<T>) {
        value = ReadEnum<T>(in, path);
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(in, path);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!in.IsNumber()) FailKind(path, "a number", in);
        value = SaturateToFloat(in.Double());
    } else if constexpr (std::is_same_v<T, double>) {
        if (!in.IsNumber()) FailKind(path, "a number", in);
        value = in.Double();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.IsString()) FailKind(path, "a text", in);
        value = std::string(in.String());
    } else if constexpr (IsOptional<T>::value) {
        if (in.IsNull()) {
            value.reset();
        } else {
            if (!value) value.emplace();
            Read(in, *value, path, options);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!in.IsArray()) FailKind(path, "an array", in);
        T items(in.Size());
        for (size_t i = 0; i < items.size(); ++i) {
            PathScope scope(path, i);
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                bool item = false; // a packed vector hands out proxies, not references
                Read(in.At(i), item, path, options);
                items[i] = item;
            } else {
                Read(in.At(i), items[i], path, options);
            }
        }
        value = std::move(items);
    } else if constexpr (IsMap<T>::value) {
        if (!in.IsObject()) FailKind(path, "an object", in);
        T items;
        for (const auto& [key, item] : in.Members()) {
            PathScope scope(path, key);
            Read(item, items[ReadKey<typename T::key_type>(key, path)], path, options);
        }
        value = std::move(items);
    } else if constexpr (Record<T>) {
        ReadRecord(in, value, path, options);
    } else {
        static_assert(kAlwaysFalse<T>, "this type has no JSON form; describe it with RW_RECORD or RW_ENUM");
    }
}

} // namespace json_detail

// Writes a value (usually a record) as JSON text.
template <class T> std::string ToJson(const T& value, const JsonOptions& options = {}) {
    JsonDocument document;
    json_detail::Write(document.Root(), value, options);
    return document.Dump(options.indent);
}

// Reads parsed JSON over `value`; on failure `value` is left as it was.
template <class T> void ReadJson(const JsonValue& in, T& value, const JsonOptions& options = {}) {
    T copy = value;
    std::string path;
    json_detail::Read(in, copy, path, options);
    value = std::move(copy);
}

// Reads text over an existing value: fields the text lacks keep their values. Throws JsonError
// and leaves `value` unchanged when the text is not JSON or does not fit.
template <class T> void FromJsonOverwrite(std::string_view text, T& value, const JsonOptions& options = {}) {
    JsonDocument document = JsonDocument::Parse(text);
    ReadJson(document.Value(), value, options);
}

// Reads text into a new, default-constructed value. Throws JsonError.
template <class T> T FromJson(std::string_view text, const JsonOptions& options = {}) {
    T value{};
    FromJsonOverwrite(text, value, options);
    return value;
}

} // namespace engine
