#include "managers/owed/OwedGoods.h"

#include <algorithm>
#include <utility>

#include "data/GoodsData.h"
#include "data/Struct_OrvaneReward.h"
#include "foundation/Answers.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/RecordText.h"
#include "foundation/Screens.h"
#include "foundation/SoleInstance.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/FloorView.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/RewardCurrencies.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using owed::Entry;
using owed::Source;

namespace {

std::vector<int> noAmounts() { return std::vector<int>(rewardCurrencies().size()); }

int& amountOf(std::vector<int>& amounts, TIPS_CURRENCY_TYPE slot) { return amounts[static_cast<int>(slot)]; }

/// The dungeon screen's view while the player is in the dungeon.
bool onDungeonScreen() { return inDungeon() && floorView().onScreen(); }

/// A bundle's items are gilded when they come in town; those paid for or sent by mail are golden wherever they come.
bool bundleRules(Source source) { return source == Source::Bundle || source == Source::GiftCode; }

/// The detail of a bundle whose goods were gilded as they were found, as a town's catch is: the save keeps only their
/// ids, and the goods made again from them after a restart must be what the player was shown.
constexpr char kGildedBundle[] = "gilded";

bool gildsWhenMade(const Entry& entry) { return !bundleRules(entry.source) || entry.detail == kGildedBundle; }

GoodsData* made(int goodsId, bool gilded) {
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, false);
    if (goods && gilded) goods->gild();
    return goods;
}

/// Items are one stack, equipment is piece by piece.
void addGoods(GoodsList& list, int goodsId, int count, bool gilded) {
    GoodsData* sample = made(goodsId, gilded);
    if (!sample || count < 1) return;
    if (sample->wasEquipment()) {
        while (count-- > 0) list.emplace_back(made(goodsId, gilded));
    } else {
        sample->setHaveNum(count);
        list.emplace_back(sample);
    }
}

struct Owing {
    GoodsList goods;
    std::vector<int> amounts = noAmounts();
};

Owing readRewardText(const Entry& entry) {
    Owing owing;
    for (const std::string& record : GameController::split(entry.rewardText, ";")) {
        const std::vector<std::string> fields = GameController::split(record, ",");
        if (fields.size() != 2) continue;
        const int id = toInt(fields[0]), count = toInt(fields[1]);
        if (const RewardCurrency* currency = findRewardCurrency(id)) {
            if (count > 0) amountOf(owing.amounts, currency->viewSlot) += count;
        } else {
            addGoods(owing.goods, id, count, gildsWhenMade(entry));
        }
    }
    return owing;
}

std::string goodsText(const GoodsList& goods) {
    std::vector<records::Goods> listed;
    for (const GoodsData* each : goods) listed.push_back({each->goods_id, each->have_num});
    return records::rewardText(listed);
}

bool isEmpty(const Owing& owing) {
    return owing.goods.empty() && std::ranges::all_of(owing.amounts, [](int amount) { return amount < 1; });
}

}  // namespace

long long OwedGoods::Queue::append(Source source, const std::string& rewardText, const std::string& detail) const {
    return owed::owe(source, rewardText, detail);
}

bool OwedGoods::Queue::remove(long long row) const { return owed::drop(row); }

std::vector<Entry> OwedGoods::Queue::bundles() const { return owed::owedGoods(); }

std::optional<std::vector<Entry>> OwedGoods::Queue::knownBundles() const { return owed::knownOwedGoods(); }

int OwedGoods::Queue::size() const { return static_cast<int>(bundles().size()); }

OwedGoods* OwedGoods::getInstance() {
    return soleInstance<OwedGoods>([](void* at) { new (at) OwedGoods; });
}

int OwedGoods::owedCount() { return getInstance()->rewardQueue.size(); }

void OwedGoods::onHandOver(Source source, std::function<void(const Entry&)> hook) {
    onHandOver_[source] = std::move(hook);
}

std::optional<Entry> OwedGoods::offering() const {
    if (offering_.expired() && !waitingOffer_) return std::nullopt;
    return currentReward;
}

void OwedGoods::forget() {
    declined_.clear();
    madeInThisGame_.clear();
    currentReward.reset();
    shown_.clear();
    onDone_.clear();
    offering_.reset();
    waitingForRoom_ = 0;
    waitingOffer_.reset();
}

long long OwedGoods::takeBundle(Struct_OrvaneReward& bundle, Source source) {
    GameController* game = GameController::getInstance();
    bool paid = true;
    if (bundle._crystalNum > 0) {
        UMengUtil::reward(REWARD::Mail, bundle._crystalNum);
        paid = GameController::addDiamond(bundle._crystalNum) && paid;
    }
    if (bundle._goldNum > 0) paid = game->addGold(TOLM_MODE_NORMAL, bundle._goldNum) && paid;
    if (bundle._ticketNum > 0) paid = GameController::addEndlessScore(bundle._ticketNum) && paid;
    if (bundle._bookNum > 0) paid = game->addRunesScore(TOLM_MODE_NORMAL, bundle._bookNum) && paid;
    if (bundle._normalMaterialNum > 0) paid = game->addErmn(TOLM_MODE_NORMAL, bundle._normalMaterialNum) && paid;
    if (bundle._specialMaterialNum > 0) paid = game->addErms(TOLM_MODE_NORMAL, bundle._specialMaterialNum) && paid;
    if (bundle._petBookNum > 0) paid = game->addPetBook(TOLM_MODE_NORMAL, bundle._petBookNum) && paid;
    if (!paid) return 0;

    std::vector<int> amounts = noAmounts();
    using enum TIPS_CURRENCY_TYPE;
    const std::pair<TIPS_CURRENCY_TYPE, int> shownAmounts[] = {{Gold, bundle._goldNum},
                                                               {Diamond, bundle._crystalNum},
                                                               {OrdinaryMaterial, bundle._normalMaterialNum},
                                                               {SeniorMaterial, bundle._specialMaterialNum},
                                                               {Daily, bundle._ticketNum},
                                                               {RuneScore, bundle._bookNum},
                                                               {UpgradeStone, bundle._petBookNum}};
    for (const auto [slot, amount] : shownAmounts) amountOf(amounts, slot) = amount;

    // Even a bundle without goods is written down, so that its dialog takes its turn.
    const bool gilded = source == Source::Bundle && !bundle.goods.empty() &&
                        std::ranges::all_of(bundle.goods, [](const GoodsData* goods) { return goods->gold_point; });
    const long long row = rewardQueue.append(source, goodsText(bundle.goods), gilded ? kGildedBundle : "");
    shown_[row] = {std::exchange(bundle.goods, {}), std::move(amounts)};
    madeInThisGame_.insert(row);
    return row;
}

bool OwedGoods::addOrvaneRewards(Struct_OrvaneReward* bundle, Source source, const std::function<bool()>& alsoWrite) {
    if (!bundle) return false;
    const engine::RefPtr<Struct_OrvaneReward> kept(bundle);
    long long row = 0;
    {
        sql::Transaction together;
        row = takeBundle(*bundle, source);
        if (row == 0 || (alsoWrite && !alsoWrite())) together.abandon();
        if (const sql::Commit kept = together.commit(); !kept) {
            shown_.erase(row);
            // Inside an operation of more, such as an analysis, the operation's own commit fails with it and is told.
            if (!together.nested()) saveCycle::readBackAndTell(kept);
            return false;
        }
    }
    offerOwed();
    return true;
}

long long OwedGoods::oweBundle(Struct_OrvaneReward* bundle, Source source) {
    if (!bundle) return 0;
    const engine::RefPtr<Struct_OrvaneReward> kept(bundle);
    return takeBundle(*bundle, source);
}

void OwedGoods::forgetUnkept(long long row) {
    shown_.erase(row);
    madeInThisGame_.erase(row);
}

bool OwedGoods::creditBundle(const std::string& askedId, Struct_OrvaneReward* bundle) {
    const engine::RefPtr<Struct_OrvaneReward> kept(bundle);
    long long row = 0;
    {
        sql::Transaction together;
        // Whether the request still waits is read from the save: while it cannot be read it stays asked.
        if (!saveCycle::openedOrTold(together)) return false;
        const std::optional<Entry> asked = owed::find(askedId);
        if (!asked || !asked->asked) {
            together.abandon();
            return true;
        }
        row = takeBundle(*bundle, asked->source);
        if (row == 0 || !owed::drop(asked->row)) together.abandon();
        if (const sql::Commit kept = together.commit(); !kept) {
            shown_.erase(row);
            saveCycle::readBackAndTell(kept);
            return false;
        }
    }
    offerOwed();
    return true;
}

bool OwedGoods::creditAsked(const std::vector<std::string>& askedIds) {
    sql::Transaction together;
    // Which requests still wait is read from the save: while it cannot be read they all stay asked.
    if (!saveCycle::openedOrTold(together)) return false;
    std::string rewardText;
    std::vector<Entry> credited;
    for (const std::string& id : askedIds) {
        std::optional<Entry> asked = owed::find(id);
        if (!asked || !asked->asked) continue;
        if (!asked->rewardText.empty()) rewardText += (rewardText.empty() ? "" : ";") + asked->rewardText;
        credited.push_back(std::move(*asked));
    }
    if (credited.empty()) {
        together.abandon();
        return true;
    }
    for (const Entry& asked : credited)
        if (!owed::drop(asked.row)) together.abandon();
    if (!rewardText.empty() && rewardQueue.append(credited.front().source, rewardText) == 0) together.abandon();
    const sql::Commit kept = together.commit();
    if (kept) return true;
    saveCycle::readBackAndTell(kept);
    return false;
}

bool OwedGoods::oweAndOffer(Source source, const std::string& rewardText, std::function<void()> onDone) {
    if (rewardText.empty()) {
        if (onDone) onDone();
        return true;
    }
    long long row = 0;
    {
        sql::Transaction together;
        row = rewardQueue.append(source, rewardText);
        if (const sql::Commit kept = together.commit(); !kept) {
            saveCycle::readBackAndTell(kept);
            return false;
        }
    }
    if (onDone) onDone_[row] = std::move(onDone);
    madeInThisGame_.insert(row);
    offerOwed();
    return true;
}

void OwedGoods::offerWith(long long row, std::function<void()> onDone) {
    // Whether the row still owes anything is read from the save. While it cannot be read, the row stays owed and is
    // offered with the rest once the save answers again: `onDone` then follows its hand-over or its letting go.
    const std::optional<std::vector<Entry>> bundles = rewardQueue.knownBundles();
    if (bundles && std::ranges::find(*bundles, row, &Entry::row) == bundles->end()) {
        if (onDone) onDone();
        return;
    }
    if (onDone) onDone_[row] = std::move(onDone);
    madeInThisGame_.insert(row);
    if (!bundles) {
        tellRefused(sql::Commit::refusal(sql::Commit::Held));
        return;
    }
    offerOwed();
}

void OwedGoods::offerOwed() {
    if (!offering_.expired() || waitingOffer_) return;
    declined_.clear();
    offerNext();
}

void OwedGoods::offerNext(bool told) {
    if (!offering_.expired() || waitingOffer_) return;
    // What is owed is read from the save: while it cannot be read, it all stays owed for the next offer.
    const std::optional<std::vector<Entry>> bundles = rewardQueue.knownBundles();
    if (!bundles) {
        if (told) tellRefused(sql::Commit::refusal(sql::Commit::Held));
        return;
    }
    for (const Entry& entry : *bundles) {
        // In a run only what the run itself brought comes: what the town owes would go to a bag that a death empties.
        if (inDungeon() && !madeInThisGame_.contains(entry.row)) continue;
        if (!declined_.contains(entry.row)) return checkBagIsFull(entry);
    }
}

void OwedGoods::checkBagIsFull(const Entry& entry) {
    const auto answerable = std::make_shared<bool>();
    offering_ = answerable;
    currentReward = entry;
    const auto kept = shown_.find(entry.row);
    const Owing owing = kept != shown_.end() ? Owing{kept->second.goods, noAmounts()} : readRewardText(entry);
    const std::vector<int>& amounts = kept != shown_.end() ? kept->second.amounts : owing.amounts;
    if (kept == shown_.end() && isEmpty(owing)) {
        // Nothing that the game still knows how to hand over, or a dialog of currencies shown before the game ended:
        // its end is a write of its own. One that the save refused is passed over until the next offer, which drops it
        // again, so that the debts after it still come.
        if (!saveCycle::keptOrLogged([this, &entry] { return rewardQueue.remove(entry.row); },
                                     "the end of a debt with nothing left"))
            declined_.insert(entry.row);
        return finished(entry.row);
    }

    const HandOver handed = handOver(entry, owing.goods, owing.amounts);
    switch (handed) {
        case HandOver::Given:
            if (!bundleRules(entry.source)) SoundController::PlaySoundWithType(kRewardSound);
            if (const auto done = onDone_.extract(entry.row); done && done.mapped()) done.mapped()();
            notices().showGoods(owing.goods, viewSlotsOf(), amounts,
                                [this, row = entry.row, answerable] { finished(row); });
            return;
        case HandOver::NotSaved:
        case HandOver::Held:
            offering_.reset();
            return saveCycle::readBackAndTell(handed == HandOver::Held ? sql::Commit::Held : sql::Commit::NotSaved);
        case HandOver::Unreadable:
            // The row stays owed, with the very goods that it showed, for the next offer; the player has been told.
            offering_.reset();
            currentReward.reset();
            return;
        case HandOver::NoRoom: break;
    }
    // A bundle's currencies were paid when it came: the question names only what waits with the goods.
    notices().showNoRoom(
        owing.goods, viewSlotsOf(), owing.amounts,
        [this, row = entry.row, answerable] {
            waitingForRoom_ = row;
            waitingOffer_ = answerable;
            openBag();
        },
        [this, entry, answerable] { letGo(entry); });
}

OwedGoods::HandOver OwedGoods::handOver(const Entry& entry, const GoodsList& goods, const std::vector<int>& amounts) {
    EquipmentManager* inventory = EquipmentManager::getInstance();
    sql::Transaction together;
    // The room in the bag and the debt itself are read from the save: while it cannot be read, nothing changes.
    if (!saveCycle::openedOrTold(together)) return HandOver::Unreadable;
    if (!goods.empty()) {
        const std::optional<bool> room = inventory->knownRoomFor(goods);
        if (!room || !*room) {
            together.abandon();
            if (!room) tellRefused(sql::Commit::refusal(sql::Commit::Held));
            return room ? HandOver::NoRoom : HandOver::Unreadable;
        }
    }
    const EquipmentManager::Held bagBefore = inventory->held();
    for (GoodsData* each : goods) {
        if (bundleRules(entry.source) && !each->wasEquipment() && !inDungeon()) each->gild();
        if (!inventory->addEquipmenOrItem(TOLM_MODE_NORMAL, each, true)) together.abandon();
    }
    grantRewardCurrencies(amounts);
    if (!rewardQueue.remove(entry.row)) together.abandon();
    if (const auto hook = onHandOver_.find(entry.source); hook != onHandOver_.end() && hook->second)
        hook->second(entry);
    // A run's bag waits in memory for the run's next save: the goods are written with the end of their debt.
    if (inDungeon() && !gameServices().commitAllDataToDb()) together.abandon();
    const sql::Commit kept = together.commit();
    if (kept) return HandOver::Given;
    // The debt stays in the save, so the goods must not stay in a run's bag, which waits in memory; the town's is read
    // back from the save.
    if (inDungeon()) inventory->putBack(bagBefore);
    return sql::refusedAs<HandOver>(kept);
}

void OwedGoods::letGo(const Entry& entry) {
    if (entry.source == Source::Pack) {
        declined_.insert(entry.row);
        return finished(entry.row);
    }
    {
        sql::Transaction together;
        if (!rewardQueue.remove(entry.row)) together.abandon();
        if (const sql::Commit kept = together.commit(); !kept) {
            offering_.reset();
            return saveCycle::readBackAndTell(kept);
        }
    }
    if (bundleRules(entry.source) && onDungeonScreen()) floorView().hideFoundGoods();
    if (const auto done = onDone_.extract(entry.row); done && done.mapped()) done.mapped()();
    finished(entry.row);
}

void OwedGoods::finished(long long row) {
    shown_.erase(row);
    offering_.reset();
    currentReward.reset();
    offerNext(false);
}

void OwedGoods::openBag() {
    if (onDungeonScreen()) {
        floorView().openBag(this);
    } else {
        screens().openBag(this, zorder::kScreen);
    }
}

void OwedGoods::closeBagCallback() {
    const long long row = std::exchange(waitingForRoom_, 0);
    const std::shared_ptr<void> offer = std::exchange(waitingOffer_, {});
    if (row == 0) return;
    const std::optional<std::vector<Entry>> bundles = rewardQueue.knownBundles();
    if (!bundles) {
        // The row stays owed, with the very goods that it showed, for the next offer.
        offering_.reset();
        currentReward.reset();
        tellRefused(sql::Commit::refusal(sql::Commit::Held));
        return;
    }
    if (const auto entry = std::ranges::find(*bundles, row, &Entry::row); entry != bundles->end())
        return checkBagIsFull(*entry);
    finished(row);
}
