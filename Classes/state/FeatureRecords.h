#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The game-state columns of the long-term features, the quests and the dream and endless modes. Part of
/// `GameController`; each call goes to the database at once.
class FeatureRecords {
public:
    // Features and quests (GameControllerFeatures.cpp). Text setters take a complete SQL literal, quotes included.

    /// Gives the save its random identity, unless it has one.
    static void createPlayerMarkID();
    static std::string DB_getPlayerMarkID();
    /// The identity of the save in that file, by which the web services know its player.
    static std::string getPlayerMarkID(const std::string& fileName);
    [[nodiscard]] static bool DB_setPlayerMarkID(const std::string& literal);
    static bool DB_getUnlockDailyDuplicate();
    static std::optional<bool> knownUnlockDailyDuplicate();
    [[nodiscard]] static bool DB_setUnlockDailyDuplicate(bool value);
    static bool DB_getUnlockRunes();
    static std::optional<bool> knownUnlockRunes();
    [[nodiscard]] static bool DB_setUnlockRunes(bool value);
    static bool DB_getUnlockPet();
    static std::optional<bool> knownUnlockPet();
    [[nodiscard]] static bool DB_setUnlockPet(bool value);
    static bool DB_getUnlockPetExplore();
    static std::optional<bool> knownUnlockPetExplore();
    [[nodiscard]] static bool DB_setUnlockPetExplore(bool value);
    static bool DB_getUnlockHome();
    static std::optional<bool> knownUnlockHome();
    [[nodiscard]] static bool DB_setUnlockHome(bool value);
    static bool DB_getCardSwitch();
    static std::optional<bool> knownCardSwitch();
    [[nodiscard]] static bool DB_setCardSwitch(bool value);
    static std::int64_t DB_getDailyDuplicateTime();
    [[nodiscard]] static bool DB_setDailyDuplicateTime(std::int64_t time);
    static std::string DB_getNewTaskString();
    /// Nothing when the save could not be read just now.
    static std::optional<std::string> knownNewTaskString();
    [[nodiscard]] static bool DB_setNewTaskString(const std::string& literal);
    static std::string DB_getSartosTaskID();
    [[nodiscard]] static bool DB_setSartosTaskID(const std::string& literal);
    static std::string DB_getAmandaTaskID();
    [[nodiscard]] static bool DB_setAmandaTaskID(const std::string& literal);
    static std::string DB_getLaotaipoTaskID();
    [[nodiscard]] static bool DB_setLaotaipoTaskID(const std::string& literal);
    static std::string DB_getMerlinTaskID();
    [[nodiscard]] static bool DB_setMerlinTaskID(const std::string& literal);
    static std::string DB_getBossRelicIds();
    [[nodiscard]] static bool DB_setBossRelicIds(const std::string& literal);
    static std::string DB_getIsKillBossIds();
    [[nodiscard]] static bool DB_setIsKillBossIds(const std::string& literal);
    static bool DB_getIsKillBoss();
    [[nodiscard]] static bool DB_setIsKillBoss(bool value);
    static std::string DB_getCrackEventID();
    [[nodiscard]] static bool DB_setCrackEventID(const std::string& literal);
    static int DB_getEndlessAchievementsDifficulty();
    [[nodiscard]] static bool DB_setEndlessAchievementsDifficulty(int value);
    static int DB_getEndlessDifficulty();
    [[nodiscard]] static bool DB_setEndlessDifficulty(int value);
    static int DB_getDailyDungeonStyleIndex();
    [[nodiscard]] static bool DB_setDailyDungeonStyleIndex(int value);
    static std::int64_t DB_getEndlessEquipmentTime();
    [[nodiscard]] static bool DB_setEndlessEquipmentTime(std::int64_t time);
    static std::int64_t DB_getEndlessGoldTime();
    [[nodiscard]] static bool DB_setEndlessGoldTime(std::int64_t time);

    // Dream and endless records (GameControllerCounters.cpp, GameControllerSettings.cpp)

    static int getDreamScore();
    /// Nothing when the save could not be read just now.
    static std::optional<int> knownDreamScore();
    [[nodiscard]] static bool addDreamScore(int amount);
    /// All the dream score ever earned; nothing spends it.
    static int getMaxDreamScore();
    [[nodiscard]] static bool addMaxDreamScore(int amount);
    static int getEndlessScore();
    [[nodiscard]] static bool addEndlessScore(int amount);
    static std::int64_t getDreamShopTime();
    /// Nothing when the save could not be read just now.
    static std::optional<std::int64_t> knownDreamShopTime();
    [[nodiscard]] static bool setDreamShopTime(std::int64_t time);
    static bool getDreamModeIsSuccessToTown();
    [[nodiscard]] static bool setDreamModeIsSuccessToTown(bool value);
    static bool getNeedShowDreamModeGameOver();
    [[nodiscard]] static bool setNeedShowDreamModeGameOver(bool value);
    static int getReachDreamLandFloor();
    [[nodiscard]] static bool setReachDreamLandFloor(int value);
    static bool getCompleteDreamLand();
    [[nodiscard]] static bool setCompleteDreamLand(bool value);
    static int getReachEndlessLandFloor();  ///< The game never calls it.
    [[nodiscard]] static bool setReachEndlessLandFloor(int value);
    static bool getNeedShowEndlessModeGameOver();
    [[nodiscard]] static bool setNeedShowEndlessModeGameOver(bool value);
};
