/*
 * Pages through entries with three holders that change roles instead of being rebuilt together.
 * Turning a page makes a neighbour the middle one and slides it to the centre of the window. The
 * scheduled `updateView` then keeps the other two a window's width to either side, refills the one
 * whose entry no longer fits, and fades holders by their distance from the centre. The listener
 * makes the pages and hears of changes, as long as it is alive.
 */
#include "Layer/common/DetailLayer.h"

#include <algorithm>
#include <cmath>

#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kArrow = "ui_document_arrow_page.png";
constexpr const char* kPanel = "ui_monster_banner_monsterinfo.png";
constexpr int kArrowZ = 999;
/// A page starts to fade when its centre is this close to the window's edge.
constexpr float kFadeMargin = 100;

}  // namespace

DetailLayer* DetailLayer::createWithAdapter(Entries entries, int startIndex, DetailLayerListener* listener) {
    auto* popup = make<DetailLayer>();
    return popup->myInit(std::move(entries), startIndex, listener) ? popup : nullptr;
}

bool DetailLayer::myInit(Entries entries, int startIndex, DetailLayerListener* pageListener) {
    if (!BaseLayer::init()) return false;
    listener = pageListener;
    // The cast finds out at run time whether the listener is counted. One that is not cannot be
    // watched, so it has to outlive this popup.
    if (auto* counted = dynamic_cast<Ref*>(listener)) listenerLife_ = counted;
    adapter = std::move(entries);
    currentIndex = startIndex;
    loadSheets({"general_equip_detail.plist"});

    addChild(dimmer());
    const Vec2 left{pictureSize(kArrow).width / 2, windowCentre().y};
    leftArrowMenu = place(this, pictureButton(kArrow, [this] { switchToLeft(); }), left, kArrowZ);
    rightArrowMenu =
        place(this, pictureButton(kArrow, [this] { switchToRight(); }), {windowSize().width - left.x, left.y}, kArrowZ);
    rightArrowMenu->setScaleX(-1);

    listenToTouches(true);
    // The arrows must exist by now, because this ends in `switchToPage`, which shows or hides
    // them.
    updateScrollView();
    schedule("updateView", 0, [this] { updateView(); });
    return true;
}

DetailLayerListener* DetailLayer::livingListener() const {
    return listenerLife_ && !listenerLife_->get() ? nullptr : listener;
}

void DetailLayer::updateScrollView() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int side = slot - 1;
        discard(holder(slot));
        holder(slot) =
            place(this, createItemView(currentIndex + side), windowCentre() + Vec2{side * windowSize().width, 0});
    }
    // Slot 1 got the starting entry. The listener is not told of a page change, since none took
    // place.
    switchToPage(1, false);
}

Node* DetailLayer::createItemView(int index) {
    Node* holder = fadingGroup();
    // Past either end the holder stays empty and untagged, which is what `updateView` expects
    // there.
    if (index < 0 || index >= std::ssize(adapter) || !livingListener()) return holder;
    // Tagged even if the listener then returns no page; otherwise `updateView` would take the
    // holder for a wrong one and build it again on every run.
    holder->setTag(index);
    if (Node* page = listener->createPageView(adapter[index])) holder->addChild(page);
    return holder;
}

void DetailLayer::switchToLeft() {
    playTapSound();
    switchToPage(centerSlot - 1, true);
}

void DetailLayer::switchToRight() {
    playTapSound();
    switchToPage(centerSlot + 1, true);
}

void DetailLayer::switchToPage(int slot, bool notify) {
    // The slots form a ring: -1 becomes 2, and 3 becomes 0.
    centerSlot = slot < 0 ? kSlots - 1 : slot >= kSlots ? 0 : slot;
    // A slide still running from an earlier turn would go on pulling a holder that is now a
    // neighbour.
    for (Node* each : holders()) each->stopAllActions();
    Node* middle = holder(centerSlot);
    middle->runAction(act::moveTo(0.2f, windowCentre()));
    currentIndex = std::max(middle->getTag(), 0);

    if (livingListener()) {
        for (Node* each : holders()) {
            if (each != middle) listener->updatePageView(each);
        }
        if (notify) listener->switchPageCallback(currentIndex);
    }
    // Hiding the arrow at either end keeps the player from turning to an empty holder.
    leftArrowMenu->setVisible(currentIndex != 0);
    rightArrowMenu->setVisible(currentIndex != std::ssize(adapter) - 1);
}

void DetailLayer::updateView() {
    const Node* middle = holder(centerSlot);
    for (const int side : {-1, 1}) {
        // Example: entry 3 is in slot 1 and the player turns right, so slot 2 with entry 4 is the
        // middle. Slot (2 - 1 + 3) % 3 = 1 still holds entry 3 and is kept; slot (2 + 1 + 3) % 3 =
        // 0 holds entry 2 and is rebuilt with entry 5.
        Node*& neighbour = holder((centerSlot + side + kSlots) % kSlots);
        const int index = middle->getTag() + side;
        if (neighbour->getTag() != (index >= 0 && index < std::ssize(adapter) ? index : kNoTag)) {
            discard(neighbour);
            neighbour = place(this, createItemView(index), {});
        }
        // Only the middle holder is animated; the neighbours move because they are set beside it
        // here.
        neighbour->setPosition(middle->getPosition() + Vec2{side * windowSize().width, 0});
    }
    for (Node* each : holders()) changeTransparency(each);
}

void DetailLayer::changeTransparency(Node* holder) {
    const float half = windowCentre().x;
    // Negative while the holder is near the centre, where the clamp keeps it opaque. With a half
    // width of 320, opacity is 255 up to 220 from the centre, 175 at 320 and 0 from 540 on.
    const float beyondMargin = std::abs(holder->getPositionX() - half) - (half - kFadeMargin);
    holder->setOpacity(static_cast<int>(std::clamp(255 - 255 / half * beyondMargin, 0.0f, 255.0f)));
}

Node*& DetailLayer::holder(int slot) { return slot == 0 ? leftHolder : slot == 1 ? centerHolder : rightHolder; }

bool DetailLayer::onTouchBegan(const Touch& touch) {
    touchStartPos = touchLastPos = touch.location;
    touchDistanceX = 0;
    return true;
}

// Dragging does not move the pages: it only keeps the touch from closing the popup.
void DetailLayer::onTouchMoved(const Touch& touch) {
    touchDistanceX = touch.location.x - touchStartPos.x;
    touchLastPos = touch.location;
}

void DetailLayer::onTouchEnded(const Touch& touch) {
    const Size size = pictureSize(kPanel);
    const bool inPanel = Rect(windowCentre() - size.centre(), size).contains(touch.location);
    // Only sideways movement counts as a drag. The touch is judged by where it ends, not where it
    // began.
    if (!inPanel && std::abs(touchDistanceX) < kTapSlop) removeFromParent();
}
