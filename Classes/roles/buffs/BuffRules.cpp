/*
 * Finds the monster in battle and drives the buffs that are timed in seconds. Buffs that have run
 * out are answered, not removed; that is the caller's part.
 */
#include "roles/buffs/BuffRules.h"

#include "roles/RoleViews.h"

namespace buffs {

RoleBase* monsterInBattle() { return roleHero().foe(); }

BuffList advanceSeconds(const BuffList& list, float dt, const std::function<void(BuffData*)>& tick) {
    BuffList spent;
    for (const BuffPtr& buff : BuffList(list)) {
        // The loop runs over a copy while a tick may change the live list, so a buff removed by an
        // earlier tick is recognised here and skipped.
        if (buff->timerType != BuffData::kSeconds || !holds(list, buff)) continue;
        if (buff->timerValue <= 0) {
            spent.push_back(buff);
            continue;
        }
        // At most one tick happens per call, and time beyond the full second is dropped. With
        // timerValue 2 and dt 0.5, ticks fall on the third and fifth calls, and the sixth reports
        // the buff as spent.
        if (buff->elapsedTime >= 1) {
            --buff->timerValue;
            buff->elapsedTime = 0;
            tick(buff.get());
        }
        buff->elapsedTime += dt;
    }
    return spent;
}

}  // namespace buffs
