#pragma once

#include <string>

// Names that several features share. All of them are stored or sent, so their spelling must stay as it is.

// Custom events of the application
inline constexpr char kAppDidEnterBackground[] = "AppDidEnterBackground";
inline constexpr char kAppDidEnterForeground[] = "AppDidEnterForeground";

// Update kinds of the floor model's own listener registry
inline constexpr char kMapUpdate[] = "MapUpdate";
inline constexpr char kTileOccupyUpdate[] = "TileOccupyUpdate";
inline constexpr char kAtlasMapUpdate[] = "AtlasMapUpdate";
inline constexpr const char* mapUpdateEventNames[] = {kMapUpdate, kTileOccupyUpdate, kAtlasMapUpdate};

// In the writable directory
inline constexpr char kMoreGamesFile[] = "moregame.plist";
inline constexpr char kSensitiveWordsFile[] = "key_words2.txt";
inline constexpr char kWebSpriteCacheFolder[] = "WebSprite";

/// The furniture of the house and of back rooms; the numbers are object ids.
enum class DecorationType { Fireplace = 100001, Bookrack = 100002, Bed = 100003, Desk = 100004, Carpet = 200001 };

/// Empty for an id that is no furniture.
const char* decorationImagePrefix(DecorationType type);
std::string decorationImageName(DecorationType type, int look);  ///< without a file extension

// The publisher's legal texts
extern const char* const titleStr;
/// The user agreement, the privacy notice of the consent dialog and the full privacy policy, in the game's language.
/// They come with the game's texts, so they are filled at start-up (`fillLegalTexts`) and stay as they are for the
/// process, as the language does.
extern const std::string& desString;
extern const std::string& desPrivacyString;
extern const std::string& desPrivacyDetailedString;
/// Once the texts of the game's language can be read.
void fillLegalTexts();

/// JSON keys of the public player profile.
namespace profile_key {
inline constexpr char kPlayerId[] = "playerId";
inline constexpr char kIconURL[] = "iconURL";
inline constexpr char kAttachedUserId[] = "attachedUserId";
inline constexpr char kObjectId[] = "objectId";
inline constexpr char kUsername[] = "username";
inline constexpr char kPwd[] = "pwd";
inline constexpr char kNickName[] = "nickName";
inline constexpr char kCharacterLevel[] = "characterLevel";
inline constexpr char kMaxGameFloor[] = "maxGameFloor";
inline constexpr char kMaxGameFloor2[] = "maxGameFloor2";
inline constexpr char kMaxGameFloor3[] = "maxGameFloor3";
inline constexpr char kTotalGameFloor[] = "totalGameFloor";
inline constexpr char kAchievementPoint[] = "achievementPoint";
inline constexpr char kWealth[] = "wealth";
inline constexpr char kMonsterKillingCount[] = "monsterKillingCount";
inline constexpr char kModelEye[] = "modelEye";
inline constexpr char kModelHelm[] = "modelHelm";
inline constexpr char kModelMouth[] = "modelMouth";
inline constexpr char kHelmetVisible[] = "helmetVisible";
inline constexpr char kNewEquipments[] = "newEquipments";

// One entry of "newEquipments"
inline constexpr char kType[] = "type";
inline constexpr char kGameId[] = "gameId";
inline constexpr char kHaveId[] = "haveId";
inline constexpr char kRarity[] = "rarity";
inline constexpr char kReformedCount[] = "reformedCount";
inline constexpr char kReformedAttrIndex[] = "reformedAttrIndex";
inline constexpr char kStrengthenLevel[] = "strengthenLevel";
inline constexpr char kGoldened[] = "goldened";
}  // namespace profile_key
