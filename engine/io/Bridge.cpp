/*
 * Keeps the host's methods, settings and language in one object, from which the game's calls are
 * answered; a method is found under its class and name joined into one key.
 */
#include "engine/io/Bridge.h"

#include <fmt/core.h>

#include <map>

namespace engine::bridge {
namespace {

struct Host {
    std::map<std::string, Method> methods;
    std::map<std::string, std::string, std::less<>> settings;
    int language = 0;
} host;

// Class "Shop" and method "open" give "Shop.open".
std::string qualified(std::string_view className, std::string_view name) {
    return fmt::format("{}.{}", className, name);
}

}  // namespace

void define(std::string_view className, std::string_view name, Method method) {
    if (!method) {
        host.methods.erase(qualified(className, name));
        return;
    }
    host.methods[qualified(className, name)] = std::move(method);
}

bool has(std::string_view className, std::string_view name) {
    return host.methods.contains(qualified(className, name));
}

std::optional<Value> call(std::string_view className, std::string_view name, const Arguments& arguments) {
    const auto found = host.methods.find(qualified(className, name));
    if (found == host.methods.end()) return std::nullopt;
    // Runs a copy, since the method may redefine or remove itself, or call reset, while it runs.
    return Method(found->second)(arguments);
}

void setSetting(std::string name, std::string value) { host.settings[std::move(name)] = std::move(value); }

// A setting stored as empty text is returned as such, without the fallback.
std::string getSetting(std::string_view name, std::string fallback) {
    const auto found = host.settings.find(name);
    return found == host.settings.end() ? fallback : found->second;
}

void setLanguage(int code) { host.language = code; }
int getLanguage() { return host.language; }
// The language goes back to 0 as well.
void reset() { host = {}; }

}  // namespace engine::bridge
