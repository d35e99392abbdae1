/*
 * Draws the notice board's scrolling list of tasks and handles the two things a player can do with
 * a row: claim a finished task or replace a daily or weekly one. The panel rebuilds its whole list
 * from NewTaskManager, and the rows report back through events, not through pointers to the panel.
 * A claim posts the event that rebuilds everything. A successful replacement redraws one row in
 * place and posts the lighter event that updates the luck bars. A rebuild destroys the rows, so
 * work that ends later must not count on its row still existing.
 */
#include "Layer/tasks/NewTaskLayer.h"

#include <algorithm>
#include <tuple>

#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/RewardCell.h"
#include "engine/actions/Actions.h"
#include "engine/input/Events.h"
#include "foundation/SoundController.h"
#include "managers/run/CouponSpending.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Size kViewSize{540, 732};
// The list's window in the panel's own coordinates: x from 28.5 to 568.5, y from 124 to 856. The
// rows' touch test uses the same rectangle, so drawing and claiming agree on what is on view.
constexpr Vec2 kViewOrigin{28.5f, 124};
// Vertical space that each part takes. A row box is 206 high and takes 246, which leaves 40
// between neighbours.
constexpr float kHeadingHeight = 43, kLuckHeadingHeight = 128, kRowHeight = 246, kRowX = 241.5f;
constexpr float kRowDelay = 0.05f;
/// Paid replacements that fill the luck bar; the one after it brings a quality-3 task.
constexpr float kLuckSteps = NewTaskManager::kLuckyRefreshes - 1;
constexpr int kLuckText = 521242, kLuckFullText = 513092;
// Indexed directly by task type, so the order must follow the values of the NewTaskData types.
constexpr int kHeadingTexts[] = {0, 521238, 521239, 521240, 521241};
constexpr int kClaimSound = 1161;
constexpr int kViewOnlyText = 521237, kTaskText = 521236;

constexpr Color kHeadingInk{50, 36, 5}, kLuckInk{90, 65, 50}, kDoneInk{81, 165, 30}, kOpenInk{69, 56, 23};

NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

std::string luckCaption(int counter) {
    return localText(NewTaskManager::nextReplacementIsLucky(counter) ? kLuckFullText : kLuckText);
}

}  // namespace

NewTaskLayer* NewTaskLayer::create(std::function<void()> refreshCallback, bool viewOnly) {
    return makeWithInit<NewTaskLayer>(std::move(refreshCallback), viewOnly);
}

// An offset with y = 1 stands for "nothing to restore", since refreshView restores only offsets of
// 0 or below. The sheets are loaded here because init already builds sprites from them.
NewTaskLayer::NewTaskLayer() : savedOffset(0, 1) { loadSheets({"ui_task.plist", "ui_tips.plist"}); }

NewTaskCell::~NewTaskCell() {
    // A row taken away during its claim animation must not leave the screen locked.
    if (holdsLock) game().unLockView();
}

// The flag and the callback are stored before the first refreshView, which runs the callback and
// hands the flag to the rows.
bool NewTaskLayer::init(std::function<void()> callback, bool onlyView) {
    viewOnly = onlyView;
    setPosition({0, 0});
    refreshCallback = std::move(callback);
    refreshView();
    refreshListener = listen(kNewTaskLayerRefreshEvent, [this] { refreshView(); });
    luckListener = listen(kNewTaskLuckRefreshEvent, [this] { refreshLuck(); });
    const auto help = [] {
        playTapSound();
        present(HelperLayer::create(HELPER_LAYER_TYPE::Tasks));
    };
    place(this, pictureButton("ui_btn_help.png", help, {.disabled = "ui_btn_help.png"}), {520, 870});
    return true;
}

// Throws the old list away and builds a new one, keeping the scroll position where it still fits.
// Headings and the total height are laid out at once, while the rows come in by delayed actions.
void NewTaskLayer::refreshView() {
    if (refreshCallback) refreshCallback();
    savedOffset = {0, 1};
    if (scrollView) {
        savedOffset = scrollView->getContentOffset();
        discard(scrollView);
    }
    // The bars and texts were children of the discarded list. They stay null when a section is
    // left out, which refreshLuck relies on.
    dailyLuckBar = weeklyLuckBar = nullptr;
    dailyLuckText = weeklyLuckText = nullptr;

    // The rows hang below the origin of their container, which stands at the top of the scrolled content. It has no
    // size of its own, so that the scroll view judges each row by its own box and draws those on view.
    Node* container = Node::create();
    scrollView = place(this, ScrollView::create(kViewSize), kViewOrigin, {0, 0});
    scrollView->addChild(container);
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setDelegate(this);

    tasks().sortTaskDatas();
    float y = 0;
    for (const int type : {NewTaskData::Main, NewTaskData::Branch, NewTaskData::Daily, NewTaskData::Week}) {
        const NewTaskList& list = tasks().listOf(type);
        const bool cycle = type == NewTaskData::Daily || type == NewTaskData::Week;
        // A section with nothing left to claim is dropped, heading included. A main or branch
        // section that stays also shows its received tasks, while the daily and weekly ones hide
        // theirs.
        if (std::ranges::none_of(list, [](const auto& task) { return !task->received; })) continue;
        // For main and branch tasks the counter goes unused, since addHeading gets no pointers for
        // a luck panel.
        const int counter = type == NewTaskData::Daily ? tasks().dailyTaskLucky : tasks().weekTaskLucky;
        if (!cycle)
            addHeading(container, kHeadingTexts[type], y, counter);
        else if (type == NewTaskData::Daily)
            addHeading(container, kHeadingTexts[type], y, counter, &dailyLuckBar, &dailyLuckText);
        else
            addHeading(container, kHeadingTexts[type], y, counter, &weeklyLuckBar, &weeklyLuckText);
        y += cycle ? kLuckHeadingHeight : kHeadingHeight;
        int position = 0;
        for (const auto& task : list) {
            if (cycle && task->received) continue;
            ++position;
            // Centre of the row, measured down from the container's origin. With a 43-high heading
            // above it, the first row is centred at -163.5 and its top edge lies at -60.5.
            const Vec2 at{kRowX, -(120.5f + y)};
            // The count restarts in each section, so the sections fill side by side: first rows
            // after 0.05 s, second rows after 0.1 s.
            container->runAction(act::after(position * kRowDelay, [container, task, at, this] {
                place(container, NewTaskCell::create(task, viewOnly, scrollView), at);
            }));
            y += kRowHeight;
        }
    }

    // Content shorter than the window is stretched to it, so that the rows hang from the top and
    // not from the bottom.
    const float height = std::max(y, kViewSize.height);
    container->setPosition({0, height});
    scrollView->setContentSize({kViewSize.width, height});
    // Offset that shows the top of the list. One heading with three rows is 43 + 3 * 246 = 781
    // high, which gives 732 - 781 = -49.
    if (height > kViewSize.height) scrollView->setContentOffset({0, kViewSize.height - height});
    // Restores the old position only if it lies inside the new range. With a height of 781, a
    // saved -20 is kept, while -300 from a longer list is dropped and the top stays on view.
    if (savedOffset.y > kViewSize.height - height && savedOffset.y <= 0) scrollView->setContentOffset(savedOffset);
}

// Without both out pointers only the line and the title are made. With them the luck panel is
// added 64 below, and the caller receives nodes that the list owns.
Node* NewTaskLayer::addHeading(Node* container, int textId, float y, int luckCounter, ProgressNode** luckBar,
                               Label** luckText) {
    auto* heading = place(container, Node::create(), {kRowX, -19 - y});
    place(heading, sprite("ui_task_line.png"), {0, 0});
    place(heading, textLabel(localText(textId), 0.7f, kHeadingInk), {0, 0});
    if (!luckBar || !luckText) return heading;

    auto* panel = place(heading, sprite("ui_task_bg_02.png"), {0, -64});
    *luckText =
        place(panel, textLabel(luckCaption(luckCounter), 0.6f, kLuckInk), {widthOf(panel) / 2, heightOf(panel) - 28});
    place(panel, sprite("ui_task_btn_luck.png"), {62, 26});
    place(panel, sprite("ui_task_luck_bg.png"), {254, 26});
    // The bar is anchored at its lower left corner, so half its width is taken off to centre it on
    // x = 254, like its background.
    const float barWidth = pictureSize("ui_task_luck.png").width;
    *luckBar = place(panel, ProgressNode::createBar(sprite("ui_task_luck.png"), {0, 0}, {1, 0}),
                     {254 - barWidth / 2, 14}, {0, 0});
    (*luckBar)->setPercentage(luckCounter / kLuckSteps * 100);
    return heading;
}

void NewTaskLayer::refreshLuck() {
    const std::tuple<ProgressNode*, Label*, int> sections[] = {{dailyLuckBar, dailyLuckText, tasks().dailyTaskLucky},
                                                               {weeklyLuckBar, weeklyLuckText, tasks().weekTaskLucky}};
    for (const auto& [bar, text, counter] : sections) {
        // kLuckSteps is a float, which keeps the fraction: a counter halfway there gives 50, where
        // integer division would give 0.
        if (bar) bar->setPercentage(counter / kLuckSteps * 100);
        if (text) text->setText(luckCaption(counter));
    }
}

NewTaskCell* NewTaskCell::create(std::shared_ptr<NewTaskData> task, bool viewOnly, ScrollView* listView) {
    return makeWithInit<NewTaskCell>(std::move(task), viewOnly, listView);
}

// The flag, the list and the background must be in place before refreshView, which uses all three.
// The touch listener is added once, because later redraws only empty the background and do not
// replace it.
bool NewTaskCell::init(std::shared_ptr<NewTaskData> task, bool onlyView, ScrollView* list) {
    setContentSize({481, 206});
    setAnchorPoint({0.5f, 0.5f});
    viewOnly = onlyView;
    listView = list;
    background = placeCentred(this, sprite("ui_task_bg_01.png"));
    refreshView(std::move(task));
    TouchListener* listener = background->addTouchListener(false);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

void NewTaskCell::refreshView(std::shared_ptr<NewTaskData> task) {
    background->removeAllChildren();
    // Reward icons arrive through delayed actions of the background. Any still pending would put
    // the old task's icons on the new one.
    background->stopAllActions();
    rewardSkeleton = nullptr;
    shownTask = std::move(task);
    const NewTaskData& shown = *shownTask;
    setName(shown.taskID);
    completed = shown.finished();
    const Size size = background->getContentSize();

    // The looping reward marks a row that can be claimed; onTouchEnded plays its closing animation
    // before the claim.
    if (!shown.received && completed)
        rewardSkeleton = placeCentred(background, loopingSkeleton("task_reward", "idle"), 10);

    const Color ink = completed ? kDoneInk : kOpenInk;
    const float headingY = size.height - 45;
    place(background, textLabel(localText(kTaskText), 0.7f, ink), {48, headingY}, {0, 0.5f});
    // Progress beyond the goal is cut for display: 7 of 5 reads (5/5).
    place(background,
          textLabel(formatText("(%d/%d)", std::min(shown.progress, shown.quantity), shown.quantity), 0.7f, ink),
          {size.width / 2, headingY});
    if (shown.quality >= 1 && shown.quality <= 4)
        place(background, sprite(formatText("ui_task_level_0%d.png", shown.quality)),
              {size.width - 52, size.height - 46});
    place(background, textLabel(tasks().getNewTaskDes(shown), 0.7f, kOpenInk, {.wrap = 390}), {48, 164}, {0, 1});
    addRewardIcons();

    const bool cycle = shown.type == NewTaskData::Daily || shown.type == NewTaskData::Week;
    if (cycle && !shown.received && !viewOnly) {
        const auto onReplace = [this] { replace(); };
        auto* button = pictureButton("ui_task_btn_renovate.png", onReplace, {.disabled = "ui_task_btn_renovate.png"});
        place(background, named(button, "replace"), {size.width - 71, 68});
    }
}

// Reads records of the form "goods,count" parted by semicolons. "11,2;12,5" gives two icons at x =
// 86 and x = 148, shown after 0.05 s and 0.1 s. A record with fewer than two fields is skipped but
// still uses up its place.
void NewTaskCell::addRewardIcons() {
    int position = 0;
    for (const std::string& record : GameController::split(shownTask->Rewards, ";")) {
        ++position;
        const std::vector<std::string> parts = GameController::split(record, ",");
        if (parts.size() < 2) continue;
        const int goodsId = toInt(parts[0]), count = toInt(parts[1]);
        const Vec2 at{86.0f + 62 * (position - 1), 71};
        background->runAction(act::after(position * kRowDelay, [this, goodsId, count, at] {
            if (GoodsView* cell = rewardCell(goodsId, count, listView)) place(background, scaled(cell, 0.8f), at);
        }));
    }
}

// Accepts the touch only on a finished, unreceived row, and arms the claim that onTouchEnded
// carries out.
bool NewTaskCell::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    touchArmed = false;
    if (!background || !completed || shownTask->received) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to that space and
    // not to the background's own.
    const Vec2 inParent = background->getParent()->convertToNodeSpace(touch.location);
    if (!background->getBoundingBox().contains(inParent)) return false;
    // Rows scrolled out of the list's window cannot be claimed.
    Node* panel = listView ? listView->getParent() : nullptr;
    if (panel && !Rect(kViewOrigin, kViewSize).contains(panel->convertToNodeSpace(touch.location))) return false;
    touchArmed = true;
    return true;
}

void NewTaskCell::onTouchMoved(const Touch& touch) {
    // A finger that strays 10 units or more is scrolling. The claim stays disarmed even if the
    // finger comes back.
    if (touch.location.distance(touchStart) >= 10) touchArmed = false;
}

void NewTaskCell::onTouchEnded(const Touch&) {
    if (!touchArmed) return;
    touchArmed = false;
    if (viewOnly) {
        TipsLayer::createSingle(localText(kViewOnlyText), "", {})->show();
        return;
    }
    if (!rewardSkeleton) return claim();
    SoundController::PlaySoundWithType(kClaimSound);
    // The screen stays locked while the animation plays, so nothing else can be tapped before the
    // claim.
    game().lockView(false, true);
    holdsLock = true;
    rewardSkeleton->clearTracks();
    const float seconds = rewardSkeleton->setAnimation(1, "reward", false);
    runAction(act::after(seconds, [this] {
        discard(rewardSkeleton);
        // Cleared before the claim, because the claim can rebuild the list and destroy this row,
        // whose destructor would otherwise unlock a second time.
        holdsLock = false;
        game().unLockView();
        claim();
    }));
}

// The list is handed over as a copy, and the closing callback captures nothing, so it can run
// after this row is gone.
void NewTaskCell::claim() {
    const int type = shownTask->type;
    if (type < NewTaskData::Main || type > NewTaskData::Week) return;
    tasks().receiveNewTaskRewards(shownTask, NewTaskList(tasks().listOf(type)),
                                  [] { events::post(kNewTaskLayerRefreshEvent); });
}

void NewTaskCell::replace() {
    playTapSound();
    // The answer may come back after the row is gone: the task is replaced all the same, and only a living row redraws.
    const std::string taskID = shownTask->taskID;
    // Type and id are copied now, because shownTask may be another task, or gone with the row,
    // when the answer comes.
    const auto type = static_cast<NewTaskData::NewTaskType>(shownTask->type);
    const WeakRef<NewTaskCell> row = this;
    const CouponSpend spend{CouponPurchase::TaskReplacement, NewTaskManager::kReplacementPrice,
                            taskReplacementDetail(type, taskID)};
    // A refusal changes nothing. Any other outcome without a new task that can be found in the
    // list rebuilds the whole panel. Otherwise the row, if alive, shows the task whose id is in
    // `given`, and the luck bars and the task panel are told.
    couponSpending().spend(spend, [row, type](const CouponSpendOutcome& outcome) {
        if (outcome.result == CouponSpendOutcome::Refused) return;
        // The list is fetched again inside the answer, since it may have changed while the
        // spending was under way.
        const NewTaskList& list = tasks().listOf(type);
        const auto found = std::ranges::find_if(list, [&](const auto& task) { return task->taskID == outcome.given; });
        if (outcome.result != CouponSpendOutcome::Given || found == list.end())
            return events::post(kNewTaskLayerRefreshEvent);
        if (NewTaskCell* alive = row.get()) alive->refreshView(*found);
        events::post(kNewTaskLuckRefreshEvent);
        events::post(kRefreshNewTaskPanelEvent);
    });
}
