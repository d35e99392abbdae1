/*
 * Runs the real-name form from layout to answer. A button's tag selects the action in `onButton`;
 * confirming sends the three texts to the kit and makes the form busy. The answer arrives in a
 * free function at the end, which looks the form up again instead of holding a pointer, since it
 * may be gone by then. The finish callback runs after a successful binding and after a skip, but
 * not when the player closes the form by tapping outside the panel.
 */
#include "Layer/account/CardBindingLayer.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "foundation/DataController.h"
#include "platform/DravestSDKUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kForcedConfirm = 100, kConfirm = 200, kSkip = 300, kSendCode = 400;
constexpr int kNameField = 1, kIdNumberField = 2, kCodeField = 3;
constexpr int kCodeForCard = 2;
/// How the publisher's reports name this form.
constexpr int kCardReport = 4;
constexpr int kBound = 100;

// Code 100 is absent because success is handled before this table is consulted; a code not listed
// shows the kit's own message.
const std::map<int, const char*> kAnswers = {
    {101, "参数缺失"},
    {102, "参数签名校验错误缺失"},
    {103, "验证码已过期，请重新获取"},
    {104, "验证码错误，请重新输入"},
    {105, "该账号不存在"},
    {106, "请先进行手机认证后再进行实名认证"},
    {107, "已实名认证"},
};

}  // namespace

CardBindingLayer* CardBindingLayer::create(std::function<void()> callback) {
    CardBindingLayer* form = makeWithInit<CardBindingLayer>();
    // The callback is stored only after `init` has returned, so `init` must not rely on it.
    if (form) form->finishCallback = std::move(callback);
    return form;
}

bool CardBindingLayer::init() {
    if (!BaseLayer::init()) return false;
    buildGround("ui_binding_bg2.png");
    const float width = widthOf(panel);
    const float height = heightOf(panel);
    addCaption(1200012, 69);
    addCaption(1200013, 119);
    addCaption(1200008, 173);
    place(panel,
          textLabel(localText(1200014), 0.8f, kBrownInk, {.align = HAlign::Left, .dimensions = {width - 200, 300}}),
          {105, height - 365}, anchor::kLeft);
    // `createValidateBtn` reads both values, so they come first. The height 173 is also that of
    // the code's caption, which puts the button on the same row.
    sendCodeTag = kSendCode;
    sendCodeFromTop = 173;
    createValidateBtn("ui_binding_btn_validate.png");
    addButton("ui_binding_btn_confirm.png", kForcedConfirm, {width * 0.5f, 86}, &confirmMenu);
    addButton("ui_binding_btn_confirm1.png", kConfirm, {width * 0.28f, 86}, &confirm1Menu);
    addButton("ui_binding_btn_next.png", kSkip, {width * 0.72f, 86}, &nextMenu);
    nameBox = addField(nameLabel, {279, height - 67}, {172, 42}, kNameField, 7, "请输入你的名字:");
    // `addField` puts label and box at one point; the label is then shifted, here by 25, without
    // moving the box.
    nameLabel->setPosition({304, height - 67});
    idNumberBox = addField(idNumberLabel, {304, height - 120}, {225, 42}, kIdNumberField, 18, "");
    idNumberLabel->setPosition({340, height - 120});
    codeBox = addField(codeLabel, {250, height - 175}, {90, 42}, kCodeField, 9, "", {115, 40});
    listenForDismissal(kCardReport);

    // A forced binding shows one centred confirm button. Otherwise confirm and skip stand side by
    // side, at x 168 and 432 on a panel 600 wide.
    const bool forced = GameController::getInstance()->isForceCardBinding;
    confirmMenu->setVisible(forced);
    confirm1Menu->setVisible(!forced);
    nextMenu->setVisible(!forced);
    return true;
}

void CardBindingLayer::onButton(int tag) {
    switch (tag) {
        case kForcedConfirm:
        case kConfirm:
            // The labels are read, not the boxes, because `editBoxReturn` empties a box once its
            // text has been handed over.
            DravestSDKUtil::sendCardBinding(nameLabel->getText(), idNumberLabel->getText(), codeLabel->getText());
            startSend();
            break;
        case kSkip:
            if (finishCallback) finishCallback();
            DataController::setLastCardBinding(clock::nowSeconds());
            GameController::getInstance()->statisticalPhoneBind(kCardReport, 2);
            // Removal comes last, as it may release the form and no member can be used after that.
            removeFromParent();
            break;
        case kSendCode:
            // The cool-down starts with the request, whatever its outcome, so a failed send also
            // waits 30 seconds.
            startCoolDown();
            DravestSDKUtil::sendSMSVerification(DravestSDKUtil::getBindingPhoneNumber(), kCodeForCard);
            break;
        default: break;
    }
}

// The lookup goes by name alone, so whoever opens the form has to add it to the running scene
// under `kName`.
CardBindingLayer* CardBindingLayer::findOpen() {
    Scene* scene = runningScene();
    return scene ? scene->getChildByName<CardBindingLayer>(kName) : nullptr;
}

void CardBindingLayer::finish() {
    // Holds the form until the function returns, since the callback or the removal could drop the
    // last other reference.
    RefPtr<CardBindingLayer> kept(this);
    if (finishCallback) finishCallback();
    endSend();
    removeFromParent();
}

void Java_com_orvane_game_account_DravestSDKUtil_responsCardBinding(int code, const std::string& message) {
    // The form may have been closed after its wait ran out; the kit and the publisher still hear of the binding.
    CardBindingLayer* form = CardBindingLayer::findOpen();
    if (code == kBound) {
        if (form) form->finish();
        DravestSDKUtil::sendPhoneBindInfo();
        GameController::getInstance()->statisticalPhoneBind(kCardReport, 1);
        return;
    }
    BindingFormLayer::showAnswerTip(code, message, kAnswers);
    // Only the busy state ends here; the fields keep their texts, so the player can correct one
    // and confirm again.
    if (form) form->endSend();
}
