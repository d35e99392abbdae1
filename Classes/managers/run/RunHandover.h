#pragma once

#include <functional>

/// What a hand-over answers. `Held`: another program held the save (a lock of its own, a write of its own under way,
/// or a read that it had not finished) as the hand-over opened, so nothing was done; the caller keeps its screen and
/// what memory holds, and asks again once the save is free. `NotSaved`: the device did not keep it (full or failing),
/// and the game has been ended.
enum class [[nodiscard]] HandOver{Kept, Held, NotSaved};

/// Moves the player's belongings between the permanent tables and their run copies, wholly or not at all; the transfer
/// answers whether its own writes held. Its operation opens holding the save whole, against another program's reads
/// as much as its writes, so that another program that holds the save, or reads it just then, is found before anything
/// is moved, and none can keep the commit out afterwards. When the device does not take it, the managers no longer
/// agree with the file: the game is then ended.
[[nodiscard]] HandOver handOver(const std::function<bool()>& transfer);

/// For a tap that leads to a hand-over, as the gate's or the summary's: whether the save can be held whole just now.
/// While another program holds it or reads it, the player is told once, and the tap is refused and can be made again; a
/// device that refuses the writes is no reason to refuse it, since the hand-over itself finds that and ends the game.
[[nodiscard]] bool handOverCanOpen();

/// Runs `reads`, a step that decides on what the save holds, as one operation on the save, so that another program
/// cannot lock it half way and leave the rest of the step to the fallbacks of failed reads. What the step writes is
/// kept with it. Answers false, having run nothing, while another program holds the save, as a write of its own under
/// way would keep those writes out, and a read of its own under way their commit.
[[nodiscard]] bool readWhole(const std::function<void()>& reads);

/// Ends the game when a hand-over could not be saved. The screen that shows while the hand-overs run sets one that
/// first tells the player; without one the game ends at once. Only the screen that set it can take it back.
void setSaveLossEnding(const void* screen, std::function<void()> ending);
void clearSaveLossEnding(const void* screen);

/// The interrupted-run flag lives in the settings and cannot change in the same instant as the save. So the hand-over
/// that brings a run home also marks its copy as spent, and a flag that outlived it counts for nothing.
[[nodiscard]] bool markRunCopySpent();
bool isRunCopySpent();
