#pragma once

#include "Layer/account/AndroidMainScene.h"

namespace engine {
class Menu;
class Node;
}  // namespace engine

/// The sign-in scene of the builds that sign in through the publisher's kit: WeChat and QQ on one channel, an enter
/// button on the others, and in simplified Chinese the consent row, without which no login starts.
class DravestMainScene : public AndroidMainScene {
public:
    static constexpr char kTencentChannel[] = "130058";

    static DravestMainScene* create();
    bool init();
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(engine::Key key) override;

    void createView();
    void createTencentView();
    void createGeneralView();
    void createProtocol();
    void doLogin(int type);
    void doNormalLogin() { doLogin(0); }
    void doWXLogin() { doLogin(1); }
    void doQQLogin() { doLogin(2); }
    void kefu();

    engine::Menu* m_enterMenu = nullptr;
    engine::Node* m_agreeTick = nullptr;
};
