#pragma once

// Shorthands shared by the source files of `Hero`.

#include <functional>
#include <string_view>

#include "data/HeroData.h"
#include "engine/skeleton/Skeleton.h"
#include "roles/RoleRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

class GameUiLayer;

namespace hero_support {

/// Each kind of clip has a track of its own, so the track started last says what the hero is seen doing.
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

inline constexpr int kMoveActionTag = 1;
/// Stepping into a fight or out of it.
inline constexpr float kLungeTime = 0.15f;
/// How far he steps aside from the middle of a cell to fight.
inline constexpr float kStandOffset = 13;
/// Shares and times of this size count as none.
inline constexpr float kNegligible = 1e-6f;

/// The combo has a plain clip and effect, and ones of their own for the other counts up to five.
inline constexpr int kPlainComboHits = 3;
constexpr bool hasOwnComboClip(int hits) { return hits >= 1 && hits <= 5 && hits != kPlainComboHits; }

inline TolmBuffManager& buffs() { return *TolmBuffManager::getInstance(); }
inline HeroManager& stored() { return *HeroManager::getInstance(); }
inline float criticalFactor(bool critical) { return critical ? kCriticalFactor : 1.0f; }

/// The computed attributes; all zero before they were first computed.
const Attributes& attributes();
float stepTime();
/// A blow raised by the damage that gold buys, which is paid for here; at least 1.
int withGoldBonus(int blow);
RolePet* warPet();
/// The pet at war, which stays out of dreams.
RolePet* awakePet();

// The dungeon screen and the status bars; these do nothing where that part is not shown.
void tellControls(void (GameUiLayer::*order)());
void refreshItemBar();
void showPetMenu(bool shown);
void scrollToHero();
/// Shows a guide step a moment later, at the point that is then found.
void showGuideSoon(engine::Node* owner, const char* keyPrefix, int step, std::function<engine::Vec2()> point);

/// Plays a clip once on `parent` and removes the effect at its end. Without the parent or the clip nothing shows.
void playOnce(engine::Skeleton* effect, engine::Node* parent, int track, std::string_view clip, int zOrder = 0);

}  // namespace hero_support
