/*
 * Drops the tavern panel in from above the window and fills it with a scrolling list of race
 * cards, two to a row. showView serves both as the first fill and as the refresh: it throws the
 * content away and builds it again from the manager's present data, and the cards receive it as
 * their callback. ready_ holds back closing, by tap or by key, until the slide has ended.
 */
#include "Layer/tavern/BarLayer.h"

#include <algorithm>

#include "Layer/common/HelperLayer.h"
#include "Layer/tavern/BarCell.h"
#include "engine/actions/Actions.h"
#include "managers/tavern/MammoxBarManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kHeadingColour{255, 244, 208};
constexpr int kHeadingText = 540001, kListTitleText = 540010;
constexpr Size kListView{466, 777};
constexpr float kRowPitch = 326, kColumnPitch = 244, kListMargin = 14, kTopInset = 7;
/// A safe area that starts this low leaves room for the top of the panel to hang below the window's edge.
constexpr float kLowSafeArea = 30, kOverhang = 127;
constexpr float kClosingHalfWidth = 260, kClosingDrop = 441;

// The first sort key: 0 for a record marked in use, 1 for other owned races, 2 for recruitable, 3
// for locked. The stored mark is read before the state, so a card that is InUse while its record
// has no mark sorts among the owned ones.
int groupOf(const BarCell& card) {
    if (card.isStoredInUse()) return 0;
    switch (card.getState()) {
        case BarCell::State::InUse:
        case BarCell::State::Chosen: return 1;
        case BarCell::State::Recruitable: return 2;
        case BarCell::State::Locked: return 3;
    }
    return 3;
}

}  // namespace

BarLayer* BarLayer::create(std::function<void()> onClose) { return makeWithInit<BarLayer>(std::move(onClose)); }

BarLayer::BarLayer() { loadSheets({"race.plist", "race_btn.plist", "ui_tips.plist"}); }

BarLayer::~BarLayer() { unloadSheets({"race.plist", "race_btn.plist"}); }

bool BarLayer::init(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    BaseLayer::init();
    addChild(dimmer(150));
    panel = sprite("ui_tavern_bg.png");
    // Starts just out of sight. With a window 1136 high and a panel 900 high, the centre is at
    // 1586 and the lower edge at 1136.
    place(this, panel, {windowSize().width / 2, windowSize().height + heightOf(panel) / 2});
    showView();
    // Until the panel has come to rest, no touch that comes down closes the screen.
    onTapEndingOutside(
        this, [this](Vec2 point) { return closingArea().contains(point); }, [this] { close(); },
        [this] { return ready_; });
    slideIn();
    return true;
}

void BarLayer::slideIn() {
    const float overhang = safeArea().origin.y <= kLowSafeArea ? kOverhang : 0;
    // One panel height down brings the top edges level: 1586 - 900 = 686. With the overhang the
    // panel rests at 813, its top 127 above the window.
    const Vec2 target{panel->getPositionX(), panel->getPositionY() - heightOf(panel) + overhang};
    // Stops 10 short of the target, then settles; ready_ turns true only after both moves.
    panel->runAction(act::sequence(
        {act::moveTo(0.1f, target + Vec2{0, 10}), act::moveTo(0.05f, target), act::call([this] { ready_ = true; })}));
}

void BarLayer::showView() {
    discard(list);
    panel->removeAllChildren();
    // These are plain pointers to cards that go with the old list, so they must not outlast it.
    cells.clear();
    const float width = widthOf(panel), height = heightOf(panel);

    place(panel, sprite("ui_tavern_black.png"), {width / 2, height}, anchor::kTop, -1);
    place(panel, titleLabel(localText(kHeadingText), 1, kHeadingColour), {width / 2, height - 208});
    place(panel, sprite("ui_tavern_up.png"), {54, 90}, anchor::kBottomLeft, 10);
    place(panel, titleLabel(localText(kListTitleText), 1, kHeadingColour), {width / 2, height - 286});

    Layer* content = Layer::create();
    content->setContentSize({kListView.width, 0});
    list = place(panel, ScrollView::create(kListView, content), {width / 2 - kListView.width / 2, 91});
    list->setDirection(ScrollView::Direction::Vertical);
    list->setDelegate(this);
    // Comes after the list is made, because placeCards sets the list's content size and offset
    // once it knows the number of cards.
    placeCards(content);

    place(panel, pictureButton("ui_btn_help.png", [] { HelperLayer::open(HELPER_LAYER_TYPE::Tavern); }),
          {width - 70, height - 260});
}

void BarLayer::placeCards(Node* content) {
    for (const Table entry : MammoxBarManager::getInstance()->raceHeroMap)
        cells.push_back(BarCell::create(BarCell::LIST_CARD, entry.intKey(), [this] { showView(); }));
    if (cells.size() >= 2) {
        // Compares group first, then race id: (0, 9) comes before (1, 2).
        std::ranges::sort(cells, [](const BarCell* a, const BarCell* b) {
            return std::pair(groupOf(*a), a->getRaceId()) < std::pair(groupOf(*b), b->getRaceId());
        });
    }
    const auto count = static_cast<float>(cells.size());
    // Five cards give floor(2.5) + 1 = 3 rows, so 3 * 326 + 14 = 992. Two cards give 666, which is
    // raised to the view's 777.
    const float contentHeight = std::max((std::floor(count / 2) + 1) * kRowPitch + kListMargin, kListView.height);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
        // The columns centre on 111 and 355. Heights count up from the bottom, so later rows
        // subtract from the content height.
        const Vec2 at{kListView.width / 2 - kColumnPitch / 2 + kColumnPitch * column,
                      contentHeight - kTopInset - heightOf(cells[i]) / 2 - kRowPitch * row};
        place(content, cells[i], at);
    }
    list->setContentSize({kListView.width, contentHeight});
    // Offset 0 would show the bottom of the content; for 992 it becomes 777 - 992 = -215, which
    // shows the first row.
    if (contentHeight > kListView.height) list->setContentOffset({0, kListView.height - contentHeight});
}

// A tap that ends inside this area keeps the screen open. It is measured from the window's centre,
// not from the moving panel.
Rect BarLayer::closingArea() const {
    const Vec2 middle = windowCentre();
    return {{middle.x - kClosingHalfWidth, middle.y - kClosingDrop}, {2 * kClosingHalfWidth, heightOf(panel)}};
}

void BarLayer::onKeyReleased(Key key) {
    logKeyReleased("BarLayer", key);
    if (key == Key::Back && ready_) close();
}

void BarLayer::close() {
    // The owner is told while the layer is still in place; removal comes last because it may free
    // the layer.
    if (onClose_) onClose_();
    removeFromParent();
}
