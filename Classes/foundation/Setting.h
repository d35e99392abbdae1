#pragma once

#include <string>
#include <string_view>
#include <type_traits>

enum class Flush { Later, Now };

/// The name under which a setting is stored: the same for every account.
inline std::string storedSettingKey(std::string_view key) { return std::string(key); }

/// One typed entry of the key-value store: bool, int, float, std::string, or long long for a time stamp.
/// Nothing is cached. The key's characters must outlive the setting.
///
///     constexpr Setting<bool> kRunInterrupted{KEY_ISCRASH, false, Flush::Now};
template <class T>
struct Setting {
    std::string_view key;
    std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> unset{};
    Flush flush = Flush::Now;

    T get() const;
    void set(const T& value) const;
};

extern template struct Setting<bool>;
extern template struct Setting<int>;
extern template struct Setting<float>;
extern template struct Setting<long long>;
extern template struct Setting<std::string>;
