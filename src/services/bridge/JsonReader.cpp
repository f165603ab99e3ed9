// JSON field reading on top of the JSON library, kept out of every header.
#include "services/bridge/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Trelmore {

struct JsonReader::Node {
    nlohmann::json value;
};

JsonReader::JsonReader(std::string_view text) : node_(std::make_unique<Node>()) {
    node_->value = nlohmann::json::parse(text, nullptr, false);
    if (node_->value.is_discarded())
        error_ = "not JSON";
    else if (!node_->value.is_object())
        error_ = "not a JSON object";
}

JsonReader::JsonReader(std::unique_ptr<Node> node) : node_(std::move(node)) {
    if (!node_->value.is_object()) error_ = "not a JSON object";
}

JsonReader::~JsonReader() = default;
JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;

bool JsonReader::Valid() const {
    return error_.empty();
}

namespace {

const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

[[noreturn]] void Mismatched(std::string_view key) {
    throw JsonReader::Mismatch("field " + std::string(key) + " has the wrong type");
}

} // namespace

void JsonReader::Read(std::string_view key, std::string& out) const {
    if (const auto* field = Field(node_->value, key)) {
        if (!field->is_string()) Mismatched(key);
        out = field->get<std::string>();
    }
}

void JsonReader::Read(std::string_view key, bool& out) const {
    if (const auto* field = Field(node_->value, key)) {
        if (!field->is_boolean()) Mismatched(key);
        out = field->get<bool>();
    }
}

void JsonReader::Read(std::string_view key, int32_t& out) const {
    if (const auto* field = Field(node_->value, key)) {
        if (!field->is_number_integer()) Mismatched(key);
        out = field->get<int32_t>();
    }
}

void JsonReader::Read(std::string_view key, int64_t& out) const {
    if (const auto* field = Field(node_->value, key)) {
        if (!field->is_number_integer()) Mismatched(key);
        out = field->get<int64_t>();
    }
}

void JsonReader::Read(std::string_view key, float& out) const {
    if (const auto* field = Field(node_->value, key)) {
        if (!field->is_number()) Mismatched(key);
        out = field->get<float>();
    }
}

std::vector<JsonReader> JsonReader::Objects(std::string_view key) const {
    std::vector<JsonReader> out;
    const auto* field = Field(node_->value, key);
    if (!field) return out;
    if (!field->is_array()) Mismatched(key);
    for (const auto& element : *field) {
        if (!element.is_object()) Mismatched(key);
        out.push_back(JsonReader(std::make_unique<Node>(Node{element})));
    }
    return out;
}

} // namespace Trelmore
