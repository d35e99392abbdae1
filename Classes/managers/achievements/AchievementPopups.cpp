/*
 * Queues banners and plays them one at a time above the middle of the window. showAchieve builds
 * an unlock popup and appends it to popupQueue without starting it; doShowAchieveFunc, run by the
 * global scheduler, first drops the banners that are done and then starts the one at the front.
 * queueBanner uses the same queue but tries to start at once. A view goes from waiting to started
 * to finished, and the front one blocks the rest until it is removed.
 */
#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/SoundController.h"
#include "managers/achievements/AchievementManager.h"

using namespace engine;

namespace {

constexpr float kPopupRise = 300;
constexpr Color kNameColour{235, 201, 110};
constexpr int kPopupZOrder = 999;
constexpr int kUnlockSound = 109;

}  // namespace

void AchievementManager::showAchieve(AchieveEntity* entry) {
    if (!entry) return;
    Skeleton* popup = Skeleton::create("fx_checkpoint.json", "fx_checkpoint.atlas", 1.0f);
    popup->setPosition(windowSize().width * 0.5f, windowSize().height * 0.5f + kPopupRise);
    if (Node* slot = popup->getSlotNode("text_achievement")) {
        Label* name = Label::createWithBitmapFont(entry->getAchieveName(), "font_text_content.fnt", HAlign::Left);
        name->setScale(0.8f);
        name->setColor(kNameColour);
        slot->addChild(name);
    }
    ShowAchieveView* view = ShowAchieveView::create();
    view->achievementId = entry->achieveId;
    view->addChild(popup, 0, popupTag);
    popupQueue.emplace_back(view);
}

ShowAchieveView* ShowAchieveView::createOn(Node* stage, int zOrder, Start start) {
    ShowAchieveView* banner = create();
    banner->stage = stage;
    banner->stageZOrder = zOrder;
    banner->start = std::move(start);
    return banner;
}

void AchievementManager::updateAchieveSeq() {
    // A popup whose scene went away is dropped; one still waiting goes on to the next scene. Another feature's banner
    // waits only as long as the node that it goes on.
    std::erase_if(popupQueue, [](const RefPtr<ShowAchieveView>& view) {
        const bool done = view->finished || (view->started && !view->getParent()) ||
                          (!view->started && view->start && !view->stage.get());
        // The queue still holds its reference here, so the view is alive while it is taken off its
        // parent.
        if (done) view->removeFromParent();
        return done;
    });
}

void AchievementManager::queueBanner(ShowAchieveView* banner) {
    popupQueue.emplace_back(banner);
    startNextBanner();
}

void AchievementManager::keepBannersBackWhile(Node* screen) { bannerKeepers_.emplace_back(screen); }

void AchievementManager::forgetWaitingPopups() {
    std::erase_if(popupQueue, [](const RefPtr<ShowAchieveView>& view) { return !view->started && !view->start; });
}

// Compares with the entries in memory, so these must be reloaded first. With a goal of 10, a count
// back at 9 drops the popup; an achievement without an entry keeps its popup.
void AchievementManager::forgetPopupsOfGoalsNotReached() {
    std::erase_if(popupQueue, [this](const RefPtr<ShowAchieveView>& view) {
        if (view->started || view->start) return false;
        const auto found = achieveDict.find(view->achievementId);
        return found != achieveDict.end() && found->second->curValue < found->second->goal;
    });
}

std::vector<int> AchievementManager::waitingPopups() const {
    std::vector<int> waiting;
    for (const RefPtr<ShowAchieveView>& view : popupQueue)
        if (!view->started && !view->start) waiting.push_back(view->achievementId);
    return waiting;
}

bool AchievementManager::bannersKeptBack() {
    // Dead keepers go first, since the test below dereferences each one that is left.
    std::erase_if(bannerKeepers_, [](const WeakRef<Node>& keeper) { return !keeper.get(); });
    return std::ranges::any_of(bannerKeepers_,
                               [](const WeakRef<Node>& keeper) { return keeper->isRunning() && keeper->isVisible(); });
}

void AchievementManager::doShowAchieveFunc(float) {
    updateAchieveSeq();
    startNextBanner();
}

void AchievementManager::startNextBanner() {
    // A front banner that has finished still blocks until updateAchieveSeq removes it, so one
    // queued in between waits for the next step.
    if (popupQueue.empty() || popupQueue.front()->started || bannersKeptBack()) return;
    ShowAchieveView* view = popupQueue.front();
    if (view->start) {
        Node* stage = view->stage.get();
        if (!stage) return;
        // Set before the callback runs: a banner queued from inside it finds the front taken and
        // waits.
        view->started = true;
        stage->addChild(view, view->stageZOrder);
        view->start(*view);
        return;
    }
    Scene* scene = runningScene();
    // The popup stays at the front, not started, and is tried again on the next step.
    if (!scene) return;

    view->started = true;
    auto* popup = static_cast<Skeleton*>(view->getChildByTag(popupTag));
    popup->setAnimation(0, "achievement", false);
    popup->setEventListener([](const SkeletonEvent& event) {
        if (event.name == "guide") SoundController::PlaySoundWithType(kUnlockSound);
    });
    // The listener belongs to a child of the view, so a strong reference would keep both alive in
    // a circle.
    popup->setCompleteListener([weak = WeakRef<ShowAchieveView>(view)](const ClipEvent&) {
        if (ShowAchieveView* shown = weak.get()) shown->finished = true;
    });
    scene->addChild(view, kPopupZOrder);
}
