/*
 * Applies one town event result that touches the bag, gold, diamonds, settings and event state,
 * and checks that these change together or not at all. The fixture plants the result row and the
 * goods it uses up, then the tests take snapshots: `saved()` reads the stored state, `held()` the
 * state in memory, and `kept()` works out the stored state expected after success. One test lets
 * the result through, one refuses the save in four ways, and one kills the program during the
 * change and settles the town again.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Value.h"
#include "engine/io/Preferences.h"
#include "foundation/CommonTexts.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/events/TolmEventManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/town/TownsNPCManager.h"
#include "state/OwedGoodsRecord.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using namespace sample;

namespace {

TolmEventManager& plots() { return *TolmEventManager::getInstance(); }

constexpr int kResult = 4'900'000;
constexpr int kCondition = 77;
constexpr int kSartosTask = 1001;
constexpr int kEntries = 3;
constexpr int kGold = 50;
/// The survey's page and its short form.
constexpr int kSurveyDiamonds = 300 + 100;

/// A town whose event shows a result that uses up a potion and gives what a town's result can give: daily entries,
/// both survey rewards, a condition, a task of Sartos and gold; and ends the event.
class TownResult : public InventoryTest {
protected:
    // The tables are created before the result row is planted, and the potions are in the bag
    // before any test applies it.
    TownResult() {
        EXPECT_TRUE(plots().initTable());
        plots().readAllData(kNormal, false);
        EXPECT_TRUE(owed::ensureTable());
        Value row = Value::map();
        row.set("refresh_type", 1);
        row.set("description", 700114);
        row.set("button_type", 1);
        row.set("result_type_list", list({35, 105, 112, 111, 52, 101, 36, 12}));
        // The two lists have eight entries each in matching positions: 35 stands with kPotion, 105
        // with kEntries and 36 with kGold.
        row.set("result_value_list", list({kPotion, kEntries, 0, 0, kCondition, kSartosTask, kGold, 0}));
        // The row joins those already loaded, or an empty map when no table is loaded.
        Value rows = plots().plotResultTable ? *plots().plotResultTable.value() : Value::map();
        rows.set(std::to_string(kResult), row);
        plots().plotResultTable = Table::of(rows);

        gain(kPotion, 2);
        EXPECT_TRUE(GameController::DB_setDravestInvestigation(1));
        // The result is made the town's current event, so that a test can see it ended by the id
        // going to 0.
        DataController::setTownsEventObjectID(kResult);
        serveNotices(&player);
    }
    // The notices are unhooked here because `player` is a member and is destroyed right after this
    // body.
    ~TownResult() override { serveNotices(nullptr); }

    static Value list(std::initializer_list<int> numbers) {
        Value values = Value::list();
        for (const int number : numbers) values.append(number);
        return values;
    }

    /// What the result touches, as the save and the settings hold it.
    struct Saved {
        int potions, entries, diamonds, survey, gold;
        std::string conditions, tasks, sartos;
        int townEvent;
        bool operator==(const Saved&) const = default;
        // GoogleTest prints both sides of a failed comparison with this, so the field that differs
        // can be read by name.
        friend std::ostream& operator<<(std::ostream& out, const Saved& s) {
            return out << s.potions << " potions, " << s.entries << " entries, " << s.diamonds << " diamonds, survey "
                       << s.survey << ", " << s.gold << " gold, conditions [" << s.conditions << "], tasks [" << s.tasks
                       << "], Sartos [" << s.sartos << "], town event " << s.townEvent;
        }
    };
    static Saved saved() {
        const sql::Access access;
        int potions = 0;
        // Potions may lie in more than one stack, so the stacks are added up.
        for (const GoodsData* goods : ItemData::selectAllItem(kNormal, false, SAVE_TYPE::Bag))
            if (goods->goods_id == kPotion) potions += goods->have_num;
        // An event table without a row is read as an empty row.
        const sql::Row events = sql::firstRow(sql::select("table_Tolm_Event")).value_or(sql::Row{});
        return {potions,
                GameController::getEndlessScore(),
                GameController::DB_getDiamond(DataController::DB_NAME),
                GameController::DB_getDravestInvestigation(),
                GameController::DB_getGold(kNormal, false),
                events.getString("event_condition"),
                DataController::getNewTaskString(),
                DataController::getSartosTaskID(),
                DataController::getTownsEventObjectID()};
    }
    /// What the rules hold in memory of the same.
    struct Held {
        int potions, gold;
        bool reached;
        int townEvent;
        bool operator==(const Held&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Held& h) {
            return out << h.potions << " potions, " << h.gold << " gold, reached " << h.reached << ", town event "
                       << h.townEvent;
        }
    };
    /// What the save holds once the whole result is kept; Sartos's list is worked out anew and left as `before` has it.
    static Saved kept(const Saved& before) {
        Saved after = before;
        // The fixture gives two potions and the result uses up one.
        after.potions = 1;
        after.entries += kEntries;
        // Both survey rewards come at once: 300 + 100 = 400 diamonds, and the survey's own state
        // goes back from 1 to 0.
        after.diamonds += kSurveyDiamonds;
        after.survey = 0;
        after.gold += kGold;
        // Tasks and conditions are set outright, not appended, so this expectation holds only
        // while both start without other entries.
        after.tasks = std::to_string(kSartosTask);
        after.conditions = std::to_string(kCondition);
        after.townEvent = 0;
        return after;
    }
    static Held held() {
        return {bag().getUseItemNum(kPotion), game().getGold(kNormal),
                std::ranges::count(plots().eventConditions, kCondition) > 0, plots().townEvent()};
    }

    AgreeingPlayer player;
};

TEST_F(TownResult, GivesAndUsesUpWhatItListsAndEndsTheEvent) {
    const Saved before = saved();
    EXPECT_EQ(plots().analysisPlotResult({}, kResult), TolmEventManager::Outcome::Applied);
    Saved after = saved();
    // Sartos's list is taken out of the comparison by giving both sides the same value.
    after.sartos = before.sartos;
    EXPECT_EQ(after, kept(before));
    EXPECT_EQ(held(), (Held{1, before.gold + kGold, true, 0}));
    EXPECT_TRUE(player.told.empty());
}

TEST_F(TownResult, OneThatTheSaveRefusesChangesNothingAndTellsNothingItself) {
    struct Refusal {
        const char* refused;
        // A shared_ptr<void> still destroys the object as the type it was made with, so guards of
        // different types fit in one table.
        std::function<std::shared_ptr<void>()> refuse;
        TolmEventManager::Outcome outcome;
    };
    const Refusal refusals[] = {
        {"every write", [] { return std::make_shared<RefusedWrites>(); }, TolmEventManager::Outcome::NotSaved},
        {"the event's state", [] { return std::make_shared<RefusedTable>("table_Tolm_Event"); },
         TolmEventManager::Outcome::NotSaved},
        {"what is owed", [] { return std::make_shared<RefusedTable>(owed::kTable); },
         TolmEventManager::Outcome::NotSaved},
        {"the commit, by another program's read", [] { return std::make_shared<LockedSave>(LockedSave::Reading); },
         TolmEventManager::Outcome::Held},
    };
    for (const auto& [refused, refuse, outcome] : refusals) {
        SCOPED_TRACE(refused);
        // The snapshots are taken anew for each refusal, so a change left by one shows in its own
        // round.
        const Saved before = saved();
        const Held inMemory = held();
        {
            // The guard lives to the end of this block, so the checks below run with the save
            // writable again.
            const std::shared_ptr<void> refusing = refuse();
            EXPECT_EQ(plots().analysisPlotResult({}, kResult), outcome);
        }
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(held(), inMemory);
        EXPECT_TRUE(player.told.empty()) << "the screen that asked tells the player";
        // A refused result must not leave its goods behind as owed either, or they would be handed
        // over later.
        EXPECT_EQ(OwedGoods::owedCount(), 0);
    }
}

TEST_F(TownResult, AKillAtAnyChangeKeepsTheWholeResultOrNoneOfIt) {
    const Saved before = saved(), after = kept(before);
    const int kills = killAtEveryFileChange(
        [] { EXPECT_EQ(plots().analysisPlotResult({}, kResult), TolmEventManager::Outcome::Applied); },
        [&] {
            // This stands in for the next start: files are let go, settings are read again, and
            // the town settles what was left half done before the save is compared.
            DBUtil::releaseFiles();
            preferences::reload();
            plots().settleInTown();
            Saved found = saved();
            // Sartos's list is worked out anew at every settlement.
            found.sartos = before.sartos;
            return found == before || found == after;
        });
    // Without a lower bound the test would also pass if no kill had taken place.
    EXPECT_GE(kills, 2);
}

}  // namespace
