#pragma once

#include <string>

#include "platform/AndroidAccountManager.h"

#include "Layer/account/AndroidMainScene.h"

namespace engine {
class Menu;
}

/// The sign-in scene of one channel's builds: WeChat, QQ and a guest login, after an automatic attempt to carry on
/// with an account that is still signed in, and a notice on the very first start.
class TencentMainScene : public AndroidMainScene {
public:
    static constexpr int kAskFirst = -1, kWeChatAtOnce = 1, kQQAtOnce = 2;

    /// `kind` says whether a login starts at once.
    static TencentMainScene* create(int kind);
    bool init();
    void onEnterTransitionDidFinish() override;

    void createView();
    void autoLogin(float delta);
    void doLoginWX();
    void doLoginQQ();
    void doLoginQuest();
    static void beginGame();

    // The channel kit's own reports, which nothing in the game sends.
    static void showVideoSDK();       ///< The game never calls it.
    static void showStartVideoSDK();  ///< The game never calls it.
    static void JniTdataLogout();     ///< The game never calls it.
    /// The game never calls it.
    static void JNIreportConsume(const std::string& a, int b, int c, const std::string& d);
    /// The game never calls it.
    static void JNIreportReward(const std::string& a, int b, int c,
                                const std::string& d);                           ///< The game never calls it.
    static void JNIreportUpgrade(int a, const std::string& b);                   ///< The game never calls it.
    static void JNItaskBegin(const std::string& a);                              ///< The game never calls it.
    static void JNItaskEnd(const std::string& a, bool b, const std::string& c);  ///< The game never calls it.
    /// The game never calls it.
    static void JNIreportBuy(const std::string& a, int b, int c, const std::string& d, int e, int f,
                             const std::string& g);
    static void returnToWXAZ();  ///< The game never calls it.

    engine::Menu* m_qqMenu = nullptr;
    engine::Menu* m_wxMenu = nullptr;
    engine::Menu* m_guestMenu = nullptr;
    int m_loginKind = kAskFirst;

private:
    void logIn(SUB_CHANNEL subChannel, const char* name);
    void enableButtons();
};
