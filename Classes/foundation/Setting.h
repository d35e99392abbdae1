#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/Preferences.h"

enum class Flush { Later, Now };

/// While one lives, the settings changed go to the store in one write: a kill finds all of them or none.
using SettingsTogether = engine::preferences::Together;
/// While one lives, the settings changed count only once the file holds them: `keep()` answers whether it took them,
/// and what it did not take is put back as it was.
using SettingsAttempt = engine::preferences::Attempt;

/// The name under which a setting is stored: the same for every account.
inline std::string storedSettingKey(std::string_view key) { return std::string(key); }

/// What a setting of type T reads before its first write.
template <class T>
using SettingUnset = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

/// One typed entry of the key-value store: bool, int, float, std::string, or long long for a time stamp.
/// Nothing is cached. The key's characters must outlive the setting. A setting is declared once, beside the
/// feature that owns it, and its key is a stored name: its spelling never changes.
///
///     constexpr char KEY_ISCRASH[] = "KEY_ISCRASH";
///     constexpr Setting<bool> kIsCrash{KEY_ISCRASH, false, Flush::Now};
template <class T>
struct Setting {
    std::string_view key;
    SettingUnset<T> unset{};
    Flush flush = Flush::Now;

    T get() const;
    /// Reads `fallback`, which is known only at the time of reading, in place of `unset`.
    T getOr(const SettingUnset<T>& fallback) const;
    void set(const T& value) const;
};

/// Settings whose keys are a prefix followed by a name, one for each guide step, board or list entry.
///
///     constexpr SettingFamily<int> kBoardScores{"KEY_KT_LEADERBOARD_"};
///     kBoardScores.set("2", 40);  // stored under "KEY_KT_LEADERBOARD_2"
template <class T>
struct SettingFamily {
    std::string_view prefix;
    SettingUnset<T> unset{};
    Flush flush = Flush::Now;

    std::string key(std::string_view name) const { return std::string(prefix).append(name); }
    /// The member stored under `key`, which must outlive it.
    Setting<T> member(std::string_view key) const { return {key, unset, flush}; }
    T get(std::string_view name) const { return member(key(name)).get(); }
    void set(std::string_view name, const T& value) const { member(key(name)).set(value); }
};

extern template struct Setting<bool>;
extern template struct Setting<int>;
extern template struct Setting<float>;
extern template struct Setting<long long>;
extern template struct Setting<std::string>;
