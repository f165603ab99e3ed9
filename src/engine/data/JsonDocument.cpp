// The JSON library behind JsonDocument, JsonValue and JsonBuilder, and the number conversions
// shared by the record readers.
#include "engine/data/JsonDocument.h"
#include "engine/data/Json.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

// Ordered, so that records are written with their fields in declaration order.
using json = nlohmann::ordered_json;

namespace {

const json& Node(const void* node) {
    return *static_cast<const json*>(node);
}
json& Node(void* node) {
    return *static_cast<json*>(node);
}

// The shortest decimal text of a float, widened to the double that prints as that same text.
double ShortestDouble(float value) {
    char buffer[64];
    // Widened directly, 0.1f would print as 0.10000000149011612. Formatting it as "0.1" and
    // parsing that text as a double makes the dump print 0.1.
    auto written = fmt::format_to_n(buffer, sizeof buffer, "{}", value);
    double wide = value;
    std::from_chars(buffer, buffer + written.size, wide);
    return wide;
}

} // namespace

// The base class is built first, so both texts are copied into the message, such as
// "Enemies[2].SpawnTime: is missing", before they are moved into the members.
JsonError::JsonError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), path_(std::move(path)),
      problem_(std::move(problem)) {}

// --- JsonValue

bool JsonValue::IsNull() const {
    return Node(node_).is_null();
}
bool JsonValue::IsBool() const {
    return Node(node_).is_boolean();
}
bool JsonValue::IsNumber() const {
    return Node(node_).is_number();
}
// True for signed and unsigned integer nodes alike, so a value that passes IsUnsigned passes here
// too; ReadInteger therefore asks IsUnsigned first.
bool JsonValue::IsInteger() const {
    return Node(node_).is_number_integer();
}
bool JsonValue::IsUnsigned() const {
    const json& n = Node(node_);
    // The parser stores non-negative integers as unsigned, so the type alone does not decide: 5
    // gives false and is read through Int64, while 9223372036854775808 gives true.
    return n.is_number_unsigned() && n.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX);
}
bool JsonValue::IsString() const {
    return Node(node_).is_string();
}
bool JsonValue::IsArray() const {
    return Node(node_).is_array();
}
bool JsonValue::IsObject() const {
    return Node(node_).is_object();
}

const char* JsonValue::KindName() const {
    switch (Node(node_).type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return "true or false";
    case json::value_t::string:
        return "a text";
    case json::value_t::array:
        return "an array";
    case json::value_t::object:
        return "an object";
    default:
        return "a number";
    }
}

bool JsonValue::Bool() const {
    return Node(node_).get<bool>();
}
int64_t JsonValue::Int64() const {
    return Node(node_).get<int64_t>();
}
uint64_t JsonValue::Uint64() const {
    return Node(node_).get<uint64_t>();
}
double JsonValue::Double() const {
    return Node(node_).get<double>();
}
std::string_view JsonValue::String() const {
    return Node(node_).get_ref<const std::string&>();
}

size_t JsonValue::Size() const {
    return Node(node_).size();
}
JsonValue JsonValue::At(size_t index) const {
    // The child shares keep_, so it can hold the tree alive after its parent value is gone.
    return JsonValue(&Node(node_).at(index), keep_);
}

std::optional<JsonValue> JsonValue::Member(std::string_view key) const {
    const json& n = Node(node_);
    auto found = n.find(key);
    if (found == n.end()) return std::nullopt;
    return JsonValue(&*found, keep_);
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string_view, JsonValue>> out;
    const json& n = Node(node_);
    for (auto it = n.begin(); it != n.end(); ++it)
        out.emplace_back(it.key(), JsonValue(&*it, keep_));
    return out;
}

JsonValue JsonValue::Scalar(std::string_view text) {
    auto owned = std::make_shared<json>();
    // With exceptions off, text that is not JSON yields a discarded value, which is not a number.
    // So "Fire" becomes a text and "true" stays one, while "12" becomes the number 12.
    json parsed = json::parse(text, nullptr, false);
    *owned = parsed.is_number() ? parsed : json(std::string(text));
    // Taken before the move below, which leaves owned empty.
    const void* node = owned.get();
    return JsonValue(node, std::shared_ptr<const void>(std::move(owned)));
}

// --- JsonBuilder

void JsonBuilder::SetNull() {
    Node(node_) = nullptr;
}
void JsonBuilder::SetBool(bool value) {
    Node(node_) = value;
}
void JsonBuilder::SetInt(int64_t value) {
    Node(node_) = value;
}
void JsonBuilder::SetUint(uint64_t value) {
    Node(node_) = value;
}

void JsonBuilder::SetFloat(float value) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // NaN is handled first because comparisons with it are false, so clamp would let it through.
    if (std::isnan(value)) value = 0.0f;
    value = std::clamp(value, -kLargest, kLargest);
    Node(node_) = ShortestDouble(value);
}

void JsonBuilder::SetDouble(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (std::isnan(value)) value = 0.0;
    Node(node_) = std::clamp(value, -kLargest, kLargest);
}

void JsonBuilder::SetString(std::string_view value) {
    Node(node_) = std::string(value);
}
void JsonBuilder::SetArray() {
    Node(node_) = json::array();
}
void JsonBuilder::SetObject() {
    Node(node_) = json::object();
}

JsonBuilder JsonBuilder::Append() {
    json& n = Node(node_);
    if (!n.is_array()) n = json::array();
    n.push_back(nullptr);
    // This points into the array's storage, which a later push_back may move. Finish one element
    // before appending the next, as json_detail::Write does.
    return JsonBuilder(&n.back());
}

JsonBuilder JsonBuilder::Member(std::string_view key) {
    json& n = Node(node_);
    if (!n.is_object()) n = json::object();
    // A new key gets a null member, a known key its existing one. Ordered objects keep members in
    // one contiguous block, so adding another key may invalidate this builder.
    return JsonBuilder(&n[std::string(key)]);
}

// --- JsonDocument

struct JsonDocument::Impl {
    // Shared so that values handed out keep the tree alive even if the document moves.
    std::shared_ptr<json> root = std::make_shared<json>();
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}
JsonDocument::~JsonDocument() = default;
// The tree stays at the same address, so builders from Root carry over to the new document; the
// source is left without an Impl.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument document;
    // parse_error derives from json::exception, so it has to be caught first or the byte position
    // would be lost.
    try {
        *document.impl_->root = json::parse(text);
    } catch (const json::parse_error& e) {
        throw JsonError("", fmt::format("not valid JSON at byte {}", e.byte));
    } catch (const json::exception&) {
        // A number too large for a double ("1e309") is refused by the reader, not by the grammar.
        throw JsonError("", "not valid JSON: a number out of range");
    }
    return document;
}

JsonValue JsonDocument::Value() const {
    // Passes shared ownership along with the address, unlike Root, whose builder holds a bare
    // pointer into the tree.
    return JsonValue(impl_->root.get(), impl_->root);
}

JsonBuilder JsonDocument::Root() {
    return JsonBuilder(impl_->root.get());
}

std::string JsonDocument::Dump(int indent) const {
    // Invalid UTF-8 in a text is replaced rather than thrown, so a stray byte cannot lose a save.
    return impl_->root->dump(indent, ' ', false, json::error_handler_t::replace);
}

// --- conversions shared by the record readers

namespace json_detail {

// ReadJson works on a copy, so a throw from here leaves the caller's value untouched.
void Fail(const std::string& path, std::string problem) {
    throw JsonError(path, std::move(problem));
}

void FailKind(const std::string& path, const char* expected, const JsonValue& found) {
    throw JsonError(path, fmt::format("expected {}, found {}", expected, found.KindName()));
}

int64_t SaturateToInt64(double number) {
    if (std::isnan(number)) return 0;
    // 2^63 is exact as a double; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (number >= kLimit) return std::numeric_limits<int64_t>::max();
    // Strictly less, because -2^63 itself fits in an int64_t and can go through the cast below.
    if (number < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(number); // truncates toward zero
}

uint64_t SaturateToUint64(double number) {
    // Negative input ends here, since casting a double such as -3.5 to an unsigned type is
    // undefined.
    if (std::isnan(number) || number <= 0.0) return 0;
    // This is 2^64, the first value past the range; the maximum, 2^64 - 1, has no exact double.
    constexpr double kLimit = 18446744073709551616.0;
    if (number >= kLimit) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(number);
}

float SaturateToFloat(double number) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The largest float is written as 3.4028235e+38, which read as a double lies slightly above
    // it. Clamping brings it back, and does the same for 1e300, before a cast that would be
    // undefined out of range.
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

} // namespace json_detail

} // namespace engine
