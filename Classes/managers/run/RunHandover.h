#pragma once

#include <functional>

/// Moves the player's belongings between the permanent tables and their run copies, wholly or not at all; the transfer
/// answers whether its own commits held. When the save does not take it, the managers no longer agree with the file:
/// the game is then ended, and this answers false.
[[nodiscard]] bool handOver(const std::function<bool()>& transfer);

enum class HandOver { Kept, Unreadable, Lost };
/// As `handOver`, for one that the player asked for and can ask for again, as the making of a run. Its operation holds
/// the save's shared lock from its opening, which keeps another program from locking the save until it ends: when the
/// save could not be read as it opened, as while another program holds it, nothing is done, the game goes on and it
/// answers `Unreadable`.
[[nodiscard]] HandOver handOverWhenReadable(const std::function<bool()>& transfer);

/// Runs `reads`, a step that decides on what the save holds, as one read of the save, so that another program cannot
/// lock it half way and leave the rest of the step to the fallbacks of failed reads. What the step writes is kept with
/// it. Answers false, having run nothing, when the save cannot be read just now.
[[nodiscard]] bool readWhole(const std::function<void()>& reads);

/// Ends the game when a hand-over could not be saved. The screen that shows while the hand-overs run sets one that
/// first tells the player; without one the game ends at once. Only the screen that set it can take it back.
void setSaveLossEnding(const void* screen, std::function<void()> ending);
void clearSaveLossEnding(const void* screen);

/// The interrupted-run flag lives in the settings and cannot change in the same instant as the save. So the hand-over
/// that brings a run home also marks its copy as spent, and a flag that outlived it counts for nothing.
[[nodiscard]] bool markRunCopySpent();
bool isRunCopySpent();
