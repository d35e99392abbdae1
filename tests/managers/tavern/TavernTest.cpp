/*
 * Exercises the race side of MammoxBarManager on the hero that HeroTest provides: opening by
 * floor, recruiting, paying, choosing a race, changing form in a fight and filling in talent
 * texts. A race goes by its number; once chosen, its effects are read back from the hero's
 * skeleton and record and from the buffs. Floors and diamonds are put in the save inside a
 * PreparingSave scope that closes before recruitRace is called. Day and night are state of the
 * weather singleton, so the werewolf tests set them before they look at the result.
 */
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/tavern/RaceData.h"
#include "map/view/WeatherSystemManager.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

constexpr int kRaccoon = 200, kWerewolf = 400;

class Tavern : public HeroTest {
protected:
    static MammoxBarManager& bar() { return *MammoxBarManager::getInstance(); }
    static void setNight(bool night) { WeatherSystemManager::getInstance()->weatherStage = night ? 5 : 1; }

    // Searches the skeleton's text description, so part of a figure's name is enough for a match.
    bool drawnAs(std::string_view figure) const {
        return hero->getShownSkeleton()->describe().find(figure) != std::string::npos;
    }
};

}  // namespace

TEST_F(Tavern, TheTavernOpensAfterThirtyFloors) {
    // The limit is exclusive: at 30 the tavern is still closed, and 31 is the first floor count
    // that opens it.
    const std::pair<int, bool> cases[] = {{0, false}, {29, false}, {30, false}, {31, true}, {100, true}};
    for (const auto [floors, open] : cases) EXPECT_EQ(MammoxBarManager::isOpenAfter(floors), open) << floors;
}

TEST_F(Tavern, ARaceIsRecruitedOnceItsFloorIsReached) {
    int recruits = 0;
    // Floor 9 brings no callback and each of the two calls at floor 10 brings one, which makes 2.
    // The list still holds one race, so recruiting it again adds no duplicate, and recruiting
    // alone does not choose it.
    for (const int floor : {9, 10, 10}) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setMaxFloor(kNormal, floor, TOLM_DIFFICULTY_NORMAL));
        }
        bar().recruitRace(RaceData::analysisRaceID(kRaccoon), [&] { ++recruits; });
    }
    EXPECT_EQ(recruits, 2);
    ASSERT_EQ(bar().raceList.size(), 1u);
    EXPECT_EQ(bar().getRaceNameByData(bar().raceList[0]), "[Forager]Raccoon");
    EXPECT_EQ(bar().getSetOffRace(), nullptr);
}

TEST_F(Tavern, ABoughtRaceIsPaidForWithItsRecordOrNotAtAll) {
    constexpr int kGoblin = 300, kPrice = 200, kHeld = 1000;
    const auto diamonds = [] { return GameController::DB_getDiamond(DataController::DB_NAME); };
    {
        const DBUtil::PreparingSave preparing;
        // Adding the difference brings the balance to exactly 1000, whatever the save held before.
        ASSERT_TRUE(GameController::addDiamond(kHeld - diamonds()));
    }
    // Asks the table and not raceList, so it tells what has reached the save.
    const auto owned = [=] { return !sql::query(sql::select(RaceData::kTable, sql::equals("id", kGoblin))).empty(); };
    AgreeingPlayer player;
    serveNotices(&player);
    int recruits = 0;
    {
        // Refuses writes to the race table alone, so a payment written apart from the record would
        // show up as a lower balance.
        const RefusedTable races(RaceData::kTable);
        bar().recruitRace(RaceData::analysisRaceID(kGoblin), [&] { ++recruits; });
    }
    serveNotices(nullptr);
    EXPECT_EQ(player.told, std::vector{localText(kNotSavedText)});
    EXPECT_EQ(recruits, 0);
    EXPECT_EQ(diamonds(), kHeld) << "the price stays with the player";
    EXPECT_FALSE(owned());

    // Wherever the purchase is cut off, the save must hold either the race and 800 diamonds or no
    // race and 1000. At least one kill is required, since without one the condition would not have
    // been tested.
    const int kills =
        killAtEveryWrite([&] { bar().recruitRace(RaceData::analysisRaceID(kGoblin), [&] { ++recruits; }); },
                         [&] { return owned() ? diamonds() == kHeld - kPrice : diamonds() == kHeld; });
    EXPECT_GE(kills, 1);
}

TEST_F(Tavern, TheChosenRaceIsStoredAndBringsItsLooksAndTalents) {
    for (const int id : {kRaccoon, kWerewolf}) bar().addRaceAndView(id);
    EXPECT_TRUE(bar().setOffRace(kRaccoon));
    // Dropping the data in memory and loading it again shows that the choice comes from the save.
    bar().revertData();
    bar().loadAllRaceFromSql(false);
    EXPECT_EQ(bar().getSetOffRace()->id, kRaccoon);
    EXPECT_EQ(hero->getShownSkeleton()->getAttachment("hero-eye"), "hero-side-huanxiong-eye-1001");
    EXPECT_EQ(record().modelHelm, kStandardFace.helm);
    EXPECT_TRUE(buffs().smellFlag);
    EXPECT_GT(buffs().coinPercent, 0);

    setNight(false);
    EXPECT_TRUE(bar().setOffRace(kWerewolf));
    EXPECT_TRUE(buffs().heroBuffs.empty()) << "by day a werewolf has no talent, nor the raccoon's";
    // The id for the hero's own looks is accepted as a choice but stands for no race, so both
    // getters return null afterwards.
    EXPECT_TRUE(bar().setOffRace(RaceData::kOwnLooksId));
    EXPECT_EQ(bar().getSetOffRace(), nullptr);
    EXPECT_EQ(hero->getRaceData(), nullptr);
}

TEST_F(Tavern, AWerewolfChangesInMidFightAndFightsOn) {
    const AsInARun inARun;
    bar().addRaceAndView(kWerewolf);
    EXPECT_TRUE(bar().setOffRace(kWerewolf));
    fight(1000, Direction::Up);
    for (const bool night : {true, false}) {
        setNight(night);
        hero->checkHeroTransform();
        // The change takes time: the status is Transforming straight after the check, and the new
        // figure is examined once the hero is back to Fighting.
        EXPECT_EQ(hero->getHeroStatus(), HERO_STATUS::Transforming);
        ASSERT_TRUE(untilStatus(HERO_STATUS::Fighting));
        EXPECT_EQ(hero->isWolf(), night);
        EXPECT_EQ(drawnAs("werewolf_side"), !night);
        // A negative X scale mirrors the figure, and the hero must keep that facing through both
        // changes.
        EXPECT_LT(hero->getShownSkeleton()->getScaleX(), 0);

        // A second check under the same weather must not interrupt the fight, so the opponent has
        // to lose health within half a second.
        hero->checkHeroTransform();
        const int hp = opponent->currentHp;
        driver.wait(0.5f);
        EXPECT_LT(opponent->currentHp, hp);
    }
}

TEST_F(Tavern, TalentValuesFillTheirPlacesWithTheSixthSkipped) {
    Value talent = Value::map(), talents = Value::map();
    talent.set("des", "|value1, |value6, |value7.");
    // The sixth value is passed over when the places are filled: |value1 becomes 1, |value6 takes
    // the 7, and |value7 finds nothing left and becomes empty. An id without a talent gives an
    // empty text.
    talent.set("value", "1;2;3;4;5;6;7");
    talents.set("9", talent);
    bar().raceTalentMap = Table::of(talents);
    EXPECT_EQ(bar().getRaceDes("9"), "1, 7, .");
    EXPECT_EQ(bar().getRaceDes("8"), "");
    takeMissing();
}
