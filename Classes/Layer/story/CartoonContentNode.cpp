/*
 * Reveals a comic's panels one after another on a skeleton, or with showAll sends each panel
 * straight to rest. A tap reaches advance, which hurries a reveal that is still running or starts
 * the next one through showView; when a reveal ends, the complete listener passes its panel to
 * rest, which loops the idle clip and adds the captions. A reveal is running while settled_ is
 * behind current_.
 */
#include "Layer/story/CartoonContentNode.h"

#include "Layer/common/BaseLayer.h"
#include "managers/story/CartoonData.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "comic.plist";
constexpr const char* kClosePicture = "ui_comic_btn_close.png";
constexpr Vec2 kPageCentre{320, 568};
/// A panel is revealed on the track of its index, and rests this many tracks higher.
constexpr int kRestTracks = 100;
constexpr float kHurriedPace = 3;

}  // namespace

Node* CartoonContentNode::createPage(int episodeId, bool showAll) {
    Node* viewer = create(episodeId, showAll);
    if (!viewer) return nullptr;
    Sprite* background = sprite("comic_bg.png");
    background->addChild(viewer);
    return background;
}

void CartoonContentNode::open(int episodeId, int zOrder) {
    Node* page = createPage(episodeId, false);
    if (!page) return;
    Layer* holder = Layer::create();
    holder->setPosition(windowCentre());
    holder->addChild(page);
    present(holder, zOrder);
}

bool CartoonContentNode::init(int episodeId, bool showAll) {
    loadSheets({kSheet});
    episode_ = SubCartoonData::definitions()[episodeId];
    if (!episode_.has("spine") || !episode_.has("num")) return false;
    panelCount_ = episode_["num"].asInt();

    panels_ = place(this, Skeleton::create(episode_["spine"].asString()), kPageCentre);
    panels_->update(0);
    panels_->setCompleteListener([this](const ClipEvent& clip) {
        // Idle clips play on tracks from 100 up and are no reveals. Letting one through would set
        // settled_ to 100 or more and rest a panel by that number.
        if (clip.track >= kRestTracks) return;
        settled_ = clip.track;
        rest(settled_);
    });

    const Size close = pictureSize(kClosePicture);
    const Vec2 corner{windowSize().width - close.width / 2, close.height / 2};
    if (showAll) {
        for (int panel = 0; panel < panelCount_; ++panel) showView(panel, true);
        // Here the close picture is a plain sprite: a page shown whole takes no touches and does
        // not listen for Back.
        place(this, sprite(kClosePicture), corner, 999);
        return true;
    }

    showView(0, false);
    swallowTouches(this)->ended = [this](const Touch&) { advance(); };
    closeButton_ = place(this, pictureButton(kClosePicture, [this] { this->close(); }), corner, 999);
    // An episode of one panel is on its last panel from the start, so its button shows at once.
    closeButton_->setVisible(isOnLastPanel());
    // Back does what the close button does once it shows, and nothing before.
    BaseLayer::closeOnBack(this, [this] {
        if (closeButton_->isVisible()) this->close();
    });
    return true;
}

// Ends what the previous panel was playing before starting this one. For panel 3 that clears track
// 102 (its neighbour's idle) and track 2 (its reveal), then plays "04-showup" on track 3: tracks
// count from 0, clip names from 1.
void CartoonContentNode::showView(int panel, bool showAll) {
    if (panel > 0) panels_->clearTrack(kRestTracks + panel - 1);
    if (showAll) return rest(panel);
    if (panel > 0) panels_->clearTrack(panel - 1);
    panels_->setAnimation(panel, formatText("%02d-showup", panel + 1), false);
}

void CartoonContentNode::rest(int panel) {
    panels_->setAnimation(kRestTracks + panel, formatText("%02d-idle", panel + 1), true);
    showLabel(panel);
}

// The first tap during a reveal speeds it up, and a tap after it has ended moves on at normal pace
// again. Taps on the last panel do nothing, so its reveal cannot be hurried.
void CartoonContentNode::advance() {
    if (isOnLastPanel()) return;
    if (settled_ < current_) return panels_->setTimeScale(kHurriedPace);
    panels_->setTimeScale(1);
    showView(++current_, false);
    closeButton_->setVisible(isOnLastPanel());
}

// The table's keys count panels from 0 and the skeleton's boxes from 1: the first caption of panel
// 2 comes from "text_list2" and goes to box "3-1". An empty list, or one that starts with 0, means
// no captions.
void CartoonContentNode::showLabel(int panel) {
    const Table captions = episode_[formatText("text_list%d", panel)];
    if (captions.empty() || captions[0].asInt() == 0) return;
    runAction(act::after(0.05f, [this, panel, captions] {
        for (int i = 0; i < captions.size(); ++i)
            addCaption(localText(captions[i].asString()), panels_->getBox(formatText("%d-%d", panel + 1, i + 1)));
    }));
}

void CartoonContentNode::addCaption(const std::string& text, const Rect& box) {
    // The box is given in the skeleton's space, while the caption is a child of this node, so the
    // corner goes through world space.
    const Vec2 corner = convertToNodeSpace(panels_->convertToWorldSpace(box.origin));
    Label* caption = place(this, textLabel(text, 1, kDarkInk, {.align = HAlign::Center}), corner + box.size.centre());
    GameController::adapterLabelView(caption, box.size);
    caption->setOpacity(0);
    caption->runAction(act::fadeIn(0.5f));
}

void CartoonContentNode::close() {
    // The viewer's parent is the background and its grandparent the holder made in `open`;
    // removing the holder takes the whole screen away. Without a grandparent nothing happens.
    if (getParent() && getParent()->getParent()) getParent()->getParent()->removeFromParent();
}
