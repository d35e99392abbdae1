/*
 * Carries typed settings to and from the preferences store, where the setting's type picks the
 * read overload and set converts, writes and then flushes if asked.
 */
#include "foundation/Setting.h"

#include "engine/io/Preferences.h"

namespace {

namespace preferences = engine::preferences;

bool read(std::string_view key, bool unset) { return preferences::getBool(key, unset); }
int read(std::string_view key, int unset) { return preferences::getInt(key, unset); }
float read(std::string_view key, float unset) { return preferences::getFloat(key, unset); }
std::string read(std::string_view key, std::string_view unset) {
    return preferences::getString(key, std::string(unset));
}
long long read(std::string_view key, long long unset) {
    // Time stamps are stored as doubles, which are exact for whole numbers up to 2^53.
    return static_cast<long long>(preferences::getDouble(key, static_cast<double>(unset)));
}

}  // namespace

template <class T>
T Setting<T>::get() const {
    return getOr(unset);
}

template <class T>
T Setting<T>::getOr(const SettingUnset<T>& fallback) const {
    return read(storedSettingKey(key), fallback);
}

template <class T>
void Setting<T>::set(const T& value) const {
    using Stored = std::conditional_t<std::is_same_v<T, long long>, double, T>;
    // The cast must match the read overload above, which fetches a long long as a double.
    preferences::set(storedSettingKey(key), static_cast<Stored>(value));
    if (flush == Flush::Now) preferences::flush();
}

// The templates' bodies are visible only here, so a further type needs its own line.
template struct Setting<bool>;
template struct Setting<int>;
template struct Setting<float>;
template struct Setting<long long>;
template struct Setting<std::string>;
