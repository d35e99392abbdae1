/*
 * Follows equipment from its making to the save and back. Pieces come from the sample tables
 * through the bag, often with the random draws fixed, and their level, extra attributes, quality
 * and suit texts are checked. The later tests change a piece or its tables, reload the bag and
 * look the record up again with held(). The order matters there: a change must be written before
 * the reload, and whatever is compared afterwards must be held or copied beforehand.
 */
#include <fmt/format.h>

#include <limits>
#include <utility>

#include "data/Definitions.h"
#include "foundation/DBUtil.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace sample;

namespace {

using EquipmentTest = InventoryTest;

// table_info gives one row per column in the table's own order, and no row for a table that does
// not exist.
std::vector<std::string> columnsOf(const std::string& table) {
    std::vector<std::string> names;
    for (const sql::Row& row : sql::query("pragma table_info(" + table + ")")) names.push_back(row.getString("name"));
    return names;
}

TEST_F(EquipmentTest, EverySampleDefinitionMakesAWholeRecord) {
    const LogCapture log;
    for (const Table& table :
         {bag().getAttributeDict(kNormal), bag().getPetAttributeDict(kNormal), bag().getItemDIct(kNormal)}) {
        for (const Table row : table) {
            GoodsData* goods = bag().createEquipmentOrItem(kNormal, row.intKey());
            ASSERT_TRUE(goods) << row.key();
            EXPECT_FALSE(goods->getGoodsName().empty() || goods->getDes().empty()) << row.key();
            EXPECT_EQ(goods->wasEquipment(), goods->equipSlot != EquipSlot::None && goods->quality > 1) << row.key();
            goods->getSuitDes({});
        }
    }
    EXPECT_EQ(log.count(""), 0);
    for (const int unknown : {0, 19999, 100000, 290000}) EXPECT_FALSE(bag().createEquipmentOrItem(kNormal, unknown));
}

TEST_F(EquipmentTest, RaritySetsTheNumberOfExtraAttributes) {
    const std::pair<int, std::size_t> cases[] = {{210001, 0}, {210002, 1}, {210005, 2}, {210006, 3}, {kRelic, 0}};
    for (const auto [goodsId, count] : cases) EXPECT_EQ(piece(goodsId)->addAttrVec.size(), count) << goodsId;

    const EquipmentData* dagger = piece(kThiefsDagger);
    ASSERT_EQ(dagger->addAttrVec.size(), 2u);
    EXPECT_GT(dagger->addAttrVec[0]->crit, 0) << "a fixed attribute takes the place of a random one";

    for (const auto [draw, count] : {std::pair{9u, 3u}, {10u, 2u}}) {
        // Each draw gives the same number, and 9 and 10 lie on either side of the limit for a
        // third extra. The draw is copied into the lambda because the source stays set after this
        // round of the loop ends.
        random::setSource([draw = draw] { return draw; });
        EXPECT_EQ(piece(kWardenSuit[0])->addAttrVec.size(), count);
    }
}

TEST_F(EquipmentTest, AScaledPieceFollowsTheFloorOrTheBestProgress) {
    EXPECT_EQ(piece(kScaledArmor)->level, 1);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, 2));
        EXPECT_TRUE(game().setMaxFloor(kNormal, 55, 2));
    }
    EXPECT_EQ(piece(kScaledArmor)->level, 15);

    // Out of the dungeon the best floor, 55, set the level at 15. Inside, the current floor
    // decides: 37 gives 13 although the best is still 55.
    game().currentScene = GameScene::Dungeon;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        EXPECT_TRUE(game().setChooseDifficulty(kNormal, 2));
    }
    for (const auto [floor, level] : {std::pair{37, 13}, {2001, 10}, {2004, 13}, {1002, 14}, {9999, 40}}) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(floor));
        }
        EXPECT_EQ(piece(kScaledArmor)->level, level) << "floor " << floor;
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kEndless));
        ASSERT_TRUE(DataController::setEndlessDifficulty(7));
    }
    // In endless mode the difficulty itself is the level; the current floor, still 9999, gave 40
    // above.
    EXPECT_EQ(piece(kPetClaws)->level, 7);
}

TEST_F(EquipmentTest, OnlyAWeaponScalesItsDrawnValuesByItsSpeed) {
    // With no draws queued each one is 0, which puts a value at its zone's min; row 1 fits because
    // a scaled piece in a new game has level 1.
    willDraw({});
    const Table zone = bag().getZoneDict()[1];
    const EquipmentData* sword = piece(kScaledSword);
    EXPECT_EQ(sword->atk_max, static_cast<int>(zone["base_atk_max"]["min"].asFloat() * 0.8f));
    EXPECT_EQ(sword->price, static_cast<int>(zone["price"]["min"].asFloat() * 0.8f));
    EXPECT_EQ(piece(kScaledArmor)->hp, zone["base_hp"]["min"].asInt());
}

TEST_F(EquipmentTest, AWeaponTooSlowForItsDrawnValuesStopsThemAtTheEndOfTheRange) {
    // Table and sword are changed as copies, so the sword has to be set back into the table before
    // the whole is provided under the file's name. At a speed of 3.0e9, a drawn value of 1 already
    // passes INT_MAX, 2147483647.
    Value table = *definitions::equipment(kNormal).value();
    Value sword = *table.find(std::to_string(kScaledSword));
    sword.set("speed", 3.0e9);
    table.set(std::to_string(kScaledSword), sword);
    Table::provide("equipmentAttribute.plist", table);
    willDraw({});
    const EquipmentData* heavy = piece(kScaledSword);
    EXPECT_EQ(std::tuple(heavy->atk_min, heavy->atk_max, heavy->price), std::tuple(INT_MAX, INT_MAX, INT_MAX));
}

TEST_F(EquipmentTest, APreviewHasLooksButNoValuesOrSerial) {
    const EquipmentData* preview = EquipmentData::create(kDream, kWardenSuit[1], false, true);
    EXPECT_EQ(preview->getGoodsName(), "Warden's Helm");
    EXPECT_EQ(std::tuple(preview->have_id, preview->level, preview->equipSlot, preview->in_ware_house),
              std::tuple(0, 0, EquipSlot::Helm, SAVE_TYPE::DreamBag));
    EXPECT_FALSE(preview->baseData || preview->getSuitDes({}) || !preview->getDesAttr().empty());
}

TEST_F(EquipmentTest, SuitBonusesAreReachedByPieceCount) {
    // Reached and outstanding add up to the suit's steps: three for the Warden's, one for the
    // Ember set, none for a plain sword. Six pieces reach no more than all three.
    const std::tuple<int, int, std::size_t, std::size_t> cases[] = {
        {kWardenSuit[0], 1, 0, 3}, {kWardenSuit[0], 3, 1, 2}, {kWardenSuit[0], 4, 2, 1}, {kWardenSuit[0], 6, 3, 0},
        {kEmberSuit[0], 2, 0, 1},  {kEmberSuit[0], 3, 1, 0},  {kEmberSuit[0], 4, 1, 0},  {kSword, 5, 0, 0}};
    for (const auto& [goodsId, count, reached, outstanding] : cases) {
        SCOPED_TRACE(fmt::format("{} pieces of {}", count, goodsId));
        EXPECT_EQ(piece(goodsId)->getEquipmentSuitVec(SUIT_CONDITION_TYEP::Reached, count).size(), reached);
        EXPECT_EQ(piece(goodsId)->getEquipmentSuitVec(SUIT_CONDITION_TYEP::Outstanding, count).size(), outstanding);
    }
}

TEST_F(EquipmentTest, TheSuitDescriptionCountsDistinctPiecesAndTheLentOne) {
    // The helm is in the list twice but counts once, hence 3 of 5. The title heads the reached
    // lines, and the bonuses follow with their piece counts.
    const GoodsList three{make(kWardenSuit[0]), make(kWardenSuit[1]), make(kWardenSuit[1]), make(kWardenSuit[2])};
    const SuitDescription warden = *three[0]->getSuitDes(three);
    EXPECT_EQ(warden.reached, (std::vector<std::string>{"Warden's Set (3/5)", "HP +80 (2)"}));
    ASSERT_EQ(warden.outstanding.size(), 2u);
    EXPECT_TRUE(warden.outstanding[0].ends_with("(4)") && warden.outstanding[1].ends_with("(5)"));

    TolmBuffManager::getInstance()->suitPieceBonus = true;
    GoodsList ember;
    // The list grows by one a round. One piece alone gets no loan and counts 1, two count 2 + 1 =
    // 3, and three stay at 3, the full set.
    for (const auto [goodsId, counted] : {std::pair{kEmberSuit[0], 1}, {kEmberSuit[1], 3}, {kEmberSuit[2], 3}}) {
        ember.push_back(make(goodsId));
        const SuitDescription description = *ember[0]->getSuitDes(ember);
        EXPECT_EQ(description.reached[0], fmt::format("Ember Set ({}/3)", counted));
        EXPECT_EQ(description.outstanding.empty(), counted == 3);
    }
}

TEST_F(EquipmentTest, QualityWeighsTheAttributes) {
    auto* goods = engine::make<GoodsData>();
    EXPECT_EQ(goods->calculationQuality(), 1);
    static_cast<Attributes&>(*goods) = {
        .level = 4, .atk_min = 3, .reply_hp = 10, .def_wood = 1, .crit = 2, .steal_hp = 9};
    // The terms follow the fields: atk_min 3 x 2, reply_hp 10 x level 4 x 2, def_wood 1 x 6, crit
    // 2 x 4 x 6. steal_hp adds nothing.
    EXPECT_EQ(goods->calculationQuality(), 6 + 80 + 6 + 48);

    // A level times an attribute passes even a long's range.
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    const std::pair<Attributes, int> ends[] = {
        {{.level = kLargest, .dodge = kLargest, .crit = kLargest}, kLargest},
        {{.level = kLargest, .reply_hp = kLargest, .reply_mp = kLargest}, kLargest},
        {{.level = kLargest, .crit = kLowest}, 1},
    };
    // A sum too low ends at 1, the quality of blank goods, and not at the bottom of int.
    for (const auto& [attributes, quality] : ends) {
        static_cast<Attributes&>(*goods) = attributes;
        EXPECT_EQ(goods->calculationQuality(), quality);
    }
}

TEST_F(EquipmentTest, AWorkedPieceComesBackFromEitherSideUnchanged) {
    for (const int goodsId : {kKingsRing, 210006, kPetClaws, kRelic}) {
        // The reference keeps the worked piece alive for the comparisons, as updateData below
        // loads the records anew.
        const RefPtr<EquipmentData> before = gain(goodsId)->asEquipment();
        for (int step = 0; step < 5; ++step) EXPECT_TRUE(bag().doStrengthen(before, gain(kPlainHelm), true));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(bag().doReform(before, 1, false));
        }
        BaseData* enchantment = BaseData::create();
        enchantment->steal_hp = 77;
        {
            const DBUtil::PreparingSave preparing;
            before->setPlusData(enchantment);
        }
        before->setLock(true);
        EXPECT_TRUE(bag().transferData(kNormal, false, true));

        for (const bool run : {true, false}) {
            SCOPED_TRACE(fmt::format("{} run copy {}", goodsId, run));
            EXPECT_TRUE(bag().updateData(kNormal, run));
            EquipmentData* after = held(goodsId)->asEquipment();
            // Prices of a level-scaled piece are left out of the comparison by copying the old
            // ones over.
            if (after->isLevelScaled())
                std::tie(after->price, after->sell_price) = std::pair(before->price, before->sell_price);
            EXPECT_EQ(static_cast<const Attributes&>(*after), static_cast<const Attributes&>(*before));
            EXPECT_EQ(after->getDesAttr(), before->getDesAttr());
            EXPECT_EQ(after->getEnchantDes(), std::vector<std::string>{"Life steal +77"});
            EXPECT_EQ(
                std::tuple(after->have_id, after->lock, after->strengthen_level, after->reform_num, after->new_pool),
                std::tuple(before->have_id, true, 5, before->reform_num, before->new_pool));
        }
        // The relic brings a pool other than 0, without which the new_pool comparison above would
        // hold even for a value that was lost.
        EXPECT_EQ(before->new_pool != 0, goodsId == kRelic);
    }
}

TEST_F(EquipmentTest, ABlockWithNothingToWriteKeepsItsPlace) {
    EquipmentData* ring = gain(kKingsRing)->asEquipment();
    ASSERT_EQ(ring->addAttrVec.size(), 3u);
    const Attributes third = *ring->addAttrVec[2];
    // With hp -4 alone the block has nothing to store and reads back blank. Its place must still
    // be kept: dropped, it would shift the other two down by one.
    static_cast<Attributes&>(*ring->addAttrVec[0]) = {.hp = -4};
    static_cast<Attributes&>(*ring->addAttrVec[1]) = {.speed = 2.5f, .crit = 3};
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(bag().updateEquipment(ring, false));
    }

    reloadInTown();
    const AttributeBlocks& read = held(kKingsRing)->asEquipment()->addAttrVec;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(static_cast<const Attributes&>(*read[0]), Attributes{});
    EXPECT_EQ(static_cast<const Attributes&>(*read[1]), (Attributes{.speed = 2.5f, .crit = 3}));
    EXPECT_EQ(static_cast<const Attributes&>(*read[2]), third);
}

TEST_F(EquipmentTest, ASaveThatFailsLeavesTheOldRows) {
    GoodsData* ring = gain(kKingsRing);
    // Inserts into this one table fail while the others still work, so a save that kept its
    // partial writes would come back with fewer than three blocks.
    refuseInserts("equip_add2");
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_FALSE(bag().updateEquipment(ring, false));
    }
    reloadInTown();
    EXPECT_EQ(held(kKingsRing)->asEquipment()->addAttrVec.size(), 3u);
}

TEST_F(EquipmentTest, StoredColumnsKeepTheirOrderThroughAnUpgrade) {
    const std::vector<std::string> pieces{
        "have_id",   "goods_id",     "gold_point",   "rare",          "enchant",
        "lock",      "have_num",     "reform_num",   "in_ware_house", "strengthen_level",
        "new_goods", "base_atk_min", "base_atk_max", "base_hp",       "base_def",
        "price",     "sell_price",   "new_level",    "new_pool",      "unlock_reform_num"};
    const std::vector<std::string> blocks{
        "id",       "have_id",   "attr_type", "hp",        "mp",         "speed",    "atk",       "atk_min",
        "atk_max",  "defence",   "dodge",     "mage",      "reply_hp",   "reply_mp", "atk_fire",  "atk_water",
        "atk_wood", "atk_light", "atk_dark",  "def_fire",  "def_water",  "def_wood", "def_light", "def_dark",
        "crit",     "penetrate", "luck",      "exp_extra", "coin_extra", "reform",   "steal_hp",  "atk_speed"};
    // The last number is how many leading columns the cut-down table retains: 11 of 20, 30 of 32
    // (without steal_hp and atk_speed), and have_id alone.
    for (const auto& [table, columns, kept] : {std::tuple{"equip_base2", pieces, 11u},
                                               {"equip_add13_temp", blocks, 30u},
                                               {"equip_wear", {"have_id", "wear_number"}, 1u}}) {
        EXPECT_EQ(columnsOf(table), columns);
        const std::string oldColumns = fmt::to_string(fmt::join(columns.begin(), columns.begin() + kept, ","));
        const DBUtil::PreparingSave preparing;
        // In SQLite, create table as select carries the rows over but not keys or defaults, so the
        // upgrade meets a bare table with data in it.
        ASSERT_TRUE(
            sql::run(sql::Statements{fmt::format("create table old as select {} from {}", oldColumns, table),
                                     sql::dropTable(table), fmt::format("alter table old rename to {}", table)}));
    }
    EXPECT_TRUE(bag().updateTable());
    // Columns added in SQLite go to the end, so equality here means that the missing ones were
    // added in the order of the list.
    EXPECT_EQ(columnsOf("equip_base2"), pieces);
    EXPECT_EQ(columnsOf("equip_add13_temp"), blocks);
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::Worn), (std::vector{kSword, kArmor}));
    // The base attack columns were among those cut, yet the sword must not come back without its
    // attack.
    EXPECT_GT(held(kSword)->atk_max, 0);
}

}  // namespace
