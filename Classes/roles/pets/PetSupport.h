#pragma once

// Shorthands shared by the source files of `Pet`.

#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "roles/RoleClips.h"
#include "roles/RoleRules.h"

class MonsterBase;

namespace pet_support {

using namespace role_clips;

inline constexpr int kStepActionTag = 1;
/// A pet stands this far below the middle of its cell.
inline constexpr float kFootOffset = 20;
/// How long a pet takes to fade in or out.
inline constexpr float kFadeSeconds = 0.3f;

/// The monster that the hero fights, which the pet at war fights too.
MonsterBase* heroMonster();

}  // namespace pet_support
