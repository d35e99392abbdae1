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
    // The score that pays is the save's own in town: while another program holds the save nothing is bought. In a
    // run it is what the run holds in memory.
    sql::Transaction together;
    if (!inDungeon() && !saveCycle::openedOrTold(together)) return Outcome::Unreadable;
    const int held = game().getRunesScore(inDungeon() ? chosenMode() : TOLM_MODE_NORMAL);
    if (held < rune->unlock_price) {
        together.abandon();
        return Outcome::TooLittleScore;
    }
    SkillManager& skills = *SkillManager::getInstance();
    if (game().isWriteToDb != skills.isWriteToDb) {
        together.abandon();
        return Outcome::NotStored;
    }

    const int levelBefore = rune->runes_level;
    if (!game().addRunesScore(effectiveMode(), -rune->unlock_price)) together.abandon();
    locked ? skills.unlockRunes(effectiveMode(), rune) : skills.upgradeRunes(effectiveMode(), rune);
    const sql::Commit kept = together.commit();
    if (kept) return Outcome::Done;
    rune->setLevel(levelBefore);
    return sql::refusedAs<Outcome>(kept);
}

}  // namespace rune_purchases
