/*
 * Presents a card collection that stays empty: table and load steps do nothing, lookups find no
 * card, and adding one is refused.
 */
#include "managers/cards/MonsterCardManager.h"

MonsterCardManager* MonsterCardManager::getInstance() {
    static MonsterCardManager instance;
    return &instance;
}

void MonsterCardManager::updateTable() {}
void MonsterCardManager::dropTable() {}
void MonsterCardManager::readSqlData(TOLM_MODE) {}
void MonsterCardManager::revertData() {}
// Returns 0 for any monster, and cardIdIsMeetsTheRule() rejects that id like the rest.
int MonsterCardManager::getCardIdByMonsterId(int) const { return 0; }
bool MonsterCardManager::cardIdIsMeetsTheRule(int) const { return false; }
bool MonsterCardManager::addCardDataByCardId(int) { return false; }
// An empty list rather than a null, so callers can loop over it without a test.
std::vector<CardData*> MonsterCardManager::getAllSlotCardDatas() const { return {}; }
std::vector<std::string> MonsterCardManager::getAllCardDeckActivation() const { return {}; }
