/*
 * Drives the phone, identity card and web binding forms from typing to reward, refusal, time-out
 * and closing. What a form sends leaves by one of two ways: bridge calls, which the fixture writes
 * to kit, or web requests, which the peer keeps until a test takes them. Answers to bridge calls
 * come only when a test calls a Java_ callback itself, so it decides whether they are early,
 * repeated, late or absent. Reports of how a form ended go to the peer in both cases. Many checks
 * depend on time, which driver.wait moves past the 30 second cool-down or the 12 second wait for
 * an answer.
 */
#include <gmock/gmock.h>

#include "Layer/account/CardBindingLayer.h"
#include "Layer/account/PhoneBindingLayer.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "platform/DravestSDKUtil.h"
#include "tests/net/web/WebTest.h"
#include "widgets/Builders.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The code button swaps its picture while it cools down, so tests learn its state by which of
// these two names can be seen.
constexpr char kReady[] = "ui_binding_btn_validate.png";
constexpr char kCooling[] = "ui_binding_btn_validate_disable.png";
constexpr char kNumber[] = "13800138000";

// Reads the balance from the save, so a reward counts only once it has been stored there.
int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }

/// A form over an empty scene; the publisher's kit only records what it is asked, and answers when a test says.
class BindingForms : public WebTest {
protected:
    BindingForms() {
        // This id comes back as uid=88 in the reports and as the first part of the web form's
        // signature.
        DataController::setWebUserID("88");
        bridge::setSetting("phoneBindingSigningString", "binding-secret!");
        peer.answerAll({R"({"status":"success"})"});
        for (const char* method :
             {"JNI_sendSMSVerification", "JNI_sendPhoneBinding", "JNI_sendCardBinding", "JNI_sendPhoneBindInfo"}) {
            // Each call becomes one entry, the method name and then its arguments with blanks
            // between, as in "JNI_sendPhoneBinding 13800138000 2468". The pointer method may be
            // captured by value because it points at a literal, which outlives the handler.
            bridge::define(DravestSDKUtil::kPlatformClass, method, [this, method](const bridge::Arguments& arguments) {
                std::string call = method;
                for (const Value& argument : arguments) call += " " + argument.asString();
                kit.push_back(call);
                return Value();
            });
        }
        // Gives the identity form a phone number to send its code to, as that form has no field
        // for one.
        bridge::define(DravestSDKUtil::kPlatformClass, "JNI_getBindingPhoneNumber",
                       [](const auto&) { return Value(kNumber); });
    }

    template <class Form>
    Form* open(Form* form, const char* name) {
        present(named(form, name), 0);
        driver.step();
        return form;
    }
    // A field is found by the text it shows: its placeholder while empty, afterwards what was
    // typed. Typing replaces the old text, so fill("12a", kNumber) corrects an earlier entry.
    void fill(const char* placeholderOrTag, const std::string& text) {
        ASSERT_TRUE(driver.tap(placeholderOrTag)) << placeholderOrTag;
        ASSERT_TRUE(driver.type(text));
    }
    /// The field of a form without a placeholder, by its place.
    void fillAt(Vec2 at, const std::string& text) {
        driver.tap(at);
        ASSERT_TRUE(driver.type(text));
    }
    // Gives {-1, -1} when nothing has that name, so a tap aimed from the result misses the form
    // instead of crashing the test.
    Vec2 placeOf(std::string_view name) const {
        const Node* node = driver.find(name);
        return node ? node->getWorldBoundingBox().centre() : Vec2{-1, -1};
    }
    /// The edit boxes lie on see-through copies of the confirm button's picture, so it is found by its place.
    [[nodiscard]] bool tapConfirm() {
        const Node* panel = driver.find("ui_binding_bg");
        if (!panel) return false;
        const Rect bounds = panel->getWorldBoundingBox();
        // y grows upwards, so this is 86 above the bottom edge of the panel, halfway across.
        driver.tap(Vec2{bounds.centre().x, bounds.minY() + 86});
        return true;
    }
    // Searches depth first. A direct child with the tag settles the answer by its own visibility,
    // while a hidden one deeper down gives false and the search goes on with its siblings. The
    // visibility of parents is not looked at.
    static bool buttonShown(const Node* node, int tag) {
        for (const Node* child : node->getChildren()) {
            const auto* button = dynamic_cast<const Button*>(child);
            if (button && button->item()->getTag() == tag) return button->isVisible();
            if (buttonShown(child, tag)) return true;
        }
        return false;
    }
    void closeTip() { ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)); }
    /// The publisher's reports of how binding forms ended.
    std::vector<std::string> bindReports() {
        settle();
        std::vector<std::string> found;
        for (const auto& request : peer.takeRequests()) {
            if (request.target == "/tolmBindReport")
                found.push_back(request.body.substr(0, request.body.find("&operatorTime")));
        }
        return found;
    }

    std::vector<std::string> kit;
};

TEST(BindingFormNumbers, ANumberIsOneNumberWithBlanksAroundIt) {
    const std::pair<const char*, bool> cases[] = {{"", false},     {"13800138000", true}, {"1e5", true},
                                                  {"+1380", true}, {" 42 ", true},        {"138-0013", false},
                                                  {"12a", false},  {"4 2", false}};
    // Signs and exponents pass because they belong to one number; a dash or a blank in the middle,
    // trailing letters and empty text do not.
    for (const auto& [text, number] : cases) EXPECT_EQ(BindingFormLayer::isNum(text), number) << '"' << text << '"';
}

TEST_F(BindingForms, TheCodeIsAskedForOnlyWithANumberAndThenCoolsDown) {
    open(PhoneBindingLayer::create(), PhoneBindingLayer::kName);
    ASSERT_TRUE(driver.tap(kReady));
    EXPECT_TRUE(driver.sees("请输入正确的手机号码"));
    closeTip();
    fill("请输入手机号码:", "12a");
    ASSERT_TRUE(driver.tap(kReady));
    EXPECT_TRUE(driver.sees("请输入正确的手机号码"));
    closeTip();
    EXPECT_TRUE(kit.empty());

    // The refused text is now what the field shows, so it is found by "12a".
    fill("12a", kNumber);
    ASSERT_TRUE(driver.tap(kReady));
    // The last argument tells the forms apart: 1 from the phone form, 2 from the identity form.
    EXPECT_THAT(kit, ElementsAre(std::string("JNI_sendSMSVerification ") + kNumber + " 1"));
    ASSERT_TRUE(driver.sees(kCooling));
    // The tap may well find the picture; what must not happen is a second entry in kit.
    EXPECT_FALSE(driver.tap(kCooling) && kit.size() > 1) << "the button is disabled";
    Java_com_orvane_game_account_DravestSDKUtil_responsSMSVerification(100, "");
    driver.wait(29);
    EXPECT_TRUE(driver.sees(kCooling)) << "a code that was sent leaves the cool-down running";
    // 29 and 1.5 seconds make 30.5, just past the 30 of the cool-down.
    driver.wait(1.5f);
    EXPECT_TRUE(driver.sees(kReady));
}

TEST_F(BindingForms, ARefusedCodeSaysWhyAndEndsTheCoolDown) {
    open(PhoneBindingLayer::create(), PhoneBindingLayer::kName);
    fill("请输入手机号码:", kNumber);
    // The first two codes have a text of their own, which wins over the words passed along. 555
    // has none, so the words passed along are shown.
    const std::pair<int, const char*> cases[] = {
        {103, "请不要频繁验证该号码"}, {107, "游客身份不能进行手机和实名认证"}, {555, "the kit's own words"}};
    for (const auto& [code, shown] : cases) {
        // The next round can tap this picture only because the refusal before it brought the
        // button back.
        ASSERT_TRUE(driver.tap(kReady));
        Java_com_orvane_game_account_DravestSDKUtil_responsSMSVerification(code, "the kit's own words");
        driver.step();
        EXPECT_TRUE(driver.sees(shown)) << code;
        EXPECT_TRUE(driver.sees(kReady)) << code;
        closeTip();
    }
}

TEST_F(BindingForms, ABoundPhoneIsPaidOnceAndTheFormClosesWithTheReward) {
    auto* form = open(PhoneBindingLayer::create(), PhoneBindingLayer::kName);
    fill("请输入手机号码:", kNumber);
    ASSERT_TRUE(tapConfirm());
    EXPECT_TRUE(driver.sees("请输入正确的手机号码和验证码"));
    closeTip();
    // The code field has no placeholder to search for. It lies 170 to the left of the validate
    // button, at the same height.
    fillAt(placeOf("ui_binding_btn_validate.png") - Vec2{170, 0}, "2468");
    ASSERT_TRUE(tapConfirm());
    // The second tap comes while the first request is unanswered and must add nothing to kit.
    ASSERT_TRUE(tapConfirm());
    EXPECT_THAT(kit, ElementsAre(std::string("JNI_sendPhoneBinding ") + kNumber + " 2468")) << "sent once";
    EXPECT_FALSE(form->isIdle());
    driver.tap(Vec2{320, 1120});
    EXPECT_EQ(box(), nullptr) << "no closing while the binding is asked for";

    const int before = diamonds();
    // The same success arrives twice before a frame runs, so the form has to remember that it has
    // already been paid for.
    Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(100, "");
    Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(100, "");
    driver.step();
    EXPECT_EQ(diamonds(), before + PhoneBindingLayer::kReward) << "a second word of the same binding pays nothing";
    EXPECT_TRUE(form->isIdle());
    EXPECT_TRUE(driver.sees(localText(1200011)));
    EXPECT_TRUE(driver.find<PhoneBindingLayer>()) << "the form waits for the reward to be seen";
    closeTip();
    driver.step();
    EXPECT_FALSE(driver.find<PhoneBindingLayer>());
    // Contains is used because kit still holds the binding call from above.
    EXPECT_THAT(kit, testing::Contains("JNI_sendPhoneBindInfo"));
    // In these reports type is 3 for the phone form and 4 for the identity form; bind is 1 when
    // bound and 2 when the form was left without binding.
    EXPECT_THAT(bindReports(), ElementsAre("uid=88&type=3&bind=1"));
}

TEST_F(BindingForms, ARefusedBindingLeavesTheFormOpenAndAnUnansweredOneFreesItLater) {
    auto* form = open(PhoneBindingLayer::create(), PhoneBindingLayer::kName);
    fill("请输入手机号码:", kNumber);
    fillAt(placeOf("ui_binding_btn_validate.png") - Vec2{170, 0}, "2468");
    ASSERT_TRUE(tapConfirm());
    const int before = diamonds();
    Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(104, "");
    driver.step();
    EXPECT_TRUE(driver.sees("验证码错误，请重新输入"));
    EXPECT_TRUE(form->isIdle());
    closeTip();
    EXPECT_EQ(diamonds(), before);

    // Number and code are still in their fields after a refusal, so confirming again sends them
    // without new typing.
    ASSERT_TRUE(tapConfirm());
    // 11 seconds lie inside the wait for an answer and 12.5 beyond it. Running out frees the form
    // but pays nothing.
    driver.wait(11);
    EXPECT_FALSE(form->isIdle());
    driver.wait(1.5f);
    EXPECT_TRUE(form->isIdle()) << "12 seconds without an answer";
    EXPECT_EQ(diamonds(), before);
}

TEST_F(BindingForms, ATouchThatEndsOutsideFromOutsideAsksToCloseAndTheClosingIsReported) {
    const Vec2 onPanel{320, 568}, outside{320, 1120};
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "identity card");
        // Holds a reference, so getParent can still be asked after the form has left the scene.
        // The cast gives both branches of the condition one type.
        const RefPtr<BindingFormLayer> form =
            phone ? static_cast<BindingFormLayer*>(open(PhoneBindingLayer::create(), PhoneBindingLayer::kName))
                  : open(CardBindingLayer::create({}), CardBindingLayer::kName);
        driver.back();
        driver.step();
        EXPECT_TRUE(form->getParent()) << "Back does nothing";
        // Without steps between, the touch jumps from the panel straight to the outside. Closing
        // is offered only if the position before the last one was outside as well, which the drag
        // with its default steps further down fulfils.
        driver.drag(onPanel, outside, 0);
        EXPECT_EQ(box(), nullptr) << "its last step came from the panel";
        driver.tap(onPanel);
        EXPECT_EQ(box(), nullptr);

        driver.drag(onPanel, outside);
        EXPECT_TRUE(driver.sees("确认关闭界面吗?")) << "a drag from the panel that ends outside";
        ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
        driver.step();
        EXPECT_TRUE(form->getParent());
        driver.tap(outside);
        EXPECT_TRUE(driver.sees("确认关闭界面吗?"));
        closeTip();
        driver.step();
        EXPECT_FALSE(form->getParent());
        // Each form sends one report as it closes, and taking it here leaves the second round a
        // clean list.
        EXPECT_THAT(bindReports(), ElementsAre(phone ? "uid=88&type=3&bind=2" : "uid=88&type=4&bind=2"));
    }
}

TEST_F(BindingForms, TheIdentityFormShowsItsButtonsAsTheBindingIsForcedOrNot) {
    for (const bool forced : {false, true}) {
        state.isForceCardBinding = forced;
        auto* form = open(CardBindingLayer::create({}), CardBindingLayer::kName);
        // Tag 100 belongs to the forced form; 200 and 300 appear only when the player may put the
        // binding off.
        EXPECT_EQ(buttonShown(form, 100), forced);
        EXPECT_EQ(buttonShown(form, 200), !forced);
        EXPECT_EQ(buttonShown(form, 300), !forced);
        form->removeFromParent();
    }
}

TEST_F(BindingForms, SkippingTheIdentityFormIsNotedAndReported) {
    int finished = 0;
    open(CardBindingLayer::create([&finished] { ++finished; }), CardBindingLayer::kName);
    ASSERT_TRUE(driver.tap("ui_binding_btn_next.png"));
    driver.step();
    EXPECT_FALSE(driver.find<CardBindingLayer>());
    EXPECT_EQ(finished, 1);
    // The skip is stored with its time, the current second.
    EXPECT_EQ(DataController::getLastCardBinding(), clock::nowSeconds());
    EXPECT_THAT(bindReports(), ElementsAre("uid=88&type=4&bind=2"));
}

TEST_F(BindingForms, TheIdentityIsSentAsTypedAndALateAnswerIsStillReported) {
    int finished = 0;
    auto* form = open(CardBindingLayer::create([&finished] { ++finished; }), CardBindingLayer::kName);
    ASSERT_TRUE(driver.tap(kReady));
    // Nothing was typed yet: the number is the one the bridge returned for
    // JNI_getBindingPhoneNumber.
    EXPECT_THAT(kit, ElementsAre(std::string("JNI_sendSMSVerification ") + kNumber + " 2"));
    EXPECT_TRUE(driver.sees(kCooling));
    fill("请输入你的名字:", "李雷");
    // The button shows its cooling picture by now, so the place is measured from that one.
    const Vec2 code = placeOf(kCooling) - Vec2{170, 0};
    // The field for the card number lies 54 to the right of the code field and 55 above it.
    fillAt(code + Vec2{54, 55}, "110101199003071234");
    fillAt(code, "97531");
    ASSERT_TRUE(driver.tap("ui_binding_btn_confirm1.png"));
    EXPECT_EQ(kit.back(), "JNI_sendCardBinding 李雷 110101199003071234 97531");

    Java_com_orvane_game_account_DravestSDKUtil_responsCardBinding(106, "");
    driver.step();
    EXPECT_TRUE(driver.sees("请先进行手机认证后再进行实名认证"));
    closeTip();
    EXPECT_TRUE(form->isIdle());
    EXPECT_TRUE(driver.find<CardBindingLayer>());

    ASSERT_TRUE(driver.tap("ui_binding_btn_confirm1.png"));
    // Passing the 12 seconds makes the form idle again; until then a touch outside would not offer
    // to close it.
    driver.wait(12.5f);
    driver.tap(Vec2{320, 1120});
    closeTip();
    driver.step();
    ASSERT_FALSE(driver.find<CardBindingLayer>()) << "closed after the wait ran out";
    // Takes the report of the closing itself, so the last check sees only what the late answer
    // causes.
    std::ignore = bindReports();
    Java_com_orvane_game_account_DravestSDKUtil_responsCardBinding(100, "");
    driver.step();
    // Neither closing by a touch outside nor the late success calls the finish callback; skipping
    // does.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(kit.back(), "JNI_sendPhoneBindInfo");
    EXPECT_THAT(bindReports(), ElementsAre("uid=88&type=4&bind=1"));
}

TEST_F(BindingForms, TheWebFormEncodesWhatWasTypedAndSignsItAsTyped) {
    auto* form = open(IOSPhoneBindingLayer::create(), "IOSPhoneBindingLayer");
    fill("请输入手机号码:", "138&x=1");
    fillAt(placeOf("ui_binding_btn_validate.png") - Vec2{170, 0}, "12 3");
    const int before = diamonds();
    ASSERT_TRUE(tapConfirm());
    settle();
    // The signature is the MD5 of user id, number and code joined by percent signs, with the
    // signing string set in the constructor added directly. It uses the raw text, while the body
    // has it encoded: & becomes %26, = becomes %3D and the blank a plus sign.
    const std::string sign = TOLM::MD5(std::string("88%138&x=1%12 3binding-secret!")).toString();
    std::vector<std::string> targets;
    for (const auto& request : peer.takeRequests()) {
        targets.push_back(request.target);
        if (request.target == "/tolmPhoneBinding/bindPhone.do")
            EXPECT_EQ(request.body, "uid=88&phoneNumber=138%26x%3D1&code=12+3&sign=" + sign);
    }
    // A successful binding is followed by a query for the bound phone and by a report. Their order
    // is left open.
    EXPECT_THAT(targets, testing::IsSupersetOf({"/tolmPhoneBinding/bindPhone.do", "/tolmPhoneBinding/getBindPhone.do",
                                                "/tolmBindReport"}))
        << testing::PrintToString(targets);
    EXPECT_EQ(diamonds(), before + PhoneBindingLayer::kReward);
    EXPECT_TRUE(form->isIdle());
}

TEST_F(BindingForms, AWebServiceErrorLeavesTheFormBusyUntilItsWaitEnds) {
    auto* form = open(IOSPhoneBindingLayer::create(), "IOSPhoneBindingLayer");
    // Replaces the success answer of the constructor, so the code request and the binding both
    // fail with status 500.
    peer.answerAll({"{}", 500});
    fill("请输入手机号码:", kNumber);
    ASSERT_TRUE(driver.tap(kReady));
    fillAt(placeOf(kCooling) - Vec2{170, 0}, "2468");
    ASSERT_TRUE(tapConfirm());
    settle();
    EXPECT_EQ(box(), nullptr) << "no message for a failed request";
    EXPECT_FALSE(form->isIdle());
    // With no usable answer only the 12 second wait can free the form.
    driver.wait(12.5f);
    EXPECT_TRUE(form->isIdle());

    peer.answerAll({R"({"status":"fail","message":"too soon"})"});
    // 12.5 and 20 seconds have passed since the code was first asked for, more than the 30 of the
    // cool-down, so the button is ready again.
    driver.wait(20);
    ASSERT_TRUE(driver.tap(kReady));
    settle();
    EXPECT_TRUE(driver.sees("too soon"));
    // Here a refusal does not bring the button back early, unlike in the form that asks through
    // the bridge.
    EXPECT_TRUE(driver.sees(kCooling)) << "the web form's cool-down always runs its 30 seconds";
}

}  // namespace
