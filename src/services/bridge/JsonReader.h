// Reads the fields of one JSON object by name, for the answer records of the services layer. A field
// of the wrong kind throws JsonReader::Mismatch; a missing field keeps the record's default.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Trelmore {

class JsonReader {
public:
    class Mismatch : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Parses `text`; Valid() is false when it is not a JSON object.
    explicit JsonReader(std::string_view text);
    ~JsonReader();
    JsonReader(JsonReader&&) noexcept;
    JsonReader& operator=(JsonReader&&) noexcept;

    bool Valid() const;
    const std::string& Error() const { return error_; }

    void Read(std::string_view key, std::string& out) const;
    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, int32_t& out) const;
    void Read(std::string_view key, int64_t& out) const;
    void Read(std::string_view key, float& out) const;
    // The objects of an array field, each as a reader of its own.
    std::vector<JsonReader> Objects(std::string_view key) const;

private:
    struct Node;
    explicit JsonReader(std::unique_ptr<Node> node);
    std::unique_ptr<Node> node_;
    std::string error_;
};

} // namespace Trelmore
