#pragma once

// Maps plain records to JSON and back. A record lists its fields once, in key order:
//
//   struct Player {
//       std::optional<std::string> account;
//       int age = 0;
//       template <class V> void Fields(V& v) { v("account", account); v("age", age); }
//   };
//
// Writing is compact with keys in declaration order. Reading takes keys in any order, keeps the
// defaults of missing keys, ignores unknown keys and reports the first wrong type with its key path.

#include <nlohmann/json.hpp>

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Json = nlohmann::ordered_json;

template <class T> struct ParseResult {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
};

namespace detail {

struct FieldProbe {
    template <class F> void operator()(std::string_view, F&) {}
};

} // namespace detail

template <class T>
concept Record = requires(T& record, detail::FieldProbe& probe) {
    record.Fields(probe);
};

namespace detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> inline constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Numbers and bools read where text is expected give their JSON literal ("12", "1.5", "true").
std::string LiteralText(const Json& value);
// A JSON number, or a string holding one, as a whole number; empty when it is neither or not whole.
std::optional<long long> WholeNumberFrom(const Json& value);
std::optional<unsigned long long> UnsignedNumberFrom(const Json& value);
std::optional<double> RealNumberFrom(const Json& value);
std::optional<bool> BoolFrom(const Json& value);
// The float's shortest round-trip decimal, so 12.5f is written 12.5 and 0.1f is written 0.1.
Json FloatToJson(float value);
std::string TypeName(const Json& value);
std::string ChildPath(const std::string& parent, std::string_view key);
std::string IndexPath(const std::string& parent, std::size_t index);
std::string Mismatch(const std::string& path, std::string_view expected, const Json& value);

template <class T> Json Write(const T& value);

template <class T> bool Read(const Json& value, T& out, const std::string& path, std::string& error);

class FieldWriter {
public:
    explicit FieldWriter(Json& object) : object_(object) {}

    template <class F> void operator()(std::string_view key, const F& field) {
        object_[std::string(key)] = Write(field);
    }

private:
    Json& object_;
};

class FieldReader {
public:
    FieldReader(const Json& object, const std::string& path, std::string& error)
        : object_(object), path_(path), error_(error) {}

    template <class F> void operator()(std::string_view key, F& field) {
        if (!error_.empty()) return;
        auto found = object_.find(std::string(key));
        if (found == object_.end()) return;
        Read(*found, field, ChildPath(path_, key), error_);
    }

private:
    const Json& object_;
    const std::string& path_;
    std::string& error_;
};

template <class T> Json Write(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(Write<typename T::value_type>(item));
        return array;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_floating_point_v<T> || kIsInteger<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        FieldWriter writer(object);
        // Fields is one member template for reading and writing; the writer only reads the fields.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else {
        static_assert(!sizeof(T), "this type has no JSON form");
    }
}

template <class T> bool ReadInteger(const Json& value, T& out, const std::string& path, std::string& error) {
    if constexpr (std::is_signed_v<T>) {
        auto number = WholeNumberFrom(value);
        if (!number || *number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max()) {
            error = Mismatch(path, "a whole number", value);
            return false;
        }
        out = static_cast<T>(*number);
    } else {
        auto number = UnsignedNumberFrom(value);
        if (!number || *number > std::numeric_limits<T>::max()) {
            error = Mismatch(path, "a whole number", value);
            return false;
        }
        out = static_cast<T>(*number);
    }
    return true;
}

template <class T> bool Read(const Json& value, T& out, const std::string& path, std::string& error) {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) {
            out = value.get_ref<const std::string&>();
        } else if (value.is_null()) {
            out.clear();
        } else if (value.is_number() || value.is_boolean()) {
            out = LiteralText(value);
        } else {
            error = Mismatch(path, "text", value);
            return false;
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type item{};
        if (!Read(value, item, path, error)) return false;
        out = std::move(item);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        // Always a fresh object: the old one may be shared with other holders.
        auto item = std::make_shared<typename T::element_type>();
        if (!Read(value, *item, path, error)) return false;
        out = std::move(item);
    } else if constexpr (IsVector<T>::value) {
        if (value.is_null()) {
            out.clear();
            return true;
        }
        if (!value.is_array()) {
            error = Mismatch(path, "a list", value);
            return false;
        }
        T items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            if (!Read(value[i], item, IndexPath(path, i), error)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (std::is_same_v<T, bool>) {
        auto flag = BoolFrom(value);
        if (!flag) {
            error = Mismatch(path, "true or false", value);
            return false;
        }
        out = *flag;
    } else if constexpr (std::is_floating_point_v<T>) {
        auto number = RealNumberFrom(value);
        if (!number) {
            error = Mismatch(path, "a number", value);
            return false;
        }
        out = static_cast<T>(*number);
    } else if constexpr (kIsInteger<T>) {
        return ReadInteger(value, out, path, error);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(value, number, path, error)) return false;
        out = static_cast<T>(number);
    } else if constexpr (Record<T>) {
        if (value.is_null()) return true;
        if (!value.is_object()) {
            error = Mismatch(path, "an object", value);
            return false;
        }
        FieldReader reader(value, path, error);
        out.Fields(reader);
        return error.empty();
    } else {
        static_assert(!sizeof(T), "this type has no JSON form");
    }
    return true;
}

ParseResult<Json> ParseDocument(std::string_view text);

} // namespace detail

template <class T> Json ToJson(const T& value) {
    return detail::Write(value);
}

// Compact text; invalid UTF-8 in a text field is replaced rather than thrown.
template <class T> std::string ToJsonText(const T& value) {
    return detail::Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fills out from json; on failure out is left as it was and error names the key.
template <class T> bool FromJson(const Json& json, T& out, std::string& error) {
    error.clear();
    T copy = out;
    if (!detail::Read(json, copy, std::string(), error)) return false;
    out = std::move(copy);
    return true;
}

template <class T> bool FromJson(const Json& json, T& out) {
    std::string error;
    return FromJson(json, out, error);
}

// Parses text as a T; the error says what was wrong (syntax, or the key with a wrong type).
template <class T> ParseResult<T> ParseWithError(std::string_view text) {
    ParseResult<T> result;
    auto document = detail::ParseDocument(text);
    if (!document.value) {
        result.error = std::move(document.error);
        return result;
    }
    T value{};
    if (!detail::Read(*document.value, value, std::string(), result.error)) return result;
    result.value = std::move(value);
    return result;
}

template <class T> std::optional<T> Parse(std::string_view text) {
    return ParseWithError<T>(text).value;
}

} // namespace engine::json
