#pragma once

#include <cstdint>
#include <map>
#include <string>

enum class Save { New, Veteran };

/// Lets the monkey play. It fails on a logged error, a missing asset or locked input.
bool surviveMonkey(Save save, std::uint32_t seed, float seconds);

/// The kills of one save; every fifth of them is in an errand, the errands of the list taken in turn from save to save.
constexpr int kKillsPerSave = 20, kKillsPerErrandKill = 5;
/// Kills enough that each errand of the list has its turn more than once, as a run of the trial at full size has.
constexpr int kFullKills = 200;

/// Plays one save in process after process, each of which is killed, and checks what each finds of the one before.
/// With `fillingBagToFetch`, each errand is the expedition's, whose chests are fetched into a full bag, and the trial
/// fails unless one was.
bool surviveKills(std::uint32_t seed, int kills, bool fillingBagToFetch);

/// At full size: true when every errand of the list had a kill among the closing tallies; prints those that had none.
bool killedInEveryErrand(const std::map<std::string, int>& tallies);
