/*
 * Checks reading texts into `Json` values and building texts with `JsonWriter`. A lookup that
 * finds nothing still gives a value, so lookups can be chained and the getter at the end returns
 * its fallback. The writer's output is parsed again to show that the two agree.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestrune {
namespace {

TEST(Json, AValueOfAnotherTypeReadsAsTheFallback)
{
    const Json json =
        Json::parse(R"({"int":120,"double":120.0,"wide":5000000000,"text":"7","list":[1,[2]],"no":null})");

    EXPECT_EQ(json["int"].asInt(), 120);
    EXPECT_EQ(json["int"].asDouble(), 120);
    EXPECT_FALSE(json["int"].isDouble());
    EXPECT_TRUE(json["double"].isDouble());
    EXPECT_EQ(json["wide"].asInt64(), 5000000000);
    EXPECT_EQ(json["list"][1][0].asInt(), 2);
    // A null that is written out differs from a key that is absent: only the first counts as null.
    EXPECT_TRUE(json["no"].isNull());
    EXPECT_FALSE(json["absent"].isNull());
    // 5000000000 does not fit 32 bits and gives the fallback instead of a truncated number; 120.0
    // is refused although it is whole.
    for (const Json& other : {json["double"], json["wide"], json["text"], json["no"], json["list"][2], json["list"][-1],
                              json[0], json["int"]["x"], json["absent"]["deeper"][3]})
        EXPECT_EQ(other.asInt(-1), -1) << other.text();
    EXPECT_TRUE(json["text"].items().empty());
    EXPECT_TRUE(json["list"].members().empty());
}

TEST(Json, BrokenAndHostileTextsGiveAMissingValue)
{
    // The last text is balanced and refused for its depth alone.
    const std::string cases[] = {"",
                                 "{",
                                 R"({"a":1,})",
                                 "[1] x",
                                 "1e999",
                                 "[1e-99999999999999999999]",
                                 "[0.1e99999999999999999999]",
                                 R"("\ud800")",
                                 std::string(1'000'000, '['),
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : cases)
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 30);
    // The byte order mark in front is skipped. The escaped quote does not end the text, so the
    // brackets after it must not count as depth.
    EXPECT_TRUE(Json::parse("\xEF\xBB\xBF[\"\\\"" + std::string(1000, '[') + "\"]"))
        << "brackets in a text do not nest";
}

TEST(Json, AValueOutlivesTheRootItCameFrom)
{
    // The root is a temporary that dies with this statement, so `inner` cannot depend on it.
    const Json inner = Json::parse(R"({"a":{"b":"a text that is too long to be stored in place"}})")["a"];
    EXPECT_EQ(inner.members().at(0).second.asString(), "a text that is too long to be stored in place");
}

TEST(JsonWriter, EscapesTextsAndKeepsNumbersApart)
{
    JsonWriter writer;
    writer.beginObject().member("a\"", "[\\\n:").member("int", 2).member("double", 2.0).member("flag", true);
    writer.key("none").beginArray().end().key("list").array(std::vector<std::string>{"", "é"});
    // The array and the outermost object are left open here, and `text` closes them. Infinity has
    // no form in JSON and is written as null.
    writer.key("open").beginArray().beginObject().end().value(std::numeric_limits<double>::infinity());

    const std::string expected =
        R"({"a\"":"[\\\n:","int":2,"double":2.0,"flag":true,"none":[],"list":["","é"],"open":[{},null]})";
    EXPECT_EQ(writer.text(), expected);
    EXPECT_EQ(Json::parse(expected).text(), expected);
}

} // namespace
} // namespace kestrune
