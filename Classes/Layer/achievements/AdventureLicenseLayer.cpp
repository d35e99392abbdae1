/*
 * Runs the pass popup, whose two tabs share one content node and one scroll list. Choosing a tab
 * and receiving the refresh event take the same path: the old content is cleared, then the reward
 * track or the task list is built from the manager's current data. When server time is awaited,
 * that build is put off until the answer arrives. Reward cells are added by delayed actions on the
 * layer, and these must be stopped before the nodes they point to are replaced.
 */
#include "Layer/achievements/AdventureLicenseLayer.h"

#include <algorithm>

#include "Layer/achievements/AdventureLicenseCells.h"
#include "Layer/achievements/AdventureRewardPreviewLayer.h"
#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressNode.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "roles/TownView.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Size kContentSize{512, 727}, kRewardListSize{491, 444}, kTaskListSize{496, 637};
constexpr Vec2 kContentCorner{43, 150}, kListCorner{10, 75}, kOverlayCorner{7, 72};
constexpr float kRowPitch = 103, kFirstRowDrop = 58, kTaskGap = 5;
/// The share of a whole segment that lies above the first row's point.
constexpr float kFirstSegmentShare = 0.4368932f;
constexpr float kAreaHalfWidth = 290, kAreaRise = 50;
constexpr Color kFigureText{255, 241, 211}, kHeadingText{57, 42, 4}, kHeaderText{50, 36, 5},
    kLockedNumber{200, 183, 141};
constexpr int kTitleText = 521215, kFreeTrackText = 513090, kPaidTrackText = 513091, kTaskHeaderText = 521214;

AdventureLicenseManager& pass() { return *AdventureLicenseManager::getInstance(); }

constexpr float kListMiddle = kRewardListSize.width / 2, kCellWidth = 221;

/// How far the experience has come along the track: the first level not reached, counted from 1 (0 when all are),
/// the experience between it and the level before, and how much of that is gained.
struct TrackProgress {
    int firstLocked = 0;
    int span = 0;
    int gained = 0;
};

// The track must be sorted by rising experience. With thresholds 100, 250 and 450, an experience
// of 300 gives level 3, span 200, gained 50. Reaching a threshold exactly counts as passing it, so
// 450 returns all zeros, as an empty track does.
TrackProgress progressAlong(const std::vector<AdventureLicenseData>& track, int exp) {
    int previousThreshold = 0;
    for (std::size_t index = 0; index < track.size(); ++index) {
        const int threshold = track[index].battlePassExp;
        if (exp < threshold)
            return {static_cast<int>(index) + 1, threshold - previousThreshold, exp - previousThreshold};
        previousThreshold = threshold;
    }
    return {};
}

/// The gauge behind the rows: whole segments down to the last level reached, and a part of the next one.
void drawGauge(Node* rows, const TrackProgress& progress, int rowCount, float rowsHeight) {
    const int reached = progress.firstLocked == 0 ? rowCount : progress.firstLocked;
    if (rowCount > 0) {
        const Size gaugeSize = pictureSize("ui_license_schedule_bg.png");
        // Keeps 6 at the sides and 2 at the ends unstretched when the picture is drawn out to the
        // track's length.
        NineSlice* gauge = NineSlice::createWithFrameName("ui_license_schedule_bg.png",
                                                          {6, 2, gaugeSize.width - 12, gaugeSize.height - 4});
        // Ends the background at the last row's point: three rows are 309 high, and 309 - 45 = 264
        // is where the third row stands.
        gauge->setContentSize({gaugeSize.width, rowsHeight > kRowPitch ? rowsHeight - 45 : rowsHeight});
        place(rows, gauge, {kListMiddle, 0}, anchor::kTop, -1);
    }
    if (reached >= 2) {
        // With 5 rows and level 3 the first one locked, 2 whole segments are drawn and the part
        // below covers the rest. With all 5 reached, 5 are drawn.
        const int whole = (progress.gained != 0 || reached != rowCount) ? reached - 1 : reached;
        for (int segment = 0; segment < whole; ++segment) {
            Sprite* piece =
                place(rows, sprite("ui_license_schedule.png"),
                      {kListMiddle, segment == 0 ? 0 : kFirstRowDrop - kRowPitch * segment}, anchor::kTop, -1);
            if (segment == 0) piece->setScaleY(kFirstSegmentShare);
        }
    }
    if (progress.firstLocked != 0 && progress.gained != 0) {
        ProgressNode* part = ProgressNode::createBar(sprite("ui_license_schedule.png"), {1, 0}, {0, 1});
        // The half turn makes the bar hang upward from its anchor and fill downward, so `y` is its
        // lower end. For level 3 that is 45 - 309 = -264, the height of that row's point.
        part->setRotation(180);
        const float y = progress.firstLocked == 1 ? -kRowPitch : 45 - kRowPitch * progress.firstLocked;
        place(rows, part, {kListMiddle, y}, anchor::kTop, -1);
        // 50 gained of 200 is 25 percent. For the first level this is cut to about 10.9, because
        // only that share of the picture belongs to the shorter first segment. A nonzero gain here
        // comes with a larger span, so the divisor is not zero.
        const float share = 100.0f * static_cast<float>(progress.gained) / static_cast<float>(progress.span);
        part->setPercentage(progress.firstLocked == 1 ? share * kFirstSegmentShare : share);
    }
}

void postRefresh() { events::post(ADVENTURE_LICENSE_LAYER_REFRESH); }

/// Claimable tasks first, then those taken, then the unfinished; videos lead their group, then the ids.
bool standsBefore(const AdventureLicenseTaskData& a, const AdventureLicenseTaskData& b) {
    const auto group = [](const AdventureLicenseTaskData& task) {
        return task.isClaimable() ? 0 : task.received ? 1 : 2;
    };
    if (group(a) != group(b)) return group(a) < group(b);
    if (group(a) != 1) {
        const bool videoA = a.type == static_cast<int>(PassTaskType::WatchVideo);
        const bool videoB = b.type == static_cast<int>(PassTaskType::WatchVideo);
        if (videoA != videoB) return videoA;
    }
    // Compares the ids as numbers, so 9 comes before 10, which a comparison of strings would
    // reverse.
    return toInt(a.taskId) < toInt(b.taskId);
}

// The "_01" picture is the disabled one. The chosen tab is the disabled tab, so this picture marks
// it, and it takes no further taps.
Button* tabButton(const std::string& stem, std::function<void()> select) {
    return Button::create(pictureItem(stem + "_02.png", withTapSound(std::move(select)),
                                      {.disabled = stem + "_01.png", .pressedScale = 1}));
}

}  // namespace

AdventureLicenseLayer* AdventureLicenseLayer::create() { return makeWithInit<AdventureLicenseLayer>(); }

AdventureLicenseLayer::AdventureLicenseLayer() {
    loadSheets({"adventure_license.plist", "adventure_license_btn.plist", "ui_tips.plist", "ui_mainScene_sheet.plist",
                "ui_mailbox_btn.plist", "ui_noticeboard.plist"});
}

// Unloads just the two sheets of the pass; the others loaded by the constructor stay. The listener
// is taken off because a time request may still be open when the popup closes.
AdventureLicenseLayer::~AdventureLicenseLayer() {
    unloadSheets({"adventure_license.plist", "adventure_license_btn.plist"});
    game().removeHttpRequestTimeServerListener(this);
}

bool AdventureLicenseLayer::init() {
    BaseLayer::init();
    panel = dimmedPopup(this, "ui_license_bg.png", kAreaHalfWidth, kAreaRise, [this] { close(); });
    initView();
    return true;
}

void AdventureLicenseLayer::onKeyReleased(Key key) {
    logKeyReleased("AdventureLicenseLayer", key);
    if (key == Key::Back) close();
}

// Nothing after the removal touches a member, since leaving the parent may destroy the layer.
void AdventureLicenseLayer::close() {
    removeFromParent();
    townView().refreshCorner();
}

// Builds the fixed parts around the changing content. The first tab is selected last, because that
// call uses the tab items, both buttons and the task header.
void AdventureLicenseLayer::initView() {
    contentNode = place(panel, Node::create(), kContentCorner);
    contentNode->setContentSize(kContentSize);

    Button* rewardTab = tabButton("ui_license_labe_reward", [this] { selectAdventureLicensePart(Reward); });
    place(panel, rewardTab, {122, 149 - heightOf(rewardTab) / 2});
    rewardTabItem = static_cast<MenuItemSprite*>(rewardTab->item());
    Button* taskTab = tabButton("ui_license_labe_task", [this] { selectAdventureLicensePart(Task); });
    place(panel, taskTab, {258, 149 - heightOf(taskTab) / 2});
    taskTabItem = static_cast<MenuItemSprite*>(taskTab->item());

    claimAllMenu =
        pictureButton("ui_btn_license_receive.png", withTapSound([] { pass().receiveAllRewards(postRefresh); }));
    place(panel, claimAllMenu, {175, 215 - heightOf(claimAllMenu) / 2});
    unlockMenu = pictureButton("ui_btn_license_unlock.png", withTapSound([] {
                                   present(AdventureRewardPreviewLayer::create(pass().getUnlockRewardString()));
                               }));
    place(panel, unlockMenu, {430, 215 - heightOf(unlockMenu) / 2});

    // Selecting the current tab again rebuilds it with fresh data and keeps its scroll position.
    listen(ADVENTURE_LICENSE_LAYER_REFRESH, [this] { selectAdventureLicensePart(currentType); });

    taskHeader = hidden(place(panel, Node::create(), {widthOf(panel) / 2, 180}));
    place(taskHeader, sprite("ui_license_line.png"), {-0.3f * widthOf(panel), 0});
    Sprite* mirrored = place(taskHeader, sprite("ui_license_line.png"), {0.3f * widthOf(panel), 0});
    mirrored->setFlippedX(true);
    place(taskHeader, textLabel(localText(kTaskHeaderText), 0.7f, kHeaderText), {});

    selectAdventureLicensePart(Reward);
}

// The single way to change or refresh the content. The chosen tab is disabled, the other enabled,
// and the parts that belong to one tab are shown or hidden.
void AdventureLicenseLayer::selectAdventureLicensePart(AdventureLicenseType type) {
    const AdventureLicenseType previous = std::exchange(currentType, type);
    if (type == Task || type == Reward) {
        rewardTabItem->setEnabled(type == Task);
        taskTabItem->setEnabled(type == Reward);
        claimAllMenu->setVisible(type == Reward);
        unlockMenu->setVisible(type == Reward);
        taskHeader->setVisible(type == Task);
    }
    if (scrollView) {
        // Must be read before the list is discarded. A refresh of the same tab keeps the player's
        // place, while a change of tab starts from a fixed offset instead of the other list's.
        savedOffset = type == previous ? scrollView->getContentOffset() : Vec2{0, 1.0f};
        discard(scrollView);
    }
    contentNode->removeAllChildren();
    // Cancels the reward cells still waiting to be added. Their actions hold plain pointers to the
    // rows and the list just removed, and would otherwise run on destroyed nodes.
    stopAllActions();

    // The flag is cleared as it is read, so the next call goes straight to the build. Until the
    // answer comes the view is locked and the content stays empty.
    if (std::exchange(awaitingServerTime, false)) {
        game().lockView(true, true);
        game().httpRequestTimeServer(this);
        return;
    }
    refreshView();
}

void AdventureLicenseLayer::refreshView() {
    if (currentType == Task) refreshTaskView();
    if (currentType == Reward) refreshRewardView();
}

// Unlocks the view first, on success and failure alike. On failure the content stays empty behind
// the message. On success the manager's reset check comes before the build, so that the lists show
// the data as it stands after it.
void AdventureLicenseLayer::httpRequestTimeServerCallback(bool success) {
    game().unLockView();
    if (!success) {
        TipsLayer::createSingle(localText(kNoServerTimeText), "", {}, "CENTER")->show();
        return;
    }
    pass().checkResetAdventureData(false);
    refreshView();
}

// Rows are laid out downward at negative y, while `height` is their total as a positive number.
// The list is stored so that the next rebuild can read its offset.
ScrollView* AdventureLicenseLayer::hangList(Size viewSize, Node* rows, float height) {
    rows->setContentSize({viewSize.width, height});
    scrollView = place(contentNode, verticalList(viewSize, rows, height, savedOffset), kListCorner);
    scrollView->setDelegate(this);
    return scrollView;
}

void AdventureLicenseLayer::refreshRewardView() {
    buildPassBanner();
    buildTrackHeadings();

    std::vector<AdventureLicenseData>& freeTrack = pass().ordinaryLicenseDatas;
    // Sorts the manager's own list in place. progressAlong and the row order depend on it; the id
    // settles equal thresholds.
    std::ranges::sort(freeTrack, [](const AdventureLicenseData& a, const AdventureLicenseData& b) {
        return std::pair(a.battlePassExp, a.id) < std::pair(b.battlePassExp, b.id);
    });
    Node* rows = Node::create();
    const float rowsHeight = kRowPitch * static_cast<float>(freeTrack.size());
    ScrollView* list = hangList(kRewardListSize, rows, rowsHeight);
    const int exp = pass().exp;
    for (std::size_t index = 0; index < freeTrack.size(); ++index)
        placeRewardRow(rows, list, static_cast<int>(index), freeTrack[index], exp >= freeTrack[index].battlePassExp);
    drawGauge(rows, progressAlong(freeTrack, exp), static_cast<int>(freeTrack.size()), rowsHeight);

    // Must follow the tab switch, which shows both buttons. Once the pass is bought the unlock
    // button is hidden and the claim button moves to the middle.
    const bool paid = pass().getAdventureLicenseIsPay() != 0;
    unlockMenu->setVisible(!paid);
    claimAllMenu->setPositionX(paid ? widthOf(panel) / 2 : 175);
}

void AdventureLicenseLayer::buildPassBanner() {
    const float width = kContentSize.width, height = kContentSize.height;
    const float figureHeight = pictureSize("ui_license_figure.png").height;
    place(contentNode, sprite("ui_license_banner.png"), {width / 2, height - figureHeight / 2});
    Sprite* figure = place(contentNode, sprite("ui_license_figure.png"), {width / 2, height - figureHeight / 2});

    Button* help = pictureButton("ui_btn_help.png",
                                 withTapSound([] { present(HelperLayer::create(HELPER_LAYER_TYPE::AdventurePass)); }));
    place(figure, help, {widthOf(figure) - 8 - widthOf(help) / 2, heightOf(figure) - 8 - heightOf(help) / 2});
    place(figure, titleLabel(localText(kTitleText), 0.85f, kFigureText), {widthOf(figure) - 104, 70});
    // Worked out once per build, so the text stands still until the next rebuild.
    const long long left = toLong(pass().resetTime) - DataController::getNetworkTime();
    place(figure, titleLabel(GameController::transformationTimeDHM(static_cast<int>(left)), 0.85f, kFigureText),
          {widthOf(figure) - 104, 30});
}

void AdventureLicenseLayer::buildTrackHeadings() {
    const float width = kContentSize.width, height = kContentSize.height;
    Sprite* freeHeading = place(contentNode, sprite("ui_license_title_bg.png"), {20, height - 175}, anchor::kTopLeft);
    placeCentred(freeHeading, textLabel(localText(kFreeTrackText), 0.8f, kHeadingText));
    Sprite* paidHeading = sprite("ui_license_title_bg.png");
    paidHeading->setFlippedX(true);
    // Anchored by its top left corner, so its own width is taken off to leave 20 at the right
    // edge, matching the free heading on the left.
    place(contentNode, paidHeading, {width - 20 - widthOf(paidHeading), height - 175}, anchor::kTopLeft);
    placeCentred(paidHeading, textLabel(localText(kPaidTrackText), 0.8f, kHeadingText));
    place(contentNode, scaled(sprite("icon_9039_point.png"), 0.8f),
          {width / 2, height - 175 - heightOf(freeHeading) / 2}, 10);
    // Depth 9 puts it over the list, and the icon above goes over it at depth 10.
    place(contentNode, sprite("ui_license_up.png"), kOverlayCorner, anchor::kBottomLeft, 9);
}

void AdventureLicenseLayer::placeRewardRow(Node* rows, ScrollView* list, int index,
                                           const AdventureLicenseData& freeLevel, bool unlocked) {
    const int k = index + 1, threshold = freeLevel.battlePassExp;
    // Rows stand at -58, -161, -264 and so on, the heights the gauge is measured against.
    const float y = -kFirstRowDrop - kRowPitch * static_cast<float>(index);
    Node* row = place(rows, Node::create(), {kListMiddle, y}, 5);
    place(row, sprite("ui_license_schedule_bg_02.png"), {});
    Sprite* point = place(row, named(sprite("ui_license_schedule_02.png"), "pointSp"), {});
    place(row, named(sprite(unlocked ? "ui_license_digital_bg_01.png" : "ui_license_digital_bg_02.png"), "pbgSp"),
          {0, -33});
    place(row, textLabel(std::to_string(threshold), 0.6f, unlocked ? Color{255, 255, 255} : kLockedNumber), {0, -33});
    point->setVisible(unlocked);

    // Free and paid levels are paired by equal experience, not by id or position, and the first
    // match is taken. Without a match the row gets just its free cell.
    std::optional<AdventureLicenseData> paidLevel;
    for (const AdventureLicenseData& paid : pass().advancedLicenseDatas) {
        if (paid.battlePassExp == threshold) {
            paidLevel = paid;
            break;
        }
    }
    // The cells arrive one after another, row by row.
    runAction(act::after(0.1f * k, [rows, list, freeLevel, paidLevel, y] {
        AdventureLicenseData level = freeLevel;
        place(rows, AdventureLicenseEquipCell::create(&level, false, list), {kListMiddle - kCellWidth / 2 - 13, y});
        if (!paidLevel) return;
        AdventureLicenseData paid = *paidLevel;
        // The centres come to 245.5 - 110.5 - 13 = 122 and 245.5 + 110.5 + 13 = 369, which leaves
        // 26 between the cells for the gauge.
        place(rows, AdventureLicenseEquipCell::create(&paid, true, list), {kListMiddle + kCellWidth / 2 + 13, y});
    }));
}

// Sorts the manager's tasks in place and adds all the cells at once, without the delay of the
// reward rows.
void AdventureLicenseLayer::refreshTaskView() {
    std::vector<AdventureLicenseTaskData>& tasks = pass().licenseTaskDatas;
    if (tasks.size() >= 2) std::ranges::sort(tasks, standsBefore);

    Node* rows = Node::create();
    float top = 0;
    for (AdventureLicenseTaskData& task : tasks) {
        AdventureLicenseTaskCell* cell = AdventureLicenseTaskCell::create(&task);
        // `top` is the height used so far. With cells 206 high, the first is centred at -(5 + 103)
        // = -108 and the second at -(216 + 103) = -319, and the total comes to 422.
        top += kTaskGap;
        place(rows, cell, {kTaskListSize.width / 2, -(top + heightOf(cell) / 2)});
        top += heightOf(cell);
    }
    hangList(kTaskListSize, rows, top);
    place(contentNode, sprite("ui_license_up.png"), kOverlayCorner, anchor::kBottomLeft, 9);
}
