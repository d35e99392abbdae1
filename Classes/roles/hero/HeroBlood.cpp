// The blood stains that kills leave on the hero, and their fading.

#include "roles/hero/HeroBlood.h"

#include <algorithm>

#include "roles/hero/HeroSupport.h"

using namespace engine;

namespace {

// Paints blood on both views of the hero at a level taken from the kill streak, then lets it fade.
// The fade is an action on bloodFader_, and triggerColor copies that node's opacity to the stains
// when it has changed. shownBloodLevel_ is kept apart from killStreak_, so the fade still names
// the attachments on view after the streak has moved on.
constexpr const char* kStainedParts[] = {"head", "body"};
constexpr int kMaxBloodLevel = 4;
constexpr float kBloodStaysSeconds = 8;

std::string stainSlot(const char* part) { return fmt::format("fx_blood_{}", part); }

std::string stainName(const char* part, int level) {
    if (GameController::getIsInspection()) return "blood/fx-blood-harmonious";
    return fmt::format("blood/fx-blood-{}-side-{}", part, level);
}

}  // namespace

Hero& HeroBlood::hero() { return static_cast<Hero&>(*this); }

void HeroBlood::refreshBlood(bool fresh) {
    // A streak of 5 stays at level 4, and a fresh call with a streak of 0 still shows level 1.
    if (fresh) killStreak_ = std::clamp(killStreak_, 1, kMaxBloodLevel);
    if (killStreak_ < 1) return;
    refreshBloodShow(killStreak_);
    shownBloodLevel_ = killStreak_;
    if (!fresh || !bloodFader_) return;

    // Differs from the 255 set below, so the next triggerColor sees a change and gives the new
    // attachments full opacity.
    bloodOpacity_ = 0;
    bloodFader_->stopAllActions();
    bloodFader_->setOpacity(255);
    bloodFader_->runAction(
        act::sequence({act::delay(kBloodStaysSeconds), act::fadeOut(1), act::call([this] { killStreak_ = 0; })}));
}

void HeroBlood::refreshBloodShow(int level) {
    for (Skeleton* view : {hero().side_.get(), hero().front_.get()})
        for (const char* part : kStainedParts)
            if (view) view->setAttachment(stainSlot(part), stainName(part, level));
}

void HeroBlood::refreshBloodColor(float alpha) {
    for (Skeleton* view : {hero().side_.get(), hero().front_.get()})
        for (const char* part : kStainedParts)
            if (view)
                view->setAttachmentOpacity(stainSlot(part), stainName(part, shownBloodLevel_),
                                           static_cast<int>(alpha * 255));
}

void HeroBlood::triggerColor(float) {
    if (!bloodFader_ || bloodFader_->getOpacity() == bloodOpacity_) return;
    bloodOpacity_ = bloodFader_->getOpacity();
    refreshBloodColor(bloodOpacity_ / 255.0f);
}

void HeroBlood::washOffBlood() {
    if (bloodFader_) bloodFader_->setOpacity(0);
    refreshBloodColor(0);
    killStreak_ = 0;
}
