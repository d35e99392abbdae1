/*
 * Builds the panel where a gift code is typed and passes the code on to giftCodes. The text
 * travels from the edit box into codeText when editing ends, and from there to the check when the
 * button is pressed, after which the layer removes itself. The answer is handled by a static
 * method, so it needs no open panel.
 */
#include "Layer/RedeemCodeLayer/RedeemManageLayer.h"
#include "Layer/common/BaseLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "managers/owed/GiftCodes.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr char kPromptText[] = "请输入兑换码";
constexpr int kMostCharacters = 12;

}  // namespace

// Returns null when init fails, so a half-built layer never reaches the caller.
RedeemManageLayer* RedeemManageLayer::create() {
    auto* layer = make<RedeemManageLayer>();
    return layer->init() ? layer : nullptr;
}

bool RedeemManageLayer::init() {
    BaseLayer::staysOnBack(this);
    loadSheets({"ui_redeemcode.plist"});
    addChild(dimmer(120));
    banner = place(this, sprite("ui_4399_banner_exchange.png"), windowCentre());

    // The layer claims every touch, so nothing under the panel reacts while it is open.
    TouchListener* touches = swallowTouches(this);
    touches->began = [](const Touch&) { return true; };
    // Letting go outside the banner closes the panel without sending anything; inside it, the
    // panel stays.
    touches->ended = [this](const Touch& touch) {
        if (!banner->containsWorldPoint(touch.location)) removeFromParent();
    };

    place(banner, textLabel(kPromptText, 1, colors::kBlack, {.kerning = 1}), pointOn(banner, 0.5f, 0.8f));
    place(banner, pictureButton("4399_btn_exchange.png", [this] { sendToHttpsServer(); }),
          pointOn(banner, 0.5f, 0.25f));

    NineSlice* field = NineSlice::createWithFrameName("ui_4399_banner_input.png");
    codeEditBox = place(banner, EditBox::create({314, 45}, field), pointOn(banner, 0.5f, 0.5f));
    codeEditBox->setDelegate(this);
    codeEditBox->setMaxLength(kMostCharacters);
    // The size of 1 that the panel was drawn for reads only on a phone's own keyboard box, which ignores it; this box
    // keeps the size it takes from its height.
    codeEditBox->setTextColor(colors::kGray);
    return true;
}

// The only place where codeText changes. Until an edit has ended it is empty, and that is what the
// button would send.
void RedeemManageLayer::editBoxEditingDidEnd(EditBox* box) { codeText = box->getText(); }

std::string RedeemManageLayer::getJsonData() const { return giftCodes::requestBody(codeText); }

void RedeemManageLayer::sendToHttpsServer() {
    giftCodes::redeem(codeText);
    // Must come last: removal may destroy this layer, and codeText with it.
    removeFromParent();
}

void RedeemManageLayer::onHttpsRequestCompleted(const std::string& askedId, const HttpResponse& response) {
    giftCodes::onAnswer(askedId, response);
}
