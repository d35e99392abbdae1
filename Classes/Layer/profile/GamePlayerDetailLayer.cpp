/*
 * Fills one profile screen from one of three sources: a GamePlayer handed in, a server player id,
 * or a cloud user name. All of them end in setGamePlayer, which stores the profile and redraws the
 * paper. A handed-in profile must be set before the screen enters, since onEnter starts a fetch
 * when there is none. After that, touches on worn pieces change the description, and a touch
 * outside the paper closes the screen.
 */
#include "Layer/profile/GamePlayerDetailLayer.h"

#include <algorithm>

#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/HeroPanel.h"
#include "Layer/profile/RankIdBox.h"
#include "data/GoodsData.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kHeroScale = 1.2f;

bool fromGameServer() { return GameController::getInstance()->onlineMode == OnlineMode::GameServer; }

}  // namespace

GamePlayerDetailLayer* GamePlayerDetailLayer::create() {
    auto* screen = make<GamePlayerDetailLayer>();
    return screen->init() ? screen : nullptr;
}

GamePlayerDetailLayer* GamePlayerDetailLayer::create(GamePlayer* profile) {
    GamePlayerDetailLayer* screen = create();
    if (screen) screen->setGamePlayer(profile);
    return screen;
}

bool GamePlayerDetailLayer::init() {
    if (!BaseLayer::init()) return false;
    buildPaper(kHeroScale, nullptr);
    // Has to exist before a profile is set, because updateHeroPanel describes the first worn piece
    // in it.
    goodsDetailBox = GoodsDetailBox::createWithListener(nullptr, GoodsDetailBox_Type::Bag);
    place(paper, scaled(goodsDetailBox, 0.8f), pointOn(paper, 0.715f, 0.6125f));
    buildStats(HAlign::Right);

    TouchListener* touches = addTouchListener(true);
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this](const Touch& touch) { touchEnded(touch); };
    return true;
}

void GamePlayerDetailLayer::setGamePlayer(GamePlayer* profile) {
    player = profile;
    updateUI();
}

void GamePlayerDetailLayer::setPlayerId(unsigned int id) {
    playerId = id;
    // A later call still changes the id that onEnter fetches, but the box made for the first one
    // stays.
    if (!idBox) idBox = placeRankIdBox(this, id).box;
}

std::string GamePlayerDetailLayer::shownName() const {
    return nameOverride.empty() ? PlayerDetailPaper::shownName() : nameOverride;
}

void GamePlayerDetailLayer::updateHeroPanel() {
    PlayerDetailPaper::updateHeroPanel();
    // Ordered by equipment slot, so that the piece described first is the one in the lowest slot,
    // whatever order the views came in.
    std::ranges::sort(heroPanel->equipViews, {},
                      [](const RefPtr<GoodsView>& cell) { return static_cast<int>(cell->getGoodsData()->equipSlot); });
    // A hero may wear nothing; taking the front of an empty list would be undefined.
    if (heroPanel->equipViews.empty()) return;
    describe(heroPanel->equipViews.front());
}

void GamePlayerDetailLayer::describe(GoodsView* cell) {
    goodsDetailBox->showGoodsBox(cell->getGoodsData(), equipments, GoodsDetailBox_ShowType::None);
    goodsDetailBox->setLockIsVisble(false);
    showSelectSpine(cell->getCellRect().centre());
}

void GamePlayerDetailLayer::onEnter() {
    BaseLayer::onEnter();
    if (player) return;
    if (fromGameServer() && playerId != 0) {
        NetworkManager* link = NetworkManager::getInstance();
        // The own id needs no request, as the local profile is at hand.
        if (playerId == link->userId) return setGamePlayer(link->getCurrentPlayer(false));
        // The answer can be null for this id; the screen then stays open without a profile.
        link->getPlayerDetail(playerId, whileAlive(this, [this](GamePlayer* found) {
                                  if (found) setGamePlayer(found);
                              }));
    } else if (!fromGameServer() && !userName.empty()) {
        // One name is asked for, so the last entry of the answer serves as the result; an empty
        // answer leaves the screen unfilled.
        ZkCloudManagerC::getInstance()->loadPlayers({userName},
                                                    whileAlive(this, [this](const ZkCloudManagerC::Players& found) {
                                                        if (!found.empty()) setGamePlayer(found.back().get());
                                                    }));
    }
}

void GamePlayerDetailLayer::onExit() {
    // Mirrors onEnter, where an id also goes before a name. The request by id is cancelled even if
    // its answer has come, while the cloud callback is cleared just as long as no profile has
    // arrived.
    if (playerId != 0)
        NetworkManager::getInstance()->cancelGetPlayerDetail();
    else if (!userName.empty() && !player)
        ZkCloudManagerC::getInstance()->playersCallback = nullptr;
    if (closeCallback) closeCallback();
    BaseLayer::onExit();
}

void GamePlayerDetailLayer::touchEnded(const Touch& touch) {
    // Returns at once, since removal can destroy the screen and the loop below reads its members.
    if (!insidePaper(touch.location) && !insidePaper(touch.previous)) return removeFromParent();
    for (GoodsView* cell : heroPanel->equipViews) {
        const Rect frame = cell->getCellRect();
        // The last two touch points must lie in the same cell, so a finger sliding in from a
        // neighbour does not choose it at the crossing.
        if (frame.contains(touch.location) && frame.contains(touch.previous)) describe(cell);
    }
}
