#include "Layer/account/UserAgreementLayer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoundController.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"

using namespace engine;

namespace {

constexpr int kAccept = 100;
constexpr int kRefuse = 200;
constexpr int kLinkSound = 140;
constexpr float kViewHeight = 615;

}  // namespace

UserAgreementLayer* UserAgreementLayer::create() { return makeWithInit<UserAgreementLayer>(); }

UserAgreementLayer::UserAgreementLayer() { loadSheets({"game_ui_package_reward.plist", "ui_mainUseragreement.plist"}); }

UserAgreementLayer::~UserAgreementLayer() {
    unloadSheets({"game_ui_package_reward.plist", "ui_mainUseragreement.plist"});
}

bool UserAgreementLayer::init() {
    if (!BaseLayer::init()) return false;
    buildGround("ui_reward_bg_reward.png");
    const float width = widthOf(panel);
    const float height = heightOf(panel);

    const auto button = [this](const char* picture, int tag) {
        Button* made = pictureButton(picture, [this](MenuItem* item) { clickFunction(item); }, {.pressedScale = 1});
        made->item()->setTag(tag);
        return made;
    };
    place(panel, button("ui_tips_btn_accept.png", kAccept), {width * 0.28f, 86});
    place(panel, button("ui_tips_btn_refuse.png", kRefuse), {width * 0.72f, 86});
    place(panel, textLabel(titleStr, 1.5f, kPanelInk), {width * 0.5f + 12, height * 0.88f});

    Label* text = textLabel(desString, 0.9f, kPanelInk, {.wrap = width * 0.78f});
    text->setLineHeight(text->getLineHeight() + 3);
    const float viewWidth = text->getBoundingBox().size.width;
    hangText(Node::create(), text, {viewWidth, kViewHeight},
             {width * 0.5f - viewWidth * 0.5f + 12, 460 - kViewHeight * 0.5f});
    listenOnTop();
    return true;
}

void UserAgreementLayer::clickFunction(Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item) return;
    SoundController::PlaySoundWithType(kLinkSound);
    switch (item->getTag()) {
        case kAccept:
            // The flag is stored only once the publisher has heard of it; the dialog does not wait.
            GameController::getInstance()->agreeAgreement();
            removeFromParent();
            break;
        case kRefuse: Director::getInstance()->end(0); break;
        default: break;
    }
}

void UserAgreementLayer::agreeAgreement() { GameController::getInstance()->agreeAgreement(); }
