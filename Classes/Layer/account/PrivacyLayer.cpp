#include "Layer/account/PrivacyLayer.h"

#include "Layer/account/AnnouncementText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"
#include "foundation/DataController.h"
#include "foundation/SharedConstants.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"

using namespace engine;
namespace text = announcement_text;

namespace {

constexpr float kFontSize = 24;
constexpr char kFont[] = "Helvetica";
constexpr Color kLinkColour{65, 194, 240};
/// Room below the notice for the link to the full policy.
constexpr float kLinkRoom = 70;
constexpr float kButtonY = 52;

void loadPanelSheets() { loadSheets({"ui_announcement_btn.plist", "ui_announcement.plist", "ui_tips.plist"}); }

/// A button with its caption above it.
void placeChoice(Node* panel, float x, Button* button, const char* caption) {
    place(panel, button, {x, kButtonY});
    place(panel, systemLabel(caption, kFontSize, kPanelInk, kFont), {x, kButtonY + heightOf(button) * 0.5f + 20});
}

}  // namespace

PrivacyLayer* PrivacyLayer::create() { return makeWithInit<PrivacyLayer>(); }

PrivacyLayer::PrivacyLayer() { loadPanelSheets(); }

PrivacyLayer::~PrivacyLayer() { unloadSheets({"ui_announcement_btn.plist", "ui_announcement.plist"}); }

bool PrivacyLayer::init() {
    if (!BaseLayer::init()) return false;
    buildGround("ui_announcement_bg.png");
    refreshPanel();
    addOcclusions();

    const float width = widthOf(panel);
    placeChoice(panel, width * 0.28f,
                pictureButton("ui_tips_btn_ok.png",
                              [this] {
                                  DataController::setPrivacyAgree(true);
                                  removeFromParent();
                              }),
                "已阅读,同意");
    Button* refuse =
        pictureButton("ui_tips_btn_cancel.png", [] { Director::getInstance()->end(0); }, {.pressedScale = 1});
    refuse->item()->setTag(200);
    placeChoice(panel, width * 0.72f, refuse, "不同意,退出游戏");
    place(panel, sprite("ui_announcement_privacy.png"), {width * 0.5f, heightOf(panel) - 68});
    listenOnTop();
    return true;
}

void PrivacyLayer::refreshPanel() {
    const float width = widthOf(panel);
    Node* container = text::container(panel);
    Label* notice = systemLabel(desPrivacyString, kFontSize, kPanelInk, kFont);
    notice->setMaxLineWidth(width * text::kWidthShare);

    auto* link = MenuItemLabel::create("点击阅读《Dravest用户隐私协议》", [] {
        if (Scene* scene = runningScene()) scene->addChild(PrivacyDetailedLayer::create(), zorder::kOverScreen);
    });
    link->setColor(kLinkColour);
    link->setScale(0.65f);
    place(container, Menu::create({link}), {widthOf(container) * 0.5f, -35});
    hangText(container, notice, text::viewSize(panel), text::viewCorner(panel), kLinkRoom);
}

PrivacyDetailedLayer* PrivacyDetailedLayer::create() { return makeWithInit<PrivacyDetailedLayer>(); }

PrivacyDetailedLayer::PrivacyDetailedLayer() { loadPanelSheets(); }

bool PrivacyDetailedLayer::init() {
    if (!BaseLayer::init()) return false;
    buildGround("ui_announcement_bg.png");
    refreshPanel();
    addOcclusions();
    const float width = widthOf(panel);
    place(panel, pictureButton("ui_announcement_btn_know.png", [this] { removeFromParent(); }), {width * 0.5f, 80});
    place(panel, sprite("ui_announcement_privacy.png"), {width * 0.5f, heightOf(panel) - 68});
    listenOnTop();
    return true;
}

void PrivacyDetailedLayer::refreshPanel() {
    Label* policy = textLabel(desPrivacyDetailedString, 0.8f, kPanelInk, {.wrap = widthOf(panel) * text::kWidthShare});
    hangText(text::container(panel), policy, text::viewSize(panel), text::viewCorner(panel));
}
