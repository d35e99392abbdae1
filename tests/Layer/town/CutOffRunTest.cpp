#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/LockedSave.h"

using namespace engine;

namespace {

/// "Your last run was cut short. Continue it? If not, it is given up."
constexpr int kCutOffRunText = 700008;

/// What stands once the refusal's box is answered while the save is still held: under a write of another program's
/// the question, which the save can still be read for; under its lock the same box, behind which the question waits.
constexpr int waitingBox(LockedSave::Kind kind) {
    return kind == LockedSave::Writing ? kCutOffRunText : kUnreadableText;
}

/// The town that a killed game comes back to while a run of its waits to be continued.
class CutOffRun : public DungeonTest {
protected:
    /// A run saved on its floor and killed; the next start comes to the town, which asks whether to continue it.
    void arriveWithACutOffRun() {
        enterDungeon(3);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor));
        forgetAsAKillWould();
        LoadingLayer::start(LOADING_TYPE::TitleToTown);
        ASSERT_TRUE(driver.until(localText(kCutOffRunText))) << driver.tree();
    }

    long boxes() const {
        const auto shown = driver.shownNodes();
        return std::ranges::count_if(shown, [](const Node* node) { return dynamic_cast<const TipsLayer*>(node); });
    }
};

// The run given up while another program holds the save, by a lock or by a write of its own under way, is not given
// up: the player is told once why, and once he has answered he is asked again, since the town's gates open nothing
// while the run waits. While the save cannot even be read the question waits behind the same box, as the loading
// does. The same answer gives the run up once the save is free.
TEST_F(CutOffRun, AGiveUpRefusedWhileAnotherProgramHoldsTheSaveIsAskedAgainAndGoesThroughOnceItIsFree) {
    arriveWithACutOffRun();
    for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Writing}) {
        SCOPED_TRACE(kind == LockedSave::Writing ? "a write under way" : "a lock");
        {
            const LockedSave locked(kind);
            ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
            driver.wait(0.5f);
            EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << driver.tree();
            EXPECT_FALSE(driver.sees(localText(kCutOffRunText))) << "asked only once the box is answered";
            EXPECT_EQ(boxes(), 1);
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
            driver.wait(0.5f);
            EXPECT_TRUE(driver.sees(localText(waitingBox(kind)))) << driver.tree();
            EXPECT_EQ(boxes(), 1);
            EXPECT_TRUE(DataController::getIsCrash()) << "the run still waits";
        }
        if (driver.sees(localText(kUnreadableText))) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.wait(0.5f);
        EXPECT_TRUE(driver.sees(localText(kCutOffRunText))) << driver.tree();
        EXPECT_EQ(boxes(), 1);
    }
    ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
    driver.wait(0.5f);
    EXPECT_FALSE(DataController::getIsCrash()) << "given up";
    EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
}

}  // namespace
