/*
 * Plays a text line by line over a black backdrop, then waits for a single tap. initCreate cuts
 * the localized text into lines_, Action shows one line and has its animation call Action again
 * for the next, and after the last line showPrompt takes over. Only when the prompt has faded in
 * does acceptsTap_ let onTouchEnded clear the text, fade the backdrop if asked, and reach finish,
 * which reports to the callback and removes the layer.
 */
#include "Layer/story/BlackTextLayer.h"

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/XqUtils.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr std::string_view kNicknamePlaceholder = "%d";
constexpr std::size_t kLongestNickname = 10;
constexpr float kTextWidth = 650, kRowHeight = 60;
constexpr int kTextZ = 22;

// Cuts by decoded characters, not bytes, so the cut never lands inside a UTF-8 sequence. A name of
// 10 characters stays whole; one of 11 becomes its first 10 and "...".
std::string shortNickname() {
    const std::string nickname = DataController::getKTPlayUserNickName();
    const std::u32string characters = decodeUtf8(nickname);
    return characters.size() > kLongestNickname ? encodeUtf8(characters.substr(0, kLongestNickname)) + "..." : nickname;
}

/// Centred, and not yet faded in.
Label* unseen(Label* label, float scale) {
    label->setWidth(kTextWidth);
    label->setAlignment(HAlign::Center);
    label->setColor(kCream);
    label->setOpacity(0);
    return scaled(label, scale);
}

}  // namespace

BlackTextLayer* BlackTextLayer::create(std::function<void(bool)> callback, const std::string& textId,
                                       const std::string& promptId, bool fadeIn, bool fadeOut, float fadeInSeconds) {
    auto* layer = make<BlackTextLayer>();
    return layer->initCreate(std::move(callback), textId, promptId, fadeIn, fadeOut, fadeInSeconds) ? layer : nullptr;
}

bool BlackTextLayer::initCreate(std::function<void(bool)> callback, const std::string& textId,
                                const std::string& promptId, bool fadeIn, bool fadeOut, float fadeInSeconds) {
    if (!BaseLayer::init()) return false;
    callback_ = std::move(callback);
    promptId_ = promptId;
    fadesOut_ = fadeOut;
    black_ = place(this, dimmer(fadeIn ? 0 : 255), {});
    content_ = place(this, Layer::create(), windowCentre());
    listenToTouches(true, black_);

    const std::string text = localText(textId);
    // Has to look at the raw text, because the replacement on the next line takes the placeholder
    // away.
    nicknameLine_ = specialSplit(text, kNicknamePlaceholder);
    lines_ = XqUtils::splitString(replace_all_distinct(text, kNicknamePlaceholder, shortNickname()), "\n");

    const auto begin = [this] { Action(static_cast<int>(lines_.size()), 0.2f); };
    if (fadeIn)
        black_->runAction(act::sequence({act::fadeIn(fadeInSeconds), act::call(begin)}));
    else
        begin();
    return true;
}

// Counts the line breaks before the placeholder: "a\nb %d" gives 1, the second line. The -1 for no
// placeholder equals no line index, so then every line gets the ordinary font.
int BlackTextLayer::specialSplit(std::string_view text, std::string_view placeholder) {
    const std::size_t at = text.find(placeholder);
    return at == text.npos ? -1 : static_cast<int>(std::ranges::count(text.substr(0, at), '\n'));
}

std::string BlackTextLayer::replace_all_distinct(std::string_view text, std::string_view old, std::string_view with) {
    return MyUtil::string_replace2(text, old, with);
}

// Counts down rather than up: with 3 lines, linesLeft runs 3, 2, 1 and index 0, 1, 2.
void BlackTextLayer::Action(int linesLeft, float delay) {
    const int index = static_cast<int>(lines_.size()) - linesLeft;
    // Only a system font can draw any nickname.
    Label* line = index == nicknameLine_ ? systemLabel(lines_[index], 32)
                                         : textLabel(lines_[index], 1, kCream, {.lineHeight = 65});
    const Vec2 top = getPosition() + Vec2{0, 250 - kRowHeight * (index + wrappedRows_)};
    place(content_, unseen(line, 0.95f), top, {0.5f, 1}, kTextZ);
    // Read only after `unseen` has set the width, since that width decides how many rows the line
    // wraps into.
    wrappedRows_ += std::max(line->getLineCount() - 1, 0);

    const auto goOn = [this, linesLeft] { linesLeft > 1 ? Action(linesLeft - 1, 0.5f) : showPrompt(); };
    line->runAction(
        act::sequence({act::delay(delay), act::fadeTo(0.6f, 155), act::fadeTo(0.4f, 255), act::call(goOn)}));
}

void BlackTextLayer::showPrompt() {
    const LanguageType language = GameController::getCurrentLanguage();
    const float scale = language == LANGUAGE_CHINESE || language == LANGUAGE_KOREAN ? 1 : 0.8f;
    // content_ sits at the window's centre, so taking off the centre's height puts the prompt 100
    // above the window's bottom edge.
    Label* prompt = place(content_, unseen(textLabel(localText(promptId_)), scale),
                          {getPositionX(), 100 - windowCentre().y}, kTextZ);
    prompt->runAction(
        act::sequence({act::delay(0.5f), act::fadeTo(0.6f, 255), act::call([this] { acceptsTap_ = true; })}));
}

void BlackTextLayer::onTouchEnded(const Touch&) {
    // Takes the permission and clears it in one step, so a second tap during the fade-out cannot
    // call back twice.
    if (!std::exchange(acceptsTap_, false)) return;
    discard(content_);
    if (fadesOut_)
        black_->runAction(act::sequence({act::fadeOut(0.2f), act::call([this] { finish(); })}));
    else
        finish();
}

void BlackTextLayer::finish() {
    // The callback may drop the last other reference to this layer; holding one here keeps it
    // alive until the removal is done.
    const RefPtr<Node> keep = this;
    if (callback_) callback_(true);
    removeFromParent();
}

void BlackTextLayer::onKeyReleased(Key key) {
    logKeyReleased("BlackTextLayer", key);
    if (key != Key::Back) BaseLayer::onKeyReleased(key);
}
