#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune {

/// A value of a parsed JSON text, cheap to copy; it keeps its document alive. Nothing here can fail: a member that
/// is not there is a missing value, and a value of another type reads as the fallback.
///
///     const int id = Json::parse(reply)["data"]["list"][0]["id"].asInt(-1);
class Json {
public:
    /// A missing value.
    Json() = default;
    /// A missing value when the text is not JSON, or is nested unreasonably deep.
    static Json parse(std::string_view text);

    bool exists() const { return mValue != nullptr; }
    explicit operator bool() const { return exists(); }
    bool isNull() const;
    bool isBool() const;
    /// Written without fraction or exponent, and within 32 bits.
    bool isInt() const;
    bool isInt64() const;
    /// Written with a fraction or an exponent: 120.0, but not 120.
    bool isDouble() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    /// Of any number.
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    bool has(std::string_view name) const { return (*this)[name].exists(); }
    Json operator[](std::string_view name) const;
    Json operator[](std::integral auto index) const { return at(static_cast<std::size_t>(index)); }
    /// The number of an array's items or of an object's members.
    std::size_t size() const;
    std::vector<Json> items() const;
    /// In the order of the text.
    std::vector<std::pair<std::string, Json>> members() const;

    /// The value as compact JSON; "" for a missing one.
    std::string text() const;

private:
    Json at(std::size_t index) const;
    Json within(const void* value) const;

    std::shared_ptr<const void> mValue;
};

/// Writes compact JSON, in the order of the calls.
///
///     JsonWriter().beginObject().member("id", 3).key("tags").beginArray().value("new").end().end().text()
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& beginArray();
    /// Closes the innermost object or array.
    JsonWriter& end();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag) { return raw(flag ? "true" : "false"); }
    JsonWriter& value(std::integral auto number) { return raw(std::to_string(number)); }
    /// Always with a fraction or an exponent; null when it is not finite.
    JsonWriter& value(double number);
    JsonWriter& value(const Json& json) { return json ? raw(json.text()) : null(); }
    JsonWriter& null() { return raw("null"); }
    /// A value that is JSON text already.
    JsonWriter& raw(std::string_view json);

    JsonWriter& member(std::string_view name, const auto& content) { return key(name).value(content); }
    /// An array of every element of a range.
    JsonWriter& array(const auto& range)
    {
        beginArray();
        for (const auto& element : range)
            value(element);
        return end();
    }

    /// What was written, with anything still open closed.
    std::string text() const;

private:
    std::string mText;
    std::string mClosers; ///< innermost last
};

} // namespace kestrune
