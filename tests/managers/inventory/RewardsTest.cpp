/*
 * Hands reward texts to the reward manager and records what its callback answers. Goods that fit
 * are granted at once; goods that do not fit may raise a box, whose OK button opens the bag and
 * whose cancel button gives the reward up. Closing the bag tries the waiting reward again. The
 * manager keeps that reward between the calls, so their order matters.
 */
#include <gmock/gmock.h>

#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/TipsLayer.h"
#include "data/GoodsData.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "tests/state/StateTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = MultifunctionControlManager::MultifunctionRewardType;

namespace {

class Rewards : public StateTest {
protected:
    Rewards() {
        EXPECT_TRUE(inventory.initTable());
        EXPECT_TRUE(inventory.updateData(kNormal, false));
        closeScreens();
    }

    void reward(const std::string& text, Kind kind = Kind::GrantAndShow, bool tipWhenFull = false) {
        rewards.getRewardAndView(
            text, [this](bool granted) { answers.push_back(granted); }, false, kind, tipWhenFull);
    }
    GoodsList bag() const { return inventory.getGoodsVec(GOODS_TYPE::Bag); }
    TipsLayer* box() const { return driver.find<TipsLayer>(); }
    void closeScreens() { driver.show(Node::create()); }
    // Runs the callback for a closed bag by hand, once the screen is cleared, so that a box found
    // afterwards is a new one.
    void closeBag() {
        closeScreens();
        rewards.closeBagCallback();
    }

    MultifunctionControlManager& rewards = *MultifunctionControlManager::getInstance();
    EquipmentManager& inventory = *EquipmentManager::getInstance();
    std::vector<bool> answers;
};

TEST_F(Rewards, GoodsComeGoldenAndCurrenciesAreSummedInTheNormalMode) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kDream));
    }
    const int gold = game().getGold(kNormal);
    const std::size_t held = bag().size();
    // The two gold entries add up to 150, and the three for 90020 share one stack. With three
    // separate pieces of 10001 that makes four new places in the bag, so the last entry adds none.
    reward(";93001,100;93001,50;93002,-5;93011,2;90020,,5;10001,3;90020;90020,1,1;5,1");

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(box());
    EXPECT_EQ(game().getGold(kNormal), gold + 150);
    EXPECT_EQ(game().getModificationHammer(kNormal), 2);
    EXPECT_EQ(bag().size(), held + 4);
    EXPECT_EQ(inventory.getGoldPointItem(90020, true)->have_num, 5);
}

TEST_F(Rewards, EachKindAnswersInItsOwnWay) {
    const struct {
        const char* text;
        Kind kind;
        bool tipWhenFull, showsBox;
        std::vector<bool> answers;
        int goldGained;
    } cases[] = {
        {"", Kind::GrantAndShow, false, false, {false}, 0},
        {"93001,5", Kind::ShowOnly, false, true, {false}, 0},
        {"93001,5", Kind::GrantSilently, false, false, {true}, 5},
        {"93001,5;10001,30", Kind::GrantSilently, false, false, {}, 0},
        {"93001,5;10001,30", Kind::GrantAndShow, true, false, {false}, 0},
        {"93001,5;10001,30", Kind::GrantAndShow, false, true, {}, 0},
    };
    // A reward is granted whole or not at all: where 30 pieces of 10001 do not fit, the 5 gold is
    // held back too. An empty expected list means that no answer has come.
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        closeScreens();
        const int gold = game().getGold(kNormal);
        reward(each.text, each.kind, each.tipWhenFull);
        // Takes the answers out, so that the next case starts with none.
        EXPECT_EQ(std::exchange(answers, {}), each.answers);
        EXPECT_EQ(box() != nullptr, each.showsBox);
        EXPECT_EQ(game().getGold(kNormal), gold + each.goldGained);
    }
}

TEST_F(Rewards, AWaitingRewardOutlastsAnotherOneTakenInTheBag) {
    reward("10001,30");
    box()->okCallback();
    int packageAnswers = 0;
    const int gold = game().getGold(kNormal);
    // With `true` the separators change places: a comma parts the entries and a semicolon parts
    // the id from its count, so this is 5 + 1 = 6 gold.
    rewards.getRewardAndView(
        "93001;5,93001;1", [&](bool) { ++packageAnswers; }, true);
    closeBag();
    ASSERT_TRUE(box()) << "the bag is still too full";
    EXPECT_THAT(answers, IsEmpty());

    box()->okCallback();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setBagPageCount(3));
    }
    const std::size_t held = bag().size();
    closeBag();
    // The second close must find nothing waiting, or the 30 pieces would come in twice.
    closeBag();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(bag().size(), held + 30);
    EXPECT_EQ(packageAnswers, 1);
    EXPECT_EQ(game().getGold(kNormal), gold + 6);
}

TEST_F(Rewards, BackInTheBagThatTheDialogOpenedTriesTheRewardAgain) {
    reward("10001,30");
    box()->okCallback();
    ASSERT_TRUE(driver.find<BagRootLayer>());
    // Going back closes the bag layer itself and tries the reward again, with no call to
    // `closeBagCallback` from the test.
    driver.back();
    EXPECT_FALSE(driver.find<BagRootLayer>());
    ASSERT_TRUE(box()) << "the bag is still too full";
    EXPECT_THAT(answers, IsEmpty());

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setBagPageCount(3));
    }
    box()->okCallback();
    const std::size_t held = bag().size();
    driver.back();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(bag().size(), held + 30);
}

TEST_F(Rewards, GivingUpAnswersFalseUnlessTheCallbackWasDropped) {
    reward("10001,30");
    box()->cancelCallback();
    reward("10001,30");
    rewards.clearRewardFunc();
    // The box is still open but has no callback left to answer, so `answers` keeps its single
    // false.
    box()->cancelCallback();
    EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
