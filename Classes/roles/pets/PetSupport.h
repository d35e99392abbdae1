#pragma once

// Shorthands shared by the source files of `Pet`.

#include <string_view>

#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "roles/RoleRules.h"

namespace pet_support {

/// Each kind of clip has a track of its own, so the track started last says what the pet is doing.
enum Track : int {
    kNoTrack = -1,
    kMoveTrack = 1,
    kIdleTrack = 2,
    kAttackTrack = 3,
    kHappyTrack = 4,
    kReviveTrack = 5,
    kSkillTrack = 6,
};

inline constexpr int kStepActionTag = 1;
/// A pet stands this far below the middle of its cell.
inline constexpr float kFootOffset = 20;

inline float criticalFactor(bool critical) { return critical ? kCriticalFactor : 1.0f; }

/// Plays a clip of an effect on `parent` and takes the effect away after the clip's length. Answers the effect,
/// or null when there is no parent.
inline engine::Skeleton* playOnce(engine::Skeleton* effect, engine::Node* parent, int track, std::string_view clip,
                                  int zOrder = 0) {
    if (!parent) return nullptr;
    const float length = effect->setAnimation(track, clip, false);
    parent->addChild(effect, zOrder);
    effect->runAction(engine::act::sequence({engine::act::delay(length), engine::act::removeSelf()}));
    return effect;
}

}  // namespace pet_support
