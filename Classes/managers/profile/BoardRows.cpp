/*
 * Arranges leaderboard rows and reads the built-in heroes from their table, either as short rows
 * or as one full profile. The entry number written first in each hero's row is the number by which
 * builtInHeroProfile finds the same hero again. Ranking works on its own copy of the rows, while
 * placing the player's row changes the caller's list. Nothing is kept between calls, so each table
 * reader loads the table for itself.
 */
#include "managers/profile/BoardRows.h"

#include <algorithm>

#include "data/EquipmentData.h"
#include "engine/core/Table.h"
#include "foundation/MyUtil.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "net/GamePlayer.h"

using namespace engine;
using Orvane::Tolm::Msg::PlayerOnBoard;

OwnRowPlace placeOwnRow(BoardRows& rows, const PlayerOnBoard& own, std::uint32_t userId, int ownRank,
                        bool blackListed) {
    const auto found = std::ranges::find(rows, userId, &PlayerOnBoard::playerId);
    if (found != rows.end()) return {OwnRowPlace::How::Found, found - rows.begin()};
    // The search comes first, so a black-listed player whose row came with the board is still
    // reported as found. The empty result means Missing with index -1.
    if (blackListed || ownRank <= 0) return {};
    // A rank past the rows that came would otherwise point beyond their end.
    const auto at = ownRank <= kLastPlacedRank ? std::min<std::size_t>(ownRank - 1, rows.size()) : rows.size();
    // The index is zero-based: rank 3 among ten rows goes to index 2, and rank 8 among five rows
    // goes to index 5, the end.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), own);
    return {OwnRowPlace::How::Inserted, static_cast<std::int64_t>(at)};
}

BoardRows builtInHeroRows() {
    const Table heroes = Table::loadOptional(kHeroboradFile);
    BoardRows rows;
    for (int entry = 1; entry <= heroes.size(); ++entry) {
        const Table hero = heroes[entry];
        // A skipped entry still uses up its number, so later rows keep the numbers they have in
        // the table.
        if (!hero) continue;
        rows.push_back({static_cast<std::uint32_t>(entry),
                        MyUtil::getLocalString(hero[heroKeys::kName].asString().c_str()),
                        {},
                        static_cast<std::uint32_t>(hero[heroKeys::kEquipmentPoint].asInt64())});
    }
    return rows;
}

BuiltInBoard rankAmongBuiltInHeroes(BoardRows heroes, const PlayerOnBoard& own) {
    heroes.push_back(own);
    std::ranges::sort(heroes, std::ranges::greater(), &PlayerOnBoard::score);
    // Searching from the back stops at the lowest row with the player's id. The distance to rend()
    // is then the 1-based rank: in five rows, a row at index 1 gives 2. It has to be taken before
    // the last row is dropped.
    const auto last = std::ranges::find(heroes.rbegin(), heroes.rend(), own.playerId, &PlayerOnBoard::playerId);
    const int ownRank = static_cast<int>(heroes.rend() - last);
    // Brings the list back to the length it came with. When the player is the weakest, his own row
    // is the one dropped: with four heroes he gets rank 5 and has no row.
    heroes.pop_back();
    return {std::move(heroes), ownRank};
}

std::vector<std::string> splitPieces(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator the search gives npos, which min() turns into the text's
        // end, so the last piece is cut and the loop then stops. "12||7" gives "12" and "7"; the
        // gap between the two separators has no length and is passed over.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

GamePlayer* builtInHeroProfile(std::uint32_t entry) {
    const Table hero = Table::loadOptional(kHeroboradFile)[static_cast<int>(entry)];
    if (!hero) return nullptr;
    auto* player = make<GamePlayer>();
    player->setNickName(MyUtil::getLocalString(hero[heroKeys::kName].asString().c_str()));
    player->setCharacterLevel(hero[heroKeys::kLevel].asInt());
    player->setTotalGameFloor(hero[heroKeys::kTotalPlay].asInt());
    player->setAchievementPoint(hero[heroKeys::kAchievementPoint].asInt());
    player->setWealth(hero[heroKeys::kGold].asInt());
    player->setMonsterKillingCount(hero[heroKeys::kKill].asInt());
    const auto [normal, nightmare, hell, purgatory] = floorsOfDepth(hero[heroKeys::kBestPlay].asInt());
    player->setMaxGameFloor(normal);
    player->setMaxGameFloor2(nightmare);
    player->setMaxGameFloor3(hell);
    player->setMaxGameFloor4(purgatory);
    // The face is drawn on each call, so the same hero may look different the next time his
    // profile is built.
    player->setModelEye(1000 + XqUtils::getRandomInt(1, 10));
    player->setModelHelm(3000 - XqUtils::getRandomInt(1, 10));
    player->setModelMouth(2000 + XqUtils::getRandomInt(1, 10));
    player->setHelmetVisible(true);
    player->setIconURL({});

    std::vector<RefPtr<GoodsData>> worn;
    for (const std::string& piece : splitPieces(hero[heroKeys::kEquipment].asString(), heroKeys::kEquipmentSeparator)) {
        EquipmentData* equipment = EquipmentData::create(TOLM_MODE_NORMAL, std::atoi(piece.c_str()), false, false);
        // A number for which no equipment can be created is left out, and the other pieces are
        // still worn.
        if (!equipment) continue;
        equipment->gild();
        worn.push_back(equipment);
    }
    if (!worn.empty()) player->setEquipmentDatas(std::move(worn));
    return player;
}

std::string deepestFloorText(const GamePlayer& player) {
    constexpr int kNightmareName = 912036, kHellName = 912143, kPurgatoryName = 912162;
    // Ordered from the hardest down, so the first floor of at least 1 decides. With floors 0, 5
    // and 30 in this order, the text names the second difficulty and shows 5, although 30 is the
    // larger number.
    const std::pair<int, int> harder[] = {{player.getMaxGameFloor4(), kPurgatoryName},
                                          {player.getMaxGameFloor3(), kHellName},
                                          {player.getMaxGameFloor2(), kNightmareName}};
    for (const auto [floor, difficultyName] : harder) {
        if (floor >= 1) return "(" + localText(difficultyName) + ") " + std::to_string(floor);
    }
    return std::to_string(player.getMaxGameFloor());
}
