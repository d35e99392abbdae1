#include <gtest/gtest.h>

#include "Layer/goods/GoodsView.h"
#include "Layer/goods/HeroPanel.h"
#include "Layer/profile/ClientGamePlayerDetailLayer.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "data/EquipmentData.h"
#include "engine/core/Table.h"
#include "engine/input/Events.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/Text.h"
#include "managers/profile/BoardRows.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

constexpr int kWeapon = 10001, kArmor = 30001, kRing = 80001;

class PlayerDetails : public ScreenTest {
protected:
    static GamePlayer* profileWith(std::initializer_list<int> pieces) {
        auto* player = make<GamePlayer>();
        player->setNickName("Wren");
        player->setCharacterLevel(17);
        player->setTotalGameFloor(9999);
        player->setMonsterKillingCount(9999);
        player->setMaxGameFloor(40);
        player->setMaxGameFloor2(12);
        std::vector<RefPtr<GoodsData>> worn;
        for (const int goods : pieces) worn.emplace_back(EquipmentData::create(TOLM_MODE_NORMAL, goods, false, false));
        player->setEquipmentDatas(std::move(worn));
        return player;
    }

    template <class Detail>
    Detail* shown(Detail* detail) {
        stage->addChild(detail);
        driver.step();
        return detail;
    }

    static std::vector<std::string> valuesOf(const PlayerDetailPaper& detail) {
        std::vector<std::string> values;
        for (const auto& label : detail.valueLabels) values.push_back(label->getText());
        return values;
    }

    /// A touch that comes down at one point and is lifted at another without moving between.
    static void touch(Vec2 down, Vec2 up) {
        input::touchBegan(down);
        input::touchEnded(up);
    }
};

}  // namespace

TEST_F(PlayerDetails, AHandedProfileShowsItsValuesAndDescribesItsFirstSlot) {
    auto* detail = shown(GamePlayerDetailLayer::create(profileWith({kRing, kArmor, kWeapon})));
    EXPECT_EQ(detail->nameLabel->getText(), "Wren");
    EXPECT_EQ(detail->levelLabel->getText(), "17");
    EXPECT_EQ(valuesOf(*detail), (std::vector<std::string>{"9999", "(" + localText(912036) + ") 12", "9999", "0", "0"}))
        << "no value is hidden";
    ASSERT_EQ(detail->heroPanel->equipViews.size(), 3u);
    GoodsView* first = detail->heroPanel->equipViews.front();
    EXPECT_EQ(first->getGoodsData()->goods_id, kWeapon) << "the smallest slot first";
    ASSERT_NE(detail->selectAnimation, nullptr);
    EXPECT_EQ(detail->selectAnimation->getPosition(), first->getCellRect().centre());

    // A tap on the ring's cell moves the mark there.
    GoodsView* ring = detail->heroPanel->equipViews.back();
    touch(ring->getCellRect().centre(), ring->getCellRect().centre());
    EXPECT_EQ(detail->selectAnimation->getPosition(), ring->getCellRect().centre());
}

TEST_F(PlayerDetails, AnOverrideNameWinsAndOnlyATouchWhollyOutsideThePaperCloses) {
    auto* detail = GamePlayerDetailLayer::create();
    detail->nameOverride = "Kit";
    detail->setGamePlayer(profileWith({}));
    shown(detail);
    EXPECT_EQ(detail->nameLabel->getText(), "Kit");
    EXPECT_TRUE(detail->heroPanel->equipViews.empty());

    const Vec2 inside = windowCentre(), outside{320, 20};
    touch(inside, outside);
    driver.step();
    EXPECT_TRUE(driver.sees("GamePlayerDetailLayer")) << "it came down on the paper";
    touch(outside, outside);
    driver.step();
    EXPECT_FALSE(driver.sees("GamePlayerDetailLayer"));
}

TEST_F(PlayerDetails, ASecondIdChangesWhatIsFetchedButNotTheIdShown) {
    auto* detail = GamePlayerDetailLayer::create();
    detail->setPlayerId(41);
    detail->setPlayerId(42);
    EXPECT_EQ(detail->playerId, 42u);
    shown(detail);
    EXPECT_TRUE(driver.sees("41"));
    EXPECT_FALSE(driver.sees("42"));
}

TEST_F(PlayerDetails, ABuiltInHeroHidesTheValuesHeNeverTold) {
    const Table heroes = ClientGamePlayerDetailLayer::getHeroboradDictionary();
    int told = 0;
    for (int entry = 1; entry <= heroes.size() && !told; ++entry) {
        if (heroes[entry][heroKeys::kKill].asInt() == 9999) told = entry;
    }
    ASSERT_NE(told, 0) << "the sample has a hero who never told his kills";
    const Table hero = heroes[told];

    auto* detail = ClientGamePlayerDetailLayer::create();
    detail->setPlayerId(static_cast<unsigned>(told));
    shown(detail);
    EXPECT_EQ(detail->nameLabel->getText(), localText(hero[heroKeys::kName].asString()));
    const std::vector<std::string> values = valuesOf(*detail);
    EXPECT_EQ(values[0], hero[heroKeys::kTotalPlay].asString());
    EXPECT_EQ(values[2], "???");
    EXPECT_TRUE(driver.sees(localText(hero[heroKeys::kDescription].asString())));
    EXPECT_TRUE(driver.sees(hero[heroKeys::kEquipmentPoint].asString()));
    for (const auto& cell : detail->heroPanel->equipViews) EXPECT_FALSE(cell->isVisible()) << "worn by the figure";

    touch(windowCentre(), Vec2{320, 20});
    driver.step();
    EXPECT_TRUE(driver.sees("ClientGamePlayerDetailLayer")) << "it came down on the paper";
}

TEST_F(PlayerDetails, TheOwnRowShowsThePlayerHimself) {
    auto* detail = ClientGamePlayerDetailLayer::create();
    detail->setPlayerId(NetworkManager::getInstance()->userId);
    shown(detail);
    EXPECT_EQ(detail->player.get(), NetworkManager::getInstance()->getCurrentPlayer(false));
    EXPECT_TRUE(driver.sees(localText(521161)));
}
