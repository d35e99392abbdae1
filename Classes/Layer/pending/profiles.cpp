#include "Layer/common/NotAvailable.h"
#include "Layer/profile/ClientLeaderboardLayer.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "Layer/profile/HeroUserNode.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/profile/ShareUtil.h"
#include "managers/profile/ZkCloudManagerC.h"

HeroUserNode* HeroUserNode::createWithData(GamePlayer*) { return engine::make<HeroUserNode>(); }
void HeroUserNode::cancelTap() {}
float HeroUserNode::getFigureY() const { return 0; }
ClientLeaderboardLayer* ClientLeaderboardLayer::create() { return notAvailable<ClientLeaderboardLayer>(); }
GamePlayerDetailLayer* GamePlayerDetailLayer::create() { return notAvailable<GamePlayerDetailLayer>(); }
GamePlayerDetailLayer* GamePlayerDetailLayer::create(GamePlayer*) { return notAvailable<GamePlayerDetailLayer>(); }
