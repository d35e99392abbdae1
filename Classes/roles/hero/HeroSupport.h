#pragma once

// Shorthands shared by the source files of `Hero`.

#include <functional>
#include <string_view>

#include "data/HeroData.h"
#include "engine/skeleton/Skeleton.h"
#include "roles/RoleClips.h"
#include "roles/RoleRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

class GameUiLayer;

namespace hero_support {

using namespace role_clips;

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

}  // namespace hero_support
