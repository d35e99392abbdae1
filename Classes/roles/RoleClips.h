#pragma once

// How the hero and the pets play their clips.

#include <string_view>

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace role_clips {

/// Each kind of clip has a track of its own, so the track started last says what the role is seen doing. A pet
/// plays only the kinds up to its skill.
enum Track : int {
    kNoTrack = -1,
    kMoveTrack = 1,
    kIdleTrack = 2,
    kAttackTrack = 3,
    kHappyTrack = 4,
    kReviveTrack = 5,
    kSkillTrack = 6,
    kAlertTrack = 7,
    kSitTrack = 9,
    kDrinkTrack = 10,
    kIntoWolfTrack = 11,
    kIntoHeroTrack = 12,
    kDraggingTrack = 100,
    kTownMoveTrack = 101,
    kTownIdleTrack = 102,
    kBagIdleTrack = 202,
    kVisitorMoveTrack = 301,
    kVisitorIdleTrack = 302,
    kVisitorSleepTrack = 303,
};

/// Plays a clip once on `parent` and removes the effect at its end. Without the parent or the clip nothing shows.
void playOnce(engine::Skeleton* effect, engine::Node* parent, int track, std::string_view clip, int zOrder = 0);

}  // namespace role_clips
