#pragma once

#include <array>
#include <cstdint>

/// The ten bosses: five for the first two difficulties, five for the last two.
enum BossId : int {
    kBossIdolum = 5001,
    kBossGiantWorm,
    kBossKraken,
    kBossSatan,
    kBossNobody,
    kBossChimera = 5101,
    kBossElementMaster,
    kBossAwar,
    kBossThor,
    kBossAzathoth,
};

/// What the boss scripts remember during a fight.
struct BossState {
    /// The `attackKind` during which Azathoth's soul soaks up every hit.
    static constexpr int kSoulAttack = 4;

    std::int64_t firstHitTime = 0;  ///< In seconds of the wall clock.
    int skillCount = 0;
    bool secondPhase = false;
    bool phaseChanging = false;  ///< The hero takes no hits meanwhile.

    bool lowHpHealed = false;
    bool wildShown = false;
    bool skillNeverHurt = true;

    // The element master wears one skin a phase, in an order drawn for each fight.
    std::array<int, 5> elementSkins{};
    int currentElementSkin = 0;
    int elementPhase = 0;
    int nextElementPhase = 0;

    // Azathoth's stages, and the souls that shield it in the last one.
    int bossStage = 0;
    bool stageChanged = false;
    int soulStep = 1;
    bool soulStart = false;
    bool soulReady = false;
    int soulHitsLeft = 0;
    int soulIndex = 0;
    int fightDamageTaken = 0;
    int loopSoundId = 0;
};
