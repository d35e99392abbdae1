#pragma once

#include <string>

/// The kits of single distribution channels, told of levels, payments and roles. Nothing in the game calls them;
/// a method that a kit lacks does nothing.
class Channel360SDKUtil {
public:
    static void startLevel(const std::string& level);   ///< The game never calls it.
    static void finishLevel(const std::string& level);  ///< The game never calls it.
    /// The kit takes the level alone.
    static void failLevel(const std::string& level, const std::string& reason);  ///< The game never calls it.
    static void pay(int a, int b, int c);                                        ///< The game never calls it.
    static void use(const std::string& item, int a, int b);                      ///< The game never calls it.
    static void role(const std::string& role);                                   ///< The game never calls it.
};

class QianBaoSDKUtil {
public:
    static void initSDK();  ///< The game never calls it.
};

class TAPTAPSDKUtil {
public:
    static void initSDK();  ///< The game never calls it.
};

/// One channel's reward video was watched: 15 diamonds.
void Java_com_orvane_game_account_UCSDKUtil_destoryVideo();
