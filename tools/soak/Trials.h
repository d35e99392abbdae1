#pragma once

#include <cstdint>

enum class Save { New, Veteran };

/// Lets the monkey play. It fails on a logged error, a missing asset or locked input.
bool surviveMonkey(Save save, std::uint32_t seed, float seconds);

/// Plays one save in process after process, each of which is killed, and checks what each finds of the one before.
/// With `fillingBagToFetch`, each errand is the expedition's, whose chests are fetched into a full bag, and the trial
/// fails unless one was.
bool surviveKills(std::uint32_t seed, int kills, bool fillingBagToFetch);
