#include "Layer/cards/MonsterCardRootLayer.h"
#include "Layer/common/NotAvailable.h"
#include "managers/cards/MonsterCardManager.h"

#include "Layer/cards/GetMonsterCardLayer.h"

MonsterCardManager* MonsterCardManager::getInstance() {
    static MonsterCardManager instance;
    return &instance;
}

void MonsterCardManager::updateTable() {}
void MonsterCardManager::dropTable() {}
void MonsterCardManager::readSqlData(TOLM_MODE) {}
void MonsterCardManager::revertData() {}
int MonsterCardManager::getCardIdByMonsterId(int) const { return 0; }
bool MonsterCardManager::cardIdIsMeetsTheRule(int) const { return false; }
bool MonsterCardManager::addCardDataByCardId(int) { return false; }
std::vector<CardData*> MonsterCardManager::getAllSlotCardDatas() const { return {}; }
std::vector<std::string> MonsterCardManager::getAllCardDeckActivation() const { return {}; }

GetMonsterCardLayer* GetMonsterCardLayer::create(int, std::function<void()> onClose) {
    onClose();
    return engine::make<GetMonsterCardLayer>();
}

MonsterCardRootLayer* MonsterCardRootLayer::create() { return notAvailable<MonsterCardRootLayer>(); }
