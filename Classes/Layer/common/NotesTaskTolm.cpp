/*
 * Draws the mission strip as one scrolling list, rebuilt from nothing on each refresh, and folds
 * it by scaling its panel. A refresh notes the scroll place, discards the old list, adds the task
 * rows and then the town folk's rows, and sizes view and panel to the height reached. That height
 * is passed along as a growing `y`, while the rows themselves are placed at `-y`. Touches on the
 * title bar either fold the panel or open the notes. Fights fold it through the same animations,
 * with `fightFold` remembering that the fight did it.
 */
#include "Layer/common/NotesTaskTolm.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "managers/town/TownsNPCManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kInk{151, 126, 63}, kDoneInk{113, 92, 44};
constexpr float kRowScale = 0.55f, kViewWidth = 245, kViewHeight = 300, kMinHeight = 100, kStatusWidth = 85;
/// The room that the banner over the town folk's tasks takes besides their rows.
constexpr float kNpcBannerGap = 11;
constexpr int kTitleText = 521053, kDoneText = 521068, kNotDoneText = 521052, kBlockMissionText = 521054;
constexpr int kTypeTexts[] = {0, 521232, 521233, 521234, 521235};
constexpr int kFloorGoal = 1, kBossGoal = 2;
constexpr float kFoldSeconds = 0.1f;
// Names the one timer that waits for the save, so that it can be looked up and stopped.
constexpr char kDrawAgainKey[] = "drawAgainOnceTold";
bool narrowScript() {
    const LanguageType language = GameController::getCurrentLanguage();
    return language == LANGUAGE_CHINESE || language == LANGUAGE_CHINESE_TRADITIONAL || language == LANGUAGE_KOREAN;
}

/// The widths are those on screen; a label wraps before it is scaled.
float wrapWidth() { return (narrowScript() ? 160 : 155) / kRowScale; }

Label* rowLabel(const std::string& text, float wrap = 0) { return textLabel(text, kRowScale, kInk, {.wrap = wrap}); }

/// Whether the strip shows an NPC task as done. It is not the NPCs' own completion test, which knows more goals.
bool npcGoalShownDone(int goal, int condition, bool& known) {
    known = goal == kFloorGoal || goal == kBossGoal;
    if (goal == kFloorGoal) {
        // The chosen difficulty counts here, where the NPCs' own test counts the highest one open.
        const int unlocked = game().getUnlockDifficulty(TOLM_MODE_NORMAL);
        const int bestFloor = game().getMaxFloor(TOLM_MODE_NORMAL, unlocked);
        // Difficulty and floor are joined into one number: difficulty 2 with best floor 30 gives
        // 200 + 30 - 100 = 130, which meets a condition of 130 but not 131. The sum is taken in 64
        // bits so that a large difficulty cannot overflow it.
        return std::int64_t{100} * chosenDifficulty() + bestFloor - 100 >= condition;
    }
    if (goal == kBossGoal) {
        return TownsNPCManager::getInstance()->isBossSlain(std::to_string(condition));
    }
    return false;
}

}  // namespace

NotesTaskTolm* NotesTaskTolm::create() { return make<NotesTaskTolm>(); }

NotesTaskTolm::NotesTaskTolm() { taskTolmShow(); }

void NotesTaskTolm::taskTolmShow() {
    loadSheets({"game_ui_mission.plist", "ui_task.plist"});
    setContentSize({300, 600});
    TouchListener* listener = addTouchListener(true);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };

    // The title bar, fold button, magnifier and title are children of the strip and not of
    // `panel`, so they stay in sight when the panel is scaled away.
    titleBar = place(this, sprite("ui_gaming_banner_missoninfo.png"), {0, 0}, {0, 1});
    titleBar->setScaleY(40 / heightOf(titleBar));
    panel = place(this, Node::create(), {0, 0}, {0, 1});
    panelBackground = place(panel, NineSlice::createWithFrameName("ui_gaming_banner_missoninfo.png"), {0, 0}, {0, 1});
    divider = place(panel, sprite("ui_gaming_banner_missionline.png"), {125, -37});
    foldButton = place(this, scaled(sprite("ui_missioninfo_btn_fold.png"), 1.2f), {0, -19.5f});
    foldButton->setPositionX(257 - widthOf(foldButton));
    magnifier = place(this, sprite("ui_task_btn_magnifier.png"), {20, -19});
    title = textLabel(localText(kTitleText), 0.8f, Color{151, 126, 63});
    title->enableUnderline();
    place(this, title, {80, narrowScript() ? -21.0f : -18.0f});
    titleHeight = 44;

    listen(kRefreshNewTaskPanelEvent, [this] { refreshNewTask(); });
    listen(kNewTaskLayerRefreshEvent, [this] { refreshNewTask(); });
    refreshNewTask();
    panel->setVisible(true);
}

// Places one row whose top lies `y` below the list's origin. The height is that of the wrapped
// lines after scaling plus a gap of 8: two lines of line height 20 give 2 * 20 * 0.55 + 8 = 30.
// The status is centred on the text without the gap, here 11 below the top.
float NotesTaskTolm::addRow(Node* content, const std::string& text, const std::string& status, float y,
                            Color descriptionColor, bool fitStatus) {
    Label* description = place(content, rowLabel(text, wrapWidth()), {0, -y}, {0, 1});
    description->setColor(descriptionColor);
    const float height = description->getLineCount() * description->getLineHeight() * kRowScale + 8;
    Label* statusLabel = place(content, rowLabel(status), {widthOf(panelBackground) / 2 + 75, -y - (height - 8) / 2});
    if (fitStatus) shrinkToWidth(statusLabel, kStatusWidth);
    return height;
}

void NotesTaskTolm::refreshNewTask() {
    // A `y` above 0 stands for "no place saved", as `fitList` restores only places at or below 0.
    // The offset has to be read before the old list is discarded.
    savedOffset = {0, 1};
    if (listView) {
        savedOffset = listView->getContentOffset();
        discard(listView);
    }
    listContent = Node::create();
    listView = place(panel, ScrollView::create({kViewWidth, kViewHeight}), {2, -kViewHeight - titleHeight + 5}, {0, 0});
    listView->addChild(listContent);
    listView->setDirection(ScrollView::Direction::Vertical);
    listView->setDelegate(this);

    // The inner call runs first, so the town folk's rows start where the task rows end, and
    // `fitList` gets the full height.
    fitList(addNpcTaskRows(addTaskRows(0)));
}

/// The game's tasks, main and branch before daily and weekly; a daily or weekly task that is claimed is left out.
float NotesTaskTolm::addTaskRows(float y) {
    NewTaskManager& tasks = *NewTaskManager::getInstance();
    tasks.sortTaskDatas();
    for (const int type : {NewTaskData::Main, NewTaskData::Branch, NewTaskData::Daily, NewTaskData::Week}) {
        for (const auto& task : tasks.listOf(type)) {
            const bool cycle = task->type == NewTaskData::Daily || task->type == NewTaskData::Week;
            if (cycle && task->finished() && task->received) continue;
            std::string text = tasks.getNewTaskDes(*task);
            // The check keeps the index inside `kTypeTexts`, whose entry 0 is only a filler; a
            // task of another type is shown without a tag.
            if (task->type >= 1 && task->type <= 4)
                text = formatText("(%s)%s", localText(kTypeTexts[task->type]), text);
            // Progress 3 of 5 shows as "(3/5)"; once progress reaches or passes the quantity, the
            // done text replaces the count.
            const std::string status = task->progress < task->quantity
                                           ? formatText("(%d/%d)", task->progress, task->quantity)
                                           : localText(kDoneText);
            y += addRow(listContent, text, status, y, kInk, false);
        }
    }
    return y;
}

/// Below a banner, the town folk's tasks, each with whether its goal is met where that is known. Answers the height
/// of the whole list. While another program holds the save they stand as it last told them; when it has told none
/// since the strip was made they are left out and the player is told, and the strip is drawn again once it can.
float NotesTaskTolm::addNpcTaskRows(float y) {
    // An empty optional means that the ids could not be read, which differs from an empty list:
    // that one is a valid answer and clears the rows kept from before.
    if (const std::optional<std::vector<std::string>> npcTasks = TownsNPCManager::getInstance()->knownNPCTaskIds()) {
        std::vector<NpcRow> rows;
        // Rows follow the order of `missionIndex`, not that of the ids, and an id that the index
        // lacks gets no row.
        for (const Table npc : TownsNPCManager::getInstance()->missionIndex) {
            for (const Table task : npc) {
                if (std::ranges::find(*npcTasks, task.key()) == npcTasks->end()) continue;
                bool known = false;
                const bool done = npcGoalShownDone(task["type"].intOr(0), task["condition"].intOr(0), known);
                // A goal that cannot be judged leaves the status blank and keeps the ink of an
                // open task.
                rows.push_back({localText(task["text"].stringOr("")),
                                !known ? std::string() : localText(done ? kDoneText : kNotDoneText), known && done});
            }
        }
        npcRowsLastTold = std::move(rows);
    } else {
        drawAgainOnceTold();
        // The player is told only when there are no earlier rows to fall back on; otherwise the
        // kept rows are drawn below without a word.
        if (!npcRowsLastTold) tellSaveHeld();
    }
    // With no rows, the banner and its gap are left out too, and the height stays that of the task
    // rows.
    if (!npcRowsLastTold || npcRowsLastTold->empty()) return y;
    place(listContent, sprite("ui_gaming_banner_missionline.png"), {123.5f, 6 - y});
    for (const NpcRow& row : *npcRowsLastTold)
        y += addRow(listContent, row.text, row.status, y, row.done ? kDoneInk : kInk, true);
    return y + kNpcBannerGap;
}

void NotesTaskTolm::drawAgainOnceTold() {
    // Refreshes may come several times while the save is held; this keeps them to one timer, which
    // asks again every second.
    if (isScheduled(kDrawAgainKey)) return;
    schedule(kDrawAgainKey, 1, [this](float) {
        if (!TownsNPCManager::getInstance()->knownNPCTaskIds()) return;
        // The timer is stopped before the refresh, because a read that fails again in there must
        // be able to start a new one; with the key still scheduled, `drawAgainOnceTold` would
        // return at once.
        unschedule(kDrawAgainKey);
        refreshNewTask();
    });
}

void NotesTaskTolm::fitList(float total) {
    // Rows hang below the content's origin, so the origin is raised by the full height to bring
    // the last row to the bottom edge of the scrolled area.
    listContent->setPosition({0, total});
    listView->setContentSize({kViewWidth, total});
    if (total > kViewHeight) {
        // Starts a long list at its top: with 450 of rows in a view of 300 the offset is -150, and
        // 0 would show the end.
        listView->setContentOffset({0, kViewHeight - total});
    } else {
        // A short list shrinks the view instead of scrolling, though not below the minimum: 60 of
        // rows gives a view of 100 with its origin at 100, so the spare 40 lies under the last
        // row.
        const float height = std::max(total, kMinHeight);
        listView->setPosition({2, -height - titleHeight + 5});
        listView->setContentSize({kViewWidth, height});
        listView->setViewSize({kViewWidth, height});
        listContent->setPosition({0, height});
    }
    const float viewHeight = listView->getViewSize().height;
    // With 450 of rows, places above -150 and up to 0 are restored; -150 itself is the top,
    // already set. A list that fits its view has a lower bound of 0 or more, so nothing is
    // restored there. This has to follow the sizing above, which sets the view height it reads.
    if (savedOffset.y <= 0 && savedOffset.y > viewHeight - total) listView->setContentOffset(savedOffset);
    panelBackground->setContentSize({kViewWidth, std::clamp(total, kMinHeight, kViewHeight) + titleHeight});
}

// The button's box widened by 40 to the left, in the strip's own space, to make it easier to hit.
Rect NotesTaskTolm::foldArea() const {
    const Rect box = foldButton->getBoundingBox();
    return {box.origin - Vec2{40, 0}, {box.size.width + 40, box.size.height}};
}

// The magnifier's box widened by 90 to the right, so that a tap on the title beside it counts as
// well.
Rect NotesTaskTolm::noticeArea() const {
    const Rect box = magnifier->getBoundingBox();
    return {box.origin, {box.size.width + 90, box.size.height}};
}

bool NotesTaskTolm::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    return foldArea().contains(point) || noticeArea().contains(point);
}

// The areas are tested again where the finger is lifted, so a touch that slides off both does
// nothing. Folding is tested first and wins if the two overlap.
void NotesTaskTolm::onTouchEnded(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    if (foldArea().contains(point)) {
        panel->setVisible(true);
        playTapSound();
        // The block mission rows vanish at once, and `pullAnimation` shows them again only when
        // the panel has reached its full height.
        for (Node* row : blockMissionRows) row->setVisible(false);
        if (open) {
            open = false;
            setFoldPicture(true);
            pushAnimation();
        } else {
            open = true;
            setFoldPicture(false);
            pullAnimation();
        }
    } else if (noticeArea().contains(point)) {
        playTapSound();
        // Set before the notes are opened, so that the value is already current when they are
        // built.
        NewTaskManager::getInstance()->inDungeon = game().currentScene == GameScene::Dungeon;
        screens().openNotes(zorder::kScreen);
    }
}

void NotesTaskTolm::setFoldPicture(bool folded) {
    foldButton->setFrameName(folded ? "ui_missioninfo_btn_unfold.png" : "ui_missioninfo_btn_fold.png");
    if (folded) foldButton->removeAllChildren();
}

void NotesTaskTolm::pullAnimation() {
    open = true;
    // Stops a fold still under way, which would otherwise go on scaling the same panel in the
    // other direction.
    panel->stopAllActions();
    panel->runAction(act::sequence({act::scaleTo(kFoldSeconds, 1, 1), act::call([this] {
                                        for (Node* row : blockMissionRows) row->setVisible(true);
                                    })}));
}

void NotesTaskTolm::pushAnimation() {
    open = false;
    panel->stopAllActions();
    // Only the height goes to 0; the panel's origin is at its top, so it closes upwards under the
    // title bar.
    panel->runAction(act::scaleTo(kFoldSeconds, 1, 0));
}

void NotesTaskTolm::startFight() {
    // Leaving `fightFold` unset for a strip that is already folded makes `endFight` return early,
    // and the strip stays as the player left it.
    if (fightFold || !open) return;
    pushAnimation();
    setFoldPicture(true);
    open = false;
    fightFold = true;
}

float NotesTaskTolm::unfoldedBottom() const {
    // Leaves out the scale of `panel`, which is 0 while folded, so the answer does not change with
    // folding. At position 900, with a background 344 high and both scales 1, it is 556.
    return getPositionY() - heightOf(panelBackground) * panelBackground->getScaleY() * getScaleY();
}

void NotesTaskTolm::endFight() {
    if (!fightFold) return;
    open = true;
    fightFold = false;
    setFoldPicture(false);
    pullAnimation();
}

void NotesTaskTolm::addTaskItem() {
    extraLines = 0;
    NotesTaskManager& manager = *NotesTaskManager::getInstance();
    int index = 0;
    for (const auto& mission : manager.missions()) {
        if (mission->id == manager.getNowBlockId() || mission->id == manager.getExtractNum()) continue;
        auto* row = NotesTaskTolmCell::create();
        row->NotesTaskTolmCellItem(mission.get(), open);
        const float top = narrowScript() ? -78 : -76;
        place(panel, row, {0, top - index * (heightOf(row) - 10) - 20.0f * extraLines});
        blockMissionRows.push_back(row);
        extraLines += std::max(0, row->description->getLineCount() - 1);
        ++index;
    }
    panelBackground->setScaleY(1 + 0.18f * extraLines);
    open = false;
    setFoldPicture(false);
    open = true;
    pullAnimation();
}

void NotesTaskTolm::taskTolmUpdate(NotesTaskEntity* mission) {
    for (Node* node : blockMissionRows) {
        auto* row = static_cast<NotesTaskTolmCell*>(node);
        if (row->missionId == mission->id) row->NotesTaskTolmCellItem(mission, open);
    }
}

NotesTaskTolmCell* NotesTaskTolmCell::create() { return makeWithInit<NotesTaskTolmCell>(); }

bool NotesTaskTolmCell::initData() {
    setContentSize({245, 40});
    description = place(this, rowLabel("", wrapWidth()), {3, 35}, {0, 1});
    status = place(this, rowLabel(""), {197.5f, 25});
    return true;
}

void NotesTaskTolmCell::NotesTaskTolmCellItem(NotesTaskEntity* mission, bool) {
    // A row once marked done ignores later calls, even those for another mission.
    if (done) return;
    missionId = mission->id;
    switch (NotesTaskManager::taskType(mission)) {
        case 3: status->setText(localText(kNotDoneText)); break;
        case 2: status->setText(formatText("%d/%d", mission->status, mission->maxNum)); break;
        case 1:
            done = true;
            status->setText(localText(kDoneText));
            break;
        default: break;
    }
    std::string text = localText(mission->desName);
    // For this type the mission's name is itself a format text that takes the target number.
    if (mission->type == 2) text = formatText(text, mission->maxNum);
    if (mission->type == 3) text = localText(kBlockMissionText) + " [" + text + "]";
    description->setText(text);
    if (done) description->setColor(kDoneInk);
    // The full scale is restored first because a row can be refilled; otherwise a longer status
    // from before would leave this one shrunk.
    status->setScale(kRowScale);
    shrinkToWidth(status, kStatusWidth);
}
