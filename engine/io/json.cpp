/*
 * Reads JSON into a shared RapidJSON document and writes it as text. `Json::parse` checks the text
 * with `isWithinLimits`, then lets the reader feed `Builder`, which fills the document. A `Json`
 * is a pointer to one value inside that document and shares its ownership, so members and items
 * stay usable after the root is gone. `JsonWriter` only appends to a string: the last character
 * written decides on commas, and a stack of closing brackets remembers what is still open.
 */
#include "engine/io/json.h"

#include "engine/io/number_text.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

namespace kestrune {
namespace {

// The pool allocator leaves values misaligned, so each gets its memory from the heap.
using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::CrtAllocator>;
using Value = Document::ValueType;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// Keeps from the library what it cannot bear: nesting that would exhaust the stack, and exponents that overflow.
bool isWithinLimits(std::string_view text)
{
    constexpr int deepestNesting = 128;
    constexpr std::size_t longestExponent = 6;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string. Brackets and exponents inside strings do not count.
            i += c == '\\';
            continue;
        }
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth > deepestNesting) return false;
        if (c != 'e' && c != 'E') continue;
        // One character more than allowed is taken, sign included: "1e-00030" has six after the e
        // and passes, "1e-000300" has seven and is refused.
        const std::string_view exponent = text.substr(i + 1, longestExponent + 1);
        if (exponent.size() > longestExponent && exponent.find_first_not_of("+-0123456789") == exponent.npos)
            return false;
    }
    return true;
}

/// Builds the document, converting numbers itself: the library's own conversion is not exact.
struct Builder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
    explicit Builder(Document& target) : document(target) {}

    bool Null() { return document.Null(); }
    bool Bool(bool flag) { return document.Bool(flag); }
    bool String(const char* text, unsigned length, bool copy) { return document.String(text, length, copy); }
    bool StartObject() { return document.StartObject(); }
    bool EndObject(unsigned count) { return document.EndObject(count); }
    bool StartArray() { return document.StartArray(); }
    bool EndArray(unsigned count) { return document.EndArray(count); }
    bool RawNumber(const char* text, unsigned length, bool)
    {
        // Whole numbers are tried first, so 120 is stored as an integer. 120.0 stops at the dot,
        // and 9223372036854775808 does not fit 64 bits; both become doubles. A number too large
        // for a double, such as 1e999, answers false, which ends the parse as an error.
        if (const auto whole = parseNumber<std::int64_t>({text, length})) return document.Int64(*whole);
        const auto number = parseNumber<double>({text, length});
        return number && document.Double(*number);
    }

    Document& document;
};

const Value& valueOf(const std::shared_ptr<const void>& value)
{
    // A default value is of type null, so the type checks other than `isNull` answer false for a
    // missing value without testing for it.
    static const Value missing;
    return value ? *static_cast<const Value*>(value.get()) : missing;
}

std::string stringOf(const Value& value)
{
    // The length is passed along because a JSON string may hold a zero character.
    return {value.GetString(), value.GetStringLength()};
}

std::string written(const auto& write)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace

Json Json::parse(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    if (!isWithinLimits(text)) return {};

    const auto document = std::make_shared<Document>();
    bool parsed = false;
    auto generate = [&](Document& target) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        Builder builder(target);
        // `Populate` takes the root from the document's stack only when this returns true, and
        // does not report the result itself; `parsed` carries it out.
        return parsed = !rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder).IsError();
    };
    document->Populate(generate);

    Json json;
    // The cast to `Value` must come before the type is lost to void, because `valueOf` casts
    // straight back to `Value`. The pointer shares ownership of the whole document.
    if (parsed) json.mValue = {document, static_cast<const Value*>(document.get())};
    return json;
}

bool Json::isNull() const
{
    // Tells a written null from a missing value, for which `valueOf` also gives a null.
    return exists() && valueOf(mValue).IsNull();
}

bool Json::isBool() const
{
    return valueOf(mValue).IsBool();
}

bool Json::isInt() const
{
    return valueOf(mValue).IsInt();
}

bool Json::isInt64() const
{
    return valueOf(mValue).IsInt64();
}

bool Json::isDouble() const
{
    return valueOf(mValue).IsDouble();
}

bool Json::isNumber() const
{
    return valueOf(mValue).IsNumber();
}

bool Json::isString() const
{
    return valueOf(mValue).IsString();
}

bool Json::isArray() const
{
    return valueOf(mValue).IsArray();
}

bool Json::isObject() const
{
    return valueOf(mValue).IsObject();
}

bool Json::asBool(bool fallback) const
{
    return isBool() ? valueOf(mValue).GetBool() : fallback;
}

int Json::asInt(int fallback) const
{
    return isInt() ? valueOf(mValue).GetInt() : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const
{
    return isInt64() ? valueOf(mValue).GetInt64() : fallback;
}

double Json::asDouble(double fallback) const
{
    return isNumber() ? valueOf(mValue).GetDouble() : fallback;
}

float Json::asFloat(float fallback) const
{
    const double number = asDouble(fallback);
    // A number beyond the range of a float, such as 1e300, reads as the fallback instead of being
    // converted.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

std::string Json::asString(std::string_view fallback) const
{
    return isString() ? stringOf(valueOf(mValue)) : std::string(fallback);
}

Json Json::operator[](std::string_view name) const
{
    if (!isObject()) return {};
    // Searches from the front, so the first of two members with the same name is found, while
    // `members` lists both. The cost grows with the size of the object.
    for (const auto& member : valueOf(mValue).GetObject())
        if (name == std::string_view(member.name.GetString(), member.name.GetStringLength()))
            return within(&member.value);
    return {};
}

std::size_t Json::size() const
{
    if (isArray()) return valueOf(mValue).Size();
    return isObject() ? valueOf(mValue).MemberCount() : 0;
}

std::vector<Json> Json::items() const
{
    std::vector<Json> items;
    // An object gives no items, although its `size` may be above 0.
    for (std::size_t i = 0; isArray() && i < size(); ++i)
        items.push_back(at(i));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    std::vector<std::pair<std::string, Json>> members;
    if (!isObject()) return members;
    for (const auto& member : valueOf(mValue).GetObject())
        members.emplace_back(stringOf(member.name), within(&member.value));
    return members;
}

std::string Json::text() const
{
    return exists() ? written([this](Writer& writer) { valueOf(mValue).Accept(writer); }) : "";
}

Json Json::at(std::size_t index) const
{
    // A negative index arrives here as a huge unsigned one and so gives a missing value.
    return isArray() && index < size() ? within(valueOf(mValue).Begin() + index) : Json();
}

Json Json::within(const void* value) const
{
    Json json;
    json.mValue = {mValue, value};
    return json;
}

JsonWriter& JsonWriter::beginObject()
{
    mClosers += '}';
    return raw("{");
}

JsonWriter& JsonWriter::beginArray()
{
    mClosers += ']';
    return raw("[");
}

JsonWriter& JsonWriter::end()
{
    if (mClosers.empty()) return *this;
    // Appended directly, since `raw` would put a comma before the bracket. An `end` with nothing
    // open does nothing.
    mText += mClosers.back();
    mClosers.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    // The name goes through `value` for its comma and escaping; the colon then tells `raw` to put
    // no comma before the value.
    value(name).mText += ':';
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    // An empty view may hold a null pointer, which the library does not accept as a string.
    const char* characters = text.empty() ? "" : text.data();
    return raw(written([&](Writer& writer) { writer.String(characters, static_cast<unsigned>(text.size())); }));
}

JsonWriter& JsonWriter::value(double number)
{
    return std::isfinite(number) ? raw(written([number](Writer& writer) { writer.Double(number); })) : null();
}

JsonWriter& JsonWriter::raw(std::string_view json)
{
    // After `{"a":1` the last character is 1, so the next key gets a comma; after "{", "[" or ":"
    // none is due. A bracket inside a string cannot mislead this, as the string ends in a quote.
    const bool followsValue = !mText.empty() && mText.back() != '{' && mText.back() != '[' && mText.back() != ':';
    if (followsValue) mText += ',';
    mText += json;
    return *this;
}

std::string JsonWriter::text() const
{
    // Closers are read backwards, innermost first: `{"a":[1` holds "}]" and gets "]}". The writer
    // itself is unchanged and can go on.
    return mText + std::string(mClosers.rbegin(), mClosers.rend());
}

} // namespace kestrune
