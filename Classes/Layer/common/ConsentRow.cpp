/*
 * Lays out a tick box, two pieces of text and two links from left to right, directly on the scene.
 * Each position builds on the one before it, partly by measuring the text just placed. The tick's
 * visibility is the only record of consent, so the caller has to keep the returned node to read
 * it.
 */
#include "Layer/common/ConsentRow.h"

#include "engine/io/Bridge.h"
#include "foundation/Screens.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFrontZ = 999;
constexpr float kY = 45;
constexpr Color kWordsInk{255, 248, 219};
constexpr Color kLinkInk{155, 195, 69};

Button* agreementLink(ScreenKind agreement, std::string text) {
    MenuItem* item =
        MenuItemLabel::create(systemLabel(std::move(text), MenuItemLabel::kDefaultFontSize, kLinkInk),
                              withTapSound([agreement] { screens().openScreen(agreement, zorder::kOverScreen); }));
    return scaled(Button::create(item), 0.5f);
}

}  // namespace

Node* addConsentRow(Node* scene) {
    const float boxX = windowCentre().x - 195;
    // Returns the box of the placed text, from which the next item takes its position.
    const auto words = [scene](const char* text, float x) {
        return place(scene, systemLabel(text, 15, kWordsInk), {x, kY}, anchor::kLeft, kFrontZ)->getBoundingBox();
    };

    // The tick is drawn over its box.
    Button* box = place(scene, pictureButton("ui_checkbox_1.png", {}), {boxX, kY}, kFrontZ);
    Node* tick = place(scene, sprite("ui_btn_duihao.png"), {boxX, kY}, kFrontZ);
    // Set only now because the callback needs the tick, and the tick has to be added after the
    // box: both have the same z.
    box->item()->setCallback(withTapSound([tick] { tick->setVisible(!tick->isVisible()); }));

    const float agreementX = words("我已详细阅读并同意", boxX + 25).maxX() + 33;
    place(scene, agreementLink(ScreenKind::UserAgreement, "用户协议"), {agreementX, kY}, kFrontZ);
    // Measured from the left edge of the word, not the right: with `agreementX` at 300 the word
    // starts at 332 and the link at 347.
    const float privacyX = words("和", agreementX + 32).minX() + 15;
    place(scene, agreementLink(ScreenKind::Privacy, bridge::getSetting("publisherBrand") + "用户隐私协议"),
          {privacyX, kY}, anchor::kLeft, kFrontZ);
    return tick;
}
