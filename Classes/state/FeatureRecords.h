#pragma once

#include <cstdint>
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
    static bool DB_setPlayerMarkID(const std::string& literal);
    static bool DB_getUnlockDailyDuplicate();
    static bool DB_setUnlockDailyDuplicate(bool value);
    static bool DB_getUnlockRunes();
    static bool DB_setUnlockRunes(bool value);
    static bool DB_getUnlockPet();
    static bool DB_setUnlockPet(bool value);
    static bool DB_getUnlockPetExplore();
    static bool DB_setUnlockPetExplore(bool value);
    static bool DB_getUnlockHome();
    static bool DB_setUnlockHome(bool value);
    static bool DB_getCardSwitch();
    static bool DB_setCardSwitch(bool value);
    static std::int64_t DB_getDailyDuplicateTime();
    static bool DB_setDailyDuplicateTime(std::int64_t time);
    static std::string DB_getNewTaskString();
    static bool DB_setNewTaskString(const std::string& literal);
    static std::string DB_getSartosTaskID();
    static bool DB_setSartosTaskID(const std::string& literal);
    static std::string DB_getAmandaTaskID();
    static bool DB_setAmandaTaskID(const std::string& literal);
    static std::string DB_getLaotaipoTaskID();
    static bool DB_setLaotaipoTaskID(const std::string& literal);
    static std::string DB_getMerlinTaskID();
    static bool DB_setMerlinTaskID(const std::string& literal);
    static std::string DB_getBossRelicIds();
    static bool DB_setBossRelicIds(const std::string& literal);
    static std::string DB_getIsKillBossIds();
    static bool DB_setIsKillBossIds(const std::string& literal);
    static bool DB_getIsKillBoss();
    static bool DB_setIsKillBoss(bool value);
    static std::string DB_getCrackEventID();
    static bool DB_setCrackEventID(const std::string& literal);
    static int DB_getEndlessAchievementsDifficulty();
    static bool DB_setEndlessAchievementsDifficulty(int value);
    static int DB_getEndlessDifficulty();
    static bool DB_setEndlessDifficulty(int value);
    static int DB_getDailyDungeonStyleIndex();
    static bool DB_setDailyDungeonStyleIndex(int value);
    static std::int64_t DB_getEndlessEquipmentTime();
    static bool DB_setEndlessEquipmentTime(std::int64_t time);
    static std::int64_t DB_getEndlessGoldTime();
    static bool DB_setEndlessGoldTime(std::int64_t time);

    // Dream and endless records (GameControllerCounters.cpp, GameControllerSettings.cpp)

    static int getDreamScore();
    static bool addDreamScore(int amount);
    /// All the dream score ever earned; nothing spends it.
    static int getMaxDreamScore();
    static bool addMaxDreamScore(int amount);
    static int getEndlessScore();
    static bool addEndlessScore(int amount);
    static std::int64_t getDreamShopTime();
    static bool setDreamShopTime(std::int64_t time);
    static bool getDreamModeIsSuccessToTown();
    static bool setDreamModeIsSuccessToTown(bool value);
    static bool getNeedShowDreamModeGameOver();
    static bool setNeedShowDreamModeGameOver(bool value);
    static int getReachDreamLandFloor();
    static bool setReachDreamLandFloor(int value);
    static bool getCompleteDreamLand();
    static bool setCompleteDreamLand(bool value);
    static int getReachEndlessLandFloor();  ///< The game never calls it.
    static bool setReachEndlessLandFloor(int value);
    static bool getNeedShowEndlessModeGameOver();
    static bool setNeedShowEndlessModeGameOver(bool value);
};
