#pragma once

// The pet skills that the fight knows by id, and the small rules that their effects share.

#include "roles/BuffData.h"

namespace pet_rules {

// Passives that act on a plain blow or on the fight.
inline constexpr int kRallySkill = 1005;      ///< a chance of a hero buff
inline constexpr int kFrostbiteSkill = 1015;  ///< more damage to a chilled monster
inline constexpr int kFireDotSkill = 1035;    ///< burns hurt more, and a hero buff when a fight starts
inline constexpr int kHolyLightSkill = 1045;
inline constexpr int kCurseSkill = 1055;  ///< a chance of a monster buff
inline constexpr int kMarkSkill = 1085;   ///< a monster buff on every blow
inline constexpr int kGoreSkill = 1103;   ///< a chance of a monster buff, stacking higher for a werewolf
inline constexpr int kShareSkill = 1105;  ///< a share of the hero's attack
inline constexpr int kFireMarkSkill = 1031;
inline constexpr int kBombSkill = 1032;

/// A buff on the monster that marks it as chilled.
inline constexpr int kChilledCode = 2001;
inline constexpr int kSoulMarkBuff = 6000006;
inline constexpr int kBloodMarkBuff = 6000010;

/// True in `percent` cases out of a hundred.
bool chance(int percent);
void grantHeroBuff(int buffId, const BuffOverrides& overrides);
/// `stacks` 0 leaves the count that the table gives.
void grantMonsterBuff(int buffId, const BuffOverrides& overrides, int stacks = 0);
/// Whether some buff on the monster in battle has a target of that code.
bool monsterCarriesCode(int code);
/// The stacks of a buff on the monster in battle; 0 when it has none.
int monsterBuffStacks(int buffId);
/// The race in use is the werewolf.
bool heroIsWerewolf();

}  // namespace pet_rules
