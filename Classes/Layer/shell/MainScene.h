#pragma once

#include <optional>
#include <string>

#include "Layer/common/BaseLayer.h"
#include "Layer/shell/TitleLight.h"

class Button;
struct LoadedAhead;

/// The title: two backgrounds, one over the other, with the same buttons on each.
class MainScene : public BaseLayer {
public:
    static engine::Scene* createScene();
    static MainScene* create() { return engine::makeWithInit<MainScene>(); }
    bool init();
    ~MainScene() override;

    void onEnterTransitionDidFinish() override;
    void onKeyPressed(engine::Key) override {}
    void onKeyReleased(engine::Key key) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    void startGame();
    /// Its sheets, backgrounds and letters (MainSceneView.cpp).
    static void loadAhead(LoadedAhead& ahead);
    /// Every data file that was tampered with puts up a box whose button ends the game (MainSceneDataCheck.cpp).
    static void checkPlistLegality();

private:
    // The view (MainSceneView.cpp)
    void createMainBg();
    /// The pictures of the upper background end in "2".
    void createButtons(engine::Node* background, const std::string& suffix);
    void createLogoutButton(engine::Node* lower, engine::Node* upper);
    void createHealthNotice();
    void createVersionLabel();
    void createConsentRow();

    // Buttons (MainScene.cpp)
    static void doLogout();
    static void doShareFB();
    static void doShareWX();
    static void doKefu() {}
    void doAnnouncement();

    // Logging in (MainScene.cpp)
    void logInToChannel();
    void connectToGameServer();
    void checkNetConnnect();
    void logInToGameServer();
    void showLoading();
    void hideLoading();

    std::optional<TitleLight> light_;
    Button* startMenu = nullptr;   ///< on the lower background
    Button* startMenu2 = nullptr;  ///< on the upper background
    /// Null where no consent is asked.
    engine::Node* agreeTick = nullptr;
    engine::Node* loadingIcon = nullptr;
    engine::Node* touchBlocker = nullptr;
};
