/*
 * Builds the title's view from two skeleton backgrounds, the upper one seen through an inverted
 * clip. A light grown by a touch cuts a hole into the upper background and lets the lower one show
 * through. Each background carries its own set of buttons at the same places on the screen, so the
 * buttons change their look along with it. The notice, the version and the consent row are placed
 * on the scene itself.
 */
#include <cmath>

#include "Layer/common/ConsentRow.h"
#include "Layer/shell/MainScene.h"
#include "Layer/shell/TitleAhead.h"
#include "engine/io/Bridge.h"
#include "engine/render/Clipping.h"
#include "engine/text/Font.h"
#include "foundation/CommonUtils.h"
#include "foundation/DesignSize.h"
#include "foundation/SharedApi.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFrontZ = 999;
constexpr float kMargin = 20;
constexpr float kVersionSize = 30;
constexpr const char* kLowerBackground = "main_bg_1";
constexpr const char* kUpperBackground = "main_bg_2";

void loadTitleSheets() {
    loadSheets({"ui_icon_loadingcircle.plist", "ui_mainScene_sheet.plist", "ui_main_btn_startgame.plist",
                "ui_main_btn_logout.plist"});
}

/// The skins differ in the lettering of the game's name.
const char* titleSkin() {
    switch (GameController::getCurrentLanguage()) {
        case LANGUAGE_CHINESE: return "2";
        case LANGUAGE_CHINESE_TRADITIONAL: return "3";
        default: return "1";
    }
}

Skeleton* createBackground(const std::string& stem) {
    Skeleton* background = loopingSkeleton(stem, "idle");
    background->setSkin(titleSkin());
    // Stretches only the height to fill the window: a window 1.2 times as high as the design gives
    // a scale of 1.2. The iPad keeps the skeleton's own proportions.
    if (!SharedApi::IsIPad()) background->setScaleY(windowSize().height / kDesignHeight);
    return background;
}

Label* edgedLabel(std::string text, float size, Color color, Color outline) {
    Label* label = systemLabel(std::move(text), size, color);
    label->enableShadow();
    label->enableOutline(outline);
    return label;
}

}  // namespace

// Loads the same sheets, background figures and font size that createMainBg and createVersionLabel
// use later; a change there belongs here too.
void MainScene::loadAhead(LoadedAhead& ahead) {
    loadTitleSheets();
    for (const char* background : {kLowerBackground, kUpperBackground}) ahead.figure(background);
    Font::system(Label::kDefaultFont, kVersionSize);
}

void MainScene::createMainBg() {
    loadTitleSheets();
    Skeleton* lower = place(this, createBackground(kLowerBackground), windowCentre(), 1);

    // Mask and glow start at scale 0, so there is no hole and no glow until a touch makes the
    // light grow.
    Sprite* lightMask = scaled(sprite("main_bg_mask.png"), 0);
    Sprite* lightGlow = place(this, scaled(sprite("main_bg_mask2.png"), 0), windowCentre(), kFrontZ);
    light_.emplace(lightMask, lightGlow);
    StencilClip* clipNode = place(this, StencilClip::create(lightMask), {}, 100);
    // Inverted, the clip draws the upper background everywhere but under the mask. With a
    // threshold of 0, even the faint pixels of the mask's edge count as part of the hole.
    clipNode->setInverted(true);
    clipNode->setAlphaThreshold(0);
    Skeleton* upper = place(clipNode, createBackground(kUpperBackground), windowCentre());

    // The empty suffix also tells createButtons to fill startMenu; any other suffix fills
    // startMenu2.
    createButtons(lower, "");
    createButtons(upper, "2");
    createLogoutButton(lower, upper);
}

// The buttons are children of the background, so those of the upper one are clipped together with
// it. Positions are worked out in window coordinates and converted, because the background is
// centred and may be stretched.
void MainScene::createButtons(Node* background, const std::string& suffix) {
    const auto button = [&](const char* name, MenuCallback action) {
        return place(background, pictureButton(fmt::format("ui_main_btn_{}{}.png", name, suffix), std::move(action)),
                     {}, kFrontZ);
    };
    const Size window = windowSize();

    Button* facebook = button("facebook", doShareFB);
    // Sets the button's centre so that its edges keep the margin: in a window 1000 wide, a button
    // 100 wide has its centre at 1000 - 50 - 20 = 930.
    facebook->setPosition(background->convertToNodeSpace(
        {window.width - widthOf(facebook) / 2 - kMargin, heightOf(facebook) / 2 + kMargin}));
    Button* weChat = hidden(button("weixin", doShareWX));
    Button* support = hidden(button("kefu", doKefu));
    // All three take the same place, directly above the Facebook button: with heights of 80 and 60
    // the centres lie 70 apart and the edges touch. Only the announcement button is visible; the
    // hidden ones are disabled so that they take no taps meant for it.
    for (Button* above : {weChat, support, button("announcement", [this] { doAnnouncement(); })}) {
        above->setPosition(facebook->getPosition() + Vec2{0, (heightOf(facebook) + heightOf(above)) / 2});
        above->setEnabled(above->isVisible());
    }

    // Chinese shows a consent row, and the start button moves up by 25 to make room for it.
    const float consentRow = GameController::getCurrentLanguage() == LANGUAGE_CHINESE ? 25 : 0;
    // A reference to the member, so that the assignment below sets the pointer that startGame
    // later uses to disable this button.
    Button*& start = suffix.empty() ? startMenu : startMenu2;
    start = button("startgame", [this] { startGame(); });
    start->setPosition(background->convertToNodeSpace(windowCentre()).x,
                       facebook->getPositionY() + bottomInset() + consentRow);
}

void MainScene::createLogoutButton(Node* lower, Node* upper) {
    const Size window = windowSize();
    const Vec2 topRight{window.width - kMargin, window.height - kMargin};
    for (const auto& [background, suffix] : {std::pair{lower, ""}, std::pair{upper, "2"}}) {
        Button* signOut =
            place(background, pictureButton(fmt::format("ui_main_btn_signout{}.png", suffix), doLogout), {}, kFrontZ);
        // Half the button's size is taken off the corner, which puts its outer edges, not its
        // centre, on the margin.
        signOut->setPosition(background->convertToNodeSpace(topRight - signOut->getContentSize().centre()));
    }
}

void MainScene::createHealthNotice() {
    constexpr Color kGold{235, 200, 140};
    Vec2 top{std::trunc(widthOf(this) / 2), std::trunc(bottomInset() + heightOf(this) * 0.3f + 30)};
    const auto addLine = [&](const char* text, float size, float gap) {
        const Label* line = place(this, edgedLabel(text, size, kGold, kGold), top, anchor::kTop, kFrontZ);
        top.y = std::trunc(top.y - heightOf(line) - gap);
    };
    addLine("健康游戏忠告", 35, 15);
    addLine("抵制不良游戏，拒绝盗版游戏。", 30, 5);
    addLine("注意自我保护，谨防受骗上当。", 30, 5);
    addLine("适度游戏益脑，沉迷游戏伤身。", 30, 5);
    addLine("合理安排时间，享受健康生活。", 30, 5);
}

void MainScene::createVersionLabel() {
    place(this, edgedLabel(CommonUtils::getMyVersion(), kVersionSize, colors::kWhite, colors::kBlack),
          pointOn(this, 30.0f / kDesignWidth, 1100.0f / kDesignHeight), anchor::kLeft, kFrontZ);
}

void MainScene::createConsentRow() { agreeTick = addConsentRow(this); }
