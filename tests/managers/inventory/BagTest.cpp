/*
 * Exercises the bag, warehouse, home displays, worn pieces, quick slots and stock lists through
 * one shared manager, and compares its memory with the save. Tests gain goods, change them and
 * often call reloadInTown before checking, so a change that was never stored is noticed. After a
 * reload they look goods up again by id instead of using earlier pointers from the bag. Refused,
 * locked and interrupted writes check that a failed change leaves the saved goods whole. A long
 * random sequence then checks that the total of each goods id changes only by gains and sales.
 */
#include "data/EquipmentData.h"
#include "data/ItemData.h"
#include "engine/scene/Layer.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "managers/run/GameLogic.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using namespace sample;

namespace {

class BagTest : public InventoryTest {
protected:
    // Adds helms, which take one slot each, until one more than the wanted number no longer fits.
    // With free = 2 it stops once three goods would overflow. A bag that already has less room is
    // left as it is.
    static void leaveFreeSlots(int free) {
        while (bag().overflowBagNum(free + 1) == 0) gain(kPlainHelm);
    }

    /// How many of each goods id the player owns, wherever they lie.
    static std::map<int, int> census() {
        // Adds up have_num instead of counting records, so splitting or merging stacks does not
        // change the result.
        std::map<int, int> counts;
        for (const GoodsData* goods : everything()) counts[goods->goods_id] += goods->have_num;
        return counts;
    }

    // Worn pieces are not fetched separately: they are also in the Bag list, and adding the Worn
    // list would count them twice.
    static GoodsList everything() {
        GoodsList all;
        for (const GOODS_TYPE list :
             {GOODS_TYPE::Bag, GOODS_TYPE::Warehouse, GOODS_TYPE::HomeArms, GOODS_TYPE::HomeSuits})
            std::ranges::copy(bag().getGoodsVec(list), std::back_inserter(all));
        return all;
    }
};

TEST_F(BagTest, ANewHeroWearsGildedStartingGoodsOnlyOnce) {
    // The new game already has its starting goods, so this second call must not add another set.
    EXPECT_TRUE(bag().initTable());
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor}));
    EXPECT_EQ(ids(GOODS_TYPE::Worn), (std::vector{kSword, kArmor}));
    EXPECT_TRUE(held(kSword)->gold_point && held(kSword)->rare == kRarityGolden);
}

TEST_F(BagTest, GoodsPickedTogetherAreDestroyedInOneCommitOrAllStay) {
    using enum EquipmentManager::Destruction;
    gain(kPlainHelm);
    gain(kPotion, 5);
    gain(kKingsRing);
    // Looks the goods up anew on each call, because a failed destruction makes the manager read
    // the bag again and earlier pointers may no longer be its goods.
    const auto picked = [] { return GoodsList{held(kPlainHelm), held(kPotion), held(kKingsRing)}; };
    // Which of the three the save's bag still holds.
    const auto saved = [] {
        // Asks the tables directly, not the manager. The loop over fixed ids gives the answer a
        // fixed order, so it can be compared with the full list whatever order the rows come in.
        GoodsList stored = EquipmentData::selectAllEquip(kNormal, false, SAVE_TYPE::Bag);
        std::ranges::copy(ItemData::selectAllItem(kNormal, false, SAVE_TYPE::Bag), std::back_inserter(stored));
        std::vector<int> left;
        for (const int id : {kPlainHelm, kPotion, kKingsRing}) {
            if (std::ranges::any_of(stored, [id](const GoodsData* goods) { return goods->goods_id == id; }))
                left.push_back(id);
        }
        return left;
    };
    const std::vector<int> all{kPlainHelm, kPotion, kKingsRing};
    ASSERT_EQ(saved(), all);

    {
        const RefusedWrites full;
        EXPECT_EQ(bag().destroyGoods(picked()), NotSaved);
    }
    EXPECT_EQ(saved(), all);
    EXPECT_EQ(held(kPotion)->have_num, 5) << "the bag is read again from the save";
    EXPECT_TRUE(held(kPlainHelm) && held(kKingsRing));
    {
        // A save held by a reader gives Held, while a refused write gives NotSaved. Either way all
        // three goods must remain, with the potion stack still at five.
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(bag().destroyGoods(picked()), Held) << "another program read the save as it was kept";
    }
    EXPECT_EQ(saved(), all);
    EXPECT_EQ(held(kPotion)->have_num, 5);

    // The condition accepts all three goods or none, so a save left with one or two of them after
    // an interrupted write fails.
    EXPECT_GE(killAtEveryWrite([&] { EXPECT_EQ(EquipmentManager::getInstance()->destroyGoods(picked()), Destroyed); },
                               [&] { return saved() == all || saved().empty(); }),
              1);
    EXPECT_EQ(bag().destroyGoods(picked()), Destroyed);
    EXPECT_TRUE(saved().empty());
    EXPECT_FALSE(held(kPotion) || held(kPlainHelm) || held(kKingsRing));
    // An empty selection has its own answer, so callers can tell it from a real destruction.
    EXPECT_EQ(bag().destroyGoods({}), Nothing);
}

TEST_F(BagTest, TheWayHomeFromTheSummaryUsesOneOfTheWingsThatBroughtTheHeroAndNoneAfterThePortal) {
    startRun(kNormal);
    gain(kWingsGoodsId, 2);
    // The count is read after the gain and compared relatively, so wings held before do not
    // matter. Going home with nullptr uses none, and passing the stack uses exactly one.
    const int wings = bag().getUseItemNum(kWingsGoodsId);
    EXPECT_TRUE(GameLogic::getInstance()->returnHomeWith(nullptr));
    EXPECT_EQ(bag().getUseItemNum(kWingsGoodsId), wings);
    EXPECT_TRUE(GameLogic::getInstance()->returnHomeWith(static_cast<ItemData*>(held(kWingsGoodsId))));
    EXPECT_EQ(bag().getUseItemNum(kWingsGoodsId), wings - 1);
}

TEST_F(BagTest, WornPiecesTakeNoRoomAndTheCountTestKeepsASpareSlot) {
    leaveFreeSlots(2);
    // The sword and armor are listed but take no slot. With two slots free, capacity - 2 goods lie
    // in the bag, and the two worn ones bring the list back to the full capacity of 21 per page.
    EXPECT_EQ(std::ssize(ids(GOODS_TYPE::Bag)), 21 * GameController::getBagPageCount());
    // With two free slots the count form accepts 1 but not 2, since it keeps one slot spare, and
    // three goods overflow by 1. The list form may use both slots. It counts every potion as a
    // slot of its own, so three are refused although they could share a stack.
    EXPECT_TRUE(bag().judgeJoinBag(1));
    EXPECT_FALSE(bag().judgeJoinBag(2));
    EXPECT_EQ(bag().overflowBagNum(3), 1);
    EXPECT_TRUE(bag().judgeJoinBag(GoodsList{make(kSword), make(kSword)}));
    EXPECT_FALSE(bag().judgeJoinBag(GoodsList{make(kPotion), make(kPotion), make(kPotion)}));
}

TEST_F(BagTest, AFullBagTakesOnlyWhatJoinsAStack) {
    gain(kPotion, 2);
    leaveFreeSlots(1);
    // One slot is free. The first potion joins the stack, the null entry is skipped, the map takes
    // the slot and the pick finds no room. Adding ends there, so the last potion is not taken, but
    // what came before stays although the answer is false. Together with the four added below,
    // that makes 2 + 1 + 4 = 7.
    EXPECT_FALSE(
        bag().addEquipmentOrItemVec(kNormal, {make(kPotion), nullptr, make(kMap), make(kPick), make(kPotion)}, true));
    EXPECT_TRUE(bag().judgeBagFull());
    // A gilded potion cannot join the plain stack and would need a slot, so it is refused, while
    // four plain ones still fit into the full bag.
    EXPECT_FALSE(bag().addEquipmenOrItem(kNormal, make(kPotion, 1, true), true));
    EXPECT_TRUE(bag().addEquipmenOrItem(kNormal, make(kPotion, 4), true));
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::BagItems), (std::vector{kPotion, kMap}));
    EXPECT_EQ(bag().getUseItemNum(kPotion), 7);
}

TEST_F(BagTest, AGainedPieceIsANewRecordWithTheSourcesExtraAttributes) {
    EquipmentData* source = piece(kKingsRing);
    source->setStrengthenLevel(3);
    ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, source, true));
    const EquipmentData* gained = held(kKingsRing)->asEquipment();
    // The gained piece gets a later serial and its own attribute objects with equal contents, so
    // changing one piece cannot change the other. The source's strengthening level of 3 is not
    // taken over.
    EXPECT_GT(gained->have_id, source->have_id);
    EXPECT_EQ(gained->getDesAttr(), source->getDesAttr());
    EXPECT_NE(gained->addAttrVec[0], source->addAttrVec[0]);
    EXPECT_TRUE(gained->new_goods && gained->strengthen_level == 0);
}

TEST_F(BagTest, AGainedPieceHasTheLevelAndBaseValuesOfTheOneShown) {
    EquipmentData* shown = piece(kScaledArmor);
    shown->baseData->level = shown->level + 3;
    shown->baseData->base_def += 17;
    shown->baseData->defence += 17;
    // The derived values must be recomputed after the base values change, because the comparison
    // below uses them. Matching after a reload shows that the altered values themselves were
    // stored, not the usual ones for this goods id.
    shown->refreshEndData();
    ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, shown, true));
    reloadInTown();
    const EquipmentData* gained = held(kScaledArmor)->asEquipment();
    EXPECT_EQ(std::tuple(gained->level, gained->defence, gained->hp),
              std::tuple(shown->level, shown->defence, shown->hp));
    EXPECT_EQ(gained->getDesAttr(), shown->getDesAttr());
}

TEST_F(BagTest, AMoveOrALockThatTheSaveRefusesAnswersSoAndTheBagStaysAsTheSaveHoldsIt) {
    gain(kKingsRing);
    {
        const RefusedWrites full;
        EXPECT_FALSE(bag().moveEquipmentOrItem(kNormal, held(kKingsRing)));
        EXPECT_FALSE(bag().moveEquipmentToSuitOrArms(kNormal, held(kKingsRing), true));
        // The flag is set in memory before the manager is asked to store it, so only the reload
        // below can show that the refused lock never reached the save.
        held(kKingsRing)->setLock(true);
        EXPECT_FALSE(bag().changeLockEquipmentOrItem(held(kKingsRing)));
    }
    reloadInTown();
    EXPECT_TRUE(ids(GOODS_TYPE::Warehouse).empty());
    EXPECT_FALSE(bag().getHomeArmsGoodsData(kKingsRing));
    EXPECT_FALSE(held(kKingsRing)->lock);
}

TEST_F(BagTest, TheBagStacksByGoldMarkButTheWarehouseByIdAlone) {
    GoodsData* gilded = gain(kPotion, 2, true);
    GoodsData* plain = gain(kPotion, 3);
    // Two stacks of the same id exist here: getItem without the gold condition returns the gilded
    // one, while getUseItem picks the plain one.
    EXPECT_EQ(bag().getItem(kNormal, kPotion, false), gilded);
    EXPECT_EQ(bag().getUseItem(kPotion), plain);

    // The plain stack of 3 goes first and the gilded 2 join it, giving one stack of 5 without a
    // gold mark.
    EXPECT_TRUE(bag().moveEquipmentOrItem(kNormal, plain));
    EXPECT_TRUE(bag().moveEquipmentOrItem(kNormal, gilded));
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::Warehouse), std::vector{kPotion});
    EXPECT_EQ(bag().getWareHouseItem(kPotion)->have_num, 5);
    EXPECT_FALSE(bag().getWareHouseItem(kPotion)->gold_point || bag().getItem(kNormal, kPotion, false));

    // Each helm is moved on as soon as it is gained, so the bag does not fill up before the
    // warehouse does. A full warehouse still accepts a potion, because it joins the stack there.
    while (bag().judgeJoinWearHouse(make(kPlainHelm)))
        ASSERT_TRUE(bag().moveEquipmentOrItem(kNormal, gain(kPlainHelm)));
    EXPECT_EQ(std::ssize(ids(GOODS_TYPE::Warehouse)), 10 * GameController::getWarehouseBagPageCount());
    EXPECT_TRUE(bag().judgeJoinWearHouse(make(kPotion)));
}

TEST_F(BagTest, ListsAreSortedByKindSlotRarityAndLevel) {
    // The goods are gained in an order unlike the expected one, so a list kept in order of arrival
    // would fail.
    for (const int goodsId : {kTooth, kExpBoost, kPotion, kElixir, kKingsRing, kPlainHelm, kGoldenHelm, 10005})
        gain(goodsId);
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{10005, kSword, kGoldenHelm, kPlainHelm, kArmor, kKingsRing, kElixir,
                                                 kPotion, kTooth, kExpBoost}));
    EXPECT_EQ(ids(GOODS_TYPE::Material), std::vector{kTooth});
}

TEST_F(BagTest, EachWearerHasOnePieceASlot) {
    EquipmentData* ring = gain(kKingsRing)->asEquipment();
    bag().wearEquipment(gain(10005)->asEquipment(), kChosenWearer);
    bag().wearEquipment(ring, kChosenWearer);
    // A piece has one wearer at a time: giving the ring to the goblin takes it from the chosen
    // wearer. In the same way, 10005 has already pushed the sword out of its slot, which leaves
    // the sword free for wearer 2.
    bag().wearEquipment(ring, kGoblinWearer);
    EXPECT_FALSE(held(kSword)->isWear || bag().judegeWearEquipment(piece(80000), kChosenWearer));
    bag().wearEquipment(held(kSword)->asEquipment(), 2);
    // Stores the wearers before the reload, so that the lists below are read from the save.
    EXPECT_TRUE(bag().commitEquipData(kNormal));
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::Worn), (std::vector{kArmor, 10005}));
    EXPECT_EQ(ids(GOODS_TYPE::GoblinWorn), std::vector{kKingsRing});
    EXPECT_EQ(ids(bag().getWearEquipmentVec(2)), std::vector{kSword});
    // Only the chosen wearer's pieces count; the goblin's ring and the sword of wearer 2 add
    // nothing.
    EXPECT_EQ(bag().getEquipQualityNum(), held(kArmor)->quality + held(10005)->quality);
}

TEST_F(BagTest, ADisplayHandsBackThePieceOfTheSameId) {
    const int first = gain(10005)->have_id;
    EXPECT_TRUE(bag().moveEquipmentToSuitOrArms(kNormal, held(10005), true));
    const int second = gain(10005)->have_id;
    // A display holds one piece of each goods id, so the second takes the place and the first
    // returns to the bag with its old serial. Items such as potions cannot be displayed.
    EXPECT_TRUE(bag().moveEquipmentToSuitOrArms(kNormal, held(10005), true));
    EXPECT_FALSE(bag().moveEquipmentToSuitOrArms(kNormal, gain(kPotion), false));
    reloadInTown();
    EXPECT_EQ(held(10005)->have_id, first);
    EXPECT_EQ(bag().getHomeArmsGoodsData(10005)->have_id, second);
}

TEST_F(BagTest, SerialsOfGoodsShownCostTheSaveNothingAndAStartCountsOnFromTheHighestStored) {
    const auto stored = [] { return GameController::DB_getMaxHaveID(); };
    const int before = stored();
    const int shown = make(kPotion)->have_id;
    EXPECT_GT(shown, before);
    EXPECT_EQ(stored(), before) << "goods only shown write nothing";

    const int gained = gain(kPlainHelm)->have_id;
    // Serials given to goods that were only shown are skipped, not used again.
    EXPECT_GT(gained, shown);
    EXPECT_EQ(stored(), gained) << "goods in the bag keep their serial in the same commit";

    // Goods kept with their serial outside any commit, and the game ends before the next one.
    GoodsData* kept = make(kGoldenHelm);
    EXPECT_TRUE(bag().addGoodsDataSave(SAVE_TYPE::Spinner, {kept}));
    // The spinner's stock now holds a serial above the stored maximum, so a restart that trusted
    // this number alone would hand the serial out twice.
    ASSERT_LT(stored(), kept->have_id);
    // A new controller has lost its counter in memory, as after a restart; updateData has to find
    // the highest serial again from what the save holds.
    sole::makeAnew<GameController>();
    DBUtil::releaseFiles();
    game().updateData(kNormal, false);
    EXPECT_GT(make(kPotion)->have_id, kept->have_id) << "a serial that the save holds is never handed out again";
}

TEST_F(BagTest, TooLargeACountIsRefused) {
    GoodsData* potions = gain(kPotion, 3);
    // With three potions, using, selling or splitting off four must each fail and leave the stack
    // alone, and so must selling zero pieces.
    EXPECT_FALSE(bag().useItem(potions, 4) || bag().sellEquipmentOrItem(potions, 4) || bag().split(potions, 4) ||
                 bag().sellEquipmentOrItem(held(kSword), 0));
    EXPECT_EQ(potions->have_num, 3);
    {
        const DBUtil::PreparingSave preparing;
        // Selling a worn piece also takes it off the hero.
        EXPECT_TRUE(bag().sellEquipmentOrItem(held(kSword), 1));
    }
    EXPECT_EQ(ids(GOODS_TYPE::Worn), std::vector{kArmor});
}

TEST_F(BagTest, WhatIsDoneToASplitOffPieceLeavesItsStackAlone) {
    GoodsData* stack = gain(kTooth, 5);
    GoodsData* one = nullptr;
    {
        const DBUtil::PreparingSave preparing;
        one = bag().split(stack, 1);
    }
    // The split-off piece keeps the serial of its stack, so a write that found its row by serial
    // alone would hit the remaining four.
    EXPECT_EQ(std::pair(one->have_id, stack->have_num), std::pair(stack->have_id, 4));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    // These changes are made to the piece after the stack of 4 was stored; the reload must still
    // find 4, unlocked.
    one->setLock(true);
    one->setWasNew(true);
    EXPECT_TRUE(bag().useItem(one, 1));
    reloadInTown();
    EXPECT_EQ(bag().getUseItemNum(kTooth), 4);
    EXPECT_FALSE(held(kTooth)->lock);
}

TEST_F(BagTest, DelayedGoodsArriveOneByOneAndGildedInTown) {
    driver.show(engine::make<Layer>());
    bag().addDelayEquipmentOrItemVec(kNormal, {make(kPotion, 2), make(kMap), make(kPlainHelm)}, true);
    // Starts half an interval off, so each check falls between two arrivals 0.1 seconds apart. The
    // count begins at 2 for the starting sword and armor, and the two potions add only one entry.
    driver.wait(0.05f);
    for (const std::size_t count : {2u, 3u, 4u, 5u}) {
        EXPECT_EQ(ids(GOODS_TYPE::Bag).size(), count);
        driver.wait(0.1f);
    }
    EXPECT_EQ(bag().getGoldPointItem(kPotion, true)->have_num, 2);
}

TEST_F(BagTest, NoGoodsIsLostOrDoubledByAnySequenceOfChanges) {
    const int goodsIds[] = {kPotion, kTooth, kExpBoost, kPlainHelm, kGoldenHelm, kScaledSword};
    // Only sales and gains change this expectation; moving, wearing, splitting, storing and
    // reloading must leave every total as it was.
    std::map<int, int> expected = census();
    for (int step = 0; step < 400; ++step) {
        const GoodsList all = everything();
        // May be null when nothing is owned, and the moves below must then answer false.
        GoodsData* goods = all.empty() ? nullptr : all[random::between(0, static_cast<int>(all.size()) - 1)].get();
        const bool inBag = goods && goods->in_ware_house == SAVE_TYPE::Bag;
        const int count = goods ? random::between(1, goods->have_num) : 0;
        switch (random::between(0, 7)) {
            case 0: EXPECT_EQ(bag().moveEquipmentOrItem(kNormal, goods), goods != nullptr); break;
            case 1:
                EXPECT_EQ(bag().moveEquipmentToSuitOrArms(kNormal, goods, step % 2 == 0),
                          goods && goods->wasEquipment());
                break;
            case 2:
                if (inBag) bag().wearEquipment(goods->asEquipment(), random::between(1, 2));
                break;
            case 3: {
                const DBUtil::PreparingSave preparing;
                if (inBag && bag().sellEquipmentOrItem(goods, count)) expected[goods->goods_id] -= count;
            } break;
            case 4: {
                const DBUtil::PreparingSave preparing;
                // As the count form keeps a spare slot, asking for 0 means that one slot is free.
                // Without this check, a split-off part might find no room to return to and would
                // be lost.
                if (inBag && bag().judgeJoinBag(0))
                    EXPECT_TRUE(bag().addEquipmenOrItem(kNormal, bag().split(goods, count), false));
            } break;
            case 5:
                // Stores the wearers and reads everything back, so goods that exist only in memory
                // or only in the save upset the next count.
                EXPECT_TRUE(bag().commitEquipData(kNormal));
                reloadInTown();
                break;
            default: {
                const int goodsId = goodsIds[random::between(0, 5)];
                const int gained = isItemId(goodsId) ? random::between(1, 4) : 1;
                // The expectation grows only when the goods were accepted, because a full bag may
                // refuse them.
                if (bag().addEquipmenOrItem(kNormal, make(goodsId, gained, step % 3 == 0), true))
                    expected[goodsId] += gained;
            }
        }
        // The census has no entry for goods that are gone, so totals that fall to zero are removed
        // before the maps are compared.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        ASSERT_EQ(census(), expected) << "step " << step;
    }
}

TEST_F(BagTest, UsableItemsFillTheEmptyQuickSlots) {
    const auto slots = [] {
        std::vector<int> contents;
        for (const ItemChoiceData* slot : bag().getItemChoices()) contents.push_back(slot->goods_id);
        return contents;
    };
    bag().updateChoice(2, 2019, HERO_USE_TYPE::Skill);
    // Slot 2 is taken by the skill. The tooth, boost and skill book are not placed, the second
    // potion does not take another slot, and the elixir comes when all four are full.
    for (const int goodsId : {kTooth, kExpBoost, kSkillBook, kPotion, kPotion, kMap, kPick, kElixir}) gain(goodsId);
    EXPECT_EQ(slots(), (std::vector{kPotion, 2019, kMap, kPick}));

    {
        const DBUtil::PreparingSave preparing;
        // Removes one slot's row, to show that the reload brings the table back to four rows. The
        // skill survives because updateChoice stored it at once.
        EXPECT_TRUE(sql::run("delete from item_choice where choice = 3"));
    }
    reloadInTown();
    EXPECT_EQ(slots(), (std::vector{0, 2019, 0, 0})) << "only a commit stores what was placed automatically";
    EXPECT_EQ(DataController::getCount("item_choice"), 4);
}

TEST_F(BagTest, StockListsAppendExceptTheSpinWheels) {
    for (const int goodsId : {kKingsRing, kPotion}) {
        // Each kind is added in its own call, so the potion follows the ring in the camp shop but
        // replaces it on the spinner. The bag is not a stock list and is refused.
        for (const SAVE_TYPE place : {SAVE_TYPE::CampShop, SAVE_TYPE::Spinner, SAVE_TYPE::Merchant, SAVE_TYPE::Bag})
            EXPECT_EQ(bag().addGoodsDataSave(place, {make(goodsId)}), place != SAVE_TYPE::Bag);
    }
    reloadInTown();
    EXPECT_EQ(ids(bag().getGoodsDataSave(SAVE_TYPE::CampShop)), (std::vector{kKingsRing, kPotion}));
    EXPECT_EQ(ids(bag().getGoodsDataSave(SAVE_TYPE::Spinner)), std::vector{kPotion});
    EXPECT_EQ(ids(bag().getGoodsDataSave(SAVE_TYPE::Merchant)), std::vector{kKingsRing});

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().deleteGoodsDataSave(bag().getGoodsDataSave(SAVE_TYPE::CampShop)[0]));
        EXPECT_TRUE(bag().clearAllGoodsDataSave(SAVE_TYPE::Merchant));
    }
    // Clearing the bag as if it were a stock answers true yet removes nothing, as the last check
    // shows.
    EXPECT_TRUE(bag().clearAllGoodsDataSave(SAVE_TYPE::Bag));
    reloadInTown();
    EXPECT_EQ(ids(bag().getGoodsDataSave(SAVE_TYPE::CampShop)), std::vector{kPotion});
    EXPECT_TRUE(bag().getGoodsDataSave(SAVE_TYPE::Merchant).empty());
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor}));
}

TEST_F(BagTest, ClearingAStockThatHoldsNothingWritesNothing) {
    const auto writes = [] {
        const sql::Access access;
        return DBUtil::writeCounts();
    };
    // The first clearing comes before the count is taken, so that only the repeated one is
    // measured.
    EXPECT_TRUE(bag().clearAllGoodsDataSave(SAVE_TYPE::Merchant));
    const DBUtil::WriteCounts before = writes();
    EXPECT_TRUE(bag().clearAllGoodsDataSave(SAVE_TYPE::Merchant));
    EXPECT_EQ(writes(), before);

    // Fills the stock again after it was found empty, so the shortcut for an empty stock must not
    // apply to the next clearing.
    EXPECT_TRUE(bag().addGoodsDataSave(SAVE_TYPE::Merchant, {make(kPotion)}));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().clearAllGoodsDataSave(SAVE_TYPE::Merchant));
    }
    reloadInTown();
    EXPECT_TRUE(bag().getGoodsDataSave(SAVE_TYPE::Merchant).empty());
}

TEST_F(BagTest, TestersSeedByText) {
    bag().addTestEquipments("10000;80007;;555555");
    // Semicolons separate the entries and a colon comes before a count. The two entries for the
    // same id add up to 2 + 3 = 5 in a single gilded stack.
    bag().addTestItems("90030:2;90030:3;20000:1;90050");
    bag().addTestPluss("110010;90020");
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor, kKingsRing, kPotion, kExpBoost}));
    EXPECT_EQ(bag().getGoldPointItem(kPotion, true)->have_num, 5);
}

}  // namespace
