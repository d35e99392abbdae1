/*
 * Shows up to three missions as cards, each in a fixed slot, and lets the player collect a
 * finished one or swap another for a new one. A card that goes slides out, has its mission
 * completed, then calls the list with its slot number, and the list rebuilds all its cards. The
 * manager's shownMissionIds remembers which mission stands in which slot, so the others keep their
 * places across rebuilds and when the list is opened again. Cards hold a mission's id and not its
 * pointer, because the working set changes beneath them.
 */
#include "Layer/tasks/NotesTaskLayer.h"

#include <algorithm>
#include <array>

#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "managers/tasks/NotesTaskManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Must equal the length of the manager's shownMissionIds, which is indexed by slot.
constexpr int kSlots = 3;
constexpr Size kCardSize{600, 400};
constexpr Color kInk{57, 42, 0};
constexpr int kNotStartedText = 521052;
constexpr float kLeaveDistance = 700;
constexpr char kRefreshMenu[] = "refreshBtn";

NotesTaskManager& missions() { return *NotesTaskManager::getInstance(); }

/// The missions that cards can show: the working set without its bookkeeping records.
std::vector<NotesTaskEntity*> cardMissions() {
    // The pointers belong to the manager's set, so the result is for immediate use and is gathered
    // anew for each build.
    std::vector<NotesTaskEntity*> result;
    for (const auto& mission : missions().missions()) {
        if (mission->id != missions().getNowBlockId() && mission->id != missions().getExtractNum())
            result.push_back(mission.get());
    }
    return result;
}

// The number is the mission's position in the list of shown missions, which can differ from the
// slot the card stands in.
std::string cardName(int position) { return "notestask" + std::to_string(position); }

}  // namespace

// Orders by ascending id. Both pointers are read, so neither may be null.
bool my_cmp(const NotesTaskEntity* a, const NotesTaskEntity* b) { return a->id < b->id; }

NotesTaskLayer* NotesTaskLayer::NotesTaskLayerCreate(std::function<void()> callback) {
    auto* list = make<NotesTaskLayer>();
    list->initCreate(std::move(callback));
    return list;
}

// The local data must be loaded before addPanelCell, which picks the cards from it.
bool NotesTaskLayer::initCreate(std::function<void()> callback) {
    loadSheets({"ui_bg_missionboard.plist", "ui_noticeboard_btn.plist", "ui_mission_icon_hardmode.plist",
                "general_ui_symbol.plist"});
    notActedOn(missions().initLocalData(), "loading");
    callback_ = std::move(callback);
    addPanelCell();
    return true;
}

// Gives each slot its card: the remembered mission if it is still in the set, otherwise a new
// pick. With ids {11, 12, 13} and missions 12, 13 and 14 left, slot 0 takes 14 and the ids become
// {14, 12, 13}, so the cards for 12 and 13 do not move.
void NotesTaskLayer::addPanelCell() {
    std::vector<NotesTaskEntity*> shown = cardMissions();
    if (shown.size() > kSlots) shown.resize(kSlots);
    std::array<int, 3>& ids = missions().shownMissionIds;
    // A zero in the first slot means that nothing has been remembered yet. The slots then take the
    // first missions in order, and those left over hold 0.
    if (ids[0] == 0) {
        for (int slot = 0; slot < kSlots; ++slot)
            ids[slot] = slot < static_cast<int>(shown.size()) ? shown[slot]->id : 0;
    }
    const auto positionOf = [&shown](int id) {
        const auto found = std::ranges::find(shown, id, &NotesTaskEntity::id);
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    };
    // A card that zooms in is drawn at order 120, above its neighbours, since it starts larger
    // than its place.
    const auto add = [this](int slot, int position, NotesTaskEntity* mission, bool appearing) {
        const auto onCard = [this](int leaving) { addNewPanelCell(leaving); };
        NotesTaskCellLayer* card = appearing ? NotesTaskCellLayer::createAdd(slot, mission, onCard)
                                             : NotesTaskCellLayer::createPage(slot, mission, onCard);
        addChild(named(card, cardName(position)), appearing ? 120 : 0);
    };

    for (int slot = 0; slot < kSlots; ++slot) {
        if (const int position = positionOf(ids[slot]); position >= 0) {
            add(slot, position, shown[position], false);
            continue;
        }
        if (shown.empty()) continue;
        // Another mission takes the place: the second or the third that no other card shows, else the first.
        const auto shownElsewhere = [&](int id) { return std::ranges::count(ids, id) > 0; };
        int pick = 0;
        for (const int candidate : {1, 2}) {
            if (candidate < static_cast<int>(shown.size()) && !shownElsewhere(shown[candidate]->id)) {
                pick = candidate;
                break;
            }
        }
        // On the first build the cards simply stand there; later a newly picked one zooms in.
        add(slot, pick, shown[pick], !firstBuild_);
        // Written at once, so that the slots still to be filled see this mission as taken.
        ids[slot] = shown[pick]->id;
    }
    firstBuild_ = false;
}

// Runs from inside the leaving card's own action. The old cards are removed before the rebuild
// because the new ones use the same names.
void NotesTaskLayer::addNewPanelCell(int slot) {
    if (callback_) callback_();
    for (int position = 0; position < kSlots; ++position) removeChildByName(cardName(position));
    addPanelCell();
    for (int position = 0; position < kSlots; ++position) {
        if (position == slot) continue;
        if (auto* card = getChildByName<NotesTaskCellLayer>(cardName(position))) card->refreshVisible();
    }
}

NotesTaskCellLayer* NotesTaskCellLayer::createPage(int slot, NotesTaskEntity* mission, CardCallback callback) {
    auto* cell = make<NotesTaskCellLayer>();
    cell->createContent(slot, mission, std::move(callback));
    return cell;
}

// The card starts at one and a half times its size, holds for 0.1 s and shrinks into place in
// another 0.1 s.
NotesTaskCellLayer* NotesTaskCellLayer::createAdd(int slot, NotesTaskEntity* mission, CardCallback callback) {
    NotesTaskCellLayer* cell = createPage(slot, mission, std::move(callback));
    cell->card_->setScale(1.5f);
    cell->card_->runAction(act::sequence({act::delay(0.1f), act::scaleTo(0.1f, 1)}));
    return cell;
}

NotesTaskCellLayer::~NotesTaskCellLayer() = default;

int NotesTaskCellLayer::taskType(const NotesTaskEntity* mission) { return NotesTaskManager::taskType(mission); }

// Lays out one card for a mission. The mission is read only here; later steps go by missionId_.
bool NotesTaskCellLayer::createContent(int slot, NotesTaskEntity* mission, CardCallback callback) {
    slot_ = slot;
    missionId_ = mission->id;
    callback_ = std::move(callback);
    setAnchorPoint({0.5f, 0.5f});
    // Slots run downwards, 220 apart: y = 705, 485 and 265.
    card_ = place(this, Node::create(), {270, 705.0f - slot * 220}, {0.5f, 0.5f});
    card_->setContentSize(kCardSize);
    const Vec2 centre = card_->getContentSize().centre();

    textBanner_ = place(card_, sprite("ui_noticeboard_textbanner.png"), centre, 2);
    const Rect banner = textBanner_->getBoundingBox();
    place(card_, sprite("ui_noticeboard_textbanner_nail.png"), {centre.x, banner.maxY() - 5}, 2);
    rewardBanner_ = sprite("ui_noticeboard_textbanner_reward.png");
    place(card_, rewardBanner_, {centre.x + widthOf(rewardBanner_), centre.y + 35}, 2);

    const float statusY = textBanner_->getPositionY() - heightOf(textBanner_) / 4;
    const int state = taskType(mission);
    // State 3 shows the text for a mission not started, state 2 its progress, such as 3/10, and
    // state 1 a button to collect the reward.
    if (state == 3 || state == 2) {
        const std::string text = state == 3 ? localText(kNotStartedText)
                                            : std::to_string(mission->status) + "/" + std::to_string(mission->maxNum);
        place(card_, textLabel(text, 0.8f, kInk, {.align = HAlign::Center, .dimensions = {100, 50}}),
              {centre.x, statusY - 10}, 3);
    } else if (state == 1) {
        place(card_, passingEffect("fx_textbanner", "complete"), {300, 200}, 3);
        auto* collect = pictureItem("ui_noticeboard_btn_getreward.png", [this](MenuItem*) { getCall(); });
        collectMenu_ = place(card_, Menu::create(collect), {centre.x, statusY - 6}, 3);
    }
    createRefreshBtn(state);

    // Difficulties other than 2, 3 and 4 get no icon.
    const int difficulty = mission->getTaskDifficulty();
    const char* icon = difficulty == 2   ? "ui_mission_icon_hardmode.png"
                       : difficulty == 3 ? "ui_mission_icon_hellmode.png"
                       : difficulty == 4 ? "ui_mission_icon_purgatory.png"
                                         : nullptr;
    if (icon) place(card_, sprite(icon), {centre.x - 65, centre.y + 75}, 3);

    place(card_, textLabel(localText(mission->des), 0.75f, kInk, {.dimensions = {250, 140}}),
          {92, kCardSize.height - 140}, {0, 1}, 3);

    const Vec2 rewards = rewardBanner_->getPosition();
    place(card_, scaled(sprite("symbol_gaming_diamond.png"), 0.9f), rewards + Vec2{-70, 0}, 3);
    place(card_, numberLabel(std::to_string(mission->rewardGems), 0.7f), rewards + Vec2{-30, 0}, 3);
    place(card_, sprite("symbol_gaming_money.png"), rewards + Vec2{20, 0}, 3);
    place(card_, numberLabel(std::to_string(mission->rewardCoins), 0.7f), rewards + Vec2{60, 0}, 3);
    return true;
}

// A card in state 1 gets no swap button, so its mission can only be collected.
void NotesTaskCellLayer::createRefreshBtn(int state) {
    if (state != 1) {
        auto* item = pictureItem("ui_noticeboard_btn_renovate.png", [this](MenuItem*) { removeTaskCell(); });
        auto* menu = named(Menu::create(item), kRefreshMenu);
        const float y = textBanner_->getPositionY() - heightOf(textBanner_) / 4 - 6;
        place(card_, menu, {widthOf(textBanner_) * 0.96f, y}, 3);
    }
    refreshVisible();
}

// Shows or hides the swap button by the time of the last swap. A card without the button has no
// child of that name and is left as it is.
void NotesTaskCellLayer::refreshVisible() {
    Node* menu = card_ ? card_->getChildByName(kRefreshMenu) : nullptr;
    const long long now = clock::nowSeconds();
    logInfo("CurrentTime MillSecond {}", now);
    if (menu) menu->setVisible(DataController::isAfterOneDayCross12PM(DataController::getLastTaskTime(), now));
}

void NotesTaskCellLayer::removeTaskCell() {
    getRemoveTask();
    logInfo("CurrentTime MillSecond {}", clock::nowSeconds());
}

// Slides the card out, then runs `then`, and only after that tells the list. The order matters:
// the list rebuilds from the set and the swap time that `then` has just changed.
void NotesTaskCellLayer::leave(std::function<void()> then) {
    card_->runAction(act::sequence({act::moveBy(0.2f, {kLeaveDistance, 0}), act::delay(0.1f), act::call([this, then] {
                                        // The callback removes this card from the list, so the
                                        // reference keeps it alive for the lines that follow.
                                        const RefPtr<NotesTaskCellLayer> keep = this;
                                        then();
                                        missionId_ = 0;
                                        if (callback_) callback_(slot_);
                                        removeAllChildren();
                                    })}));
}

// The mission is given up only after the card has slid out. If the completion is refused and the
// mission is still in the set, the rebuild puts it back in its slot.
void NotesTaskCellLayer::getRemoveTask() {
    const int id = missionId_;
    leave([id] {
        const auto kept = missions().completeSingleTask(id);
        tellRefused(kept);
        // The day's replacement is spent only on a mission that the save let go.
        if (kept) DataController::setLastTaskTime(clock::nowSeconds());
    });
}

void NotesTaskCellLayer::getCall() {
    UMengUtil::userOperation(USER_OPERATION_KEY::FinishTask);
    SoundController::PlaySoundWithType(kRewardSound);
    // Disabled before the effect starts, so that a second tap cannot collect twice. getSuccess
    // runs when the effect ends.
    if (collectMenu_) collectMenu_->setEnabled(false);
    place(card_, passingEffect("fx_achievement_getreward", "animation", 1, [this] { getSuccess(); }),
          rewardBanner_->getPosition(), 999);
}

void NotesTaskCellLayer::getSuccess() {
    // Only Collected sends the card away. The other results leave the mission on its card, and two
    // of them show no message.
    switch (missions().collectMission(missionId_)) {
        case NotesTaskManager::Collection::Collected:
            // The completion has refilled the records; the card only leaves.
            missionId_ = 0;
            // Nothing is left to do after the slide, so the step is empty. The list is still told,
            // and fills the slot.
            leave([] {});
            return;
        case NotesTaskManager::Collection::BagFull: TipsLayer::tell(localText(kBagFullText)); break;
        case NotesTaskManager::Collection::NotSaved: tellNotSaved(); break;
        case NotesTaskManager::Collection::Held: tellSaveHeld(); break;
        case NotesTaskManager::Collection::NotFinished:
        case NotesTaskManager::Collection::Unreadable: break;
    }
    // Undoes the disabling in getCall, so the player can try again, for example after making room
    // in the bag.
    if (collectMenu_) collectMenu_->setEnabled(true);
}

// Collects at once, with the sound but without the effect.
void NotesTaskCellLayer::getCallTest() {
    SoundController::PlaySoundWithType(kRewardSound);
    getSuccess();
}
