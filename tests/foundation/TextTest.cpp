/*
 * Checks the helpers that make, cut and read text: translated texts, printf-like formatting,
 * shortened numbers, versions, stored lists and JSON. Many cases are tables of an input and its
 * exact result, chosen at the edges of a rule. The translated texts depend on state shared by the
 * whole process, namely the language, the provided tables and the text table held since the first
 * lookup. Tests that touch it keep a ProvidedTexts alive from their first line to their last.
 */
#include "foundation/Text.h"

#include <gmock/gmock.h>

#include <set>

#include "data/AttributeTable.h"
#include "engine/core/Table.h"
#include "engine/core/Value.h"
#include "engine/io/Bridge.h"
#include "foundation/Json.h"
#include "foundation/MyUtil.h"
#include "foundation/XqUtils.h"
#include "state/GameStateTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void provideText(const std::string& suffix, const char* text) {
    Value table = Value::map();
    table.set("1", text);
    Table::provide("LocalString_" + suffix + ".plist", table);
}

/// While it lives, a test may choose the language and provide tables before its first lookup; then the files and the
/// device's language hold again.
struct ProvidedTexts {
    // A text table held since an earlier test would otherwise hide the one this test provides.
    ProvidedTexts() { letGoOfTextTable(); }
    ~ProvidedTexts() {
        Table::forgetAll();
        bridge::reset();
        letGoOfTextTable();
    }
};

TEST(LocalText, ComesFromTheLanguagesTableWithLineBreaks) {
    const ProvidedTexts restored;
    bridge::setLanguage(LANGUAGE_KOREAN);
    // The doubled backslash puts a backslash and an n into the table, as two characters; the
    // lookup turns them into a line break.
    provideText("kr", "MAX\\n%d");
    EXPECT_EQ(localText(1, 7), "MAX\n7");

    const char* missing = "A\\nB";
    // A key without a text comes back as it stands, its backslash and n included.
    EXPECT_EQ(MyUtil::getLocalString(missing), missing);
}

TEST(LocalText, TheFirstLookupsTableHoldsForTheProcessAndOnlyTheWordSwapsFollowTheLanguage) {
    const ProvidedTexts restored;
    bridge::setLanguage(LANGUAGE_KOREAN);
    provideText("kr", "MAX\\n%d");
    EXPECT_EQ(localText(1, 7), "MAX\n7");
    provideText("kr", "Level %d");
    EXPECT_EQ(localText(1, 7), "MAX\n7") << "a table given later";
    bridge::setLanguage(LANGUAGE_CHINESE);
    provideText("zh", "等级 %d");
    // The words still come from the Korean table, not from the Chinese one just provided; only
    // "MAX" is swapped, because the language is now Chinese.
    EXPECT_EQ(localText(1, 7), "+15\n7") << "the inspected edition's swaps";
    bridge::setLanguage(LANGUAGE_GERMAN);
    EXPECT_EQ(localText(1, 7), "MAX\n7");
}

TEST(LocalText, AMissingTableIsNotHeld) {
    const ProvidedTexts restored;
    bridge::setLanguage(LANGUAGE_KOREAN);
    // An empty Value makes the table count as missing. The lookup then answers with the id itself
    // and reports it, and the next lookup tries the table again.
    Table::provide("LocalString_kr.plist", Value());
    EXPECT_EQ(localText(1), "1");
    EXPECT_THAT(takeMissing(), ElementsAre("text 1"));
    provideText("kr", "Found");
    EXPECT_EQ(localText(1), "Found");
}

TEST(LocalText, InspectionSwapsWordsInOrder) {
    const ProvidedTexts restored;
    bridge::setLanguage(LANGUAGE_CHINESE);
    provideText("zh", "杀死灵 MAX");
    EXPECT_EQ(localText("1"), "击败灵 +15");
}

TEST(FormatText, FollowsPrintfAndSurvivesAnyFormat) {
    // Stands before the table because the formatting, and with it the logging, happens while the
    // table is being filled.
    const LogCapture log;
    // A value is written by its own type where the conversion does not fit: 7 for %s, "text" for
    // %d, and 3.9 cut to 3. What cannot be filled stays as written: %n, a second %d without a
    // value, an absurd width. In "50% damage" printf would read "% d" as a conversion, but here
    // the 1 goes to the later %d. 2.25 is an exact tie and rounds to the even 2.2.
    const std::pair<std::string, const char*> cases[] = {
        {formatText("%02d:%s %.1f%% %lld", 5, "x", 2.25f, 5000000000), "05:x 2.2% 5000000000"},
        {formatText("%-3s|%+d|%x", "a", 4, 255), "a  |+4|ff"},
        {formatText("%s %d %.1f %d", 7, "text", 2, 3.9), "7 text 2.0 3"},
        {formatText("50% damage %n %d %", 1), "50% damage %n 1 %"},
        {formatText("%d of %d", 1), "1 of %d"},
        {formatText("%999999999d", 1), "%999999999d"},
        {formatText("%+s %#s %.2d", "a", 1, 3), "a 1 03"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_EQ(log.count("No value"), 1);
}

TEST(MyUtil, ShortensLargeNumbersInSinglePrecision) {
    // The unit is chosen from the whole number, the digits from a float. 1005000 gives 1.005,
    // which as a float lies just below it and prints as 1.00. 999999999 becomes 1000000000 as a
    // float, yet keeps its "m".
    const std::pair<int, const char*> cases[] = {{-5, "-5"},           {999999, "999999"},      {1000000, "1.00m"},
                                                 {1005000, "1.00m"},   {999999999, "1000.00m"}, {1000000000, "1.00b"},
                                                 {2147483647, "2.15b"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(MyUtil::getAdjustedNumberStringMB(count), text);
    EXPECT_EQ(MyUtil::getAdjustedNumberStringB(999999999), "999999999");
}

TEST(MyUtil, ComparesVersionsByThreeNumbers) {
    // By number 10 follows 4, though as text "10" would sort before "4".
    EXPECT_TRUE(MyUtil::checkToUpdata("2.6.4", "2.6.10"));
    // A missing third number counts as 0 and a fourth is ignored, so the two versions are equal.
    EXPECT_FALSE(MyUtil::checkToUpdata("3.1", "3.1.0.9"));
    EXPECT_TRUE(MyUtil::checkToLoadIcloudData("2.6.4", "2.6.4"));
    EXPECT_FALSE(MyUtil::checkToLoadIcloudData("2.7.0", "2.6.9"));
}

TEST(MyUtil, ReplacesAndEncodes) {
    // The inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(MyUtil::string_replace2("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(MyUtil::UrlEncode("a b&c~/中"), "a+b%26c~%2F%E4%B8%AD");
}

/// The names come from the records' attribute table, which serves them as soon as the rules are loaded.
TEST(MyUtil, NamesAttributesByTheRecordsTable) {
    const ProvidedTexts restored;
    bridge::setLanguage(LANGUAGE_ENGLISH);
    Value table = Value::map();
    table.set(std::to_string(findAttribute("hp")->nameTextId), "HP");
    table.set(std::to_string(findAttribute("def_fire")->nameTextId), "Fire defence");
    Table::provide("LocalString_en.plist", table);

    const std::pair<const char*, const char*> cases[] = {
        {"hp", "HP"}, {"def_fire", "Fire defence"}, {"speed", ""}, {"coin_percent", ""}, {"HP", ""}, {"", ""}};
    for (const auto& [key, name] : cases) EXPECT_STREQ(MyUtil::getAttrLocalString(key), name) << key;
}

TEST(MyUtil, StepsTowardATargetInEveryDirection) {
    // Each direction is 5 long, so a step of 5 towards a target ten times as far must land exactly
    // one direction on. The last two run straight along an axis, where a slope computed by
    // division could fail.
    for (const Vec2 way : {Vec2(3, 4), Vec2(-3, 4), Vec2(-3, -4), Vec2(3, -4), Vec2(0, -5), Vec2(-5, 0)}) {
        EXPECT_LT(MyUtil::trackingMath({1, 1}, Vec2(1, 1) + way * 10, 5).distance(Vec2(1, 1) + way), 0.001f);
    }
}

TEST(XqUtils, TheSplittersDifferInTheirEmptyParts) {
    // split drops the empty part after the last separator and makes nothing of an empty text;
    // splitString keeps an empty part in both cases.
    EXPECT_THAT(XqUtils::split(",1,,2,", ','), ElementsAre("", "1", "", "2"));
    EXPECT_THAT(XqUtils::split("", ','), IsEmpty());
    EXPECT_THAT(XqUtils::splitString("a::b::", "::"), ElementsAre("a", "b", ""));
    EXPECT_THAT(XqUtils::splitString("", ";"), ElementsAre(""));
}

TEST(XqUtils, WritesAndReadsTheStoredForms) {
    // The coordinates are cut towards zero, so -0.9 becomes 0 and -1.5 becomes -1. The quotes
    // belong to the result.
    EXPECT_EQ(XqUtils::vec2VectorToStringForSQL({{0.9, -0.9}, {-1.5, 2.5}}), "'(0,0)|(-1,2)'");
    // A missing or unreadable number reads as 0 and a third one is dropped. Even "x" yields a
    // point, so the count of points matches the count of parts.
    EXPECT_THAT(XqUtils::stringToVec2Vector("(7)|()|(1,2,3)|(a, 5.5)|x"),
                ElementsAre(Vec2(7, 0), Vec2(), Vec2(1, 2), Vec2(0, 5.5), Vec2()));
    EXPECT_EQ(XqUtils::string2Rect(XqUtils::rect2String({1, -2, 3, 4})), Rect(1, -2, 3, 4));
    EXPECT_EQ(XqUtils::string2Rect("()"), Rect(-1, -1, 0, 0));
    EXPECT_EQ(XqUtils::intVecToString(XqUtils::stringToIntVec("3,,-4,")), "3,0,-4");
    // Rounds down rather than towards zero: -1 / 32 lies in cell -1, not in cell 0.
    EXPECT_EQ(XqUtils::convertPositionToCoord({-1, 64}, {32, 32}), Vec2(-1, 2));
}

TEST(XqUtils, CutsOnAWholeCharacter) {
    // 59 + 3 + 1 = 63 bytes, just under the limit. The added c makes 64, which already counts as
    // too long, and the cut falls before the three-byte character rather than inside it.
    std::string text = std::string(59, 'a') + "中b";
    EXPECT_FALSE(XqUtils::trimStringAsUTF8(text, 64));
    EXPECT_TRUE(XqUtils::trimStringAsUTF8(text += 'c', 64));
    EXPECT_EQ(text, std::string(59, 'a'));
    // Four continuation bytes hold no start of a character, so there is no place to cut.
    EXPECT_EQ(XqUtils::findCutPosition("\x80\x80\x80\x80", 4), std::string::npos);
}

TEST(XqUtils, DrawsStayInTheirRanges) {
    EXPECT_EQ(XqUtils::getRandomInt(7, 3), 7);
    // The upper end is left out, so only three different numbers exist and the nine asked for
    // shrink to three.
    EXPECT_THAT(XqUtils::getRandomNums(2, 5, 9), testing::UnorderedElementsAre(2, 3, 4));
    EXPECT_THAT(XqUtils::getRandomNums(5, 1, 3), IsEmpty());

    std::set<std::string> points;
    // The area is three points wide and one high. With 200 draws, missing one of the three is
    // practically impossible.
    for (int draw = 0; draw < 200; ++draw) points.insert(XqUtils::vec2String(XqUtils::getRandomVec({2, 5, 3, 1})));
    EXPECT_THAT(points, ElementsAre("(2,5)", "(3,5)", "(4,5)"));
}

TEST(Json, AWrongTypeCountsAsMissing) {
    const Json root = Json::parse(R"({"n":7,"s":"7","big":5000000000,"f":1.5,"list":[{"b":true},null]})");
    EXPECT_EQ(root["n"].asInt(), 7);
    EXPECT_EQ(root["big"].asLong(), 5000000000);
    EXPECT_EQ(root["list"].elements().at(0)["b"].asBool(), true);
    // Nothing is converted: not the text "7", not a number beyond 32 bits, not a fraction.
    // Indexing a list by name or going on from a missing value gives another missing value, so a
    // chain needs no check at every step.
    for (const Json& notAnInt : {root["s"], root["big"], root["f"], root["list"]["b"], root["x"]["y"]}) {
        EXPECT_FALSE(notAnInt.asInt());
    }
    // The 100000 open brackets must be refused without exhausting the stack.
    for (const std::string& broken : {std::string(), std::string("{\"a\":"), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::parse(broken));
    }
}

TEST(Json, WritesCompactTextThatReadsBack) {
    // Keys are written in the order they were added, z before a, and parsing keeps that order;
    // otherwise the text read back would differ.
    const std::string text =
        JsonObject().add("z", "a\"\n").add("a", {JsonObject().add("n", 1), JsonObject().add("b", false)}).dump();
    EXPECT_EQ(text, R"({"z":"a\"\n","a":[{"n":1},{"b":false}]})");
    EXPECT_EQ(Json::parse(text).dump(), text);
}

}  // namespace
