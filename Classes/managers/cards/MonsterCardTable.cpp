/*
 * Loads, stores and rebuilds the card records. The casting and card texts are the source, and the
 * record lists are derived from them by rebuildCards. A load runs from the row through
 * caseKeyToAttr into the fields and then rebuilds; a change runs the other way, from a rewritten
 * text to the whole row and then to new records and buffs. A change made to a record alone is
 * therefore lost at the next rebuild unless its text is rewritten too.
 */
#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

// The text and the number must stay equal: the first is the starting refine time, the second the
// limit that the server time has to pass before rebuildCards starts a new day.
constexpr const char* kNoServerTime = "1400000000";
constexpr long long kNoServerTimeValue = 1400000000;
// Five entries of slot, card and end time, all empty; rebuildCards reads the fields in this order.
constexpr const char* kIdleCasting = "1;0;0,2;0;0,3;0;0,4;0;0,5;0;0";
constexpr int kPercentShown = 2;

/// The refine time and the day's count of ordinary refines are kept as texts.
const SingleRowTable kCardTable{"card_table",
                                {{"level", "integer", "0"},
                                 {"exp", "integer", "0"},
                                 {"refineTime", "text", "''"},
                                 {"ordinaryNumber", "text", "''"},
                                 {"specialNumber", "integer", "0"},
                                 {"casting", "text", "''"},
                                 {"cardData", "text", "''"}}};

const SingleRowTable& cardTable() { return kCardTable; }

std::vector<std::string> pieces(const std::string& text, const char* separator) {
    return GameController::split(text, separator);
}

std::vector<int> numbers(const std::string& entry) {
    std::vector<int> values;
    for (const std::string& piece : pieces(entry, ";")) values.push_back(toInt(piece));
    return values;
}

}  // namespace

MonsterCardManager* MonsterCardManager::getInstance() {
    return soleInstance<MonsterCardManager>([](void* at) { new (at) MonsterCardManager; });
}

MonsterCardManager::MonsterCardManager()
    : refineConfig(Table::load("monsterCardRefine.plist")),
      bookConfig(Table::load("monsterCardBook.plist")),
      mosaicConfig(Table::load("monsterCardMosaic.plist")),
      deckConfig(Table::load("monsterCardDeck.plist")),
      dropConfig(Table::load("monsterCardDrop.plist")),
      attributeConfig(Table::load("monsterCardAttribute.plist")),
      basisConfig(Table::load("monsterCardBasis.plist")),
      consumeConfig(Table::load("monsterCardConsume.plist")) {
    initData();
}

// Sets the stored fields only. After construction the record lists are empty until updateCardDatas
// or another rebuild fills them.
void MonsterCardManager::initData() {
    cardBookLevel = 1;
    cardBookExp = 0;
    refineTime = kNoServerTime;
    ordinaryNumber = 0;
    specialNumber = 0;
    castingText = kIdleCasting;
    cardDataText.clear();
}

// The stored row

std::string MonsterCardManager::makeInitSql(TOLM_MODE) const { return cardTable().createSql(); }
std::string MonsterCardManager::makeDeleteSql(TOLM_MODE) const { return cardTable().deleteSql(); }

std::vector<std::string> MonsterCardManager::makeUpdateSql(TOLM_MODE) const {
    return cardTable().writeSql({{"level", cardBookLevel},
                                 {"exp", cardBookExp},
                                 {"refineTime", refineTime},
                                 {"ordinaryNumber", ordinaryNumber},
                                 {"specialNumber", specialNumber},
                                 {"casting", castingText},
                                 {"cardData", cardDataText}});
}

std::vector<std::string> MonsterCardManager::makeDropTableSql(TOLM_MODE, bool runCopy) const {
    return {sql::dropTable(DataController::makeTableName(cardTable().name(), runCopy))};
}

bool MonsterCardManager::initTable() { return cardTable().create(); }

bool MonsterCardManager::updateTable() { return initTable(); }

bool MonsterCardManager::readSqlData(TOLM_MODE) {
    // Without a row the fields keep what they held, which after revertData are the starting
    // values, and the records are built from those.
    if (const std::optional<sql::Row> row = cardTable().read()) {
        for (const auto& [column, value] : *row) caseKeyToAttr(column, value);
    }
    updateCardDatas();
    return true;
}

bool MonsterCardManager::rebuildAndSettleBuffs() {
    rebuildCards();
    return TolmBuffManager::getInstance()->refreshCardBuff();
}

// A column with no branch here is passed over, so a new stored field needs one here as well as in
// the table definition and in makeUpdateSql.
void MonsterCardManager::caseKeyToAttr(const std::string& column, const std::string& value) {
    if (column == "level")
        cardBookLevel = toInt(value);
    else if (column == "exp")
        cardBookExp = toInt(value);
    else if (column == "ordinaryNumber")
        ordinaryNumber = toInt(value);
    else if (column == "specialNumber")
        specialNumber = toInt(value);
    else if (column == "refineTime")
        refineTime = value;
    else if (column == "casting")
        castingText = value;
    else if (column == "cardData")
        cardDataText = value;
}

// Writes the fields of the sole instance, whichever object it is called on.
bool MonsterCardManager::commitDataToDB() { return sql::run(getInstance()->makeUpdateSql(TOLM_MODE_NORMAL)); }

void MonsterCardManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false))) return;
    revertData();
}

MonsterCardManager* MonsterCardManager::revertData() {
    // Records are shared, so those that screens still hold outlive the reset.
    *this = MonsterCardManager();
    return this;
}

bool MonsterCardManager::storeAndRebuild() {
    // The buffs of the cards set in the mosaic are kept with the cards; one that the save refused reads both back.
    return saveCycle::keptOrTold([this] { return commitDataToDB() && rebuildAndSettleBuffs(); });
}

void MonsterCardManager::refundGold(TOLM_MODE mode, int amount) {
    GameController& game = *GameController::getInstance();
    if (!game.isWriteToDb) notActedOn(game.addGold(mode, amount), "memory");
}

sql::Commit MonsterCardManager::inOneCommit(sql::Transaction& together, const std::function<bool()>& change,
                                            const std::function<void()>& giveBack) {
    // Copied before the change runs, because the change works directly on these fields and a
    // rollback of the save does not reach memory.
    const int level = cardBookLevel, exp = cardBookExp, ordinary = ordinaryNumber, special = specialNumber;
    const std::string casting = castingText, owned = cardDataText;
    // The first step that fails skips those after it. The commit below then answers that nothing
    // was kept, so every failure takes the same way back.
    if (!change() || !commitDataToDB() || !rebuildAndSettleBuffs()) together.abandon();
    const sql::Commit kept = together.commit();
    if (kept) return kept;
    giveBack();
    // The fields have to be back before the rebuild below, which derives the cards from the texts
    // and the open slots from the book level.
    cardBookLevel = level;
    cardBookExp = exp;
    ordinaryNumber = ordinary;
    specialNumber = special;
    castingText = casting;
    cardDataText = owned;
    // The buffs in memory follow the cards back; the save holds them as they were.
    notActedOn(saveCycle::keptOrLogged([this] { return rebuildAndSettleBuffs(); }, "the cards' buffs as they were"),
               "unchanged");
    return kept;
}

// The records

CardPtr MonsterCardManager::makeCard(int cardId, int level, const Table& buffTable) const {
    const Table basis = basisConfig[cardId];
    auto card = std::make_shared<CardData>();
    card->cardId = cardId;
    card->level = level;
    card->quality = basis["quality"].intOr(0);
    card->isSpecial = basis["type"].intOr(1) >= 2;
    // Levels count from 1 and the list from 0, so level 1 reads index 0. The level must be at
    // least 1, which both calls in rebuildCards see to.
    card->levelValues = pieces(attributeConfig[cardId]["value"][level - 1].stringOr(""), ";");
    card->attributeKeys = pieces(basis["attribute"].stringOr(""), ";");
    card->attributeNameIds = pieces(basis["attributedes"].stringOr(""), ";");
    for (std::size_t i = 0; i < card->attributeKeys.size(); ++i) {
        // The keys decide the count, and a missing value shows as 0. A value of 5 becomes "+5%"
        // for a buff shown in percent and "+5" otherwise.
        const std::string value = i < card->levelValues.size() ? card->levelValues[i] : "0";
        const bool percent = buffTable[card->attributeKeys[i]]["des_type"][0].intOr(0) == kPercentShown;
        card->valueTexts.push_back(percent ? "+" + value + "%" : "+" + value);
    }
    return card;
}

void MonsterCardManager::updateCardDatas() {
    rebuildCards();
    // As the cards are read: the save holds the buffs of the cards that it holds, stored in an operation of their own
    // when a save from an earlier game kept others.
    notActedOn(saveCycle::keptOrLogged([] { return TolmBuffManager::getInstance()->refreshCardBuff(); },
                                       "the buffs of the cards held"),
               "loading");
}

void MonsterCardManager::rebuildCards() {
    // Clearing releases only the manager's share of the records; one held elsewhere lives on with
    // its old values.
    allCardDatas.clear();
    haveCardDatas.clear();
    castingDatas.clear();

    // A new day's refines start in memory and are kept with the first change of the cards, as the row is written
    // whole: a look at the cards writes nothing.
    const long long now = DataController::getNetworkTime();
    // Both conditions are needed: a server time not above the limit resets nothing, even if the
    // day test would pass.
    if (now > kNoServerTimeValue && DataController::isAfterOneDayCross12PM(toLong(refineTime), now)) {
        refineTime = GameController::ltos(now);
        ordinaryNumber = 0;
        specialNumber = 0;
    }

    const Table buffTable = GameController::getInstance()->tolmEventBuffConfig;
    for (const std::string& entry : pieces(cardDataText, ",")) {
        std::vector<int> fields = numbers(entry);
        // A card that the basis table does not know gets no record, and so drops out of the text
        // the next time rewriteOwned writes it.
        if (fields.empty() || !basisConfig.has(fields[0])) continue;
        // Fields that a short entry lacks become 0: "12;3" is card 12 at level 3, not new and not
        // in the mosaic.
        fields.resize(5);
        // A level below 1 is raised to 1, which keeps makeCard from reading index -1.
        CardPtr card = makeCard(fields[0], std::max(fields[1], 1), buffTable);
        card->isNew = fields[2] != 0;
        card->isOwned = true;
        card->mosaicPage = fields[3];
        card->slotNumber = fields[4];
        haveCardDatas.push_back(card);
        allCardDatas.push_back(card);
    }
    // Must follow the loop above, since the list of owned cards decides which ones are missing.
    // Those are appended at level 1, which keeps the owned cards in front.
    for (const Table basis : basisConfig) {
        const int cardId = toInt(basis.key());
        if (getHaveCardDataById(cardId)) continue;
        allCardDatas.push_back(makeCard(cardId, 1, buffTable));
    }

    const int open = castingSlotsAt(cardBookLevel);
    for (const std::string& entry : pieces(castingText, ",")) {
        std::vector<int> fields = numbers(entry);
        if (fields.empty()) continue;
        fields.resize(3);
        // Closed slots get a record too, marked as not open: with 3 slots open, slots 1 to 3 are
        // open and 4 and 5 are not.
        castingDatas.push_back(std::make_shared<CastingData>(
            CastingData{.slot = fields[0], .cardId = fields[1], .endTime = fields[2], .isOpen = open >= fields[0]}));
    }
}

CardList MonsterCardManager::getNotHaveCardDatas() const {
    CardList missing;
    for (const CardPtr& card : allCardDatas) {
        if (!card->isOwned) missing.push_back(card);
    }
    return missing;
}

// Finds cards that are not owned as well, so a result does not prove ownership;
// getHaveCardDataById does.
CardPtr MonsterCardManager::getCardDataById(int cardId) const {
    const auto found = std::ranges::find(allCardDatas, cardId, &CardData::cardId);
    return found == allCardDatas.end() ? nullptr : *found;
}

CardPtr MonsterCardManager::getHaveCardDataById(int cardId) const {
    const auto found = std::ranges::find(haveCardDatas, cardId, &CardData::cardId);
    return found == haveCardDatas.end() ? nullptr : *found;
}

// The change is applied to the live records, so they show it before anything is stored. The
// entries keep the order of the owned cards, on which clearNewCardSlot relies to find the newest
// one last. True means that the text was written, not that a card differs.
bool MonsterCardManager::rewriteOwned(const std::function<void(CardData&)>& change) {
    std::vector<std::string> entries;
    for (const CardPtr& card : haveCardDatas) {
        change(*card);
        entries.push_back(fmt::format("{};{};{};{};{}", card->cardId, card->level, card->isNew ? 1 : 0,
                                      card->mosaicPage, card->slotNumber));
    }
    if (entries.empty()) return false;
    cardDataText = records::writeList(entries, ',');
    return true;
}
