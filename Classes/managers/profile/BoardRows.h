#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/socket/Messages.h"

class GamePlayer;

/// The heroes that the offline leaderboard ranks the player against.
inline constexpr char kHeroboradFile[] = "heroborad.plist";
namespace heroKeys {
inline constexpr char kName[] = "name";
inline constexpr char kDescription[] = "desid";
inline constexpr char kEquipmentPoint[] = "equipmentpoint";
inline constexpr char kLevel[] = "level";
inline constexpr char kAchievementPoint[] = "achievementpoint";
inline constexpr char kGold[] = "gold";
inline constexpr char kKill[] = "kill";
inline constexpr char kBestPlay[] = "bestplay";
inline constexpr char kTotalPlay[] = "totalplay";
inline constexpr char kEquipment[] = "equipment";
inline constexpr char kEquipmentSeparator[] = "|";
}  // namespace heroKeys

using BoardRows = std::vector<Orvane::Tolm::Msg::PlayerOnBoard>;

/// Own ranks up to this one put the player's own row where the rank says; past it the row goes last.
inline constexpr int kLastPlacedRank = 20;

/// How the player's own row came to stand among a board's rows.
struct OwnRowPlace {
    enum class How { Found, Inserted, Missing };
    How how = How::Missing;
    std::int64_t index = -1;
};

/// Looks for the player (`userId`) among the rows, and when he is missing puts `own` in by his rank: at its place
/// for ranks up to `kLastPlacedRank` (last, when the rows are fewer), after the rest for higher ranks, and nowhere for
/// rank 0 or a black-listed player.
OwnRowPlace placeOwnRow(BoardRows& rows, const Orvane::Tolm::Msg::PlayerOnBoard& own, std::uint32_t userId, int ownRank,
                        bool blackListed);

/// The built-in heroes' rows, entry "1" up to the entry count; entries missing between are skipped.
BoardRows builtInHeroRows();

/// The built-in heroes with the player's own row, ranked: the rows best first without the weakest of all, and the
/// player's 1-based rank among them all (the last of his rows, should there be more).
struct BuiltInBoard {
    BoardRows rows;
    int ownRank = 0;
};
BuiltInBoard rankAmongBuiltInHeroes(BoardRows heroes, const Orvane::Tolm::Msg::PlayerOnBoard& own);

/// The pieces of a text between any of the separator characters; never an empty one.
std::vector<std::string> splitPieces(const std::string& text, const std::string& separators);

/// A built-in hero as a profile with a face drawn at random; null when the list has no such entry.
GamePlayer* builtInHeroProfile(std::uint32_t entry);

/// The deepest floor of the hardest difficulty reached, with that difficulty's name unless it is the first.
std::string deepestFloorText(const GamePlayer& player);
