#pragma once

#include <fmt/format.h>

#include "Layer/common/LockViewLayer.h"
#include "Layer/common/TipsLayer.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/cards/MonsterCardManager.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/managers/cards/CardsTest.h"  // the sample ids
#include "tests/support/GuideSteps.h"
#include "tests/support/WebPeer.h"

/// The card screens on an empty stage, over a save whose card table has been read, with the time service played by
/// a loopback peer.
class CardScreens : public ScreenTest {
protected:
    CardScreens() {
        finishEveryGuideStep();
        // What the root screen loads for its tabs.
        loadSheets({"card_ui.plist", "card_btn_ui.plist", "ui_tips.plist"});
        DataController::setNetWorkTime(sample::kMonday);
        EXPECT_TRUE(cards().updateTable());
        cards().readSqlData(kNormal);
        answerTime(sample::kMonday);
    }

    static MonsterCardManager& cards() { return *MonsterCardManager::getInstance(); }

    void answerTime(long long seconds) { peer.answerAll({fmt::format(R"({{"time":{{"nlong":"{}"}}}})", seconds)}); }
    void failTime() { peer.answerAll({.status = 500}); }
    int timeRequests() { return static_cast<int>(peer.takeRequests().size()); }

    template <class T>
    T* open(T* screen) {
        place(stage, screen, {});
        driver.step(3);
        return screen;
    }
    bool isLocked() const { return driver.find<LockViewLayer>() != nullptr; }
    /// The text of the message box in front, which it closes.
    std::string answerBox(bool confirm = true) {
        TipsLayer* box = driver.find<TipsLayer>();
        if (!box) return "none";
        const std::string shown = box->content;
        if (!driver.tap(confirm ? TipsLayer::kOkPicture : TipsLayer::kCancelPicture)) return "stuck";
        driver.step(3);
        return shown;
    }
    static void setGold(int gold) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, gold - game().getGold(kNormal)));
    }
    static void setDiamonds(int diamonds) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
    }

    WebPeer peer;
};
