/*
 * Checks the arithmetic, reading and random drawing of attribute blocks. Tests build blocks with
 * block() and mostly compare them whole through valuesOf(), so a field that should have stayed
 * untouched shows up as well. Sums write into the block they are called on, and the draws take
 * their ranges from the bag's zone tables.
 */
#include <climits>
#include <set>

#include "data/AttributePairs.h"
#include "data/AttributeTable.h"
#include "foundation/MyUtil.h"
#include "tests/data/InventoryTest.h"

using namespace engine;

namespace {

using AttributesTest = InventoryTest;

// Assigns through the base, so only the Attributes part is set; members outside it, such as
// new_pool, stay as create() left them.
BaseData* block(const Attributes& values) {
    BaseData* made = BaseData::create();
    static_cast<Attributes&>(*made) = values;
    return made;
}

const Attributes& valuesOf(const BaseData* made) { return *made; }

TEST_F(AttributesTest, ScaledSumFoldsAttackIntoTheRangeAndTruncates) {
    BaseData* sum = block({.base_hp = 80, .speed = 0.8f});
    // atk goes into both ends of the range: 10 + 5 = 15 and 10 + 8 = 18, and atk itself stays 0.
    sum->addOneData(block({.atk = 10, .atk_min = 5, .atk_max = 8}));
    EXPECT_EQ(valuesOf(sum), (Attributes{.base_hp = 80, .atk_min = 15, .atk_max = 18, .speed = 0.8f}));

    // The factor applies to what is added, not to the 15 to 18 already there. hp 3 x 0.5 = 1.5 and
    // mp -1.5 are cut toward zero to 1 and -1. base_hp is replaced, 100 x 0.5 = 50 for the old 80,
    // while level and speed are taken over unscaled.
    sum->addOneData(block({.level = 3, .base_hp = 100, .hp = 3, .mp = -3, .speed = 1.2f, .reform = true}), 0.5f);
    EXPECT_EQ(valuesOf(sum), (Attributes{.level = 3,
                                         .base_hp = 50,
                                         .hp = 1,
                                         .mp = -1,
                                         .atk_min = 15,
                                         .atk_max = 18,
                                         .speed = 1.2f,
                                         .reform = true}));
}

TEST_F(AttributesTest, AScaledSumIsFormedInSinglePrecisionBeforeItIsTruncated) {
    struct Case {
        int own, added;
        float factor;
        int sum, base;
    };
    // In double precision 10 x 0.7 is just below 7, and 10 x 0.9 just below 9.
    const Case cases[] = {
        {0, 10, 0.7f, 7, 7}, {0, 10, 0.9f, 9, 9}, {5, 10, 0.7f, 12, 7}, {0, -10, 0.7f, -7, 0}, {0, 3, 0.5f, 1, 1}};
    for (const auto [own, added, factor, sum, base] : cases) {
        BaseData* total = block({.base_hp = own, .hp = own, .atk_min = own});
        // Own 5, added 10, factor 0.7f: hp and atk_min reach 5 + 7 = 12, but base_hp becomes 7,
        // since it is replaced. With -10 added, base_hp stays 0 while the others fall to -7.
        total->addOneData(block({.base_hp = added, .hp = added, .atk = added}), factor);
        EXPECT_EQ(std::tuple(total->hp, total->atk_min, total->base_hp), std::tuple(sum, sum, base))
            << own << " + " << added << " x " << factor;
    }
}

TEST_F(AttributesTest, AScaledSumBeyondTheRangeOfItsValuesStopsAtTheEnd) {
    constexpr int kHuge = 2'000'000'000;
    BaseData* sum = block({.hp = kHuge, .mp = -kHuge, .defence = 7});
    // hp would be 2e9 + 3e9, past INT_MAX, so it is held there; defence shows that ordinary values
    // still add: 7 + 4.5 = 11.5, cut to 11.
    sum->addOneData(block({.hp = kHuge, .mp = -kHuge, .atk = kHuge, .defence = 3}), 1.5f);
    EXPECT_EQ(std::tuple(sum->hp, sum->mp, sum->atk_max, sum->defence), std::tuple(INT_MAX, INT_MIN, INT_MAX, 11));
}

TEST_F(AttributesTest, AReceivedPairBeyondTheRangeOfItsValuesStopsAtTheEnd) {
    BaseData* received = block({});
    // Converting a double outside int's range is undefined in C++, so the limits have to act
    // before the cast.
    setAttributePair(*received, "atk", 1e300);
    setAttributePair(*received, "crit", -1e300);
    setAttributePair(*received, "hp", 12.9);
    EXPECT_EQ(std::tuple(received->atk, received->crit, received->hp), std::tuple(INT_MAX, INT_MIN, 12));
}

TEST_F(AttributesTest, PlainSumCopiesIntoAClearedBlockWhichKeepsItsPool) {
    const Attributes values{.level = 2, .price = 9, .hp = 4, .atk = 7, .def_dark = 1, .atk_speed = 5};
    BaseData* copy = block({.hp = 50, .speed = 2});
    copy->new_pool = 7;
    copy->resetData();
    // A plain sum leaves atk as atk instead of folding it into atk_min and atk_max as addOneData
    // does.
    copy->initOneData(block(values));
    EXPECT_EQ(valuesOf(copy), values);
    EXPECT_EQ(copy->new_pool, 7);
}

TEST_F(AttributesTest, StrengtheningMovesOnlyWhatIsThere) {
    const Attributes before{.hp = 1, .mp = 0, .defence = -5};
    BaseData* target = block(before);
    const BaseData* bonus = block({.hp = 20, .mp = 20, .defence = 20});
    target->addStrengthen(bonus);
    EXPECT_EQ(valuesOf(target), (Attributes{.hp = 21, .defence = -5}));
    // The zero mp and the negative defence are skipped both ways; had the undo not skipped them,
    // mp would end at -20.
    target->reduceStrengthen(bonus);
    EXPECT_EQ(valuesOf(target), before);
}

TEST_F(AttributesTest, StrengtheningAndPlainSumsStopAtTheEndsOfTheRange) {
    const struct {
        const char* what;
        void (BaseData::*sum)(const BaseData*);
        Attributes target, other, expected;
    } cases[] = {
        {"a strengthening",
         &BaseData::addStrengthen,
         {.hp = INT_MAX, .defence = 1},
         {.hp = 20, .defence = INT_MAX},
         {.hp = INT_MAX, .defence = INT_MAX}},
        {"an undone strengthening",
         &BaseData::reduceStrengthen,
         {.hp = 5, .defence = INT_MAX},
         {.hp = INT_MIN, .defence = -1},
         {.hp = INT_MAX, .defence = INT_MAX}},
        {"a plain sum",
         &BaseData::initOneData,
         {.hp = INT_MAX, .mp = INT_MIN, .crit = 4},
         {.hp = INT_MAX, .mp = INT_MIN, .crit = 3},
         {.hp = INT_MAX, .mp = INT_MIN, .crit = 7}},
    };
    // In the undone strengthening, 5 - INT_MIN is 5 + 2147483648, more than int holds, so it ends
    // at INT_MAX; a subtraction in plain int would overflow.
    for (const auto& [what, sum, target, other, expected] : cases) {
        BaseData* made = block(target);
        (made->*sum)(block(other));
        EXPECT_EQ(valuesOf(made), expected) << what;
    }
}

TEST_F(AttributesTest, TheFirstBaseValueSticksAndOverridesItsTwin) {
    BaseData* read = BaseData::create();
    const std::tuple<const char*, const char*, int, int> steps[] = {
        {"hp", "120", 120, 0}, {"base_hp", "100", 100, 100}, {"hp", "130", 100, 100}, {"base_hp", "90", 100, 100}};
    for (const auto& [key, text, hp, base] : steps) {
        read->caseKeyToAttr(key, text);
        EXPECT_EQ(std::pair(read->hp, read->base_hp), std::pair(hp, base)) << key << " " << text;
    }
}

TEST_F(AttributesTest, ReadersKnowTheirKeysAndTypes) {
    BaseData* read = BaseData::create();
    for (const auto& [key, text] : {std::pair{"speed", "1.5"},
                                    {"level", "5"},
                                    {"sellprice", "9"},
                                    {"sell_price", "4"},
                                    {"reform", "no"},
                                    {"reform", ""},
                                    {"luck", " 7x"}})
        read->caseKeyToAttr(key, text);
    // analysisData adds to what was read before, so speed and luck remain. Its price and the
    // earlier level leave no trace, " 7x" reads as 7, and reform is true despite the text "no".
    read->analysisData(Table::of(mapOf({{"crit", "3"}, {"price", "99"}})));
    EXPECT_EQ(valuesOf(read), (Attributes{.sell_price = 4, .speed = 1.5f, .crit = 3, .luck = 7, .reform = true}));
    EXPECT_EQ(read->getAttrsMap().size(), 31u);
    EXPECT_EQ(read->getAttrsMap().at("luck").asInt(), 7);
}

TEST_F(AttributesTest, DescriptionsListPositiveNamedAttributes) {
    // mp is negative, and speed and exp_percent get no line. The lines follow an order other than
    // the fields': penetrate is declared after crit but listed before it.
    const auto lines =
        block({.hp = 120, .mp = -1, .speed = 1, .crit = 3, .penetrate = 2, .exp_percent = 10})->makeAttrDesArr();
    EXPECT_EQ(lines, (std::vector<std::string>{"HP +120", "Penetration +2", "Critical +3"}));
    EXPECT_STREQ(MyUtil::getAttrLocalString("def_fire"), "Fire defence");
    EXPECT_STREQ(MyUtil::getAttrLocalString("coin_percent"), "");
}

TEST_F(AttributesTest, AClashMovesTheDrawnAttributeUpInOnePass) {
    using enum BaseData::DrawKind;
    const RefPtr<BaseData> three = block({.atk_min = 1}), four = block({.atk_max = 1}), last = block({.dodge = 1});
    const std::tuple<AttributeBlocks, BaseData::DrawKind, std::uint32_t, int> cases[] = {{{three}, Hero, 3, 4},
                                                                                         {{four, three}, Hero, 3, 4},
                                                                                         {{three, four}, Hero, 3, 5},
                                                                                         {{last}, Hero, 25, 1},
                                                                                         {{four}, Pet, 4, 1}};
    // The draw counts from 0, ids from 1. The existing blocks are walked once in list order: with
    // {four, three}, 3 passes four, meets three and ends at 4 although 4 is taken; with {three,
    // four} it goes on to 5. Beyond the end it starts again at 1, as 25 does.
    for (const auto& [existing, kind, drawn, expected] : cases) {
        willDraw({drawn - 1});
        BaseData* extra = BaseData::create();
        extra->createRendom(1, existing, kind);
        EXPECT_EQ(BaseData::attrToId(extra), expected) << "drew " << drawn;
    }
    EXPECT_EQ(BaseData::attrToId(block({.defence = 1, .crit = 1})), 11);
}

TEST_F(AttributesTest, DrawsCoverTheAllowedAttributesWithinTheirZones) {
    const std::set<int> forPets{1, 2, 3, 4, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    for (const bool pet : {false, true}) {
        const Table zone = (pet ? bag().getPetZoneDict() : bag().getZoneDict())[12];
        std::set<int> seen;
        for (int draw = 0; draw < 1000; ++draw) {
            BaseData* extra = BaseData::create();
            extra->createRendom(12, {}, pet ? BaseData::DrawKind::Pet : BaseData::DrawKind::Hero);
            const int id = *seen.insert(BaseData::attrToId(extra)).first;
            const AttributeInfo& attribute = *std::ranges::find(kAttributes, id, &AttributeInfo::extraId);
            ASSERT_GE(extra->*attribute.field, zone[attribute.key]["min"].asInt());
            ASSERT_LE(extra->*attribute.field, zone[attribute.key]["max"].asInt());
        }
        // With 25 equally likely ids, the chance that 1000 draws miss a given one is (24/25)^1000,
        // about 2 in 10^18.
        EXPECT_EQ(seen.size(), pet ? 16u : 25u);
        if (pet) EXPECT_EQ(seen, forPets);
    }
}

}  // namespace
