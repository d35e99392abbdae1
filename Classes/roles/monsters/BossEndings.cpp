/*
 * Closes a boss fight by showing the ending text that fits, letting the hero go and recording
 * progress. playEnding looks for a row in kEndings, which holds normal mode only; a match shows an
 * interlude whose callback frees the hero and then saves. Without a match he is freed at once, and
 * in dream mode finishDream saves without a text. Difficulties are marked finished or unlocked
 * only when the chosen one is the furthest open.
 */
#include "roles/monsters/BossEndings.h"

#include <string>
#include <utility>

#include "foundation/Answers.h"
#include "foundation/Screens.h"
#include "foundation/UMengUtil.h"
#include "roles/FloorView.h"
#include "roles/RoleRun.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

namespace {

// One ending: the boss and difficulty that lead to it, its texts, and what it earns. A
// dreamUnlocked of TOLM_DIFFICULTY_NONE opens nothing in dream mode, and TOLM_DIFFICULTY_NORMAL
// opens the mode itself as well.
struct Ending {
    BossId boss;
    TOLM_DIFFICULTY difficulty;
    int textId;
    int promptId;
    Feat achievement;
    TOLM_DIFFICULTY dreamUnlocked;
};

constexpr Ending kEndings[] = {
    {kBossNobody, TOLM_DIFFICULTY_NORMAL, 521018, 521019, Feat::NormalCleared, TOLM_DIFFICULTY_NORMAL},
    {kBossNobody, TOLM_DIFFICULTY_NIGHTMARE, 521117, 521019, Feat::NightmareCleared, TOLM_DIFFICULTY_NONE},
    {kBossAzathoth, TOLM_DIFFICULTY_HELL, 521112, 521019, Feat::HellCleared, TOLM_DIFFICULTY_NIGHTMARE},
    {kBossAzathoth, TOLM_DIFFICULTY_PURGATORY, 521113, 521021, Feat::AllCleared, TOLM_DIFFICULTY_NONE},
};

/// Whether the chosen difficulty is that one, and no harder one is open yet.
bool isAtFrontier(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) {
    const GameController* game = GameController::getInstance();
    // Once a clear has opened the next difficulty, clearing the same one again fails this test.
    return game->getChooseDifficulty(mode) == difficulty && game->getUnlockDifficulty(mode) <= difficulty;
}

void releaseHero() {
    floorView().hideBlackBars();
    if (Hero* hero = roleRun().hero()) hero->exitWaiting();
}

void finishDifficulty(const Ending& ending) {
    GameController* game = GameController::getInstance();
    if (isAtFrontier(TOLM_MODE_NORMAL, ending.difficulty)) {
        // The steps run in order and stop at the first that fails. Purgatory skips the second,
        // having no harder difficulty to open.
        const auto unlock = [game, &ending] {
            return game->setFinishDiffculty(TOLM_MODE_NORMAL, ending.difficulty) &&
                   (ending.difficulty >= TOLM_DIFFICULTY_PURGATORY ||
                    game->setUnlockDifficulty(TOLM_MODE_NORMAL, ending.difficulty + 1)) &&
                   (ending.dreamUnlocked != TOLM_DIFFICULTY_NORMAL || game->setUnlockTolmMode(TOLM_MODE_DREAM)) &&
                   (ending.dreamUnlocked == TOLM_DIFFICULTY_NONE ||
                    game->setUnlockDifficulty(TOLM_MODE_DREAM, ending.dreamUnlocked));
        };
        // The achievement counts only if all the steps were kept.
        if (saveCycle::keptOrTold(unlock)) roleRun().count(ending.achievement);
    }
    // Reported for each ending in the table, also when nothing new was unlocked.
    UMengUtil::TDonCompletedLayer(std::to_string(game->getCurrentFloor()), game->getChooseDifficulty(TOLM_MODE_NORMAL));
}

void finishDream(BossId boss) {
    // Nobody stands for the normal dream; any other boss counts as the nightmare one.
    const TOLM_DIFFICULTY difficulty = boss == kBossNobody ? TOLM_DIFFICULTY_NORMAL : TOLM_DIFFICULTY_NIGHTMARE;
    if (!isAtFrontier(TOLM_MODE_DREAM, difficulty)) return;
    const auto finish = [difficulty] {
        return GameController::getInstance()->setFinishDiffculty(TOLM_MODE_DREAM, difficulty) &&
               GameController::setCompleteDreamLand(true);
    };
    notActedOn(saveCycle::keptOrTold(finish), "told");
}

}  // namespace

void showInterlude(int textId, int promptId, float fadeSeconds, std::function<void()> then) {
    engine::Node* interlude = screens().makeInterlude(textId, promptId, fadeSeconds, std::move(then));
    if (!interlude) return;
    // The floor's screen carries the interlude if there is one; otherwise it is presented on its
    // own at the same depth.
    if (engine::Node* screen = floorView().screenNode()) {
        screen->addChild(interlude, zorder::kOverScreen);
    } else {
        present(interlude, zorder::kOverScreen);
    }
}

void playEnding(BossId boss) {
    const GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();
    for (const Ending& ending : kEndings) {
        // Boss, difficulty and normal mode must all match: Azathoth on Hell shows text 521112,
        // while on Nightmare he has no row and the hero is simply released.
        if (mode != TOLM_MODE_NORMAL || ending.boss != boss || ending.difficulty != game->getChooseDifficulty(mode))
            continue;
        // The callback runs later, but kEndings lasts as long as the program, so the captured row
        // stays valid.
        showInterlude(ending.textId, ending.promptId, 1.5f, [&ending] {
            releaseHero();
            finishDifficulty(ending);
        });
        return;
    }
    releaseHero();
    if (mode == TOLM_MODE_DREAM) finishDream(boss);
}
