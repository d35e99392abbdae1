#pragma once

#include <algorithm>
#include <functional>

#include "foundation/Percent.h"
#include "roles/BuffData.h"

class RoleBase;

/// What the source files of the buff store share.
namespace buffs {

/// The monster that he is fighting, if any.
RoleBase* monsterInBattle();

inline bool holds(const BuffList& list, const BuffPtr& buff) { return std::ranges::find(list, buff) != list.end(); }

inline BuffPtr findById(const BuffList& list, int id) {
    const auto found = std::ranges::find(list, id, &BuffData::id);
    return found != list.end() ? *found : nullptr;
}

/// Lets time pass for the list's buffs that are timed in seconds, and answers those that have run out.
/// A tick may change the list, by a heal or a kill.
BuffList advanceSeconds(const BuffList& list, float dt, const std::function<void(BuffData*)>& tick);

}  // namespace buffs
