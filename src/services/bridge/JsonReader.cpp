// JSON field reading on top of the engine's JSON document, kept out of every header.
#include "services/bridge/JsonReader.h"

#include "engine/data/JsonDocument.h"

#include <optional>

namespace Trelmore {

// One object of a parsed answer; the document is shared by the readers of its nested objects.
struct JsonReader::Node {
    std::shared_ptr<const engine::JsonDocument> document;
    std::optional<engine::JsonValue> value;
};

JsonReader::JsonReader(std::string_view text) : node_(std::make_unique<Node>()) {
    try {
        node_->document = std::make_shared<const engine::JsonDocument>(engine::JsonDocument::Parse(text));
    } catch (const engine::JsonError&) {
        error_ = "not JSON";
        return;
    }
    node_->value = node_->document->Value();
    if (!node_->value->IsObject()) error_ = "not a JSON object";
}

JsonReader::JsonReader(std::unique_ptr<Node> node) : node_(std::move(node)) {
    if (!node_->value || !node_->value->IsObject()) error_ = "not a JSON object";
}

JsonReader::~JsonReader() = default;
JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;

bool JsonReader::Valid() const {
    return error_.empty();
}

namespace {

// The named member, or nothing when it is absent or null (the record keeps its default then).
std::optional<engine::JsonValue> Field(const std::optional<engine::JsonValue>& object, std::string_view key) {
    if (!object || !object->IsObject()) return std::nullopt;
    std::optional<engine::JsonValue> found = object->Member(key);
    if (!found || found->IsNull()) return std::nullopt;
    return found;
}

[[noreturn]] void Mismatched(std::string_view key) {
    throw JsonReader::Mismatch("field " + std::string(key) + " has the wrong type");
}

} // namespace

void JsonReader::Read(std::string_view key, std::string& out) const {
    if (auto field = Field(node_->value, key)) {
        if (!field->IsString()) Mismatched(key);
        out = std::string(field->String());
    }
}

void JsonReader::Read(std::string_view key, bool& out) const {
    if (auto field = Field(node_->value, key)) {
        if (!field->IsBool()) Mismatched(key);
        out = field->Bool();
    }
}

void JsonReader::Read(std::string_view key, int32_t& out) const {
    if (auto field = Field(node_->value, key)) {
        if (!field->IsInteger()) Mismatched(key);
        out = static_cast<int32_t>(field->Int64());
    }
}

void JsonReader::Read(std::string_view key, int64_t& out) const {
    if (auto field = Field(node_->value, key)) {
        if (!field->IsInteger()) Mismatched(key);
        out = field->Int64();
    }
}

void JsonReader::Read(std::string_view key, float& out) const {
    if (auto field = Field(node_->value, key)) {
        if (!field->IsNumber()) Mismatched(key);
        out = static_cast<float>(field->Double());
    }
}

std::vector<JsonReader> JsonReader::Objects(std::string_view key) const {
    std::vector<JsonReader> out;
    auto field = Field(node_->value, key);
    if (!field) return out;
    if (!field->IsArray()) Mismatched(key);
    for (size_t i = 0; i < field->Size(); ++i) {
        engine::JsonValue element = field->At(i);
        if (!element.IsObject()) Mismatched(key);
        out.push_back(JsonReader(std::make_unique<Node>(Node{node_->document, element})));
    }
    return out;
}

} // namespace Trelmore
