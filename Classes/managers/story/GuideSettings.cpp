// The novice guide's steps, the town's swipe guide and the opening story, in the key-value store.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr char KEY_IS_DONE_THE_SLIDE_GUIDE[] = "KEY_IS_DONE_THE_SLIDE_GUIDE";
constexpr char KEY_NEED_SHOW_BLACK_TEXT[] = "KEY_NEED_SHOW_BLACK_TEXT";

/// A step is stored under its number's decimal text.
constexpr SettingFamily<bool> kFinishedGuideSteps{"", false, Flush::Later};
constexpr Setting<bool> kIsDoneTheSlideGuide{KEY_IS_DONE_THE_SLIDE_GUIDE, false, Flush::Now};
constexpr Setting<bool> kNeedShowBlackText{KEY_NEED_SHOW_BLACK_TEXT, true, Flush::Later};

}  // namespace

bool DataController::getIsFinishGuide(int step) { return kFinishedGuideSteps.get(std::to_string(step)); }
void DataController::setIsFinishGuide(int step, bool done) { kFinishedGuideSteps.set(std::to_string(step), done); }
bool DataController::getIsDoneTheSlideGuide() { return kIsDoneTheSlideGuide.get(); }
void DataController::setIsDoneTheSlideGuide(bool value) { kIsDoneTheSlideGuide.set(value); }
bool DataController::getNeedShowBlackText() { return kNeedShowBlackText.get(); }
void DataController::setNeedShowBlackText(bool value) { kNeedShowBlackText.set(value); }
