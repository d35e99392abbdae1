#include <gtest/gtest.h>

#include "Layer/common/HeroUserNode.h"
#include "foundation/Screens.h"
#include "managers/run/GameLogic.h"
#include "net/GamePlayer.h"
#include "roles/hero/Hero.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

namespace {

/// Notes whose details are asked for, and opens nothing.
struct DetailDoor : Screens {
    void openPlayerDetail(GamePlayer* player, engine::Node* parent, int zOrder) override {
        opened.push_back(player);
        EXPECT_EQ(parent, TownsRootLayer::shareTownsRootLayer());
        EXPECT_EQ(zOrder, 999);
    }
    std::vector<GamePlayer*> opened;
};

class TownHeroes : public TownTest {
protected:
    TownHeroes() {
        for (HeroUserNode* walker : GameLogic::getInstance()->getTownHeros()) heroes.push_back(walker);
        serveScreens(&door);
    }
    ~TownHeroes() override { serveScreens(nullptr); }

    /// Where a finger finds the hero: a little above his feet. He is kept still, so that he stays there.
    static Vec2 onHero(HeroUserNode* hero) {
        hero->unschedule("threadUpdateAI");
        return worldPositionOf(hero->getAvatar()) + Vec2{0, 60};
    }
    /// A hero who walks where neither the town's buttons nor the player's own hero stand.
    HeroUserNode* heroInTheOpen() {
        for (int wait = 0; wait < 300; ++wait) {
            for (HeroUserNode* hero : heroes) {
                const Vec2 at = worldPositionOf(hero->getAvatar());
                const bool clear = (at.x > 40 && at.x < 230) || (at.x > 410 && at.x < 470);
                if (hero->getParent() && hero->isVisible() && clear && at.y < 400) return hero;
            }
            driver.wait(1);
        }
        return nullptr;
    }

    std::vector<HeroUserNode*> heroes;
    DetailDoor door;
};

}  // namespace

TEST_F(TownHeroes, TheTownShowsTheRosterWalkingAndAHeroTappedOpensHisDetails) {
    ASSERT_GT(heroes.size(), 1u) << "the sample roster has heroes to walk";
    for (HeroUserNode* hero : heroes) {
        EXPECT_EQ(hero->getParent() != nullptr, true);
        const float lane = hero->getFigureY();
        EXPECT_TRUE((lane >= 620 && lane <= 670) || (lane >= 520 && lane <= 580)) << lane;
    }
    HeroUserNode* hero = heroInTheOpen();
    ASSERT_TRUE(hero) << driver.tree();
    driver.tap(onHero(hero));
    ASSERT_EQ(door.opened.size(), 1u);
    EXPECT_EQ(door.opened[0], hero->getPlayer());
}

TEST_F(TownHeroes, ADragAHiddenHeroAndACancelledTapOpenNothing) {
    HeroUserNode* hero = heroInTheOpen();
    ASSERT_TRUE(hero);
    const Vec2 at = onHero(hero);

    driver.drag(at + Vec2{0, 6}, at);
    EXPECT_TRUE(door.opened.empty()) << "a finger that moved more than 5 points makes no tap";

    hero->setVisible(false);
    driver.tap(at);
    EXPECT_TRUE(door.opened.empty()) << "a hidden hero is not tapped";
    hero->setVisible(true);

    engine::input::touchBegan(at);
    town().cancelAllClick();
    engine::input::touchEnded(at);
    EXPECT_TRUE(door.opened.empty()) << "the town cancelled the tap";

    driver.tap(at);
    EXPECT_EQ(door.opened.size(), 1u);
}

TEST_F(TownHeroes, HeroesRestAndWalkInTurnAtSpeedsOfTheirOwn) {
    for (HeroUserNode* hero : heroes) {
        hero->stopWalk(0);
        EXPECT_EQ(hero->getWalkDirection(), 0);
        const float angle = hero->getRotation();
        driver.step(20);
        EXPECT_FLOAT_EQ(hero->getRotation(), angle) << "a resting hero stays";

        hero->startWalk(0);
        EXPECT_NE(hero->getWalkDirection(), 0);
        EXPECT_GE(hero->getWalkSpeed(), 0.05f);
        EXPECT_LT(hero->getWalkSpeed(), 0.2f);
        const float from = hero->getRotation();
        driver.step(20);
        EXPECT_NEAR(hero->getRotation() - from, 20 * hero->getWalkSpeed() * hero->getWalkDirection(), 1e-3f);
    }
}
