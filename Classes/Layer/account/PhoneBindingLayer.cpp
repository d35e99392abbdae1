#include "Layer/account/PhoneBindingLayer.h"

#include <map>

#include "Layer/common/TipsLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "platform/DravestSDKUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kSendCode = 100, kConfirm = 200;
constexpr int kMobileField = 1, kCodeField = 2;
constexpr int kCodeForPhone = 1;
/// How the publisher's reports name this form.
constexpr int kPhoneReport = 3;
constexpr int kSent = 100;
constexpr int kRewardTitle = 1200011;

/// Bindings asked of the kit and not yet answered, for the process. The kit's word that a phone is bound pays only for
/// one of them.
struct AwaitedBindings {
    int count = 0;
};

int& awaitedBindings() {
    return soleInstance<AwaitedBindings>([](void* at) { new (at) AwaitedBindings; })->count;
}

const std::map<int, const char*> kCodeAnswers = {
    {101, "参数缺失"},
    {102, "参数签名校验错误缺失"},
    {103, "请不要频繁验证该号码"},
    {104, "该号码当天验证次数已满"},
    {105, "该账号不存在"},
    {106, "请输入11位有效的手机号码"},
    {107, "游客身份不能进行手机和实名认证"},
    {999, "服务器繁忙，请稍后再试"},
};

const std::map<int, const char*> kBindingAnswers = {
    {101, "参数缺失"},
    {102, "参数签名校验错误缺失"},
    {103, "验证码已过期，请重新获取"},
    {104, "验证码错误，请重新输入"},
    {105, "该账号不存在"},
    {106, "非法操作类型"},
    {107, "认证成功当月无需进行再次认证"},
    {108, "本月已重新认证过一次"},
    {109, "请先进行实名认证后再更换认证手机"},
    {110, "请输入11位有效的手机号码"},
    {111, "输入号码与认证号码不一致"},
    {112, "游客身份不能进行手机和实名认证"},
    {999, "服务器繁忙，请稍后再试"},
};

}  // namespace

PhoneBindingLayer* PhoneBindingLayer::create() { return makeWithInit<PhoneBindingLayer>(); }

bool PhoneBindingLayer::init() {
    if (!BaseLayer::init()) return false;
    buildGround("ui_binding_bg.png");
    const float width = widthOf(panel);
    const float height = heightOf(panel);
    addCaption(1200005, 95);
    addCaption(1200008, 151);
    place(panel,
          textLabel(localText(1200009), 0.8f, kBrownInk, {.align = HAlign::Left, .dimensions = {width - 200, 300}}),
          {105, height - 350}, anchor::kLeft);
    sendCodeTag = kSendCode;
    sendCodeFromTop = 151;
    createValidateBtn("ui_binding_btn_validate.png");
    addButton("ui_binding_btn_confirm.png", kConfirm, {width * 0.5f, 86});
    mobileBox = addField(mobileLabel, {339, height - 95}, {285, 42}, kMobileField, 11, "请输入手机号码:");
    codeBox = addField(codeLabel, {254, height - 151}, {125, 42}, kCodeField, 9, "", {115, 40});
    listenForDismissal(kPhoneReport);
    return true;
}

void PhoneBindingLayer::onButton(int tag) {
    const std::string number = mobileLabel->getText();
    const std::string code = codeLabel->getText();
    if (tag == kSendCode) {
        if (!isNum(number)) return tip("请输入正确的手机号码");
        startCoolDown();
        requestCode(number);
    } else if (tag == kConfirm) {
        if (number.empty() || code.empty()) return tip("请输入正确的手机号码和验证码");
        requestBinding(number, code);
        startSend();
    }
}

void PhoneBindingLayer::requestCode(const std::string& number) {
    DravestSDKUtil::sendSMSVerification(number, kCodeForPhone);
}

void PhoneBindingLayer::requestBinding(const std::string& number, const std::string& code) {
    ++awaitedBindings();
    DravestSDKUtil::sendPhoneBinding(number, code);
}

PhoneBindingLayer* PhoneBindingLayer::findOpen() {
    Scene* scene = runningScene();
    return scene ? scene->getChildByName<PhoneBindingLayer>(kName) : nullptr;
}

void PhoneBindingLayer::grantReward(PhoneBindingLayer* shown) {
    const DravestSDKUtil::Reward reward = DravestSDKUtil::givePhoneBindingReward();
    if (reward == DravestSDKUtil::Reward::NotSaved) tellNotSaved();
    if (reward == DravestSDKUtil::Reward::Held) tellSaveHeld();
    if (reward != DravestSDKUtil::Reward::Given) return;
    TipsLayer* box = TipsLayer::createProductShotNotFull({}, 0, kReward, [form = RefPtr<PhoneBindingLayer>(shown)] {
        if (form && form->getParent()) form->removeFromParent();
    });
    box->setTitle(localText(kRewardTitle));
    box->show();
}

void Java_com_orvane_game_account_DravestSDKUtil_responsSMSVerification(int code, const std::string& message) {
    if (code == kSent) return;
    BindingFormLayer::showAnswerTip(code, message, kCodeAnswers);
    if (PhoneBindingLayer* form = PhoneBindingLayer::findOpen()) form->enterDidFinish();
}

void Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(int code, const std::string& message) {
    if (awaitedBindings() == 0) return logInfo("An answer to no phone binding was ignored: {}", code);
    --awaitedBindings();
    PhoneBindingLayer* form = PhoneBindingLayer::findOpen();
    if (code != kSent) {
        BindingFormLayer::showAnswerTip(code, message, kBindingAnswers);
        if (form) form->endSend();
        return;
    }
    PhoneBindingLayer::grantReward(form);
    if (form) form->endSend();
    DravestSDKUtil::sendPhoneBindInfo();
    GameController::getInstance()->statisticalPhoneBind(kPhoneReport, 1);
}
