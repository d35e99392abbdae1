#include "foundation/Notices.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "foundation/CommonTexts.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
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
    /// The refusals met up to the last telling, which it told of, and the frame in which it was told.
    std::uint64_t upTo = 0;
    long long frame = -1;
    /// Only looks, so that a box closed and gone is not kept alive by it.
    engine::WeakRef<engine::Node> box;
    /// What the callers who met the box standing asked to follow the player's OK: it follows the box's own.
    std::vector<Notices::Answer> waiting;
};

ToldRefusal& told() {
    return *soleInstance<ToldRefusal>([](void* at) { new (at) ToldRefusal; });
}

/// The box's OK: its own caller's answer, then those of the callers who met it standing, in their order. The box
/// counts as gone from then on, so that an answer that tells again puts up a box of its own.
void answered(const Notices::Answer& own) {
    told().box = nullptr;
    answer(own);
    for (std::vector<Notices::Answer> waiting = std::exchange(told().waiting, {}); const auto& next : waiting)
        answer(next);
}

/// The one door through which the player hears that what he asked for did not happen, whether the operation, the
/// read-back or the screen asks; `serial` says which refusal it is. A refusal met before a telling in the same frame
/// is taken as told by it: a read-back after a refused commit may meet refusals of its own before the commit's is told.
Notice tellOnce(int text, std::uint64_t serial, Notices::Answer onOk) {
    ToldRefusal& last = told();
    if (engine::Node* box = last.box.get(); box && box->isRunning()) {
        if (onOk) last.waiting.push_back(std::move(onOk));
        return Notice(box);
    }
    const long long frame = engine::Director::getInstance()->frames();
    if (serial <= last.upTo && last.frame == frame) {
        answer(onOk);
        return {};
    }
    last.upTo = std::max(serial, sql::Commit::refusalsMet());
    last.frame = frame;
    last.box = nullptr;
    Notice shown = notices().tell(localText(text), [own = std::move(onOk)] { answered(own); });
    // The box was answered at once, when no screen serves the notices.
    if (shown.showing()) told().box = shown.box();
    return shown;
}

/// Which refusal a tell without a commit tells: the last that the save met.
std::uint64_t lastRefusal(std::uint64_t serial = 0) { return serial != 0 ? serial : sql::Commit::refusalsMet(); }

/// A refusal that a catch-up notes rather than tells; answers whether it did.
bool notedForCatchUp(const Notices::Answer& onOk) {
    if (catchUp().open == 0) return false;
    catchUp().refused = true;
    answer(onOk);
    return true;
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
    if (notedForCatchUp(onOk)) return {};
    return tellOnce(kNotSavedText, lastRefusal(), std::move(onOk));
}

Notice tellSaveHeld(Notices::Answer onOk) { return tellOnce(kUnreadableText, lastRefusal(), std::move(onOk)); }

Notice tellRefused(sql::Commit why, Notices::Answer onOk) {
    if (why.kept()) {
        answer(onOk);
        return {};
    }
    if (notedForCatchUp(onOk)) return {};
    return tellOnce(why.held() ? kUnreadableText : kNotSavedText, lastRefusal(why.serial()), std::move(onOk));
}

CatchingUp::CatchingUp() { ++catchUp().open; }
CatchingUp::~CatchingUp() { --catchUp().open; }

Notice tellCatchUpNotSaved() {
    if (!std::exchange(catchUp().refused, false)) return {};
    return notices().tell(localText(kCatchUpNotSavedText));
}
