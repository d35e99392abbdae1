/*
 * Hangs a passing effect for one clip on a node; `effect` must not be null when `parent` is given.
 */
#include "roles/RoleClips.h"

#include "engine/skeleton/Skeleton.h"
#include "widgets/Builders.h"

namespace role_clips {

void playOnce(engine::Skeleton* effect, engine::Node* parent, int track, std::string_view clip, int zOrder) {
    if (parent && effect->hasAnimation(clip)) parent->addChild(passingEffect(effect, track, clip), zOrder);
}

}  // namespace role_clips
