#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// The persistent key-value store, in the writable path. Every change survives a kill, flushed or not. A replacement of
/// the file that a kill cut short is finished by the next start when its draft is whole, and forgotten otherwise.
namespace engine::preferences {

bool has(std::string_view key);
bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
double getDouble(std::string_view key, double fallback = 0);
std::string getString(std::string_view key, std::string fallback = {});

/// Takes a bool, a number or a text.
void set(std::string_view key, const Value& value);
void remove(std::string_view key);
/// Also makes the changes survive a loss of power.
void flush();
/// Forgets what is in memory, so that the next use reads the file.
void reload();

/// While one lives, changes wait in memory and go to the file in one replacement as the last ends, survive a loss of
/// power there if a flush was asked for meanwhile: a kill finds all of them or none. Scopes nest.
class Together {
public:
    Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
    ~Together();
};

/// Changes that count only once the file holds them. While one lives they wait in memory as in a `Together`; `keep`
/// puts them in the file in one replacement and answers whether the file took them. Whatever the file did not take,
/// refused or never kept, is put back in memory as it was when the attempt began, so that nothing is read that the
/// next start would not find. It is not begun inside a `Together`, whose changes its own write could not leave out.
class Attempt {
public:
    Attempt();
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt();
    /// Once: true also when nothing changed.
    [[nodiscard]] bool keep();

private:
    std::map<std::string, std::string, std::less<>> before_;
    bool open_ = true, kept_ = false;
};

}  // namespace engine::preferences
