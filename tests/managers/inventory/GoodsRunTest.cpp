/*
 * Exercises the bag against a real database through gains, uses, commits, crashes, returns and
 * deaths, and checks both memory and tables. During a run the bag has its own copy in the
 * database: commitDataToDB writes it, updateData with true reads it back, returnFromRun carries
 * goods into the permanent tables, and reloadInTown reads those. Later tests count writes or
 * changed rows to show that a commit writes only differences, and compare the stored rows with
 * those of a full rewrite. Steps within a test build on each other, so their order matters.
 */
#include <sqlcipher/sqlite3.h>
#include <algorithm>

#include "foundation/DBUtil.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/driver/DiskTap.h"

using namespace sample;

namespace {

using GoodsRunTest = InventoryTest;

// Of five potions gained in the run, the two gained without the third argument are lost and the
// three gained with it come back, so the count ends at 3. The golden helm returns as well, while
// goods 20001 stays behind.
TEST_F(GoodsRunTest, AReturnKeepsOnlyRareAndGildedGoods) {
    gain(kMap, 1, true);
    startRun(kNormal);
    gain(20001);
    gain(kGoldenHelm);
    gain(kPotion, 2);
    gain(kPotion, 3, true);
    gain(kMap, 1, true);
    // The map is absent here although it was gained in the run with the same argument as the three
    // potions. The bag already held one from town.
    EXPECT_EQ(ids(GOODS_TYPE::RareGained), (std::vector{kGoldenHelm, kPotion}));

    EXPECT_TRUE(returnFromRun(kNormal));
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kGoldenHelm, kArmor, kPotion, kMap}));
    EXPECT_EQ(bag().getUseItemNum(kPotion), 3);
    EXPECT_EQ(DataController::getCount("equip_add2"), 2) << "the golden helm's attributes, and no orphans";
}

TEST_F(GoodsRunTest, AStackLeftBehindByAReturnKeepsItsQuickSlotForTheNextOne) {
    startRun(kNormal);
    gain(kPotion);
    ASSERT_EQ(bag().getItemChoices()[0]->goods_id, kPotion);

    EXPECT_TRUE(returnFromRun(kNormal));
    EXPECT_EQ(bag().getUseItemNum(kPotion), 0);
    EXPECT_EQ(bag().getItemChoices()[0]->goods_id, kPotion) << "the slot shows none left, as after the last is drunk";

    startRun(kNormal);
    gain(kPotion, 2);
    // Counts over all slots and not just slot 0: if the new stack took a free slot instead of the
    // one that still names potions, two slots would hold the id.
    const auto holdingPotions =
        std::ranges::count_if(bag().getItemChoices(), [](const auto& slot) { return slot->goods_id == kPotion; });
    EXPECT_EQ(holdingPotions, 1);
    EXPECT_EQ(bag().getUseItemNum(kPotion), 2);
}

// The reload in town without returnFromRun is the death. The run's commit held 1 potion and no
// sword, since the strengthening used it up, but the permanent tables still give 5 potions, a helm
// of level 0 and the sword. What does cross over from the run is that the goods were seen.
TEST_F(GoodsRunTest, ADeathLeavesTheSavedGoodsAsTheyWereButSeen) {
    gain(kPotion, 5, true);
    gain(kGoldenHelm);
    startRun(kNormal);
    EXPECT_TRUE(bag().useItem(held(kPotion), 4));
    EXPECT_TRUE(bag().doStrengthen(held(kGoldenHelm), held(kSword), true));
    for (const int goodsId : {kPotion, kGoldenHelm}) held(goodsId)->setWasNew(false);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }

    reloadInTown();
    EXPECT_EQ(std::pair(held(kPotion)->have_num, held(kGoldenHelm)->strengthen_level), std::pair(5, 0));
    EXPECT_FALSE(held(kPotion)->new_goods || held(kGoldenHelm)->new_goods);
    EXPECT_TRUE(held(kSword));
}

// The use and the mark both come after the run's last commit. Reading the run copy back turns the
// 1 potion left into 5 again, yet new_goods stays false, so the mark must reach the tables without
// waiting for a commit. The reload in town then shows the same in the permanent tables.
TEST_F(GoodsRunTest, GoodsSeenInARunKeepTheirMarkAloneUntilTheRunsCommit) {
    gain(kPotion, 5, true);
    startRun(kNormal);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    EXPECT_TRUE(bag().useItem(held(kPotion), 4));
    held(kPotion)->setWasNew(false);

    // A run continued after a kill now.
    EXPECT_TRUE(bag().updateData(kNormal, true));
    EXPECT_EQ(held(kPotion)->have_num, 5) << "the use waits for the run's commit";
    EXPECT_FALSE(held(kPotion)->new_goods);
    reloadInTown();
    EXPECT_EQ(held(kPotion)->have_num, 5);
    EXPECT_FALSE(held(kPotion)->new_goods);
}

TEST_F(GoodsRunTest, ACrashResumesFromTheLastCommit) {
    for (const TOLM_MODE mode : {kNormal, kDream, kEndless}) {
        startRun(mode);
        gain(kPotion, 2, false, mode);
        bag().wearEquipment(gain(kPlainHelm, 1, false, mode)->asEquipment(), kChosenWearer);
        // Three drinks leave two entries: the gold boost drunk twice is listed once in ItemPlus
        // after the reload, beside the luck boost.
        for (const int boost : {kGoldBoost, kGoldBoost, kLuckBoost}) bag().drinkItem(make(boost));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(bag().commitDataToDB(mode));
        }
        // Gained after the commit, so the resumed run must not have it: BagItems below holds the
        // potion alone.
        gain(kMap, 1, false, mode);

        EXPECT_TRUE(bag().updateData(mode, true));
        EXPECT_EQ(ids(GOODS_TYPE::Worn), (std::vector{kSword, kArmor, kPlainHelm}));
        EXPECT_EQ(ids(GOODS_TYPE::BagItems), std::vector{kPotion});
        EXPECT_EQ(ids(GOODS_TYPE::ItemPlus), (std::vector{kGoldBoost, kLuckBoost}));
        EXPECT_EQ(bag().getItemChoices()[0]->goods_id, kPotion);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(bag().cleanEatPlus(mode));
        }
        reloadInTown();
    }
}

// The king's ring stays out of the dream and is back after it. The golden helm is gained with the
// argument that would bring it home from a normal run, and still does not come back.
TEST_F(GoodsRunTest, ADreamGivesBackNothingButFewerWings) {
    gain(kKingsRing);
    gain(kWingsGoodsId, 5, true);
    // The first pass takes 3 of 5 wings, and the loss is kept: 2 are left. The second starts with
    // those 2 and adds 4, but the 6 are not carried home, so the count stays at 2.
    for (const auto [change, left] : {std::pair{-3, 2}, {+4, 2}}) {
        startRun(kDream);
        EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor, kWingsGoodsId}));
        held(kWingsGoodsId)->have_num += change;
        gain(kGoldenHelm, 1, true, kDream);
        EXPECT_TRUE(returnFromRun(kDream));
        EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor, kKingsRing, kWingsGoodsId}));
        EXPECT_EQ(bag().getUseItemNum(kWingsGoodsId), left);
    }
}

// The last argument of gain names the normal mode although the run is a dream. The commit and the
// read back both use the dream, so the goods survive only if they are stored with the run that
// they joined and not with the mode they were made for.
TEST_F(GoodsRunTest, GoodsOfTheNormalTablesThatJoinADreamAreSavedWithIt) {
    startRun(kDream);
    gain(kPotion, 4, false, kNormal);
    gain(kGoldenHelm, 1, false, kNormal);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kDream));
    }
    EXPECT_TRUE(bag().updateData(kDream, true));
    EXPECT_EQ(bag().getUseItemNum(kPotion), 4);
    EXPECT_NE(held(kGoldenHelm), nullptr);
}

TEST_F(GoodsRunTest, ATransferOrCommitThatFailsLeavesTheSavedBag) {
    startRun(kNormal);
    gain(kKingsRing);
    // The ring's attribute rows go into this table, so the return fails partway. The bag must then
    // show neither the ring nor a ring without its attributes.
    refuseInserts("equip_add2");
    EXPECT_FALSE(returnFromRun(kNormal));
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor}));

    refuseInserts("equip_base2");
    EXPECT_FALSE(bag().commitDataToDB(kNormal));
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::Worn), (std::vector{kSword, kArmor}));
}

// No run was started here, so the mode passed to the commit must not choose the tables. The
// potion's quick slot comes back with the town's bag, and the dream's slot table stays empty.
TEST_F(GoodsRunTest, ACommitInTownStoresTheNormalBagWhateverModeIsChosen) {
    gain(kPotion);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kDream));
    }
    reloadInTown();
    EXPECT_EQ(bag().getItemChoices()[0]->goods_id, kPotion);
    EXPECT_EQ(DataController::getCount("item_choice_dl"), 0);
}

TEST_F(GoodsRunTest, EachCommitKeepsTheWholeBagThoughItWritesOnlyWhatChanged) {
    // Takes the id, count, level and new mark of each goods, sorted, so that two snapshots are
    // equal whatever order a reload puts the goods in.
    const auto bagAsItIs = [] {
        std::vector<std::tuple<int, int, int, bool>> goods;
        for (const GoodsData* each : bag().getGoodsVec(GOODS_TYPE::Bag))
            goods.emplace_back(each->goods_id, each->have_num, each->strengthen_level, each->new_goods);
        std::ranges::sort(goods);
        return goods;
    };
    startRun(kNormal);
    gain(kPotion, 2);
    gain(kGoldenHelm);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }

    // The steps run in this order on one bag, each followed by a commit and a reload. They cover a
    // smaller stack, a strengthened piece, a mark, a new piece, an emptied stack, rows deleted
    // behind the bag's back and a commit that was rolled back. An ASSERT in a lambda leaves only
    // the lambda, so the loop goes on after it fails.
    const std::function<void()> steps[] = {
        [] { EXPECT_TRUE(bag().useItem(held(kPotion), 1)); },
        [] { EXPECT_TRUE(bag().doStrengthen(held(kGoldenHelm), held(kSword), true)); },
        [] { held(kArmor)->setWasNew(!held(kArmor)->new_goods); },
        [] { gain(kKingsRing); },
        [] { EXPECT_TRUE(bag().useItem(held(kPotion), 1)); },
        [] { ASSERT_TRUE(sql::run(sql::deleteFrom(EquipmentData::tablesOf(SAVE_TYPE::Bag, true).front()))); },
        [] {
            // The inner commit answers true, but abandoning the outer transaction takes its rows
            // away again. The commit after this step must therefore not trust that the helm is
            // stored, and has to write it once more.
            sql::Transaction abandoned;
            gain(kPlainHelm);
            EXPECT_TRUE(bag().commitDataToDB(kNormal));
            abandoned.abandon();
        },
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        SCOPED_TRACE(step);
        {
            const DBUtil::PreparingSave preparing;
            steps[step]();
        }
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(bag().commitDataToDB(kNormal));
        }
        // Taken from memory before the reload replaces it with the run copy. A change that the
        // commit missed shows up as a difference between the two.
        const auto committed = bagAsItIs();
        EXPECT_TRUE(bag().updateData(kNormal, true));
        EXPECT_EQ(bagAsItIs(), committed);
    }
    // Both potions were drunk, one in the first step and one in the fifth, and the sword went into
    // the golden helm, so neither is left.
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kGoldenHelm, kPlainHelm, kArmor, kKingsRing}));
}

TEST_F(GoodsRunTest, TheWornSetItemBarAndBoostsAreWrittenOnlyWhenChangedOrWrittenBySomethingElse) {
    startRun(kNormal);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    // Sums the write counts of the three run tables for the worn set, the item bar and the boosts.
    // A write to other tables, such as that of a newly gained helm's own row, does not count.
    const auto writes = [] {
        const sql::Access access;
        return DBUtil::writesTo("equip_wear_temp") + DBUtil::writesTo("item_choice_temp") +
               DBUtil::writesTo("item_plus_temp");
    };
    // Read after a first commit, which may have had something to write. The second one follows
    // with no change in between, so the sum must stand still.
    const std::uint64_t before = writes();
    EXPECT_TRUE(bag().commitDataToDB(kNormal));
    EXPECT_EQ(writes(), before) << "nothing changed";

    const std::function<void()> changes[] = {
        [] { bag().wearEquipment(gain(kPlainHelm)->asEquipment(), kChosenWearer); },
        [] { gain(kPotion, 2); },
        [] { bag().drinkItem(make(kGoldBoost)); },
        [] {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(sql::Statements{"delete from equip_wear_temp", "delete from item_plus_temp"}));
        },
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        SCOPED_TRACE(change);
        changes[change]();
        // Read after the change and before the commit. The last change deletes rows itself, and
        // its own writes must not pass for those of the commit.
        const std::uint64_t earlier = writes();
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(bag().commitDataToDB(kNormal));
        }
        EXPECT_GT(writes(), earlier);
    }
    EXPECT_TRUE(bag().updateData(kNormal, true));
    // The last change emptied the tables of the worn set and the boosts, with memory unchanged.
    // Finding both complete here shows that the commit noticed the foreign write and put the rows
    // back.
    EXPECT_EQ(ids(GOODS_TYPE::Worn), (std::vector{kSword, kArmor, kPlainHelm}));
    EXPECT_EQ(bag().getItemChoices()[0]->goods_id, kPotion);
    EXPECT_EQ(ids(GOODS_TYPE::ItemPlus), std::vector{kGoldBoost});
}

TEST_F(GoodsRunTest, SeeingAPieceBetweenCommitsLeavesTheOtherPiecesUnwritten) {
    constexpr int kRings = 10;
    startRun(kNormal);
    for (int ring = 0; ring < kRings; ++ring) gain(kKingsRing);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    const auto rowsChanged = [] {
        const sql::Access access;
        // SQLite counts the rows inserted, updated or deleted since the connection was opened, so
        // only the difference between two readings means anything.
        return sqlite3_total_changes(DBUtil::pDB);
    };
    // Toggled instead of set, so that the mark surely changes whatever it was. The count is read
    // afterwards, which keeps rows that setWasNew writes itself out of the commit's share.
    held(kArmor)->setWasNew(!held(kArmor)->new_goods);
    const int before = rowsChanged();
    EXPECT_TRUE(bag().commitDataToDB(kNormal));
    EXPECT_LT(rowsChanged() - before, kRings) << "rewriting the bag would delete and insert each piece";

    const bool seen = !held(kArmor)->new_goods;
    EXPECT_TRUE(bag().updateData(kNormal, true));
    EXPECT_EQ(!held(kArmor)->new_goods, seen);
    EXPECT_EQ(std::ranges::count(ids(GOODS_TYPE::Bag), kKingsRing), kRings);
}

/// Every value of the bag's rows in its run copy or its permanent tables, with its type, in the order that loading
/// reads them.
std::vector<std::string> storedBag(bool runCopy = true) {
    const auto rowsOf = [](const char* kind, const std::string& table, const std::vector<std::string>& columns,
                           const char* order) {
        std::string values;
        // Builds one expression such as quote(a) || ' ' || quote(b). SQLite's quote() writes a
        // value as an SQL literal, so the text '1' differs from the number 1, and a null becomes
        // the word NULL instead of turning the whole joined string into null.
        for (const std::string& column : columns)
            values += (values.empty() ? "" : " || ' ' || ") + ("quote(" + column + ")");
        std::vector<std::string> rows;
        for (const sql::Row& row : sql::query(fmt::format("select {} as v from {} order by {}", values, table, order)))
            rows.push_back(kind + row.getString("v"));
        return rows;
    };
    // The first table of the pair holds the pieces and the second their attribute blocks. The
    // prefix of each row names its kind, so a stack and a piece with equal values still differ.
    const std::vector<std::string> equipment = EquipmentData::tablesOf(SAVE_TYPE::Bag, runCopy);
    std::vector<std::string> rows = rowsOf("piece: ", equipment[0], EquipmentData::pieceColumns(), "have_id");
    for (std::string& row : rowsOf("block: ", equipment[1], EquipmentData::blockColumns(), "have_id, id"))
        rows.push_back(row);
    for (std::string& row :
         rowsOf("stack: ", ItemData::tableOf(SAVE_TYPE::Bag, runCopy), ItemData::stackColumns(), "have_id"))
        rows.push_back(row);
    return rows;
}

/// The rows that writing every goods of the run's bag afresh leaves, written into the permanent tables, which are the
/// run's to leave alone, so that what the commits know of the run copy still holds.
std::vector<std::string> bagAsARewriteLeavesIt() {
    // The deletes come first because the tables may still hold the rows of an earlier call. A test
    // that calls this loses its permanent bag, so it cannot check the town's goods afterwards.
    sql::Statements rewrite;
    for (const std::string& table : EquipmentData::tablesOf(SAVE_TYPE::Bag, false))
        rewrite.push_back(sql::deleteFrom(table));
    rewrite.push_back(sql::deleteFrom(ItemData::tableOf(SAVE_TYPE::Bag, false)));
    // The goods keep their have_id in both sets of tables, so the result can be compared with the
    // run copy row by row.
    for (const GoodsData* goods : EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag))
        sql::append(rewrite, goods->makeInsertSql(false));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(rewrite));
    }
    return storedBag(false);
}

int rowsChangedSoFar() {
    const sql::Access access;
    return sqlite3_total_changes(DBUtil::pDB);
}

TEST_F(GoodsRunTest, ACommitWritesTheRowsOfWhatChangedAloneAndAfterAFailedOneTheNextWritesThem) {
    constexpr int kRings = 6;
    startRun(kNormal);
    for (int ring = 0; ring < kRings; ++ring) gain(kKingsRing);
    GoodsData* potion = gain(kPotion, 3);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    EquipmentData* ring = held(kKingsRing)->asEquipment();
    ASSERT_FALSE(ring->addAttrVec.empty());

    // Raises a value in one ring's own row and turns 3 potions into 5. The other five rings and
    // all attribute blocks are untouched, so the commit may change exactly two rows.
    ring->reform_num += 1;
    potion->setHaveNum(potion->have_num + 2);
    int before = rowsChangedSoFar();
    EXPECT_TRUE(bag().commitDataToDB(kNormal));
    EXPECT_EQ(rowsChangedSoFar() - before, 2) << "the ring's row and the potions' alone";
    EXPECT_EQ(storedBag(), bagAsARewriteLeavesIt());

    ring->addAttrVec.front()->crit += 5;
    {
        const RefusedWrites refused;
        EXPECT_FALSE(bag().commitDataToDB(kNormal));
    }
    // Compared only after the refusal is lifted, since the comparison writes too. Memory has the
    // new crit and the run copy the old one.
    EXPECT_NE(storedBag(), bagAsARewriteLeavesIt()) << "the refused commit kept nothing";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    EXPECT_EQ(storedBag(), bagAsARewriteLeavesIt()) << "the next commit wrote the ring's blocks";

    // A commit of a change that the file refuses at each of its writes in turn, up to one that it takes whole.
    for (int allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        // Ends the loop should the commit never get through, however many writes are allowed.
        ASSERT_LT(allowed, 100);
        // A fresh change for each round, as the previous round's last commit already stored the
        // one before.
        ring->reform_num += 1;
        int writes = 0;
        // Hides the helper function held() within the loop body; the ring is reached through its
        // pointer instead.
        bool held = false;
        {
            DiskTap disk;
            const DBUtil::PreparingSave preparing;
            // With allowed at 2, the first and second write pass and the third is refused, as is
            // any after it. At 0 the first one already fails.
            disk.allowWrite = [&] { return ++writes <= allowed; };
            held = bag().commitDataToDB(kNormal);
        }
        EXPECT_EQ(held, writes <= allowed) << "the commit answers whether the disk took all of it";
        {
            const DBUtil::PreparingSave preparing;
            // The disk accepts writes again here. If the failed commit had marked the ring as
            // stored, this one would skip it and the comparison below would fail.
            EXPECT_TRUE(bag().commitDataToDB(kNormal));
        }
        EXPECT_EQ(storedBag(), bagAsARewriteLeavesIt()) << "the next commit wrote the ring's row";
        if (writes <= allowed) break;
    }

    // Read anew, because the comparisons above write the permanent tables through the same
    // connection and so raise the same counter.
    before = rowsChangedSoFar();
    EXPECT_TRUE(bag().commitDataToDB(kNormal));
    EXPECT_EQ(rowsChangedSoFar(), before) << "nothing changed since";
}

TEST_F(GoodsRunTest, TheBagAfterEachChangeAndCommitIsWhatARewriteOfEveryGoodsLeaves) {
    startRun(kNormal);
    gain(kPotion, 4);
    gain(kMap, 2);
    gain(kKingsRing);
    gain(kThiefsDagger);
    gain(kGoldenHelm);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    const auto dagger = [] { return held(kThiefsDagger)->asEquipment(); };
    const auto ring = [] { return held(kKingsRing)->asEquipment(); };

    // Each change is committed and compared before the next. They touch single columns, add and
    // remove blocks, empty a stack, alter rows from outside and swap a serial. A third has no
    // exact float, so the stored speed also shows whether both ways of writing round alike.
    const std::function<void()> changes[] = {
        [] { held(kPotion)->setHaveNum(7); },
        [&] { ring()->lock = !ring()->lock; },
        [&] { ring()->setStrengthenLevel(ring()->strengthen_level + 2); },
        [&] {
            // The enchantment is stored as a block of the ring. Setting it adds a row, and
            // clearing plusData further down must take that row away again.
            BaseData* enchantment = BaseData::create();
            enchantment->crit = 4;
            enchantment->speed = 0.7f;
            ring()->plusData = enchantment;
        },
        [&] { dagger()->addAttrVec.front()->atk_fire += 3; },
        [&] { dagger()->addAttrVec.front()->speed = 1.0f / 3; },
        [&] { dagger()->addAttrVec.front()->reform = true; },
        [&] { dagger()->addAttrVec.pop_back(); },
        [&] { ring()->plusData = nullptr; },
        [] { held(kGoldenHelm)->setWasNew(!held(kGoldenHelm)->new_goods); },
        [] { held(kGoldenHelm)->gold_point = !held(kGoldenHelm)->gold_point; },
        [] { gain(kPlainHelm); },
        [] { ASSERT_TRUE(bag().useItem(held(kMap), 2)); },
        // Rows changed behind the bag's back, as the test's own writes to the save.
        [] {
            // Memory is not told of this. Each stack's row now says 99, and the commit has to
            // restore the real counts although no goods changed.
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run("update item_base2_temp set have_num = 99"));
        },
        [] {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run("update equip_add2_temp set crit = 99"));
        },
        [] { held(kPotion)->have_id = GoodsData::nextHaveId(); },
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        SCOPED_TRACE(change);
        changes[change]();
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(bag().commitDataToDB(kNormal));
        }
        EXPECT_EQ(storedBag(), bagAsARewriteLeavesIt());
    }
}

TEST_F(GoodsRunTest, ACommitStoresTheSameValuesAsTheGoodsOwnStatements) {
    startRun(kNormal);
    gain(kPotion, 3, true);
    gain(kMap);
    // The values are picked to be awkward to store: fractions without an exact float, a negative
    // number, a set flag and one field without a column.
    EquipmentData* ring = gain(kKingsRing)->asEquipment();
    ring->strengthen_level = 2;
    BaseData* enchantment = BaseData::create();
    enchantment->speed = 0.7f;
    enchantment->crit = 4;
    enchantment->atk_speed = 3;
    enchantment->reform = true;
    enchantment->exp_percent = 5;  // a value that no block column holds
    ring->plusData = enchantment;
    EquipmentData* dagger = gain(kThiefsDagger)->asEquipment();
    ASSERT_FALSE(dagger->addAttrVec.empty());
    dagger->addAttrVec.front()->speed = 1.0f / 3;
    dagger->addAttrVec.front()->hp = -2;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().commitDataToDB(kNormal));
    }
    // What the commit wrote, kept before the run copy is cleared and filled again from the
    // statements that the goods make themselves.
    const std::vector<std::string> bound = storedBag();

    sql::Statements written = EquipmentManager::makeDeleteDataSql(kNormal, true, SAVE_TYPE::Bag);
    for (const GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag)) sql::append(written, goods->makeInsertSql(true));
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run(written));
    }
    EXPECT_EQ(bound, storedBag());
    // Sword, armor, ring, dagger, potions and map give six rows, so more than eight means that
    // attribute blocks were compared as well.
    EXPECT_GT(bound.size(), 8U);
}

// Rows are planted in the save and then loaded. The piece of goods 19999 must not appear in the
// bag, one of the two item rows must be gone from its table, and a wear number of -1 must leave
// the sword unworn.
TEST_F(GoodsRunTest, LoadingSkipsWhatItCannotUseAndNeverReusesASerial) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(
            sql::Statements{"insert into item_base2 values (900, 90030, 1, 0, 2, 2, 0)",
                            "insert into item_base2 values (901, 90050, 0, 0, 0, 2, 0)",
                            "insert into equip_base2 (have_id, goods_id, in_ware_house) values (800, 19999, 2)",
                            "insert into equip_wear values (800, 1)", "update equip_wear set wear_number = -1"}));
    }
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor, kPotion}));
    EXPECT_EQ(DataController::getCount("item_base2"), 1);
    EXPECT_FALSE(held(kSword)->isWear);
    EXPECT_EQ(held(kPotion)->rare, kRarityGolden);
    // The highest serial planted still counts although only one of the rows 900 and 901 is left,
    // so the next goods cannot get a number that was in use.
    EXPECT_EQ(EquipmentManager::getMaxHaveId(), 901);
}

// Puts goods in both the warehouse and the bag first, so that the reset has something to remove in
// each. The tables must be dropped before initTable, which brings back the sword and armor of a
// new game.
TEST_F(GoodsRunTest, AResetStartsOver) {
    EXPECT_TRUE(bag().moveEquipmentOrItem(kNormal, gain(kKingsRing)));
    gain(kPotion);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(bag().dropTable());
    }
    EXPECT_TRUE(bag().initTable());
    reloadInTown();
    EXPECT_EQ(ids(GOODS_TYPE::Bag), (std::vector{kSword, kArmor}));
    EXPECT_TRUE(ids(GOODS_TYPE::Warehouse).empty());
}

}  // namespace
