#pragma once

#include <cstdint>
#include <string_view>

/// The mark that the save keeps of the schema to which its tables were last upgraded: the file's user version, which
/// lies in its header. A start on a save that carries the current mark need not upgrade the tables again.
namespace schema_mark {

/// Raise it with every change to what the upgrade adds to the tables of an older save.
inline constexpr std::int32_t kCurrentSchema = 3;

/// The mark of the game's save; 0 when it has none or it cannot be read.
std::int32_t stored();
/// Marks the game's save as upgraded to `mark`; only once all of its upgrade has succeeded. Answers whether it did.
[[nodiscard]] bool store(std::int32_t mark = kCurrentSchema);
/// Takes the mark away, so that the next start upgrades the tables again: when they are dropped to be made anew.
/// Inside the caller's transaction, if any. Answers whether it did.
[[nodiscard]] bool clear();
/// The same for another file of the writable folder, such as a save from another device, whose tables that device
/// may have left as an older build made them.
[[nodiscard]] bool clear(std::string_view fileName);

}  // namespace schema_mark
