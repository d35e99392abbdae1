/*
 * Turns a reward text into goods and currencies, grants them to the normal bag and shows them.
 * Requests pass through ask, which wraps the caller's callbacks, to offer, which decides by kind
 * and by the room in the bag. A request without room can wait in waitingForRoom_ while the bag is
 * open; closing the bag offers it again. Each request shares a live flag with its callbacks, so
 * clearRewardFunc can silence them without stopping the grant. Requests for the server's time
 * stand beside this and share none of that state.
 */
#include "managers/inventory/MultifunctionControlManager.h"

#include <utility>

#include "data/GoodsData.h"
#include "foundation/Answers.h"
#include "foundation/CommonSounds.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoleInstance.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "net/web/ServerTime.h"
#include "roles/FloorView.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/RewardCurrencies.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

namespace {

constexpr int kBagOverflowText = 700162;
constexpr int kBagZOrder = 1000;

struct Reward {
    GoodsList goods;
    // One amount for each currency, zero at first. A view slot is used as the index without a
    // check, so the slots have to stay below the number of currencies.
    std::vector<int> amounts = std::vector<int>(rewardCurrencies().size());  ///< by view slot
};

GoodsData* createGolden(int goodsId) {
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, false);
    if (goods) goods->gild();
    return goods;
}

/// Items are one stack, equipment is piece by piece.
void addGoods(GoodsList& list, int goodsId, int count) {
    // For equipment the sample only tells the kind: a count of 3 creates three further pieces, so
    // that no two entries share one object.
    GoodsData* sample = createGolden(goodsId);
    if (!sample || count < 1) return;
    if (sample->wasEquipment()) {
        while (count-- > 0) list.emplace_back(createGolden(goodsId));
    } else {
        sample->setHaveNum(count);
        list.emplace_back(sample);
    }
}

Reward parseReward(const std::string& text, bool swapSeparators) {
    Reward reward;
    // "5,2;8,1" means two of id 5 and one of id 8; with the separators swapped the same reward is
    // written "5;2,8;1".
    for (const std::string& record : GameController::split(text, swapSeparators ? "," : ";")) {
        const std::vector<std::string> fields = GameController::split(record, swapSeparators ? ";" : ",");
        // A record that does not have exactly two fields is passed over, and the rest of the text
        // still counts.
        if (fields.size() != 2) continue;

        const int id = toInt(fields[0]), count = toInt(fields[1]);
        if (const RewardCurrency* currency = findRewardCurrency(id)) {
            reward.amounts[static_cast<int>(currency->viewSlot)] += count;
        } else {
            addGoods(reward.goods, id, count);
        }
    }
    return reward;
}

/// Within the caller's transaction, which the answer joins; false when the save did not take the goods.
[[nodiscard]] bool grant(const Reward& reward) {
    const bool kept = EquipmentManager::getInstance()->addEquipmentOrItemVec(TOLM_MODE_NORMAL, reward.goods, true);
    // The currencies are granted even when the goods were not kept, so on false the caller has to
    // abandon its transaction.
    grantRewardCurrencies(reward.amounts);
    return kept;
}

void show(const Reward& reward) {
    notices().showGoods(reward.goods, viewSlotsOf(), reward.amounts, [] {});
}

}  // namespace

MultifunctionControlManager* MultifunctionControlManager::getInstance() {
    return soleInstance<MultifunctionControlManager>([](void* at) { new (at) MultifunctionControlManager; });
}

void MultifunctionControlManager::getRewardAndView(const std::string& rewardText, RewardCallback callback,
                                                   bool swapSeparators, MultifunctionRewardType kind,
                                                   bool tipWhenFull) {
    ask(rewardText, std::move(callback), {}, swapSeparators, kind, tipWhenFull);
}

void MultifunctionControlManager::getRewardAndViewOnceKept(const std::string& rewardText, RewardCallback callback,
                                                           std::function<void()> onKept) {
    ask(rewardText, std::move(callback), std::move(onKept), false, MultifunctionRewardType::GrantAndShow, false);
}

void MultifunctionControlManager::ask(const std::string& rewardText, RewardCallback callback,
                                      std::function<void()> onKept, bool swapSeparators, MultifunctionRewardType kind,
                                      bool tipWhenFull) {
    auto live = std::make_shared<bool>(true);
    lastAsked_ = live;
    const auto answer = [this, callback = std::move(callback), live](bool granted) {
        if (!callback || !*live) return;
        // answering_ names this request while its callback runs, so clearRewardFunc called from
        // inside silences this one and not a newer one. The outer value is put back afterwards,
        // because a callback may itself ask for a reward that is answered at once.
        const std::shared_ptr<bool> outer = std::exchange(answering_, live);
        callback(granted);
        answering_ = outer;
    };
    const auto kept = [onKept = std::move(onKept), live] {
        // The flag is read at the time of the call, so a callback that clears itself also stops
        // onKept.
        if (onKept && *live) onKept();
    };
    if (rewardText.empty()) return answer(false);
    offer({rewardText, swapSeparators, answer, kept}, kind, tipWhenFull);
}

void MultifunctionControlManager::clearRewardFunc() {
    // Outside a callback the request asked last is the one silenced; before the first request
    // there is none and nothing happens.
    if (const std::shared_ptr<bool>& dropped = answering_ ? answering_ : lastAsked_) *dropped = false;
}

void MultifunctionControlManager::offer(const Offer& request, MultifunctionRewardType kind, bool tipWhenFull) {
    // The request keeps the text and not the goods, so an offer made again after the bag closes
    // creates its goods anew.
    const Reward reward = parseReward(request.text, request.swapSeparators);
    const EquipmentManager* inventory = EquipmentManager::getInstance();
    if (kind == MultifunctionRewardType::ShowOnly) {
        show(reward);
        // Showing grants nothing, hence the answer is false.
        return request.answer(false);
    }
    // The room in the bag and what the reward adds to are the save's own. While another program holds the save the
    // offer is not answered at all, as a reward let go would be: the caller's mark that it was given stays unwritten,
    // and the player can ask for it again. What the caller writes on hearing of the grant goes into the save together
    // with it.
    sql::Transaction withTheAnswer;
    if (!saveCycle::openedOrTold(withTheAnswer)) return;
    const bool room = inventory->judgeJoinBag(reward.goods);

    switch (kind) {
        case MultifunctionRewardType::ShowOnly: withTheAnswer.abandon(); return;

        case MultifunctionRewardType::GrantSilently: {
            // Without room the silent kind ends with no answer at all, so the caller does not take
            // the reward as given.
            if (!room) {
                withTheAnswer.abandon();
                return;
            }
            if (!grant(reward)) withTheAnswer.abandon();
            // Answered before the commit, so that what the caller writes joins the transaction. If
            // the grant failed, those writes are given up together with it.
            request.answer(true);
            const sql::Commit kept = withTheAnswer.commit();
            if (kept) return request.kept();
            // Inside another transaction the outcome is settled by the outer one, so the reading
            // back is left to its owner.
            if (!withTheAnswer.nested()) saveCycle::readBackAndTell(kept);
            return;
        }

        case MultifunctionRewardType::GrantAndShow:
            if (room) {
                SoundController::PlaySoundWithType(kRewardSound);
                if (!grant(reward)) withTheAnswer.abandon();
                request.answer(true);
                if (const sql::Commit kept = withTheAnswer.commit(); !kept) {
                    if (!withTheAnswer.nested()) saveCycle::readBackAndTell(kept);
                    return;
                }
                // Both steps come after the commit; a grant that was not kept has returned above
                // without being shown.
                request.kept();
                show(reward);
                return;
            }
            // Nothing is granted now: the operation ends before the tip or the box that asks for room, whose answer
            // the caller may write on its own.
            withTheAnswer.abandon();
            notActedOn(withTheAnswer.commit(), "unchanged");
            if (tipWhenFull) {
                floatingTip(
                    localText(kBagOverflowText, inventory->overflowBagNum(static_cast<int>(reward.goods.size()))));
                return request.answer(false);
            }
            // Both functions hold copies of the request, so they can still be called after offer
            // has returned and its reference is gone.
            const auto makeRoom = [this, request] { openBagFor(request); };
            const auto giveUp = [request] { request.answer(false); };
            notices().showNoRoom(reward.goods, viewSlotsOf(), reward.amounts, makeRoom, giveUp);
    }
}

void MultifunctionControlManager::openBagFor(const Offer& request) {
    // Stored before the bag opens, as closeBagCallback takes the newest waiting request.
    waitingForRoom_.push_back(request);
    // The dungeon lends its status bars to the bag and takes them back as the bag closes.
    if (inDungeon() && floorView().onScreen())
        floorView().openBag(this);
    else
        screens().openBag(this, kBagZOrder);
}

void MultifunctionControlManager::closeBagCallback() {
    // A bag closed with no request waiting needs no further step.
    if (waitingForRoom_.empty()) return;
    const Offer request = std::move(waitingForRoom_.back());
    // Removed before it is offered again: if there is still no room, the player is asked once more
    // and openBagFor may put the request back.
    waitingForRoom_.pop_back();
    offer(request, MultifunctionRewardType::GrantAndShow, false);
}

void MultifunctionControlManager::httpRequestTimeServer(std::function<void()> onStored) {
    httpRequestTimeServer(std::move(onStored), {});
}

void MultifunctionControlManager::httpRequestTimeServer(std::function<void()> onStored,
                                                        std::function<void()> onFailed) {
    web::requestServerTime(web::Screen::Locked,
                           [onStored = std::move(onStored), onFailed = std::move(onFailed)](bool stored) {
                               const auto& answer = stored ? onStored : onFailed;
                               // Either function may be empty; the overload with one parameter
                               // passes no onFailed, so a failure then goes unreported.
                               if (answer) answer();
                           });
}
