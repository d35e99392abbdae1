#pragma once

#include <string>
#include <string_view>

#include "Layer/account/AndroidMainScene.h"

namespace engine {
class Menu;
}

/// How a channel's sign-in scene places its login button: above the bottom by half the button plus 40, or by the
/// whole button plus 20.
enum class ChannelButtonY { HalfPlus40, WholePlus20 };
/// Which log lines its logins write: none, or the scene's name with a fixed ending, in one of two styles.
enum class ChannelLog { None, Engine, Android };
/// How it begins: with the button, or, for one channel, by asking the channel first with the button disabled.
enum class ChannelStart { Button, AskFirst };

struct ChannelScene {
    const char* name;
    const char* button;
    ChannelButtonY buttonY;
    bool loadsSpinner;
    ChannelLog log;
    ChannelStart start = ChannelStart::Button;
    /// The scene also offers a guest login and a login without the spinner, which nothing starts.
    bool hasGuest = false;
};

/// A distribution channel's sign-in scene: the sign-in background with one login button in the channel's picture.
class ChannelMainScene : public AndroidMainScene {
public:
    /// The channels' scenes, by the names their builds know them by.
    static const ChannelScene* find(std::string_view name);
    static ChannelMainScene* create(const ChannelScene& channel);
    bool init(const ChannelScene& channel);
    void onEnterTransitionDidFinish() override;

    void createView();
    void doLogin();
    void doLoginQuest();  ///< The game never calls it.
    void autoLogin(float delta);

    engine::Menu* m_loginMenu = nullptr;

private:
    void logIn(int subChannel, std::string_view ending);

    const ChannelScene* channel_ = nullptr;
};

/// The kit of one channel that is told of the role and of the game's start.
class PPTVMainScene {
public:
    static void createRole(const std::string& role);  ///< The game never calls it.
    static void startGame();                          ///< The game never calls it.
};
