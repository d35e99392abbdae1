/*
 * Checks that a group of screens close according to where a touch is lifted, not where it came
 * down. Each screen is a row of one table, with a function that opens it and one that finds the
 * edge of its inner area. Every row goes through the same four touches, each on a newly opened
 * screen, and the offsets of a touch are measured from that edge. The fixture loads the pictures
 * and the home, bar and record data first, since the screens are built from them.
 */
#include "Layer/bag/HeroDetailedAttributesLayer.h"
#include "Layer/home/HomeDonateLayer.h"
#include "Layer/home/HomeListViewLayer.h"
#include "Layer/home/RecordLayer.h"
#include "Layer/home/RecordPickLayer.h"
#include "Layer/tavern/BarLayer.h"
#include "Layer/tavern/RecruitHeroLayer.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "tests/managers/home/HomeTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// The screens whose closing touch may come down anywhere and is judged where it is lifted, over an empty stage.
class ClosingTouches : public HomeTest {
protected:
    ClosingTouches() {
        loadGoodsSheets();
        loadSheets({"home_btn_ui.plist", "home_global_ui.plist", "home_outer_ui.plist", "home_inside_ui.plist"});
        EXPECT_TRUE(MammoxBarManager::getInstance()->initTable());
        EXPECT_TRUE(RecordManager::getInstance()->updateTable());
        // The records are read after their table has been brought up to date; the RecordPickLayer
        // row takes its first place from them.
        RecordManager::getInstance()->readSqlData(kNormal);
        driver.show(ColorLayer::create({40, 44, 60}));
    }
};

struct Screen {
    const char* name;
    // A function and not a finished node, because each touch needs a new screen and the one before
    // may have closed.
    std::function<Node*()> open;
    /// The left edge of the area in which a lifted touch keeps the screen, and a height at which it runs.
    std::function<Vec2(const Driver&)> edge;
    // Tells whether a touch that travelled far before it was lifted outside still closes the
    // screen.
    bool strayedTouchCloses;
};

// The picture is looked up when the returned function is called, so the screen must be open and
// show it by then. The pointer is kept as it is, so the name has to outlive the function, as a
// literal does.
std::function<Vec2(const Driver&)> leftEdgeOf(const char* picture) {
    return [picture](const Driver& driver) {
        const Rect box = driver.find(picture)->getWorldBoundingBox();
        return Vec2{box.minX(), box.centre().y};
    };
}

TEST_F(ClosingTouches, ATouchLiftedOutsideClosesAndOneLiftedInsideDoesNot) {
    const Screen screens[] = {
        {"HeroDetailedAttributesLayer", [] { return HeroDetailedAttributesLayer::create(nullptr); },
         leftEdgeOf("ui_race_bg_03.png"), false},
        {"RecordLayer", [] { return RecordLayer::create(); }, leftEdgeOf("ui_record_bg_01.png"), false},
        {"RecordPickLayer", [] { return RecordPickLayer::create(RecordManager::getInstance()->places.front(), {}); },
         leftEdgeOf("ui_record_bg_paper_02.png"), false},
        {"HomeListViewLayer", [] { return HomeListViewLayer::create(); }, leftEdgeOf("ui_outer_build_tips_bg.png"),
         false},
        {"BarLayer", [] { return BarLayer::create({}); },
         [](const Driver&) {
             // No picture marks this edge, so it is given as 260 left of the window's centre.
             return Vec2{windowCentre().x - 260, windowCentre().y - 441 + 20};
         },
         false},
        {"RecruitHeroLayer", [] { return RecruitHeroLayer::create(RaceData::analysisRaceID(200), {}); },
         leftEdgeOf("ui_tavern_bg_04.png"), false},
        {"HomeDonateLayer",
         [] { return HomeDonateLayer::create(HomeManager::getInstance()->getHomeUnlockDatas().front(), false, {}); },
         leftEdgeOf("ui_outer_build_bg.png"), true},
    };
    // Gives whether the screen is still there after the touch. Negative offsets lie outside the
    // left edge and positive ones inside. A screen that stayed is removed, so that the next touch
    // starts from an empty stage.
    const auto touch = [this](const Screen& screen, float from, float to) {
        present(screen.open());
        driver.wait(0.5f);
        const Vec2 edge = screen.edge(driver);
        driver.drag(edge + Vec2{from, 0}, edge + Vec2{to, 0});
        driver.wait(0.3f);
        const bool stays = driver.sees(screen.name);
        if (Node* left = driver.find(screen.name)) left->removeFromParent();
        driver.step();
        return stays;
    };
    for (const Screen& screen : screens) {
        EXPECT_FALSE(touch(screen, 5, -3)) << screen.name << ": a tap that came down inside and was lifted outside";
        EXPECT_TRUE(touch(screen, -5, 3)) << screen.name << ": a tap that came down outside and was lifted inside";
        EXPECT_TRUE(touch(screen, 3, 5)) << screen.name << ": a tap inside";
        // The touch travels 43 points, against 8 in the first case, so it is a drag and not a tap.
        // The two values must differ: where strayed touches close, as in HomeDonateLayer, the
        // screen must not stay.
        EXPECT_NE(touch(screen, 40, -3), screen.strayedTouchCloses) << screen.name << ": a drag lifted outside";
    }
}

}  // namespace
