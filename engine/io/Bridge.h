#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// How the game reaches the host application: its methods by class and name, and the settings it was started with.
namespace engine::bridge {

using Arguments = std::vector<Value>;
using Method = std::function<Value(const Arguments&)>;

/// An empty method takes the method away again.
void define(std::string_view className, std::string_view name, Method method);
bool has(std::string_view className, std::string_view name);
/// Nothing when the host lacks the method.
std::optional<Value> call(std::string_view className, std::string_view name, const Arguments& arguments = {});

/// Service addresses, keys and ids.
void setSetting(std::string name, std::string value);
std::string getSetting(std::string_view name, std::string fallback = {});

/// The device's language as a code from 0 (English) to 19.
void setLanguage(int code);
int getLanguage();

/// Forgets all methods and settings.
void reset();

}  // namespace engine::bridge
