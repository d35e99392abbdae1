/*
 * Decides whether going down the stairs needs an answer first, and holds the hero while one is
 * awaited. Reward cards are put to the player without consulting the exit flag; without cards the
 * flag decides between a confirmation and leaving at once. Both dialogs get the same two
 * continuations, take and stay.
 */
#include "Layer/dungeon/StairsOffer.h"

#include <optional>

#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/DownstairsChoiceLayer.h"
#include "Layer/dungeon/DungeonParts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "managers/run/StairsReward.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGoDownText = 700016;

}  // namespace

void offerStairs(Hero* hero, std::function<void()> leave) {
    const auto take = [leave = std::move(leave)] {
        game().saveTolmArchivePoint();
        DataController::setNextTolmRewardIDs("");
        leave();
    };
    const std::string rewards = stairs_reward::cardsToOffer();
    if (rewards.empty()) {
        // Whether the player asked to be asked: a save that cannot tell just now is told, and he stays.
        const std::optional<bool> ask = GameController::knownExitFlag();
        if (!ask) {
            tellSaveHeld();
            return;
        }
        if (!*ask) return take();
    }

    // Nothing is held before this point, so the returns above have nothing to undo; stayOnFloor()
    // reverses both steps.
    if (GameUiLayer* controls = dungeon::controls()) controls->fadeRocker();
    hero->setHeroStatus(HERO_STATUS::Held);
    // The dialog may outlive the hero, so staying is bound to his lifetime.
    const auto stay = whileAlive(hero, [hero] { stayOnFloor(hero); });
    if (rewards.empty()) {
        TipsLayer::ask(localText(kGoDownText), take, stay);
    } else {
        present(DownstairsChoiceLayer::create(rewards, game().downstairsChoicePrice(), take, stay));
    }
}

void stayOnFloor(Hero* hero) {
    hero->runIdle();
    hero->setHeroStatus(HERO_STATUS::Free);
    if (GameUiLayer* controls = dungeon::controls()) controls->showRocker();
}
