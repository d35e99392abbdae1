#pragma once

#include <ctime>
#include <string>

namespace engine {
class Node;
}

/// Device tests, date and duration texts, and two shader switches.
class SharedApi {
public:
    SharedApi() = delete;

    // Every device of this platform takes the ordinary phone layout (SharedApi.cpp).
    static bool IsIphone10() { return false; }  ///< The game never calls it.
    static bool IsIphone5() { return false; }   ///< The game never calls it.
    static bool ISIphone4() { return false; }   ///< The game never calls it.
    static bool IsIPad() { return false; }
    static bool IsIPad1or2() { return false; }  ///< The game never calls it.

    static std::string getDateFormartStr(long long time);  ///< "2024/03/09", local time; the game never calls it
    static std::string getTimeFormartStr(int seconds);     ///< "100:01:01"
    static std::tm* secondsToTm(long long time);           ///< local time, overwritten by the next conversion

    /// Draws the node without its colour and opacity. For a grey picture, see `GameController::addGray`.
    static void addGray(engine::Node* node);     ///< The game never calls it.
    static void removeGray(engine::Node* node);  ///< The game never calls it.
};
