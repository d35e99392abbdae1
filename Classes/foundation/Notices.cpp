#include "foundation/Notices.h"

#include <cstdint>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"

namespace {

void answer(const Notices::Answer& handler) {
    if (handler) handler();
}

/// The catch-ups under way, and whether the save refused any of theirs since the player was last told.
struct CatchUp {
    int open = 0;
    bool refused = false;
};

CatchUp& catchUp() {
    return *soleInstance<CatchUp>([](void* at) { new (at) CatchUp; });
}

/// The refusal last told, and its box while it stands.
struct ToldRefusal {
    std::uint64_t serial = 0;
    long long frame = -1;
    /// Only looks, so that a box closed and gone is not kept alive by it.
    engine::WeakRef<engine::Node> box;
};

/// The one door through which the player hears that what he asked for did not happen. A refusal is told once: while
/// its box stands, and in the moment (the frame) in which it was told, no second box is put up for it, whether the
/// operation, the read-back or the screen asks. What the save met decides the words: a refusal for another program's
/// lock is told as a save that cannot be read just now, never as one that could not keep it.
Notice tellRefused(int text, Notices::Answer onOk) {
    static ToldRefusal told;
    if (engine::Node* box = told.box.get(); box && box->isRunning()) return Notice(box);
    const DBUtil::Refusal refusal = DBUtil::lastRefusal();
    const long long frame = engine::Director::getInstance()->frames();
    if (told.serial == refusal.serial && told.frame == frame) {
        answer(onOk);
        return {};
    }
    if (refusal.forLock) text = kUnreadableText;
    Notice shown = notices().tell(localText(text), std::move(onOk));
    told = {refusal.serial, frame, shown.box()};
    return shown;
}

}  // namespace

Notice::Notice(engine::Node* box) : box_(box) {}

bool Notice::showing() const { return box_ && box_->isRunning(); }

void Notice::withdraw() {
    if (showing()) notices().withdraw(box_);
    reset();
}

Notice Notices::tell(std::string, Answer onOk) {
    answer(onOk);
    return {};
}

Notice Notices::ask(std::string, Answer, Answer onNo) {
    answer(onNo);
    return {};
}

Notice Notices::askToGo(std::string text, Answer onGo, Answer onRefuse) {
    return ask(std::move(text), std::move(onGo), std::move(onRefuse));
}

Notice Notices::showGoods(Goods, Currencies, std::vector<int>, Answer onOk) {
    answer(onOk);
    return {};
}

Notice Notices::showNoRoom(Goods, Currencies, std::vector<int>, Answer onMakeRoom, Answer onLeave) {
    answer(onLeave ? onLeave : onMakeRoom);
    return {};
}

void Notices::flutter(TipsFlutterType, int, int, const std::string&) {}

void Notices::withdraw(engine::Node* box) { box->removeFromParent(); }

Notice tellNotSaved(Notices::Answer onOk) {
    if (catchUp().open > 0) {
        catchUp().refused = true;
        answer(onOk);
        return {};
    }
    return tellRefused(kNotSavedText, std::move(onOk));
}

CatchingUp::CatchingUp() { ++catchUp().open; }
CatchingUp::~CatchingUp() { --catchUp().open; }

Notice tellCatchUpNotSaved() {
    if (!std::exchange(catchUp().refused, false)) return {};
    return notices().tell(localText(kCatchUpNotSavedText));
}

Notice tellUnreadable(Notices::Answer onOk) { return tellRefused(kUnreadableText, std::move(onOk)); }
