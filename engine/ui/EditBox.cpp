/*
 * Holds a text that the keyboard edits, shows it with a blinking caret and reports to a delegate.
 * One weak reference shared by all boxes names the one in focus. Typing and deleting build a new
 * text and pass it to edit, which tells the delegate of real changes; setText stays silent.
 * Setters that alter what is shown end in refresh, which lays out the label and caret afresh.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/render/Clipping.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kMargin = 8;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr char kBlinkKey[] = "blink";

WeakRef<EditBox> focused;

}  // namespace

EditBox* EditBox::create(Size size, Node* background) { return make<EditBox>(size, background); }
EditBox* EditBox::getFocused() { return focused; }

void EditBox::dismissOutside(Vec2 point) {
    if (focused && !focused->containsWorldPoint(point)) focused->endEditing();
}

// The caret takes its colour from textColor_, which is declared before it and so already has its
// default here. A box 36 high gets text of size 24.
EditBox::EditBox(Size size, Node* background)
    : label_(Label::createWithSystemFont({}, Label::kDefaultFont, size.height * 2 / 3)),
      caret_(ColorLayer::create(textColor_)) {
    setContentSize(size);
    setAnchorPoint(anchor::kCentre);
    if (background) {
        background->setContentSize(size);
        background->setIgnoreAnchor(false);
        background->setAnchorPoint(anchor::kCentre);
        background->setPosition(size.centre());
        addChild(background);
    }
    // The clip is wider than the text's own margins: in a box 200 wide it spans 4 to 196 while
    // text keeps within 8 to 192. The caret after a text that reaches 192 thus still shows.
    auto* clip = RectClip::create({kMargin / 2, 0, size.width - kMargin, size.height});
    label_->setAnchorPoint(anchor::kLeft);
    caret_->setVisible(false);
    clip->addChild(label_);
    clip->addChild(caret_);
    addChild(clip);
    refresh();

    TouchListener* listener = addTouchListener(true);
    listener->began = [this](const Touch& touch) {
        return enabled_ && isShown() && containsWorldPoint(touch.location);
    };
    listener->ended = [this](const Touch& touch) {
        if (containsWorldPoint(touch.location)) beginEditing();
    };
}

void EditBox::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    label_->setSystemFont(fontName, fontSize);
    refresh();
}

void EditBox::setTextColor(Color color) {
    textColor_ = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void EditBox::beginEditing() {
    // A tap on the box already in focus changes nothing, and the delegate hears of no second
    // beginning.
    if (focused == this) return;
    if (focused) focused->endEditing();
    focused = this;
    caret_->setVisible(true);
    schedule(kBlinkKey, kBlinkSeconds, [this] { caret_->setVisible(!caret_->isVisible()); });
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

// The delegate needs the length it is given, since the view's bytes need not end in a null.
void EditBox::insertText(std::string_view utf8) {
    if (delegate_ && delegate_->onTextFieldInsertText(this, utf8.data(), utf8.size())) return;
    // Works on code points, so the limit counts characters rather than bytes. With a limit of 5,
    // typing "xyz" after "abcd" leaves "abcdx".
    std::u32string text = decodeUtf8(text_);
    for (const char32_t character : decodeUtf8(utf8)) {
        // Characters below the space are dropped, newlines among them, even in a multiline box.
        const bool allowed = digitsOnly_ ? character >= U'0' && character <= U'9' : character >= U' ';
        if (allowed && (maxLength_ <= 0 || std::ssize(text) < maxLength_)) text += character;
    }
    edit(encodeUtf8(text));
}

// Takes off one code point, so a letter followed by a separate combining mark loses the mark
// first.
void EditBox::deleteBackward() {
    std::u32string text = decodeUtf8(text_);
    if (!text.empty()) text.pop_back();
    edit(encodeUtf8(text));
}

void EditBox::endEditing() {
    if (focused == this && delegate_ && delegate_->onTextFieldDetachWithIME(this)) return;
    // The focus goes before the delegate is told, so a callback that calls endEditing again finds
    // nothing to end.
    if (!dropFocus()) return;
    // Either callback may remove the box, and this reference keeps it alive until both are done.
    // The delegate is tested again because the first callback may have replaced or cleared it.
    const RefPtr alive(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    if (delegate_) delegate_->editBoxReturn(this);
}

// Leaving the scene takes the focus without asking or telling the delegate.
void EditBox::onExit() {
    dropFocus();
    Node::onExit();
}

bool EditBox::dropFocus() {
    if (focused != this) return false;
    focused.reset();
    unschedule(kBlinkKey);
    caret_->setVisible(false);
    return true;
}

void EditBox::edit(std::string text) {
    if (text == text_) return;
    // Stores a copy, so the delegate is given this call's text even if it calls setText meanwhile.
    setText(text);
    if (delegate_) delegate_->editBoxTextChanged(this, text);
}

void EditBox::setCentred(bool centred) {
    centred_ = centred;
    refresh();
}

void EditBox::setRightAligned(bool right) {
    rightAligned_ = right;
    refresh();
}

void EditBox::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void EditBox::setMultiline(bool multiline) {
    multiline_ = multiline;
    refresh();
}

std::string EditBox::describe() const {
    // The placeholder is returned before masking is considered, so a hint stays readable in a
    // password box.
    if (text_.empty()) return placeholder_;
    if (!masked_) return text_;
    std::string dots;
    for (std::size_t count = decodeUtf8(text_).size(); count > 0; --count) dots += "\u2022";
    return dots;
}

// A line longer than the box shows its end, where the typing goes on; many lines start at the top.

void EditBox::refresh() {
    const Size size = getContentSize();
    label_->setText(describe());
    label_->setColor(text_.empty() ? placeholderColor_ : textColor_);
    caret_->setColor(textColor_);
    caret_->setContentSize({kCaretWidth, label_->getLineHeight()});
    // The scale is reset because a long hint may have been shrunk while the box had one line.
    // Centring and right alignment have no effect in this mode.
    if (multiline_) {
        label_->setScale(1);
        label_->setMaxLineWidth(size.width - 2 * kMargin);
        label_->setBreakAnywhere(true);
        label_->setAnchorPoint(anchor::kTopLeft);
        label_->setPosition(kMargin, size.height - kMargin / 2);
        // After the last character, as near as the block of lines tells.
        const Size block = text_.empty() ? Size{} : label_->getContentSize();
        // An empty text still counts as one line, which keeps the caret inside the box.
        const float lastLine = std::max(block.height, label_->getLineHeight());
        caret_->setPosition(kMargin + block.width, label_->getPositionY() - lastLine);
        return;
    }
    // A hint wider than the box is shown smaller, whole; what is typed keeps its size.
    const float naturalWidth = label_->getContentSize().width;
    const float room = size.width - 2 * kMargin;
    // In a box 200 wide the room is 184, so a hint of 300 is scaled to about 0.61.
    label_->setScale(text_.empty() && naturalWidth > room && room > 0 ? room / naturalWidth : 1);
    // Zero for a hint, so the caret stands at its start rather than after it.
    const float typedWidth = text_.empty() ? 0 : naturalWidth;
    const float shownWidth = naturalWidth * label_->getScale();
    const float left = rightAligned_ ? size.width - kMargin - shownWidth
                       : centred_    ? (size.width - shownWidth) / 2
                                     : kMargin;
    // A typed text 250 wide in a box of 200 starts at -58 instead of 8, so that it ends at the
    // right margin, 192.
    label_->setPosition(std::min(left, size.width - kMargin - typedWidth), size.height / 2);

    caret_->setPosition(label_->getPositionX() + typedWidth, (size.height - label_->getLineHeight()) / 2);
}

}  // namespace engine
