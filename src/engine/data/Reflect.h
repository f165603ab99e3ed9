// Names of enumerators and stored fields, each listed once. Boost.Describe serves short lists;
// RW_ENUM and RW_RECORD serve lists of any length (Boost.Describe stops at 52 entries).
//
//   RW_ENUM(MapType, Green, Yellow, Blue)          // enum class MapType : int32_t, numbered from 0
//   RW_RECORD(Level, CurrentMaxExp, EarnVariables) // after the struct, in its namespace
//   RW_RECORD_DERIVED(PlayeerSettings, HumanoidSettings, Health, Speed)
//   BOOST_DESCRIBE_STRUCT(Level, (), (CurrentMaxExp, EarnVariables)) // works as well
#pragma once
#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// --- a comma-separated for-each of any length up to 256 entries
#define RW_PP_PARENS ()
#define RW_PP_EXPAND(...) RW_PP_EXPAND4(RW_PP_EXPAND4(RW_PP_EXPAND4(RW_PP_EXPAND4(__VA_ARGS__))))
#define RW_PP_EXPAND4(...) RW_PP_EXPAND3(RW_PP_EXPAND3(RW_PP_EXPAND3(RW_PP_EXPAND3(__VA_ARGS__))))
#define RW_PP_EXPAND3(...) RW_PP_EXPAND2(RW_PP_EXPAND2(RW_PP_EXPAND2(RW_PP_EXPAND2(__VA_ARGS__))))
#define RW_PP_EXPAND2(...) RW_PP_EXPAND1(RW_PP_EXPAND1(RW_PP_EXPAND1(RW_PP_EXPAND1(__VA_ARGS__))))
#define RW_PP_EXPAND1(...) __VA_ARGS__
#define RW_PP_FOR_EACH(macro, ...) __VA_OPT__(RW_PP_EXPAND(RW_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define RW_PP_FOR_EACH_STEP(macro, first, ...)                                                                         \
    macro(first) __VA_OPT__(, RW_PP_FOR_EACH_AGAIN RW_PP_PARENS(macro, __VA_ARGS__))
#define RW_PP_FOR_EACH_AGAIN() RW_PP_FOR_EACH_STEP

#define RW_PP_NAME(x) std::string_view(#x)
#define RW_PP_FIELD(f) ::engine::FieldOf(#f, &RwSelf::f)

// A scoped enumeration numbered from 0 in declaration order, with its names.
#define RW_ENUM(Name, ...)                                                                                             \
    enum class Name : int32_t { __VA_ARGS__ };                                                                         \
    [[maybe_unused]] constexpr auto RwEnumNames(Name) {                                                                \
        return std::array{RW_PP_FOR_EACH(RW_PP_NAME, __VA_ARGS__)};                                                    \
    }

// The stored fields of a plain record, in order. Put it after the struct, in the struct's namespace.
#define RW_RECORD(Type, ...)                                                                                           \
    [[maybe_unused]] constexpr auto RwRecordFields(const Type*) {                                                      \
        using RwSelf = Type;                                                                                           \
        return std::make_tuple(RW_PP_FOR_EACH(RW_PP_FIELD, __VA_ARGS__));                                              \
    }

// As RW_RECORD for a record whose base record's fields come first.
#define RW_RECORD_DERIVED(Type, Base, ...)                                                                             \
    [[maybe_unused]] constexpr const Base* RwRecordBase(const Type*) {                                                 \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    RW_RECORD(Type, __VA_ARGS__)

namespace engine {

template <class C, class M> struct Field {
    std::string_view name;
    M C::*pointer;
};
template <class C, class M> constexpr Field<C, M> FieldOf(std::string_view name, M C::*pointer) {
    return {name, pointer};
}

template <class T>
concept MacroRecord = requires(const T* p) {
    RwRecordFields(p);
};
template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;
template <class T>
concept Record = MacroRecord<T> || DescribedRecord<T>;

template <class T>
concept MacroEnum = std::is_enum_v<T> && requires {
    RwEnumNames(T{});
};
template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;
template <class T>
concept NamedEnum = MacroEnum<T> || DescribedEnum<T>;

// Calls visit(name, field) for every stored field of `record` (base fields first); `R` may be const.
template <class R, class F> void ForEachField(R& record, F&& visit) {
    using T = std::remove_const_t<R>;
    if constexpr (MacroRecord<T>) {
        if constexpr (requires(const T* p) { RwRecordBase(p); }) {
            using Base = std::remove_cvref_t<decltype(*RwRecordBase(static_cast<const T*>(nullptr)))>;
            using BaseRef = std::conditional_t<std::is_const_v<R>, const Base&, Base&>;
            ForEachField(static_cast<BaseRef>(record), visit);
        }
        constexpr auto fields = RwRecordFields(static_cast<const T*>(nullptr));
        std::apply([&](const auto&... f) { (visit(f.name, record.*(f.pointer)), ...); }, fields);
    } else {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(
            [&](auto d) { visit(std::string_view(d.name), record.*d.pointer); });
    }
}

template <class E> struct EnumEntry {
    E value;
    std::string_view name;
};

// Every enumerator with its name, in declaration order.
template <NamedEnum E> std::span<const EnumEntry<E>> EnumEntries() {
    static const std::vector<EnumEntry<E>> entries = [] {
        std::vector<EnumEntry<E>> out;
        if constexpr (MacroEnum<E>) {
            constexpr auto names = RwEnumNames(E{});
            for (size_t i = 0; i < names.size(); ++i)
                out.push_back({static_cast<E>(i), names[i]});
        } else {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
                out.push_back({d.value, std::string_view(d.name)});
            });
        }
        return out;
    }();
    return entries;
}

template <NamedEnum E> int EnumCount() {
    return static_cast<int>(EnumEntries<E>().size());
}

// The enumerator's name, or empty for a value that has none.
template <NamedEnum E> std::string_view EnumName(E value) {
    auto entries = EnumEntries<E>();
    if constexpr (MacroEnum<E>) {
        auto index = static_cast<std::underlying_type_t<E>>(value);
        if (index >= 0 && static_cast<size_t>(index) < entries.size()) return entries[index].name;
        return {};
    } else {
        for (const auto& entry : entries)
            if (entry.value == value) return entry.name;
        return {};
    }
}

template <NamedEnum E> std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// Whether `number` is the number of one of the enumerators.
template <NamedEnum E> bool IsEnumValue(int64_t number) {
    for (const auto& entry : EnumEntries<E>())
        if (static_cast<int64_t>(entry.value) == number) return true;
    return false;
}

} // namespace engine
