#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// The kind of login that the platform part starts.
enum class SUB_CHANNEL { Channel = 1, QQ = 2, Guest = 3 };

/// The player's account with the distribution channel. Each request replaces the callback of its kind, and every
/// answer calls that callback, as long as the scene in which it was asked is still running.
class AndroidAccountManager {
public:
    static constexpr char kPlatformClass[] = "com/orvane/game/account/AndroidAccount";

    static AndroidAccountManager* getInstance();

    void login(std::function<void(bool)> onAnswer, SUB_CHANNEL subChannel);
    void isAuthorized(std::function<void(bool authorized, int subChannel)> onAnswer);
    void switchAccount(std::function<void(bool)> onAnswer);  ///< The game never calls it.
    void signOut() const;

    bool isAccountLogin() const;
    std::string getPlayerID() const;
    std::string getDisplayName() const;

    // The platform part's answers

    void loginCallback(bool succeeded) const;
    void authCallback(bool authorized, SUB_CHANNEL subChannel);
    void switchAccountCallback(bool succeeded) const;

    /// Leaves a run under way as the player would, logs out of the online services and shows the channel's login
    /// screen in a scene of its own.
    static void switchToChannelScene(const std::function<engine::Node*()>& createLoginScreen);

    SUB_CHANNEL m_subChannel = SUB_CHANNEL::Channel;

private:
    std::function<void(bool)> m_loginCallback;
    std::function<void(bool, int)> m_authorizedCallback;
    std::function<void(bool)> m_switchAccountCallback;
};

// What the platform part calls, on the engine thread. A result is a success exactly when it is 1.

void Java_com_orvane_game_account_AndroidAccount_loginCallback(int result);
void Java_com_orvane_game_account_AndroidAccount_authCallback(int result, int subChannel);
void Java_com_orvane_game_account_AndroidAccount_switchAccountCallback(int result);
int Java_com_orvane_game_account_AndroidAccount_getCurrentTencentChannel();
int Java_com_orvane_game_account_AndroidAccount_getCurrentHeroLevel();
void Java_com_orvane_game_account_AndroidAccount_returnToMainscene();
void Java_com_orvane_game_account_AndroidAccount_returnToGamescene();
void Java_com_orvane_game_account_AndroidAccount_returnUcControllerISNotNull();  ///< The game never calls it.

// The platform part's account switches, which put a channel's sign-in scene on in place of the running one.

void Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(int kind);
void Java_com_orvane_game_account_AndroidAccount_qikSwitchAcount();
void Java_com_orvane_game_account_AndroidAccount_yueyouSwitchAcount();
