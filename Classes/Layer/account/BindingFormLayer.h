#pragma once

#include <map>
#include <string>

#include "Layer/common/BaseLayer.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

/// What the forms that bind a phone or an identity card to the publisher's account share: a panel over the dimmed
/// screen, fields whose text a label shows while the player is not typing, a send-code button that cools down after
/// each request, a busy state with a spinner while a binding is asked for, and an offer to close on a tap outside the
/// panel. The Back key never closes them.
class BindingFormLayer : public BaseLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kSound = 140;
    /// How long the send-code button stays disabled, and how long a binding may take to be answered.
    static constexpr float kCoolDownSeconds = 30, kBusySeconds = 12;

    ~BindingFormLayer() override;

    bool isIdle() const { return idle; }
    /// Restores the send-code button.
    void enterDidFinish(float delta = 0);
    void startSend();
    void endSend();
    void createValidateBtn(const std::string& frameName);
    /// Whether the text reads as one number, with nothing but blanks around it.
    static bool isNum(const std::string& text);

    bool onTouchBegan(const engine::Touch&) override { return !idle; }
    void onTouchEnded(const engine::Touch&) override {}
    void onKeyReleased(engine::Key) override {}

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox* box) override;

    /// One text box of the kit's answers: `fixed` replaces the kit's message for the codes it knows.
    static void showAnswerTip(int code, const std::string& message, const std::map<int, const char*>& fixed);

protected:
    BindingFormLayer();

    /// The spinner, the dimmed window, the shade and the panel.
    void buildGround(const std::string& panelPicture);
    /// A caption to the left of its field.
    void addCaption(int textId, float fromTop);
    /// A label that shows the field's text, under an edit box that takes it while it is typed.
    engine::EditBox* addField(engine::Label*& label, engine::Vec2 at, engine::Size boxSize, int tag, int maxLength,
                              const std::string& placeholder, engine::Size labelDimensions = {});
    void addButton(const std::string& picture, int tag, engine::Vec2 at, engine::Menu** menu = nullptr);
    /// A touch that ends outside the panel and came there from outside it asks, while idle, whether to close;
    /// closing tells the publisher `reportType`.
    void listenForDismissal(int reportType);
    /// After a code was asked for.
    void startCoolDown();
    static void tip(const std::string& text);

    /// The handlers of the form's buttons; none is called while busy.
    void clickFunction(engine::Ref* sender);
    virtual void onButton(int tag) = 0;

    engine::TouchListener* dismissListener = nullptr;
    engine::Menu* sendCodeMenu = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* spinner = nullptr;
    bool idle = true;
    int sendCodeTag = 0;
    float sendCodeFromTop = 0;

private:
    std::map<int, engine::Label*> fieldLabels_;
};
