/*
 * Checks what the house in town does for a run in the dungeon: the track chosen for each mode
 * plays, and a complete suit on the rack strengthens the hero. Both are set up in shared managers
 * before enterDungeon is called, and the same managers are asked again once the run has begun. The
 * suit must also come through a kill and a resume without a piece lost or doubled.
 */
#include <algorithm>

#include "engine/io/Audio.h"
#include "foundation/DBUtil.h"
#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/support/DungeonTest.h"

using namespace engine;

namespace {

constexpr int kEmberSuit[] = {210102, 230102, 260102};
constexpr int kEmberAttackBuff = 5940011;

class HomeInRun : public DungeonTest {
protected:
    static HomeManager& home() { return *HomeManager::getInstance(); }
    static RecordManager& records() { return *RecordManager::getInstance(); }
    // An audioId of 0 counts as no track and gives an empty string, so the audio module is not
    // asked for a file in that case.
    static std::string held() { return records().audioId == 0 ? "" : audio::fileOf(records().audioId); }

    /// Puts the whole Ember suit on display, as the rack screen would, and stores the home.
    static void displayTheEmberSuit() {
        EquipmentManager& inventory = *EquipmentManager::getInstance();
        for (const int goodsId : kEmberSuit) {
            GoodsData* goods = inventory.createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
            ASSERT_TRUE(inventory.addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true));
            // Finds the added piece in the bag by its id and stops at the first match, so one
            // piece of each id goes on the rack and the list is not walked further once the move
            // has changed the bag.
            for (GoodsData* owned : inventory.getGoodsVec(GOODS_TYPE::Bag)) {
                if (owned->goods_id == goodsId) {
                    ASSERT_TRUE(inventory.moveEquipmentToSuitOrArms(TOLM_MODE_NORMAL, owned, false));
                    break;
                }
            }
        }
        home().unlockHouse();
        // The order matters: the pieces are moved first, then the rack data is updated, and the
        // bonuses are refreshed last, with the whole suit on display.
        home().updateRackDatas(ROOM_TAB_SUIT_RACK);
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(TolmBuffManager::getInstance()->refreshHomeBuff());
    }

    static int displayedSuitPieces() {
        return static_cast<int>(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::HomeSuits).size());
    }
};

class MusicOfTheRun : public HomeInRun, public testing::WithParamInterface<std::pair<TOLM_MODE, RECORD_TYPE>> {};

// Runs once for each pair of mode and place. The track is stored before the run starts, so
// entering the dungeon has to pick the place that belongs to the mode by itself.
TEST_P(MusicOfTheRun, IsTheTrackChosenForItsMode) {
    const auto [mode, place] = GetParam();
    records().changeRecordData(static_cast<int>(place), "1005", nullptr);
    enterDungeon(1, mode);
    EXPECT_EQ(records().currentPlace, place);
    EXPECT_EQ(held(), "1005.mp3");
}

INSTANTIATE_TEST_SUITE_P(Modes, MusicOfTheRun,
                         testing::Values(std::pair(TOLM_MODE_NORMAL, RECORD_TYPE::NormalRun),
                                         std::pair(TOLM_MODE_DREAM, RECORD_TYPE::DreamRun),
                                         std::pair(TOLM_MODE_ENDLESS, RECORD_TYPE::EndlessRun)));

TEST_F(HomeInRun, ACompleteSetStrengthensTheHeroInTheRunAndSurvivesAKill) {
    displayTheEmberSuit();
    // Read with the suit already displayed, so the value includes what the display gives. It has
    // to be the same inside the run; a bonus applied a second time on entering would raise it.
    const int attack = TolmBuffManager::getInstance()->atkMinAddition;
    enterDungeon();
    EXPECT_NE(TolmBuffManager::getInstance()->getBuffDataByBuffId(kEmberAttackBuff), nullptr);
    EXPECT_EQ(TolmBuffManager::getInstance()->atkMinAddition, attack);
    killAndResume();
    EXPECT_NE(TolmBuffManager::getInstance()->getBuffDataByBuffId(kEmberAttackBuff), nullptr);
    // The displays are the town's, which the next return reads.
    EXPECT_TRUE(EquipmentManager::getInstance()->updateData(TOLM_MODE_NORMAL, false));
    EXPECT_EQ(displayedSuitPieces(), 3) << "nothing on the rack is lost or doubled";
    // Together with the three pieces counted on the rack, this shows that none of them came back
    // to the bag as well.
    for (const GoodsData* goods : EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag))
        EXPECT_EQ(std::ranges::count(kEmberSuit, goods->goods_id), 0) << goods->goods_id;
}

}  // namespace
