/*
 * Builds the two kinds of cell on the pass screen, a task banner and a level's reward on one
 * track. Each cell draws the state it finds when built and keeps an id instead of the data. A tap
 * goes through that id to the manager, which is handed a callback that posts the refresh event;
 * the pass screen answers it by building new cells, so a cell does not update itself.
 */
#include "Layer/achievements/AdventureLicenseCells.h"

#include <fmt/format.h>

#include "Layer/achievements/PassRewardGoods.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "engine/input/Events.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Size kTaskCellSize{481, 206}, kLevelCellSize{221, 93};
constexpr Color kDescriptionInk{50, 36, 5}, kCountInk{90, 65, 50}, kLockText{255, 241, 211};
constexpr int kLockedText = 513077;
constexpr float kStateX = 90;
constexpr float kLockMargin = 4, kLeastLockRoom = 48;

void postRefresh() { events::post(ADVENTURE_LICENSE_LAYER_REFRESH); }

Label* countLabel(int done, int target) { return textLabel(fmt::format("{}/{}", done, target), 0.55f, kCountInk); }

}  // namespace

// A task

AdventureLicenseTaskCell* AdventureLicenseTaskCell::create(AdventureLicenseTaskData* task) {
    return makeWithInit<AdventureLicenseTaskCell>(task);
}

// Reads `task` only while building and keeps its id. The button is set just for a task that can be
// claimed or advanced by a video, and the tap handler is attached only then.
bool AdventureLicenseTaskCell::init(AdventureLicenseTaskData* task) {
    setContentSize(kTaskCellSize);
    setAnchorPoint(anchor::kCentre);
    taskId_ = task->taskId;

    banner_ = placeCentred(this, sprite("ui_noticeboard_textbanner.png"));
    const float width = widthOf(banner_), height = heightOf(banner_);
    place(banner_, sprite("ui_noticeboard_textbanner_nail.png"), {width / 2, height - 4});
    Sprite* tag = place(banner_, sprite("ui_noticeboard_textbanner_reward.png"), {width - 110, height - 40});
    place(tag, scaled(sprite("icon_9039_point.png"), 0.6f), {widthOf(tag) / 2 - 30, heightOf(tag) / 2});
    place(tag, numberLabel(std::to_string(task->battlePassExp), 0.75f), {widthOf(tag) / 2 + 25, heightOf(tag) / 2});
    place(banner_, textLabel(localText(task->des, task->num), 0.75f, kDescriptionInk, {.wrap = 260}),
          {30, height / 2 - 10}, anchor::kLeft);

    const Vec2 state{width - kStateX, height / 2 - 20};
    const auto tapped = [this] { onTapped(); };
    // The order of the cases matters: a video task that has reached its target gets the claim
    // button here and not the video button below.
    if (task->received) {
        // Shows the target on both sides, such as 5/5, whatever count is stored.
        place(banner_, countLabel(task->num, task->num), {state.x, state.y - 58});
        place(banner_, sprite("ui_license_complete.png"), state);
    } else if (task->degreeOfCompletion >= task->num) {
        button_ = place(banner_, sprite("ui_btn_receive.png"), state);
    } else if (task->type >= static_cast<int>(PassTaskType::SpendGold) &&
               task->type <= static_cast<int>(PassTaskType::SpinWheel)) {
        place(banner_, countLabel(task->degreeOfCompletion, task->num), state);
    } else if (task->type == static_cast<int>(PassTaskType::WatchVideo)) {
        button_ = place(banner_, sprite("ui_btn_license_video.png"), state);
    }
    if (button_) onTapInList(button_, tapped);
    return true;
}

// Decides by the task's present state and not by the button that was drawn. A task that is gone or
// already received ignores the tap.
void AdventureLicenseTaskCell::onTapped() {
    AdventureLicenseManager* pass = AdventureLicenseManager::getInstance();
    const AdventureLicenseTaskData* task = pass->findTask(taskId_);
    if (!task || task->received) return;
    if (task->isClaimable()) {
        pass->taskCompletionReward(task, [] {
            playTapSound();
            postRefresh();
        });
    } else if (task->type == static_cast<int>(PassTaskType::WatchVideo)) {
        // Runs only once a video has been watched to its end.
        auto onRewarded = [taskId = taskId_] {
            AdventureLicenseManager* pass = AdventureLicenseManager::getInstance();
            // The lambda holds the id and not the cell, since the cell may have been replaced
            // while the video played. One view adds 1 to the count.
            pass->addTaskDegreeOfCompletion(pass->findTask(taskId), 1, postRefresh);
        };
        GameController::playAdView(AdEventType::PassTask, "ad_video_town", onRewarded);
    }
}

// A level

AdventureLicenseEquipCell* AdventureLicenseEquipCell::create(AdventureLicenseData* level, bool advanced,
                                                             ScrollView* view) {
    return makeWithInit<AdventureLicenseEquipCell>(level, advanced, view);
}

// `level` is read only during this call; the pass screen passes the address of a local copy, so
// the pointer must not be stored.
bool AdventureLicenseEquipCell::init(AdventureLicenseData* level, bool advanced, ScrollView* view) {
    setContentSize(kLevelCellSize);
    setAnchorPoint(anchor::kCentre);
    levelId_ = level->id;
    advanced_ = advanced;
    view_ = view;

    background_ = placeCentred(this, sprite("ui_license_list_bg.png"));
    background_->setScale(kLevelCellSize.width / widthOf(background_));
    // A level without a reward stays a bare background: it has no tap handler and is not
    // claimable.
    if (level->reward.empty()) return true;

    const std::vector<RefPtr<GoodsData>> goods = passRewardGoods(level->reward);
    float goodsRight = 0;
    // Goods stand at x = 48, 112, 176 and so on. `goodsRight` ends as the right edge of the last
    // one, which the lock's word needs below.
    for (std::size_t index = 0; index < goods.size(); ++index) {
        GoodsView* cell = GoodsView::createWithData(goods[index], view);
        cell->setScale(0.8f);
        cell->addViewTouchListener();
        place(this, cell, {48 + 64.0f * index, background_->getPositionY()}, 2);
        labelEquipmentCount(cell, *goods[index]);
        goodsRight = cell->getPositionX() + cell->getCellRect().size.width * cell->getScale() / 2;
        if (level->received) {
            Skeleton* taken = loopingSkeleton("fx_itemlist_itemselect", "mutiselect", 0.8f);
            place(this, taken, cell->getPosition(), 3);
        }
    }

    AdventureLicenseManager* pass = AdventureLicenseManager::getInstance();
    // The free track is open to all; the paid one needs the pass to be bought. While it is locked
    // `claimable_` stays false, so a tap does nothing.
    if (!advanced || pass->getAdventureLicenseIsPay() != 0) {
        claimable_ = pass->exp >= level->battlePassExp && !level->received;
        if (claimable_) placeCentred(this, sprite("ui_license_up_03.png"), 4);
    } else {
        placeCentred(this, sprite("ui_license_up_02.png"), 4);
        // The lock's word goes beside the rewards, under the lock's padlock, where it leaves them readable; a row
        // full of rewards has it across its middle.
        Label* word = titleLabel(localText(kLockedText), 0.75f, kLockText);
        // The width left beside the goods, less a margin of 4 on either side. If goods are drawn
        // 64 wide, two end at 112 + 32 = 144 and leave 221 - 4 - 148 = 69, enough for the word;
        // three end at 208 and leave 5, so the word is centred over them.
        const float room = kLevelCellSize.width - kLockMargin - (goodsRight + kLockMargin);
        if (room < kLeastLockRoom) {
            placeCentred(this, word, 5);
        } else {
            place(this, word, {goodsRight + kLockMargin + room / 2, kLevelCellSize.height / 2 - 14}, 5);
            shrinkToWidth(word, room);
        }
    }

    onTapInList(background_, [this] {
        if (!claimable_) return;
        // The first argument is true for the free track, the reverse of `advanced_`.
        AdventureLicenseManager::getInstance()->receiveRewardByID(!advanced_, levelId_, postRefresh);
    });
    return true;
}
