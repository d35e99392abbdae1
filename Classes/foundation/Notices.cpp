#include "foundation/Notices.h"

#include <utility>

#include "engine/scene/Node.h"
#include "foundation/CommonTexts.h"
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
    return notices().tell(localText(kNotSavedText), std::move(onOk));
}

CatchingUp::CatchingUp() { ++catchUp().open; }
CatchingUp::~CatchingUp() { --catchUp().open; }

Notice tellCatchUpNotSaved() {
    if (!std::exchange(catchUp().refused, false)) return {};
    return notices().tell(localText(kCatchUpNotSavedText));
}

Notice tellUnreadable(Notices::Answer onOk) {
    // Only looks, so that a box closed and gone is not kept alive by it.
    static engine::WeakRef<engine::Node> standing;
    if (engine::Node* box = standing.get(); box && box->isRunning()) return Notice(box);
    Notice told = notices().tell(localText(kUnreadableText), std::move(onOk));
    standing = told.box();
    return told;
}
