#pragma once

#include "Client/Dto/Values.h"
#include "platform/files/Files.h"

#include <nlohmann/json.hpp>

#include <map>

// Records to and from JSON. What is absent is written as null, an enumeration as its number, bytes as Base64
// and a map as an object. A member that is missing from the text keeps its default, as does a null one that
// cannot be absent; a member of the wrong kind fails the whole record.

namespace Trimvale::Client::Dto {

using Json = nlohmann::ordered_json;
/// Whatever JSON value the service sent; null for none.
using Untyped = Json;

/// The message never quotes the text, which may hold a token.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError`, also for nesting so deep that walking it could overflow the stack.
Json ParseJson(std::string_view text);
/// Without white space. Bytes that are not UTF-8 become U+FFFD.
std::string FormatJson(const Json& json);

namespace detail {

template <class T>
concept Record = requires(T record) {
    T::Members(record, [](const char*, auto&) {});
};
template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Overloads that call one another, which as members they can do in any order.
struct Codec {
    static Json Write(const Json& value) { return value; }
    static Json Write(const std::string& text) { return text; }
    static Json Write(bool truth) { return truth; }
    static Json Write(std::int32_t number) { return number; }
    static Json Write(const Guid& guid) { return guid.ToString(); }
    static Json Write(const DateTime& time) { return time.ToString(); }
    static Json Write(const platform::Bytes& bytes);
    static Json Write(const std::map<std::string, std::string>& map) { return map; }
    static Json Write(Enumeration auto value) { return static_cast<std::int32_t>(value); }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& element : list)
            array.push_back(Write(element));
        return array;
    }

    template <Record T>
    static Json Write(const T& record) {
        Json object = Json::object();
        T::Members(record, [&](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    }

    static void Read(const Json& json, Json& value) { value = json; }
    static void Read(const Json& json, std::string& text);
    static void Read(const Json& json, bool& truth);
    static void Read(const Json& json, std::int32_t& number);
    static void Read(const Json& json, Guid& guid);
    static void Read(const Json& json, DateTime& time);
    static void Read(const Json& json, platform::Bytes& bytes);
    static void Read(const Json& json, std::map<std::string, std::string>& map);

    template <Enumeration T>
    static void Read(const Json& json, T& value) {
        std::int32_t number = 0;
        Read(json, number);
        value = static_cast<T>(number);
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        Read(json, value.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        Expect(json.is_array(), "a list");
        list.clear();
        for (const Json& element : json)
            Read(element, list.emplace_back());
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        Expect(json.is_object(), "an object");
        T::Members(record, [&](const char* name, auto& member) {
            if (const auto found = json.find(name); found != json.end() && !found->is_null())
                Read(*found, member);
        });
    }

    static void Expect(bool holds, std::string_view kind);
};

} // namespace detail

template <class T>
std::string ToJsonText(const T& record) {
    return FormatJson(detail::Codec::Write(record));
}

/// Throws `JsonError`.
template <class T>
T FromJsonText(std::string_view text) {
    T record{};
    detail::Codec::Read(ParseJson(text), record);
    return record;
}

} // namespace Trimvale::Client::Dto
