#include "roles/skills/RunePurchases.h"

#include <optional>

#include "data/RunesData.h"
#include "foundation/Sql.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace rune_purchases {

int score() { return game().getRunesScore(inDungeon() ? chosenMode() : TOLM_MODE_NORMAL); }

Outcome buy(RunesData* rune) {
    if (!rune || rune->skill_id == 0) return Outcome::NotStored;
    const bool locked = rune->runes_level < 1;
    if (!locked && rune->runes_level >= kTopLevel) return Outcome::TopLevel;
    // The score that pays is the save's own in town: while it cannot be read nothing is bought.
    if (!inDungeon() && !saveCycle::readableOrTold()) return Outcome::Unreadable;
    const std::optional<int> held =
        game().knownCounter(GameController::Counter::RunesScore, inDungeon() ? chosenMode() : TOLM_MODE_NORMAL);
    if (!saveCycle::readOrTold(held)) return Outcome::Unreadable;
    if (*held < rune->unlock_price) return Outcome::TooLittleScore;
    SkillManager& skills = *SkillManager::getInstance();
    if (game().isWriteToDb != skills.isWriteToDb) return Outcome::NotStored;

    const int levelBefore = rune->runes_level;
    sql::Transaction together;
    if (!game().addRunesScore(effectiveMode(), -rune->unlock_price)) together.abandon();
    locked ? skills.unlockRunes(effectiveMode(), rune) : skills.upgradeRunes(effectiveMode(), rune);
    if (together.commit()) return Outcome::Done;
    rune->setLevel(levelBefore);
    return Outcome::NotSaved;
}

}  // namespace rune_purchases
