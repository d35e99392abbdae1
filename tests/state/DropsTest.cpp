/*
 * Tests how drop requests become item lists, which stairs entry a floor gets and how buff texts
 * are filled in. A request such as "1,3" names a list and a number of rolls, and the answer joins
 * "id,count" pairs with semicolons. The fixture replaces the configured lists with four small ones
 * and the random source with a fixed queue, so that the numbers drawn, and how many of them, are
 * part of what is checked.
 */
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "foundation/DBUtil.h"
#include "tests/state/StateTest.h"
#include "tests/support/Values.h"

using namespace engine;

namespace {

// The fields are parallel lists matched by position: 11 drops once, 22 drops 5 to 7 times and 33
// drops 9 times, with the rates in the same order.
Value dropList(int mode, const char* rates) {
    return mapOf(
        {{"mode", mode}, {"dropid", "11;22;33"}, {"dropNumLow", "1;5;9"}, {"dropNumUp", "1;7;9"}, {"dropRate", rates}});
}

class Drops : public StateTest {
protected:
    Drops() {
        game().dropListConfig = Table::of(mapOf({{"1", dropList(1, "10;20;30")},
                                                 {"2", dropList(2, "10000;5000;0")},
                                                 {"3", dropList(3, "1;1;1")},
                                                 {"4", dropList(1, "0;0;0")}}));
    }
    // The source set by roll refers to that call's own queue, which no longer exists once roll
    // returns, so it must not stay installed after the test.
    ~Drops() override { random::setSource({}); }

    /// Rolls a request on exactly these random numbers.
    std::string roll(const std::string& request, bool keepDrawn, std::deque<std::uint32_t> draws) {
        random::setSource([&draws] {
            // at throws when the code draws more numbers than the test supplied; the check for an
            // empty queue below catches the opposite.
            const std::uint32_t next = draws.at(0);
            draws.pop_front();
            return next;
        });
        const std::string result = game().parsingNewDorpData(request, keepDrawn);
        EXPECT_TRUE(draws.empty()) << request;
        return result;
    }
};

}  // namespace

TEST_F(Drops, AWeightedListPicksOneEntryEachTime) {
    // Weights 10, 20 and 30 cover 0-9, 10-29 and 30-59. So 9 picks 11, while 10 and 29 both pick
    // 22; the second number of each pair is added to the lower bound, as in 5 + 2 = 7.
    EXPECT_EQ(roll("1,3", true, {9, 0, 10, 2, 29, 0}), "11,1;22,7;22,5");
    // Without keepDrawn, 22 leaves first and the weights become 10 and 30, so the next 10 picks
    // 33. After 11 the list is empty, and five rolls give three drops.
    EXPECT_EQ(roll("1,5", false, {10, 1, 10, 0, 0, 0}), "22,6;33,9;11,1") << "a drawn entry leaves with its bounds";
}

TEST_F(Drops, AChanceListRollsEveryEntry) {
    // An entry drops when its number is below its rate: 4999 passes 5000 but 5000 does not, and a
    // rate of 0 fails even on 0. The count is drawn only after a hit, so the first pass uses five
    // numbers and the second four.
    EXPECT_EQ(roll("2,2", false, {9999, 0, 4999, 1, 0, 0, 0, 5000, 0}), "11,1;22,6;11,1");
}

TEST_F(Drops, BadRequestsAndListsAreSkipped) {
    // An unknown list, wrong numbers of fields, a list of an unknown mode, one without weight and
    // a count of 0 are passed over without drawing. The two numbers belong to the last request,
    // where 59 is the top of the range of 33.
    EXPECT_EQ(roll("99,1;1,1,1;1;3,1;4,1;1,0;1,1", false, {59, 0}), "33,9");
}

TEST_F(Drops, TheStairsEntryDependsOnModeDifficultyAndFloor) {
    Value stairs = Value::map();
    // The price equals the key, so the price read back tells which entry was chosen.
    for (const int key : {7, 107, 207, 307, 1001})
        stairs.set(std::to_string(key), mapOf({{"consume", key}, {"dropListID", "1"}}));
    game().downstairsChoiceConfig = Table::of(stairs);

    struct Case {
        TOLM_MODE mode;
        int normalDifficulty, dreamDifficulty, floor;
        std::string price;
    };
    // The two difficulties differ in most cases, so reading the wrong mode's one would pick
    // another entry. Floor 1001 finds nothing although the table has that key.
    const Case cases[] = {
        {kNormal, 1, 2, 7, "7"},    {kNormal, 2, 1, 7, "107"}, {kDream, 4, 1, 7, "7"},    {kDream, 1, 2, 7, "207"},
        {kEndless, 4, 1, 7, "307"}, {kNormal, 1, 1, 8, ""},    {kNormal, 1, 1, 1001, ""},
    };
    for (const Case& c : cases) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(c.mode));
            EXPECT_TRUE(game().setChooseDifficulty(kNormal, c.normalDifficulty));
            EXPECT_TRUE(game().setChooseDifficulty(kDream, c.dreamDifficulty));
            EXPECT_TRUE(game().setCurrentFloor(c.floor));
        }
        EXPECT_EQ(game().getDownstairsChoiceConsume("consume"), c.price);
        // Without an entry the price text is empty but the numeric price falls back to 10.
        EXPECT_EQ(game().downstairsChoicePrice(), c.price.empty() ? 10 : std::stoi(c.price));
        EXPECT_EQ(GameController::split(game().getDownstairsChoiceReward(), ";").size(), c.price.empty() ? 0u : 2u);
    }
}

TEST_F(Drops, BuffDescriptionsAreFilledByKind) {
    struct Case {
        int kind, first, second;
        const char* format;
        const char* text;
    };
    // Kinds 1 and 2 put a sign and spaces around the number, kind 2 with a percent sign; a zero of
    // kind 1 gets a minus. Kind 3 inserts the bare number, and an unknown kind gives an empty
    // text.
    const Case cases[] = {
        {0, 5, 0, "Blessed", "Blessed"},
        {1, 20, 0, "Attack%s", "Attack  +20  "},
        {1, 0, 3, "Attack%sarmour%s", "Attack  -0  armour  +3  "},
        {2, -15, 0, "Speed%s", "Speed  -15%  "},
        {3, -4, 9, "%s steps", "-4 steps"},
        {4, 1, 0, "Unknown", ""},
    };
    for (const Case& c : cases) {
        // A text id that the text table lacks stands for itself.
        const Value buff = mapOf({{"des_type", listOf({c.kind})},
                                  {"target_des", listOf({c.format})},
                                  {"target_value", listOf({c.first})},
                                  {"target_value2", listOf({c.second})}});
        game().tolmEventBuffConfig = Table::of(mapOf({{"500", buff}}));
        EXPECT_EQ(game().getItemOrBuffName(500), c.text);
    }
    takeMissing();
}
