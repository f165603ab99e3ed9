// A parsed or built JSON document behind a light header: readers walk it through JsonValue, writers
// fill it through JsonBuilder. The JSON library itself stays inside JsonDocument.cpp.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A text that is not JSON, or JSON that does not fit the record; names the field's path.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, std::string problem);
    // "Enemies[2].SpawnTime", or empty for the whole text.
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
};

// A read-only view of one value inside a JsonDocument; valid while the document lives.
class JsonValue {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    // A number written without fraction or exponent (read exactly as 64 bits).
    bool IsInteger() const;
    // An integer above the signed 64-bit range.
    bool IsUnsigned() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    // "null", "a number", "an object", ... for messages.
    const char* KindName() const;

    bool Bool() const;
    int64_t Int64() const;
    uint64_t Uint64() const;
    double Double() const;
    std::string_view String() const;

    size_t Size() const;
    JsonValue At(size_t index) const;
    std::optional<JsonValue> Member(std::string_view key) const;
    std::vector<std::pair<std::string_view, JsonValue>> Members() const;

    // A map key read as a JSON scalar: "12" is a number, "Fire" a text. The value owns its storage.
    static JsonValue Scalar(std::string_view text);

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node, std::shared_ptr<const void> keep = nullptr)
        : node_(node), keep_(std::move(keep)) {}
    const void* node_;
    std::shared_ptr<const void> keep_;
};

// A value of a document under construction.
class JsonBuilder {
public:
    void SetNull();
    void SetBool(bool value);
    void SetInt(int64_t value);
    void SetUint(uint64_t value);
    // Written in the shortest text that reads back as the same 32-bit float; NaN as 0 and the
    // infinities as the largest finite floats, since JSON has no form for them.
    void SetFloat(float value);
    void SetDouble(double value);
    void SetString(std::string_view value);
    void SetArray();
    void SetObject();
    // Adds an element to an array (making this an array if it is null).
    JsonBuilder Append();
    // The member of that name of an object (made null if new).
    JsonBuilder Member(std::string_view key);

private:
    friend class JsonDocument;
    explicit JsonBuilder(void* node) : node_(node) {}
    void* node_;
};

class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    // Throws JsonError (empty path) naming the byte where the text stops being JSON.
    static JsonDocument Parse(std::string_view text);
    JsonValue Value() const;
    JsonBuilder Root();
    // Indent < 0: one line.
    std::string Dump(int indent = -1) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
