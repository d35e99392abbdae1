/*
 * Numbers the client's leaderboards; NetworkManager translates these to server board numbers.
 */
#pragma once

enum class LeaderboardType {
    HeroLevel = 10000,
    AchievementPoints = 10001,
    EquipmentScore = 10002,
    Gold = 10003,
    DreamFloor = 20000,
    DreamScore = 20001,
    DreamNightmareFloor = 20002,
};
