#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/CardData.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

namespace engine {
class Node;
}

/// The monster cards: the collection and its card book, the casting slots and the mosaic with its decks. Everything
/// it stores is one row of "card_table", which has no run copy: a change is written at once, in a run or not, so a
/// card found in a run stays after a death.
class MonsterCardManager : public StoredManager {
public:
    static MonsterCardManager* getInstance();
    MonsterCardManager();

    // The stored row and the records (MonsterCardTable.cpp)

    void initData();
    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    bool readSqlData(TOLM_MODE mode);
    void caseKeyToAttr(const std::string& column, const std::string& value);
    std::string makeInitSql(TOLM_MODE mode) const;    ///< The game never calls it.
    std::string makeDeleteSql(TOLM_MODE mode) const;  ///< The game never calls it.
    std::vector<std::string> makeUpdateSql(TOLM_MODE mode) const;
    std::vector<std::string> makeDropTableSql(TOLM_MODE mode, bool runCopy) const;
    /// False when the row could not be written.
    [[nodiscard]] bool commitDataToDB();
    void dropTable();
    /// Forgets everything in memory; records that screens hold stay readable.
    MonsterCardManager* revertData();
    /// Rebuilds the records from the stored texts, resets the daily refines on a new server day and renews the card
    /// bonuses of the buff store.
    /// Rebuilds the records from the texts, and the hero's buffs of the cards, as a load does.
    void updateCardDatas();

    CardList getHaveCardDatas() const { return haveCardDatas; }
    CardList getNotHaveCardDatas() const;
    CardPtr getCardDataById(int cardId) const;
    CardPtr getHaveCardDataById(int cardId) const;

    // Collection and card book (MonsterCardBook.cpp)

    bool cardModuleIsActivated() const;
    /// Nothing when the save could not be read.
    std::optional<bool> knownCardModuleIsActivated() const;
    /// 0 for a monster without a card.
    int getCardIdByMonsterId(int monsterId) const;
    /// Whether the card exists and is not owned yet.
    bool cardIdIsMeetsTheRule(int cardId) const;
    /// Adds a card not yet owned, in a commit of its own or the operation's; false when it is owned, unknown or the
    /// save did not keep it.
    [[nodiscard]] bool addCardDataByCardId(int cardId);
    /// What a paid step answers when its commit failed: nothing of it happened, in memory or in the save.
    static constexpr int kNotSaved = 5;
    /// What a paid step answers when the save could not be read just now, which the player was told: nothing changed.
    static constexpr int kUnreadable = 6;
    /// What a paid step answers when another program held the save as its commit was made: nothing of it happened.
    static constexpr int kHeld = 7;

    /// Refines of each kind a day, and the book's level past which it gains no experience.
    static constexpr int kRefinesADay = 10, kTopBookLevel = 20;
    /// The refines of `kind` left today.
    int refinesLeftToday(MONSTER_CARD_UPGRADE_TYPE kind) const;
    /// 0 done, 1 too little gold, 2 too few diamonds, 3 none left today, 4 no such refine, `kNotSaved`, `kHeld`,
    /// `kUnreadable`.
    /// The price, the day's count and the experience go in one commit.
    [[nodiscard]] int addCardBookExp(MONSTER_CARD_UPGRADE_TYPE kind);
    void updateCardBookExp(int gain);  ///< The game never calls it.

    // Casting slots (MonsterCardCasting.cpp). Results: 0 done, 1 too little gold, 2 too few diamonds, 4 not possible,
    // `kNotSaved`, `kHeld`, `kUnreadable`; a price and what it pays for go in one commit.

    int calculateCardUpgradeCost(const CardData* card) const;
    int calculateCardUpgradeTime(const CardData* card) const;
    void intoTheCardSlot(int slot, const CardData* card);
    [[nodiscard]] int intoTheCardSlotUpgrade(const CastingData* slot);
    /// The slot's end time less the stored server time, both as 32-bit values.
    int secondsLeft(const CastingData* slot) const;
    int calculateEraseCDCose(const CastingData* slot) const;
    [[nodiscard]] int accelerationCastingTime(const CastingData* slot);
    [[nodiscard]] int castingCardCompleteUpgrade(const CastingData* slot);
    void clearNewCardSlot();
    void fixCastingDatas();
    /// The slot's current record, or null.
    CastingPtr getCastingData(int slot) const;
    /// The number of casting slots that the card book opens at a level.
    int castingSlotsAt(int bookLevel) const;

    // Mosaic and decks (MonsterCardMosaic.cpp)

    bool checkPasgeSlotAnyoneOpen(int page) const;
    void mosaicCardForSlot(const CardData* card, int page, int slot);
    bool cardDeckIsActivation(const std::string& deckId) const;
    std::vector<std::string> getAllCardDeckActivation() const;
    bool checkCardIsActivationTag(int cardId) const;
    CardList getAllSlotCardDatas() const;
    CardList getSelectViewCardDatas(MONSTER_CARD_MOSAIC_SELECT_TYPE type) const;

    // The lines that show bonuses (MonsterCardLines.cpp); the nodes are not yet placed.

    void addCardAttrNodes(std::vector<engine::Node*>& lines, const CardData* card, bool withNextLevel) const;
    void allCardAttrNodes(std::vector<engine::Node*>& lines) const;

    // Its steps of the save cycle
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { readSqlData(mode); }
    void forgetCache() override { revertData(); }

    engine::Table refineConfig;     ///< By refine number of the day: prices and gains.
    engine::Table bookConfig;       ///< By card book level: experience needed and casting slots open.
    engine::Table mosaicConfig;     ///< By mosaic slot id, 1 to 25.
    engine::Table deckConfig;       ///< By deck id: its cards and buffs.
    engine::Table dropConfig;       ///< By monster id: its card. By card id: the drop rates.
    engine::Table attributeConfig;  ///< By card id: the buff values at each level.
    engine::Table basisConfig;      ///< By card id: kind, quality, buffs, name and picture.
    engine::Table consumeConfig;    ///< By card level: the price and minutes of the next level.

    int cardBookLevel = 1;
    int cardBookExp = 0;
    std::string refineTime;  ///< the server time of the last daily reset
    int ordinaryNumber = 0;  ///< gold refines since then
    int specialNumber = 0;   ///< diamond refines since then
    std::string castingText;
    std::string cardDataText;  ///< the owned cards

    CardList allCardDatas;  ///< owned first
    CardList haveCardDatas;
    std::vector<CastingPtr> castingDatas;

private:
    CardPtr makeCard(int cardId, int level, const engine::Table& buffTable) const;
    /// Writes the owned cards back as text, each as `change` leaves it; an empty result keeps the stored text.
    bool rewriteOwned(const std::function<void(CardData&)>& change);
    /// Writes the casting slots back as text, with the targeted slot's new values.
    void rewriteCasting(int slot, int cardId, std::int64_t endTime, bool appendWhenMissing);
    /// Answers whether the save kept the cards; the records are rebuilt from what memory then holds either way.
    /// Writes the row, then rebuilds the records and the cards' buffs, in a commit of its own or the operation's;
    /// false when the save did not keep it, and the player is told.
    [[nodiscard]] bool storeAndRebuild();
    /// The records rebuilt from the texts, in memory only.
    void rebuildCards();
    /// The records rebuilt and the hero's buffs of the cards written; answers whether the save took the buffs.
    [[nodiscard]] bool rebuildAndSettleBuffs();
    /// Adds the experience and answers whether the book rose a level; writes and tells nothing.
    bool gainBookExp(int gain);
    static void announceBookExp(bool levelRose);
    /// Makes `change`, which answers whether its writes held, and writes the row in `together`, the operation that the
    /// caller opened and decided in, and commits it. When that fails, memory is put back as it was and `giveBack`
    /// returns what the change spent where the rollback did not; answers the commit.
    sql::Commit inOneCommit(sql::Transaction& together, const std::function<bool()>& change,
                            const std::function<void()>& giveBack);
    /// What a paid step answers for a commit that the save refused: `kHeld` or `kNotSaved`.
    static int refusedStep(sql::Commit why) { return why.held() ? kHeld : kNotSaved; }
    /// Gives back gold spent in a commit that failed. Out of a run the gold is read from the save, which the rollback
    /// has put back already (as it always has the diamonds); in a run it is held in memory.
    static void refundGold(TOLM_MODE mode, int amount);
};
