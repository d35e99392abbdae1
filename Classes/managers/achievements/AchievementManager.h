#pragma once

#include "foundation/GameModes.h"

/// Counts the player's feats and announces those that reach their goal.
class AchievementManager {
public:
    static AchievementManager* getInstance();

    // Tables and the run cycle

    void initTable();
    void updateTable();
    void dropTable();
    void updateData(bool fromRunCopy);
    void commitDataToDB();
    void switchToWriteToTemp(bool on);
    void switchToWriteToDb(bool on);
    void copyOfficialToTemp();
    void saveTempToOfficial();

    // Totals

    int getMaxKillMonsters();
    int getMaxEnterFloors();
    int getMaxCoins();
    int getMaxEquipLV();
    int getMaxAchievePoints();
    /// Whether a finished achievement waits to be collected.
    bool haveUnGotAchieve();
    /// Whether it has reached its goal, collected or not.
    bool isAchieveFinished(int achievementId);

    // Fights

    void doAchieveKillMonster();
    void doAchieveKillSpecifyMonster(int monsterId);
    void doAchieveKillSpecifyMonsterTwo(int monsterId);
    void doAchieveKillBoss();
    void doAchieveKillSpecifyBoss(int bossId, TOLM_DIFFICULTY difficulty);
    void doAchieveSpecialKillBoss(int achievementId);
    void doAchieveDeadTimes();

    // Progress

    void doAchieveLevel(int level);
    void doAchieveEnterTolm();
    void doAchieveEnterNextFloor();
    void doAchieveUnlockDiffculty2();
    void doAchieveUnlockDiffculty3();
    void doAchieveUnlockDiffculty4();
    void doAchieveFinishAllLevel();
    void doAchieveUnlockDreamDiffculty1();
    void doAchieveUnlockDreamDiffculty2();
    void doAchieveCompleteMission();
    void doAchieveCollectDrama(int achievementId);
    void doAchieveCartoon1();
    void doAchieveGiveComment();

    // Finds

    void doAchieveCollectCoins(int amount);
    void doAchieveOpenGoldenBox();
    void doAchieveOpenWoodenBox();
    void doAchieveOpenItemBox();
    void doAchieveOpenMaterialBox();
    void doAchieveOpenCoinBag();
    void doAchieveGetRune();
    void doAchieveOpenSecretRoom();
    void doAchieveDigWall();

    // Equipment

    void doAchieveGetGoldenEquip();
    void doAchieveGetDarkGoldenEquip();
    void doAchieveGetSpecialEquip(int achievementId);
    void doAchieveEquipLV(int qualitySum);
    void doAchieveIntensifyEquip(int level);
    void doAchieveIntensifyMaxEquip();
    void doAchieveEnchantingTimes();
    void doAchieveGoldPointing();
};
