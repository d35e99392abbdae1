/*
 * Turns random entries of a table into players with figures, looks and gear, and puts heroes made
 * from them into the town list that GameLogic holds. One entry is drawn from each stretch and
 * filled into a player of its own; the update then clears the old heroes before it adds the new
 * ones. doCloudStorageRelated joins the two halves and leaves the list alone while the town is the
 * current scene.
 */
#include <algorithm>

#include "Layer/common/HeroUserNode.h"
#include "Layer/shell/LoadingLayer.h"
#include "data/EquipmentData.h"
#include "foundation/XqUtils.h"
#include "managers/run/GameLogic.h"
#include "net/GamePlayer.h"
#include "state/GameController.h"

using namespace engine;

namespace {

/// One player is drawn from each stretch of the table; neighbouring stretches share their end entry.
constexpr int kStretch = 5;

GoodsList equipmentOf(const Table& entry) {
    GoodsList worn;
    for (const char* slot : {"weapon", "helm", "armor", "pant", "boot", "glob", "amulet", "ring"}) {
        EquipmentData* piece = EquipmentData::create(TOLM_MODE_NORMAL, entry[slot].asInt(), false, false);
        // A slot for which no piece can be made is left out, so the list may be shorter than the
        // eight slots and a position in it does not tell the slot.
        if (!piece) continue;
        piece->gild();
        worn.push_back(piece);
    }
    return worn;
}

GamePlayer* playerOf(const Table& entry) {
    // The table holds one depth for the best run; it is split here into the furthest floor of each
    // of the four difficulties.
    const auto [normal, nightmare, hell, purgatory] = floorsOfDepth(entry["bestplay"].asInt());
    auto* player = make<GamePlayer>();
    player->setCharacterLevel(entry["level"].asInt());
    player->setMaxGameFloor(normal);
    player->setMaxGameFloor2(nightmare);
    player->setMaxGameFloor3(hell);
    player->setMaxGameFloor4(purgatory);
    player->setTotalGameFloor(entry["totalplay"].asInt());
    player->setAchievementPoint(entry["achievementpoint"].asInt());
    player->setWealth(entry["gold"].asInt());
    player->setMonsterKillingCount(entry["kill"].asInt());
    player->setModelEye(1000 + XqUtils::getRandomInt(1, 10));
    // Helm models count down from their base while eyes and mouths count up: a roll of 4 gives
    // helm 2996, but eye 1004 or mouth 2004.
    player->setModelHelm(3000 - XqUtils::getRandomInt(1, 10));
    player->setModelMouth(2000 + XqUtils::getRandomInt(1, 10));
    player->setHelmetVisible(true);
    player->setEquipmentDatas(equipmentOf(entry));
    return player;
}

}  // namespace

std::vector<RefPtr<GamePlayer>> LoadingLayer::drawTopPlayers() {
    const Table roster = Table::load("npcdate.plist");
    std::vector<int> picks;
    // Entries count from 1. With 12 entries the stretches are 1 to 6, 6 to 11 and 11 to 12, so a
    // shared end such as 6 can be drawn twice. A table with fewer than two entries yields no
    // picks.
    for (int first = 1; first < roster.size(); first += kStretch)
        picks.push_back(XqUtils::getRandomInt(first, std::min(first + kStretch, roster.size())));

    std::vector<RefPtr<GamePlayer>> players;
    for (const int pick : picks) players.push_back(playerOf(roster[pick]));
    return players;
}

void LoadingLayer::doCloudStorageRelated() {
    const auto players = drawTopPlayers();
    // An empty draw must not reach updateAllHeros, which would clear the town and put nobody in.
    if (!players.empty() && GameController::getInstance()->currentScene != GameScene::Town) updateAllHeros(players);
}

void LoadingLayer::updateAllHeros(const std::vector<RefPtr<GamePlayer>>& players) {
    GameLogic* logic = GameLogic::getInstance();
    logic->destroyAllTownHeros();
    for (GamePlayer* player : players) {
        // A player for whom no avatar can be made is skipped, so the town may show fewer heroes
        // than were drawn.
        if (HeroUserNode* avatar = HeroUserNode::createWithData(player)) logic->getTownHeros().push_back(avatar);
    }
}
