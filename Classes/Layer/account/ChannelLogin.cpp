/*
 * Asks for an existing sign-in and ends in one of two ways: `begin`, or a shared fallback that
 * gives the buttons back to the player. The answer comes through a callback holding plain
 * pointers, so the spinner and buttons must still exist when it is refused.
 */
#include "Layer/account/ChannelLogin.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/ui/Menu.h"
#include "platform/AndroidAccountManager.h"
#include "widgets/Builders.h"

using namespace engine;

void askChannel(Node* scene, std::string_view logName, std::vector<Menu*> buttons, std::function<void()> begin) {
    Sprite* spinner = place(scene, sprite("ui_icon_loadingcircle.png"), windowCentre(), zorder::kScreen);
    spinner->runAction(act::repeatForever(act::rotateBy(1, 360)));
    const auto refused = [name = std::string(logName), spinner, buttons] {
        logInfo("{} not authorized", name);
        spinner->stopAllActions();
        spinner->setVisible(false);
        for (Menu* button : buttons) button->setEnabled(true);
    };
    // Without a channel to ask nobody would answer, and the buttons would stay disabled for good.
    if (!bridge::has(AndroidAccountManager::kPlatformClass, "JNI_isAuthorized")) {
        // The empty callback leaves the fallback to the next line, which runs it exactly once.
        AndroidAccountManager::getInstance()->isAuthorized({});
        return refused();
    }
    AndroidAccountManager::getInstance()->isAuthorized(
        [name = std::string(logName), refused, begin = std::move(begin)](bool authorized, int channel) {
            // On success the spinner keeps turning and the buttons are not enabled, so no second
            // login starts from them.
            if (!authorized) return refused();
            logInfo("{} is authorized channel:{}", name, channel);
            begin();
        });
}
