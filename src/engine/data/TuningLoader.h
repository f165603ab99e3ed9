// Loads the balance tables of assets/tuning into records and checks them. Tuning must be whole:
// every field of every record is present, every value fits, and every record's Validate step
// holds; otherwise loading throws one TuningError that names the file and the field, and the
// program's top decides to stop (with a non-zero exit).
//
//   engine::TuningLoader tuning;                                   // assets/tuning
//   auto caps = tuning.Load<rw::PlayerCapSettings>("PlayerCapSettings.json");
//   auto heroes = tuning.Load<std::map<std::string, rw::PlayeerSettings>>("Heroes.json");
//
// A record states its rules in a Validate step, which the loader calls on every record it reads,
// nested ones too (a derived record that has its own step calls its base's itself):
//
//   void Validate(engine::TuningCheck& check) const {
//       check.Require(CoolDown > 0.0f, "CoolDown", "must be above 0");
//   }
//
// Rules across the rows of a whole file go in a free function found beside the record:
//
//   void ValidateTuningTable(const std::vector<InGameItemCardSettings>& cards, engine::TuningCheck& check);
#pragma once
#include "engine/data/Json.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Malformed or incomplete tuning.
class TuningError : public std::runtime_error {
public:
    TuningError(std::string file, std::string field, std::string problem);
    const std::string& File() const { return file_; }
    // The path of the field inside the file ("Archer.CoolDown"), or empty for the whole file.
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string field_;
    std::string problem_;
};

// Handed to a record's Validate step; the first broken rule ends the load.
class TuningCheck {
public:
    explicit TuningCheck(std::string& path) : path_(path) {}
    void Require(bool holds, std::string_view field, std::string_view rule) {
        if (holds) return;
        json_detail::PathScope scope(path_, field);
        throw JsonError(path_, std::string(rule));
    }

private:
    std::string& path_;
};

namespace tuning_detail {

template <class T> void Check(const T& value, std::string& path) {
    using namespace json_detail;
    if constexpr (IsVector<T>::value) {
        for (size_t i = 0; i < value.size(); ++i) {
            PathScope scope(path, i);
            Check(value[i], path);
        }
    } else if constexpr (IsMap<T>::value) {
        for (const auto& [key, item] : value) {
            PathScope scope(path, KeyText(key, {.enums = EnumText::Names}));
            Check(item, path);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value) Check(*value, path);
    } else if constexpr (Record<T>) {
        ForEachField(value, [&](std::string_view name, const auto& field) {
            PathScope scope(path, name);
            Check(field, path);
        });
        if constexpr (requires(const T& record, TuningCheck& check) { record.Validate(check); }) {
            TuningCheck check(path);
            value.Validate(check);
        }
    }
}

std::string ReadText(const std::filesystem::path& file);

} // namespace tuning_detail

// Reads and checks one tuning file: a record, or a table of records (a list, or a map keyed by
// name), which must not be empty. Enumerations may be written by name or number.
template <class T> T LoadTuningFile(const std::filesystem::path& file) {
    std::string text = tuning_detail::ReadText(file);
    try {
        T value = FromJson<T>(text, {.requireAllFields = true});
        if constexpr (json_detail::IsVector<T>::value || json_detail::IsMap<T>::value)
            if (value.empty()) throw JsonError("", "holds no entries");
        std::string path;
        tuning_detail::Check(value, path);
        if constexpr (requires(TuningCheck & check) { ValidateTuningTable(value, check); }) {
            TuningCheck check(path);
            ValidateTuningTable(value, check);
        }
        return value;
    } catch (const JsonError& e) {
        throw TuningError(file.string(), e.Path(), e.Problem());
    }
}

class TuningLoader {
public:
    // The tuning folder of the running world's assets, or without one of the assets found as Host does.
    TuningLoader();
    explicit TuningLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    template <class T> T Load(std::string_view fileName) const { return LoadTuningFile<T>(folder_ / fileName); }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace engine
