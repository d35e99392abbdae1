#pragma once

#include <functional>
#include <string>

#include "Layer/common/BaseLayer.h"

namespace engine {
class Scene;
class Skeleton;
class Sprite;
}  // namespace engine
class Button;

/// The sign-in scene: the animated background with a column of small buttons (customer service, play-time rules,
/// announcements, privacy). The channels' own sign-in scenes add their login buttons to it, and once the channel has
/// signed the player in, `beginGame` binds the game to that account's own save and starts it.
class AndroidMainScene : public BaseLayer {
public:
    static constexpr int kFrontZ = 999;

    static engine::Scene* createScene();  ///< The game never calls it.
    static AndroidMainScene* create();
    bool init();
    void onEnterTransitionDidFinish() override;
    /// Back asks the platform whether to leave the game, unless a screen over the scene has taken it: closing the
    /// scene itself would leave nothing on screen.
    void onKeyReleased(engine::Key key) override;

    void doKefu() {}
    void doAddicted();
    void doAnnouncement();
    void doPrivacy() {}

    static void beginGame();
    static void setupAccountId();
    static void startupFailed() {}

    /// The key of the channel's player: "1_<sub-channel>_<player id>".
    static std::string accountKey(int subChannel, const std::string& playerId);
    /// The background's skin for a language code.
    static const char* backgroundSkin(int language);

protected:
    void createMainBg();
    /// A login button of a picture file, in its own menu on the scene; its y is worked out from the picture.
    Button* addLoginButton(const std::string& file, std::function<void()> action,
                           const std::function<engine::Vec2(const Button&)>& placeAt);

    engine::Skeleton* background = nullptr;
};
