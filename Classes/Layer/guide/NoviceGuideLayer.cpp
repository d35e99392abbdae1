/*
 * Runs one step of the guide from show to finish. show presents the layer, records the step and
 * builds the outline, the text placed by it, the button under the text and the cover with its
 * hole. Unless told otherwise, it first stops the layer's running siblings. The button and the
 * back key both lead to callbackFun, which clears the content and fades the cover; finish then
 * wakes the siblings, calls onClose_ and removes the layer.
 */
#include "Layer/guide/NoviceGuideLayer.h"

#include <array>

#include "Layer/guide/GuideLayout.h"
#include "engine/io/Files.h"
#include "engine/render/Clipping.h"
#include "engine/render/RenderTarget.h"
#include "foundation/DataController.h"
#include "managers/story/NoviceGuideManage.h"
#include "roles/FloorView.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kSkillBeanStep = 1000036, kCloudSaveStep = 1000041;
constexpr Size kTextBox{500, 400};
constexpr int kCoverOpacity = 125;

guide::Highlight highlightOf(const Node* outline) { return {outline->getPosition(), heightOf(outline)}; }

}  // namespace

NoviceGuideLayer* NoviceGuideLayer::create(int step, Vec2 position, std::function<void()> onClose, bool keepRunning) {
    // init runs inside this call, before the members below are set, so whatever depends on the
    // step or the target has to wait for show.
    auto* guide = makeWithInit<NoviceGuideLayer>();
    guide->step_ = step;
    guide->target_ = position;
    guide->onClose_ = std::move(onClose);
    guide->keepRunning_ = keepRunning;
    return guide;
}

bool NoviceGuideLayer::init() {
    loadSheets({"ui_guide_Stencil.plist", "ui_guide_btn_iknow.plist"});
    touchListener_ = listenToTouches(true, place(this, ColorLayer::create(colors::kWhite.withAlpha(0)), {}));
    return BaseLayer::init();
}

void NoviceGuideLayer::show() {
    floorView().hideAtlasMap();
    // Has to come before initDtat, because stopScene does nothing while the layer has no parent.
    present(this);
    DataController::setIsFinishGuide(step_, true);
    NoviceGuideManage::noteOnScreen(step_);
    initDtat();
}

void NoviceGuideLayer::initDtat() {
    const NoviceGuideEntity step = NoviceGuideManage::getInstance()->findStep(step_);
    content_ = place(this, Node::create(), {}, 2);
    if (!keepRunning_) stopScene();

    // Picture 0 means no outline: the text then keeps its default place, the cover has no hole and
    // no pointer is built.
    if (step.pictureId != 0)
        outline_ = place(content_, sprite(formatText("ui_guide_line_%d.png", step.pictureId)), target_, 2);
    buildText(localText(step.stepId));

    // Measured after buildText, which may have squeezed the text and so changed its scale and line
    // count.
    const float textHeight = label_->getLineCount() * label_->getLineHeight() * label_->getScale();
    button_ = place(content_, pictureButton("ui_guide_btn_iknow.png", [this] { callbackFun(); }),
                    {windowCentre().x, label_->getPositionY() - textHeight - 45}, 3);
    CreateGauss(step.pictureId);
}

void NoviceGuideLayer::buildText(const std::string& text) {
    const LanguageType language = GameController::getCurrentLanguage();
    label_ = titleLabel(text, 0.95f, kCream, {.dimensions = kTextBox, .kerning = 1});
    const int lines = label_->getLineCount();
    const float lineHeight = label_->getLineHeight();

    guide::TextPlace where{windowSize().width / 2 + 250};
    if (outline_) where = guide::placeText(step_, highlightOf(outline_), lines, lineHeight, windowSize());

    const bool chinese = language == LANGUAGE_CHINESE || language == LANGUAGE_CHINESE_TRADITIONAL;
    // A text below the outline hangs from its upper edge, so squeezing it needs no new place.
    if (step_ == kSkillBeanStep && !chinese && !where.above && lines >= 5) squeezeText(4);
    if (step_ == kCloudSaveStep && outline_ && lines >= 7) {
        // The wider box can break the text into fewer lines, so the top is worked out again from
        // the line count after the squeeze.
        const float boxScale = squeezeText(6);
        where.top = target_.y + heightOf(outline_) + 110 + boxScale * label_->getLineCount() * lineHeight;
    }
    place(content_, label_, {windowCentre().x + guide::centringShift(step_, text, language), where.top}, {0.5f, 1}, 2);
}

// The text shrinks by the full ratio but its box by less. From six lines to four the scale is
// 0.667 and the box scale 0.667 + 0.333 / 1.5 = 0.889, which makes the box 562.5 by 450. Both
// callers ask for fewer lines than there are, so the scale stays below 1.
float NoviceGuideLayer::squeezeText(int lines) {
    const float scale = static_cast<float>(lines) / label_->getLineCount();
    const float boxScale = scale + (1 - scale) / 1.5f;
    label_->setScale(scale);
    label_->setDimensions({kTextBox.width / boxScale, kTextBox.height / boxScale});
    return boxScale;
}

void NoviceGuideLayer::CreateGauss(int pictureId) {
    cover_ = dimmer(kCoverOpacity);
    if (pictureId == 0) return addChild(cover_);

    stencil_ = sprite(formatText("ui_guide_cover_%d.png", pictureId));
    stencil_->setPosition(target_);
    StencilClip* aroundHole = StencilClip::create(stencil_);
    // Inverted, the clip draws the cover everywhere except over the stencil, which leaves the
    // hole.
    aroundHole->setInverted(true);
    aroundHole->setAlphaThreshold(0);
    aroundHole->addChild(cover_);
    addChild(aroundHole);
    buildPointer();
}

void NoviceGuideLayer::buildPointer() {
    Sprite* pointer = sprite("ui_guide_icon_point.png");
    const float distance = heightOf(pointer) + heightOf(outline_) / 2;
    const bool fromBelow = highlightOf(outline_).isInTopThird(windowSize());
    // With a pointer 60 high and an outline 100 high the distance is 110: the pointer starts 110
    // above the target, or, turned over for a highlight in the top third, 95 below it.
    const Vec2 start = target_ + Vec2{0, fromBelow ? 15 - distance : distance};
    place(content_, scaled(pointer, fromBelow ? -1 : 1), start);
    pointer->runAction(act::repeatForever(
        act::sequence({act::moveTo(0.2f, start + Vec2{0, -10}), act::moveTo(0.2f, start + Vec2{0, 5})})));
}

void NoviceGuideLayer::stopScene() {
    if (!getParent()) return;
    // Walks a copy, since the exit calls may change the parent's list of children.
    for (Node* child : std::vector(getParent()->getChildren())) {
        if (child == this || !child->isRunning()) continue;
        stopped_.emplace_back(child);
        // The child keeps its parent and stays in the picture; restartScene later sends the
        // matching pair of enter calls.
        child->onExitTransitionDidStart();
        child->onExit();
    }
}

void NoviceGuideLayer::restartScene() {
    for (Node* child : std::exchange(stopped_, {})) {
        // Passes over nodes that have been destroyed, moved to another parent or started again in
        // the meantime, so that none is entered twice.
        if (!child || child->getParent() != getParent() || child->isRunning()) continue;
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void NoviceGuideLayer::onKeyReleased(Key key) {
    logKeyReleased("NoviceGuideLayer", key);
    if (key == Key::Back)
        callbackFun();
    else
        BaseLayer::onKeyReleased(key);
}

void NoviceGuideLayer::callbackFun() {
    // Nothing can be closed before show has built the content, and a second tap during the fade
    // must not start another closing.
    if (!content_ || std::exchange(closing_, true)) return;
    NoviceGuideManage::noteRead(step_);
    playTapSound();
    content_->removeAllChildren();
    // These nodes went with the children of the content, so the pointers must not outlive them.
    outline_ = button_ = label_ = nullptr;
    if (stencil_) stencil_->setVisible(false);
    cover_->runAction(act::sequence({act::fadeOut(0.3f), act::call([this] { finish(); })}));
}

void NoviceGuideLayer::finish() {
    // Holds the layer until the end of this method, even if onClose_ or the removal drops the last
    // other reference.
    const RefPtr<Node> keep = this;
    setOpacity(0);
    // The siblings run again before onClose_ is called. If that opens another step, its stopScene
    // finds them running and can stop and later restart them itself.
    restartScene();
    touchListener_->remove();
    setVisible(false);
    if (onClose_) onClose_();
    removeFromParent();
}

void NoviceGuideLayer::pauseRecursive(Node* node, bool pause) {
    pause ? node->pause() : node->resume();
    for (Node* child : node->getChildren()) pauseRecursive(child, pause);
}

Sprite* NoviceGuideLayer::clippingView() {
    const auto showContent = [this](bool visible) {
        for (Node* part : std::array<Node*, 3>{label_, button_, outline_}) {
            if (part) part->setVisible(visible);
        }
    };
    showContent(false);
    Sprite* sharp = renderToSprite(*runningScene(), windowSize());
    showContent(true);

    sharp->setPosition(windowCentre());
    sharp->setProgram(Program::create(files::read("example_Blur.fsh").value_or("")));
    sharp->setUniform("resolution", std::array{widthOf(sharp), heightOf(sharp)});
    sharp->setUniform("blurRadius", std::array{8.0f});
    sharp->setUniform("sampleNum", std::array{5.0f});
    // The second rendering bakes the blur into the picture, so the answered sprite needs no shader
    // of its own.
    return renderToSprite(*sharp, windowSize());
}
