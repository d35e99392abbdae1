#include "Layer/common/HeroUserNode.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "tests/support/GameTest.h"
#include "tests/support/Player.h"

using namespace engine;

namespace {

/// The built-in heroes who walk round the town, met by a player who has just come home.
using TownHeroesJourney = GameTest;

/// A walking hero whose figure stands inside the window, or null.
HeroUserNode* heroInView() {
    const Rect window{40, 200, 560, 700};
    for (HeroUserNode* walker : GameLogic::getInstance()->getTownHeros()) {
        Hero* figure = walker->getAvatar();
        if (!walker->isVisible() || !figure || !figure->getParent()) continue;
        if (window.contains(figure->getParent()->convertToWorldSpace(figure->getPosition()))) return walker;
    }
    return nullptr;
}

TEST_F(TownHeroesJourney, AWalkingHeroOpensHisDetailWhenTapped) {
    Player player(driver);
    ASSERT_TRUE(player.arriveInTown());
    ASSERT_FALSE(GameLogic::getInstance()->getTownHeros().empty()) << "the way home brings the heroes";
    // They walk round the ring; wait until one comes by.
    ASSERT_TRUE(driver.until([] { return heroInView() != nullptr; }, 120)) << driver.tree();
    HeroUserNode* walker = heroInView();
    Hero* figure = walker->getAvatar();
    driver.tap(figure->getParent()->convertToWorldSpace(figure->getPosition()) + Vec2{0, 60});
    EXPECT_TRUE(driver.until([this] { return driver.find<GamePlayerDetailLayer>() != nullptr; }, 3)) << driver.tree();
}

}  // namespace
