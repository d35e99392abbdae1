#pragma once

#include <optional>
#include <string>

/// The base names of a monster's skeletons; an effect that it lacks is empty.
struct MonsterSkeletons {
    std::string figure;
    std::string rockfall = {};
    std::string room = {};
};

/// For the monsters and bosses of the attribute tables.
std::optional<MonsterSkeletons> skeletonsOfMonster(int monsterId);
