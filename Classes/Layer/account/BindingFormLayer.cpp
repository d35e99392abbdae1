/*
 * Builds the parts that the binding forms have in common and runs their input. A derived form
 * calls `buildGround` first, because captions, fields and buttons are placed on the panel it
 * makes. Button taps go through `clickFunction`, which drops them while a request is pending, to
 * the derived `onButton`. `startSend` and `endSend` switch that pending state, and a timer also
 * ends it. Typed text moves between an edit box and its label, so the label holds the value once
 * editing is over.
 */
#include "Layer/account/BindingFormLayer.h"

#include <sstream>

#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/SoundController.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kFieldBackground[] = "ui_binding_btn_confirm.png";
constexpr char kReady[] = "ui_binding_btn_validate.png";
constexpr char kCooling[] = "ui_binding_btn_validate_disable.png";
constexpr char kCoolDownKey[] = "bindingCoolDown";
constexpr float kCaptionX = 175;
constexpr float kFieldFontSize = 29;
constexpr char kCloseQuestion[] = "确认关闭界面吗?";

}  // namespace

BindingFormLayer::BindingFormLayer() {
    loadSheets({"ui_binding_bg.plist", "ui_binding_btn.plist", "ui_icon_loadingcircle.plist"});
}

// The spinner's sheet is left loaded here; sign-in scenes load the same one.
BindingFormLayer::~BindingFormLayer() { unloadSheets({"ui_binding_bg.plist", "ui_binding_btn.plist"}); }

void BindingFormLayer::buildGround(const std::string& panelPicture) {
    spinner = hidden(place(this, sprite("ui_icon_loadingcircle.png"), windowCentre(), 333));
    // The rotation runs from the start, even while hidden, so showing the spinner later is only a
    // matter of visibility.
    spinner->runAction(act::repeatForever(act::rotateBy(1, 180)));
    ColorLayer* shade = place(this, dimmer(), {});
    listenToTouches(true, shade);
    addChild(ColorLayer::create({30, 30, 30, 170}));
    panel = placeCentred(this, sprite(panelPicture));
}

// `fromTop` counts down from the panel's upper edge: on a panel 600 high, 69 gives y 531. The
// right anchor makes captions of different lengths end at the same x.
void BindingFormLayer::addCaption(int textId, float fromTop) {
    place(panel, textLabel(localText(textId), 0.9f, kDarkInk), {kCaptionX, heightOf(panel) - fromTop}, anchor::kRight);
}

// The tag is what joins a box to its label in the delegate calls, so it has to be unique within
// the form; a second field with the same tag would take over the first one's entry.
EditBox* BindingFormLayer::addField(Label*& label, Vec2 at, Size boxSize, int tag, int maxLength,
                                    const std::string& placeholder, Size labelDimensions) {
    label = place(panel, textLabel("", 0.9f, kDarkInk, {.align = HAlign::Center, .dimensions = labelDimensions}), at);
    fieldLabels_[tag] = label;
    NineSlice* background = NineSlice::createWithFrameName(kFieldBackground);
    background->setOpacity(0);
    EditBox* box = place(panel, EditBox::create(boxSize, background), at);
    box->setTag(tag);
    box->setDelegate(this);
    box->setFont(kTextFont, kFieldFontSize);
    box->setTextColor(kDarkInk);
    box->setMaxLength(maxLength);
    box->setPlaceholder(placeholder);
    return box;
}

void BindingFormLayer::addButton(const std::string& picture, int tag, Vec2 at, Menu** menu) {
    Button* button = pictureButton(picture, [this](MenuItem* item) { clickFunction(item); }, {.pressedScale = 1});
    // The tag goes on the item, not the button, because the item is what `clickFunction` receives.
    button->item()->setTag(tag);
    place(panel, button, at);
    if (menu) *menu = button;
}

// Replaces the button instead of changing its picture, so a pointer to the previous one must not
// be kept. `sendCodeTag` and `sendCodeFromTop` have to be set before the first call.
void BindingFormLayer::createValidateBtn(const std::string& frameName) {
    discard(sendCodeMenu);
    addButton(frameName, sendCodeTag, {widthOf(panel) - 140, heightOf(panel) - sendCodeFromTop}, &sendCodeMenu);
}

void BindingFormLayer::startCoolDown() {
    createValidateBtn(kCooling);
    // Disabling has to follow `createValidateBtn`, which has just put a new button in
    // `sendCodeMenu`.
    sendCodeMenu->setEnabled(false);
    scheduleOnce(kCoolDownKey, kCoolDownSeconds, [this](float delta) { enterDidFinish(delta); });
}

void BindingFormLayer::enterDidFinish(float) {
    // Cancels the timer when this is called before the 30 seconds are over, so that it does not
    // rebuild the button a second time.
    unschedule(kCoolDownKey);
    createValidateBtn(kReady);
    sendCodeMenu->setEnabled(true);
}

void BindingFormLayer::startSend() {
    idle = false;
    spinner->setVisible(true);
    // Without an answer the form takes input again after 12 seconds; the request itself is not
    // cancelled.
    runAction(act::after(kBusySeconds, [this] { endSend(); }));
}

void BindingFormLayer::endSend() {
    idle = true;
    spinner->setVisible(false);
}

bool BindingFormLayer::isNum(const std::string& text) {
    std::istringstream stream(text);
    double number = 0;
    char after = 0;
    // The second read skips blanks and must find nothing: " 12 " passes, "12a" and an empty text
    // fail. Signs and fractions pass too, such as "-1.5".
    return (stream >> number) && !(stream >> after);
}

void BindingFormLayer::editBoxEditingDidBegin(EditBox* box) {
    box->setPlaceholder("");
    const auto found = fieldLabels_.find(box->getTag());
    if (found == fieldLabels_.end()) return;
    // The text moves rather than being copied, since box and label overlap and would both draw it.
    box->setText(found->second->getText());
    found->second->setText("");
}

void BindingFormLayer::editBoxReturn(EditBox* box) {
    const auto found = fieldLabels_.find(box->getTag());
    if (found == fieldLabels_.end()) return;
    found->second->setText(box->getText());
    box->setText("");
}

void BindingFormLayer::listenForDismissal(int reportType) {
    dismissListener = listenToTouches(true);
    dismissListener->began = [](const Touch&) { return true; };
    dismissListener->ended = [this, reportType](const Touch& touch) {
        // Both the last and the previous point must lie outside the panel, so a finger that slides
        // off it in its final step closes nothing.
        for (const Vec2 point : {touch.location, touch.previous}) {
            if (panel->containsWorldPoint(point)) return;
        }
        if (!idle) return;
        TipsLayer::createNormal(
            kCloseQuestion, "",
            [form = RefPtr<BindingFormLayer>(this), reportType] {
                form->removeFromParent();
                GameController::getInstance()->statisticalPhoneBind(reportType, 2);
            },
            {}, "CENTER")
            ->show();
    };
}

void BindingFormLayer::clickFunction(Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || !idle) return;
    SoundController::PlaySoundWithType(kSound);
    onButton(item->getTag());
}

void BindingFormLayer::tip(const std::string& text) { TipsLayer::createSingle(text, "", {}, "CENTER")->show(); }

void BindingFormLayer::showAnswerTip(int code, const std::string& message, const std::map<int, const char*>& fixed) {
    const auto found = fixed.find(code);
    tip(found == fixed.end() ? message : found->second);
}
