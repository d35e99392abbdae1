#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    /// After every change that the player makes; never for `setText`.
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// Follows `editBoxEditingDidEnd`, however the editing ended.
    virtual void editBoxReturn(EditBox*) {}
    /// Before typed text goes in, with the text still as it was; true keeps the typed text out.
    virtual bool onTextFieldInsertText(EditBox*, const char* /*text*/, std::size_t /*length*/) { return false; }
    /// Before the editing ends; true keeps the box in the keyboard's hold.
    virtual bool onTextFieldDetachWithIME(EditBox*) { return false; }
};

/// One line of text to type into, anchored at its centre. A tap on it starts the editing; the return key or a tap
/// elsewhere ends it.
class EditBox : public Node {
public:
    /// The background, usually a nine-slice, is given the box's size; it may be null.
    static EditBox* create(Size size, Node* background);
    /// The box that the keyboard types into, if any.
    static EditBox* getFocused();
    /// Ends the editing unless the world point is on the box. The host calls it before every touch, so that the text is
    /// handed over before any button acts.
    static void dismissOutside(Vec2 point);

    EditBox(Size size, Node* background);

    void setText(std::string text);
    const std::string& getText() const { return text_; }
    void setPlaceholder(std::string placeholder);
    void setFont(const std::string& fontName, float fontSize);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    /// In characters; 0 means no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
    /// Centres the text in the box rather than starting it at the left.
    void setCentred(bool centred);
    /// Ends the text at the box's right edge.
    void setRightAligned(bool right);
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Shows a dot for each character, as for a password.
    void setMasked(bool masked);
    /// Wraps the text within the box's width, from its top left corner down.
    void setMultiline(bool multiline);

    void beginEditing();
    void insertText(std::string_view utf8);
    void deleteBackward();
    void endEditing();

    void onExit() override;
    std::string describe() const override;

private:
    bool dropFocus();
    void edit(std::string text);
    void refresh();

    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string placeholder_;
    Color textColor_ = colors::kWhite;
    Color placeholderColor_ = colors::kGray;
    int maxLength_ = 0;
    bool digitsOnly_ = false;
    bool centred_ = false;
    bool rightAligned_ = false;
    bool masked_ = false;
    bool multiline_ = false;
    bool enabled_ = true;
    Label* label_;
    Node* caret_;
};

}  // namespace engine
