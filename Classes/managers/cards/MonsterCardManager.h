#pragma once

#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/GameModes.h"
#include "managers/cards/CardData.h"
#include "state/StoredManager.h"

/// The collection of monster cards, and the decks that they form in the mosaic.
class MonsterCardManager : public StoredManager {
public:
    static MonsterCardManager* getInstance();

    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void revertData();

    bool cardModuleIsActivated() const;
    /// 0 for a monster without a card.
    int getCardIdByMonsterId(int monsterId) const;
    /// Whether the card exists and is not owned yet.
    bool cardIdIsMeetsTheRule(int cardId) const;
    bool addCardDataByCardId(int cardId);
    std::vector<CardData*> getAllSlotCardDatas() const;
    /// The ids of the complete decks.
    std::vector<std::string> getAllCardDeckActivation() const;

    engine::Table basisConfig;      ///< By card id: quality and buffs.
    engine::Table dropConfig;       ///< By monster id: its card. By card id: the drop rates.
    engine::Table attributeConfig;  ///< By card id: the buff values at each level.
    engine::Table deckConfig;

    // Its steps of the save cycle
    void upgradeTables() override { updateTable(); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { readSqlData(mode); }
    void forgetCache() override { revertData(); }
};
