#pragma once

#include "tests/roles/ArenaTest.h"

/// A sample boss on the bare stage, in the mode and difficulty that a test plays.
class BossArena : public ArenaTest {
protected:
    // A kill counts toward the tasks, which only the town writes at once.
    BossArena() { game().currentScene = GameScene::Dungeon; }

    AsInARun inARun;

    static void play(TOLM_MODE mode, int difficulty) {
        EXPECT_TRUE(game().setChooseTolmMode(mode));
        EXPECT_TRUE(game().setUnlockDifficulty(mode, difficulty));
        EXPECT_TRUE(game().setChooseDifficulty(mode, difficulty));
    }

    /// Opens the fight and notes the clips of the first attacks.
    std::vector<std::string> firstAttacks(int id, std::size_t count) {
        auto clips = std::make_shared<std::vector<std::string>>();
        engage(id).skeleton->setStartListener([clips](const engine::ClipEvent& event) {
            if (event.track == MonsterBase::attackTrack) clips->push_back(event.clip);
        });
        strike(0);
        EXPECT_TRUE(driver.until([&] { return clips->size() == count; }));
        return *clips;
    }

    void hurtTo(float share) { strike(enemy->currentHp - static_cast<int>(share * static_cast<float>(enemy->maxHp))); }
};
