#pragma once

#include "engine/core/Geometry.h"

class Hero;
class TolmEventManager;
struct TileData;

/// The effects that a plot result can list, each with one value. The tables store these numbers.
enum class ResultKind {
    Vanish = 11,
    EndTownEvent = 12,
    SwitchEvent = 13,
    BecomeChest = 14,
    BecomeNpc = 15,
    FirstBecomeMonster = 16,
    LastBecomeMonster = 23,

    Chest = 31,
    SecondChest = 32,
    LuckyChest = 33,
    GoldPrize = 34,
    UseUpGoods = 35,
    Gold = 36,
    Comic = 37,
    Pet = 38,
    PetBooks = 39,

    Buff = 41,
    SecondBuff = 42,
    Hp = 43,
    Mp = 44,
    HpPercent = 45,
    MpPercent = 46,
    DrawnBuff = 47,
    SecondDrawnBuff = 48,

    AdvanceChain = 51,
    ReachCondition = 52,
    SetTrigger = 53,
    ClearTrigger = 54,
    LeaveEvent = 55,
    LeaveNpc = 56,
    EndChain = 57,
    Restore = 58,
    OfferReturn = 59,

    ChestNearby = 61,
    MonsterNearby = 62,
    NpcNearby = 63,
    MonsterAtBackRoom = 64,
    Reveal = 65,
    TransformMonsters = 66,
    MonsterByHero = 67,
    LookAt = 68,

    DailyEntries = 105,
    Survey = 111,
    SurveyReward = 112,
    CrackEvent = 130,
};

/// One plot result while it is being applied. Each group of effects passes over the kinds that are not its own.
class PlotResult {
public:
    PlotResult(engine::Vec2 cell, int resultId);

    void apply();

private:
    /// The cell's record, which is a new one after anything was placed on it; null in the town.
    TileData* tile() const;

    // PlotResult.cpp
    void switchEvent(int eventId);
    void changeEventState(ResultKind kind, int value);
    void settleTask(ResultKind kind, int task);

    // PlotResultFloor.cpp
    void changeCell(ResultKind kind, int value);
    void becomeMonster(ResultKind kind, int monsterId);
    void changeFloor(ResultKind kind, int value);
    void affectHero(Hero& hero, ResultKind kind, int value);

    // PlotResultRewards.cpp
    void reward(ResultKind kind, int value);
    void dropChest(ResultKind kind, int awardId);
    void payPrize(int amount);
    void changeGold(int amount);

    TolmEventManager& events_;
    const engine::Vec2 cell_;
    const int id_;
    const bool inDungeon_;
    int oldEventId_ = 0;
    float chestDelay_ = 0.1f;
};
