// The errands: commits of the features that last beyond a run, made in town by touches, as a player makes them.
//
// Each errand writes down what the save holds before it, makes its commit, and then writes down what the save holds
// after it; the next process must find the one or the other, whole. The errand's fuse keeps the files at the moment
// it burns down, lets the errand end so that its outcome is known, and then kills the process.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Layer/account/RIRUSignInLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsBaseLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "data/PetExploreData.h"
#include "engine/io/Files.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/fishing/FishManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/run/CouponSpending.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/PackGrants.h"
#include "platform/PurchasePlatform.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "state/OwedGoodsRecord.h"
#include "tests/support/driver/Veteran.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using namespace engine;
using enum Ledger::Entry;

namespace {

constexpr char kOk[] = "ui_tips_btn_ok.png", kCancel[] = "ui_tips_btn_cancel.png";
constexpr char kWholeMark[] = "whole";
constexpr char kLedgerName[] = "ledger";
constexpr int kUploadQuestion = 700093, kUploaded = 700010, kDownloadQuestion = 700025, kReplaceQuestion = 700062;
constexpr int kRestartText = 700012, kLeaveQuestion = 700101;
constexpr char kMailTitle[] = "A gift for the road", kGiftCode[] = "WELCOME";
/// After an upload the cloud waits a while, and downloads come an hour apart.
constexpr int kCloudPause = 2 * 3600;
constexpr float kPatience = 15;

GameController& game() { return *GameController::getInstance(); }
TownsRootLayer* town() { return TownsRootLayer::shareTownsRootLayer(); }

/// What the stand-in services keep of the player's spends there: the mail's state and the gift code's use.
std::string servicesHeld(const std::string& dataFolder) {
    const std::string code = files::read(dataFolder + "standin_giftcodes.txt").value_or("");
    return fmt::format("mail {} code {}", files::read(dataFolder + "standin_mail.txt").value_or("0"),
                       code.empty() ? "new" : "used");
}

/// The wheel's spin is held to its prize: the spin left, the prize owed and the stones that it may give.
std::string wheelHeld() {
    const sql::Access access;
    const int stones = GameController::DB_getStrengtheningStone(TOLM_MODE_NORMAL, false);
    if (!DBUtil::tableIsExist(TABLE_SPINNER)) return fmt::format("wheel unbuilt stones {}", stones);
    return fmt::format("wheel {} owes {}:{} stones {}", SpinnerRecord::canRotate(), SpinnerRecord::owedKind(),
                       SpinnerRecord::owedReward(), stones);
}

/// The costumes for sale that the save holds as bought, by id.
std::string costumesBought() {
    if (!DBUtil::tableIsExist("table_fashion")) return "none";
    const std::optional<sql::Row> row = sql::firstRow("select fashionIds from table_fashion");
    const std::vector<std::string> owned = records::readList(row ? row->getString("fashionIds") : "");
    std::string bought;
    for (const engine::Table costume : FashionManager::getInstance()->fashionConfig) {
        const std::string id = std::to_string(costume.intKey());
        if (costume["unlock"].asInt() == FashionData::kBoughtWithCoupons && std::ranges::count(owned, id) > 0)
            bought += (bought.empty() ? "" : ";") + id;
    }
    return bought.empty() ? "none" : bought;
}

/// The replacements of the day's and the week's tasks.
std::string taskReplacements() {
    if (!DBUtil::tableIsExist("table_new_task")) return "-1:-1";
    const std::optional<sql::Row> row = sql::firstRow("select dailyTaskLucky, weekTaskLucky from table_new_task");
    return row ? fmt::format("{}:{}", row->getInt("dailyTaskLucky"), row->getInt("weekTaskLucky")) : "-1:-1";
}

/// What the save keeps of what coupons, feats and the pond paid for: the coupon spends credited, the slot machine's
/// plays, lucky gauge and coins, the costumes bought, the tasks replaced, the achievements claimed and the day's
/// catches. Read from the save, as a manager may not have loaded its part yet.
std::string marksHeld() {
    const sql::Access access;
    const auto count = [](const std::string& table, const std::string& where) {
        if (!DBUtil::tableIsExist(table)) return -1;
        const sql::Rows rows = sql::query(fmt::format("select count(*) as marks from {} where {}", table, where));
        return rows.empty() ? -1 : rows.front().getInt("marks");
    };
    const std::optional<sql::Row> slot = DBUtil::tableIsExist("one_arm_bandit")
                                             ? sql::firstRow("select * from one_arm_bandit where id = 1")
                                             : std::nullopt;
    return fmt::format("spends {} slot {}:{}:{} costumes {} replaced {} feats {} catches {}",
                       count(CouponSpending::kTable, fmt::format("state = {}", int{CouponSpending::kGiven})),
                       slot ? slot->getInt("weekOrder") : -1, slot ? slot->getInt("lucky") : -1,
                       GameController::DB_getSlotMachine(TOLM_MODE_NORMAL, false), costumesBought(), taskReplacements(),
                       count("table_Achievement", "_achieveGot = 1"), FishManager::catchesToday());
}

/// The discount of the town shop's stock as the save holds it, in tenths; -1 before the stock is first drawn.
int campDiscountSaved() {
    const sql::Access access;
    if (!DBUtil::tableIsExist("camp_shop")) return -1;
    const sql::Rows rows = sql::query("select min(discount) as tenths from camp_shop");
    return rows.empty() ? -1 : rows.front().getInt("tenths");
}

/// The day's videos counted in the settings, of the town, the pond, the expedition map, the wheel and the town's
/// shop, each held to what it gave: the diamonds, the catches, the map's free refresh, the spin and the discount.
std::string videosCounted() {
    return fmt::format("{}:{}:{}:{}:{}@{}", DataController::getADTownNum(), DataController::getADFishNum(),
                       DataController::getADPetExploreNum(), DataController::getADTurntableNum(),
                       DataController::getADShopNum(), campDiscountSaved());
}

/// The spends that the coupon service has not answered yet, or whose coupons it has not had back.
int couponSpendsOwed() {
    const sql::Access access;
    if (!DBUtil::tableIsExist(CouponSpending::kTable)) return 0;
    const sql::Rows rows =
        sql::query(fmt::format("select count(*) as owed from {} where state in ({}, {})", CouponSpending::kTable,
                               int{CouponSpending::kOwed}, int{CouponSpending::kGivingBack}));
    return rows.empty() ? 0 : rows.front().getInt("owed");
}

sql::Rows couponSpends() {
    const sql::Access access;
    if (!DBUtil::tableIsExist(CouponSpending::kTable)) return {};
    return sql::query(fmt::format("select * from {}", CouponSpending::kTable));
}

bool nothingAsked() {
    return owed::asked(owed::Source::GiftCode).empty() && owed::asked(owed::Source::Mail).empty() &&
           couponSpendsOwed() == 0;
}

/// The coupon service's orders as its stand-in keeps them, a line each after the balance: the id and 0 when taken.
std::map<std::string, bool> couponOrders(const std::string& dataFolder) {
    std::istringstream lines(files::read(dataFolder + "coupons.txt").value_or(""));
    std::map<std::string, bool> orders;
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id;
        int status = 0;
        if (fields >> id) orders[id] = !(fields >> status) || status == 0;
    }
    return orders;
}

}  // namespace

std::string lasting() {
    const MonsterCardManager& cards = *MonsterCardManager::getInstance();
    std::string text =
        fmt::format("casting [{}] book {}:{}", cards.castingText, cards.cardBookLevel, cards.cardBookExp);
    // By id, as the save does not keep their order.
    std::set<std::string> trails;
    for (const PetExploreData* record : PetExploreManager::getInstance()->records())
        trails.insert(fmt::format(" trail {}:{}:{}:{}:{}", record->id, record->team_ids, record->box_id,
                                  record->start_time, record->end_time));
    for (const std::string& trail : trails) text += trail;
    const PetExploreManager& map = *PetExploreManager::getInstance();
    text += fmt::format(" map {}:{}:{}:{}:{}:{}", map.pet_explore_refesh_time, map.pet_explore_refresh_daily_time,
                        map.explore_free_refresh_number, map.explore_pay_refresh_number, map.automatic_refresh,
                        map.box_number);
    // A table that could not be made holds no order, and is counted as none.
    notActedOn(PackGrants::ensureTable(), "unchanged");
    const sql::Rows orders = sql::query(fmt::format("select count(*) as orders from {}", PackGrants::kTable));
    // The supply and the recharge total show a purchase for money credited twice, or never.
    text += fmt::format(
        " orders {} owed {} firsts {}{}{} supply {} recharge {} account {}",
        orders.empty() ? -1 : orders.front().getInt("orders"), PackGrants::owedCount(),
        GameController::DB_getIsFirstCouponPayOne(), GameController::DB_getIsFirstCouponPayTwo(),
        GameController::DB_getIsFirstCouponPayThree(), ExploreSupplyManager::getInstance()->getAdventurerIsPay(),
        GameController::getRechargeCumulativeAmount(), GameController::getAccountID(DataController::DB_NAME));
    return text;
}

// Errands

const std::vector<Victim::Errand>& Victim::errands() {
    static const std::vector<Errand> kErrands = {
        {&Victim::growPet, "a pet's growth"},
        {&Victim::sendOrFetchPets, "an expedition"},
        {&Victim::castCard, "a card's casting"},
        {&Victim::buyCoupons, "a purchase"},
        {&Victim::buySupply, "the explorer supply bought", true},
        {&Victim::downloadSave, kCloudDownload},
        {&Victim::redeemGiftCode, "a gift code", true},
        {&Victim::receiveMail, "a mail's reward", true},
        {&Victim::spinWheel, "a spin of the wheel", true},
        {&Victim::exchangeCoupons, "a coupon exchange"},
        {&Victim::playSlotMachine, "a slot machine play"},
        {&Victim::refineCardBook, "a card book refine"},
        {&Victim::claimAchievement, "an achievement's claim"},
        {&Victim::catchFish, "a fishing catch"},
        {&Victim::buyCostume, "a costume bought with coupons", true},
        {&Victim::replaceTask, "a task replaced for coupons"},
        {&Victim::changeFace, "a face changed at the barber's"},
        {&Victim::takeTownEventResult, "a town event's result"},
        {&Victim::giveToTheHouse, "the house's delivered goods"},
        {&Victim::hatchEgg, "an egg used from the bag", true},
        {&Victim::useKey, "a key used from the bag"},
        {&Victim::unlockDailyDungeon, "the daily key's unlock", true},
        {&Victim::enterDreamByGate, "a dream entry through the gate"},
        {&Victim::enterDailyByGate, "a daily entry through the gate"},
        {&Victim::watchTownVideo, "a video's diamonds in town"},
        {&Victim::watchPondVideo, "a video's catches at the pond"},
        {&Victim::watchExpeditionVideo, "a video's refresh of the expedition map"},
        {&Victim::watchShopVideo, "a video's discount at the town's shop"},
        {&Victim::resetGame, "a reset of the game", true},
        {&Victim::buyRelic, "a relic bought with coupons", true, true},
        {&Victim::reviveForCoupons, "a revival bought with coupons", true, true},
        {&Victim::reviveForVideo, "a revival for a video", true, true},
        {&Victim::drinkBoost, "a boost drunk in a run", true, true},
        {&Victim::takeStairsReward, "a stairs' reward taken", true, true},
        {&Victim::enchant, "an enchantment at the desk", true, true},
        {&Victim::gildAtTheGoldenTouch, "a golden touch", true, true},
        {&Victim::openPaidChest, "a paid chest with a full bag", true, true},
        {&Victim::buyFromMerchant, "a ware bought from the merchant", true, true},
        {&Victim::openFirstWingsBox, "the first wings from a box", true, true},
    };
    return kErrands;
}

std::vector<std::string> Victim::errandNames() {
    std::vector<std::string> names;
    for (const Errand& errand : errands()) names.emplace_back(errand.name);
    return names;
}

namespace {

constexpr int kMostTries = 3;

/// The places in the list of the errands that take the turns; every one of the list when empty.
std::vector<std::size_t>& chosenErrands() {
    static std::vector<std::size_t> chosen;
    return chosen;
}

}  // namespace

bool Victim::chooseErrands(const std::vector<std::string>& names) {
    chosenErrands().clear();
    for (const std::string& name : names) {
        const auto found = std::ranges::find(errands(), name, [](const Errand& errand) { return errand.name; });
        if (found == errands().end()) return false;
        chosenErrands().push_back(static_cast<std::size_t>(found - errands().begin()));
    }
    return true;
}

/// A process killed in an errand plays the one whose turn it is, until one of its moments is kept; if that does not
/// come about, the turn has come to nothing and the fuse burns in other errands.
const Victim::Errand* Victim::errandInTurn() const {
    if (fillsBagToFetch_ || !errandTurn_ || !fuse_ || !fuse_->awaitsErrand() || turnsTried_ >= kMostTries)
        return nullptr;
    const std::vector<std::size_t>& chosen = chosenErrands();
    if (!chosen.empty()) return &errands()[chosen[static_cast<std::size_t>(*errandTurn_) % chosen.size()]];
    return &errands()[static_cast<std::size_t>(*errandTurn_) % errands().size()];
}

const Victim::Errand& Victim::chooseErrand() {
    const std::vector<Errand>& list = errands();
    if (fillsBagToFetch_) return *std::ranges::find(list, &Victim::sendOrFetchPets, &Errand::play);
    playingTurn_ = false;
    if (const Errand* inTurn = errandInTurn()) {
        ++turnsTried_;
        playingTurn_ = true;
        return *inTurn;
    }
    if (errandTurn_ && fuse_ && fuse_->awaitsErrand() && turnsTried_++ == kMostTries)
        tally("errands whose turn came to nothing");
    std::vector<const Errand*> drawn;
    for (const Errand& errand : list)
        if (!errand.runsOut) drawn.push_back(&errand);
    return *drawn[random_() % drawn.size()];
}

void Victim::runErrand() {
    const auto [errand, listed, runsOut, inDungeon] = chooseErrand();
    std::string name = listed;
    const bool uploads = errand == &Victim::downloadSave && ledger_.uploaded.empty();
    if (uploads) name = kCloudUpload;
    // Every other turn of the download, taken with no save in the cloud, uploads one first, where the fuse does not
    // burn, and then comes again to download it; the others kill in the upload.
    const bool beforeTurn =
        uploads && playingTurn_ && errandTurn_ && *errandTurn_ / static_cast<int>(errands().size()) % 2 == 1;
    // Whatever the town tells on arrival is read first.
    driver_.wait(3);
    readOn();
    const std::string before = everything();
    ledger_.note(MayLast, before);
    if (beforeTurn) {
        ledger_.note(Phase, name);
    } else {
        enter(Fuse::Phase::Errand, name);
    }
    try {
        (this->*errand)();
    } catch (const PutOff& reason) {
        // Something in the way of the screen (a walker, a banner, a keeper's story) keeps it shut for now.
        tally(fmt::format("errands put off: {}", reason.what()));
        for (const char* screen :
             {"IapShopLayer", "MonsterCardRootLayer", "BagEquipLayer", "PetRootLayer", "PetExploreLayer"}) {
            if (driver_.sees(screen)) driver_.back();
            driver_.wait(0.5f);
        }
        readOn();
    }
    require(driver_.until("TownsRootLayer") && !DataController::getIsCrash(), "the errand does not end in town");
    checkCouponOrders();
    const std::string after = everything();
    ledger_.note(MayStay, holdings());
    ledger_.note(MayLast, after);
    tally(fmt::format("errands: {}", name));
    if (beforeTurn && !ledger_.uploaded.empty()) --turnsTried_;
    if (fuse_) fuse_->finishErrand();
    if (gateStage_) {
        gateStage_.reset();
        readGateBoards();
        ledger_.note(GateEntry, "");
    }
    ledger_.note(InTown, holdings());
    ledger_.note(Lasting, lasting());
}

void Victim::growPet() {
    readOn();
    reach(driver_.tap("ui_icon_pets.png") && driver_.until("PetRootLayer"), "the pets do not open");
    require(driver_.tap("ui_pest_btn_skill_01.png") && driver_.until("PetSkillLayer"), "the pets' skills do not open");
    driver_.wait(0.5f);
    if (driver_.tap("ui_btn_upgrade.png") || driver_.tap("ui_btn_unlock.png")) tally("pet skills raised");
    driver_.wait(0.5f);
    answerTips();
    driver_.back();
    require(driver_.until([this] { return !driver_.sees("PetRootLayer"); }), "the pets do not close");
}

void Victim::castCard() {
    openCasting();
    // A casting whose time is up is finished as the screen opens.
    noteStep();
    const CastingPtr first = MonsterCardManager::getInstance()->getCastingData(1);
    if (driver_.tap("ui_card_btn_1_upgrade.png")) {
        tally("cards cast");
    } else if (driver_.sees("ui_card_btn_1_complete.png")) {
        if (random_() % 2 == 0 && first) {
            // The player comes back when it is done, and finds it done on the next visit.
            driver_.passTime(first->endTime - DataController::getNetworkTime() + 5);
        } else {
            require(driver_.tap("ui_card_btn_1_complete.png") && driver_.until(TipsLayer::kOkPicture),
                    "no price to hurry the casting");
            answerTips();
            tally("castings hurried");
        }
    } else if (driver_.tap("ui_card_btn_1_casting.png")) {
        tally("castings begun");
    } else if ((!first || first->cardId == 0) && !MonsterCardManager::getInstance()->cardDataText.empty()) {
        // The empty slot shows a plus; the locked ones below look alike but for it.
        require(driver_.tap("ui_card_btn_jia.png") && driver_.until("MonsterCardMosaicSelectLayer"),
                "no cards to choose from");
        driver_.wait(0.5f);
        require(driver_.tap("MonsterCardDetailsCell"), "the cards to choose from are not listed");
        tally("cards set for casting");
    } else {
        // The card is as strong as the book allows, or there is none yet: the book is refined instead.
        refineBook();
    }
    closeCards();
}

void Victim::openCasting() {
    reach(turnTo(TOWNS_BUILDING::Smithy), "the town does not turn");
    // The card sage too may have a task to tell of first.
    for (int talks = 0; talks < 5 && !driver_.until("MonsterCardRootLayer", 1); ++talks) {
        reach(tapBox("bound_6"), "the card sage is not there");
        driver_.wait(1);
        readOn();
    }
    reach(driver_.sees("MonsterCardRootLayer"), "the cards do not open");
    require(driver_.tap("ui_card_btn_casting.png") && driver_.until("ui_card_btn_refine.png"),
            "the casting does not open");
    driver_.wait(0.5f);
}

void Victim::refineBook() {
    require(driver_.tap("ui_card_btn_refine.png") && driver_.until("MonsterCardBookRefineLayer"),
            "the card book does not open");
    driver_.wait(0.5f);
    // For diamonds or for gold; a day's refines of the kind may be spent.
    if (driver_.tap(random_() % 2 == 0 ? "ui_card_btn_1_refine_01.png" : "ui_card_btn_1_refine_02.png"))
        tally("card books refined");
    driver_.wait(0.5f);
    answerTips();
    driver_.tap(Vec2{320, 30});
}

void Victim::closeCards() {
    driver_.wait(1);
    answerTips();
    // Closing the cards clears the marks of the cards not yet seen, a commit of its own.
    noteStep();
    for (int closes = 0; closes < 3 && driver_.sees("MonsterCardRootLayer"); ++closes) {
        (void)driver_.tap("ui_iapshop_btn_close1.png");
        driver_.wait(0.5f);
    }
    require(!driver_.sees("MonsterCardRootLayer"), "the cards do not close");
}

void Victim::buyCoupons() {
    reach(openStore(), "the store does not open");
    const int tier = static_cast<int>(random_() % 3) + 1;
    const int coupons = game().couponNumber;
    require(driver_.tap(fmt::format("ui_iapshop_icon_reel0{}.png", tier)), "no coupons to buy");
    require(driver_.until([&] { return game().couponNumber != coupons && purchases::unfinishedCount() == 0; }),
            "the coupons bought are not credited");
    driver_.wait(1);
    tally("purchases credited");
    closeStore();
}

void Victim::buySupply() {
    readOn();
    reach(ExploreSupplyManager::getInstance()->getAdventurerIsPay() == 0, "the explorer supply is bought already");
    reach(driver_.tap("ui_left_btn_fund.png") && driver_.until("ExplorerSupplyLayer"), "the supply does not open");
    driver_.wait(1);
    require(driver_.tap("ui_fund_btn.png"), "the supply has no price");
    require(driver_.until([] {
        return ExploreSupplyManager::getInstance()->getAdventurerIsPay() == 1 && purchases::unfinishedCount() == 0;
    }),
            "the supply bought is not credited");
    driver_.wait(1);
    answerTips();
    tally("supplies bought");
    // A touch outside the panel closes it.
    driver_.tap(Vec2{320, 1110});
    require(driver_.until([this] { return !driver_.sees("ExplorerSupplyLayer"); }), "the supply does not close");
}

void Victim::redeemGiftCode() {
    readOn();
    present(RIRUSignInLayer::create(), zorder::kScreen);
    require(driver_.tap("4399_btn_exchange.png") && driver_.until("RedeemManageLayer"), "the gift code does not open");
    require(driver_.tap("EditBox") && driver_.type(kGiftCode) && driver_.tap("4399_btn_exchange.png"),
            "the gift code cannot be typed");
    require(driver_.until(nothingAsked, kPatience), "the gift code is not answered");
    driver_.wait(1);
    answerTips();
    driver_.tap(Vec2{20, windowCentre().y});
    require(driver_.until([this] { return !driver_.sees("RIRUSignInLayer"); }), "the sign-in panel does not close");
    tally("gift codes redeemed");
}

void Victim::receiveMail() {
    readOn();
    reach(driver_.tap("ui_mail_icon.png") && driver_.until("MailBoxLayer"), "the mail box does not open");
    driver_.wait(1);
    if (driver_.until(kMailTitle, 3) && driver_.tap("ui_mailbox_article_01.png") &&
        driver_.until("ui_mailbox_open_bg.png") && driver_.tap("ui_btn_receive.png")) {
        // The bag's room is asked about first when the goods may not fit.
        answerTips();
        require(driver_.until(nothingAsked, kPatience), "the mail's receipt is not answered");
        driver_.wait(1);
        answerTips();
        tally("mails received");
    }
    for (int backs = 0; backs < 3 && driver_.sees("MailBoxLayer"); ++backs) {
        driver_.back();
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("MailBoxLayer"), "the mail box does not close");
}

void Victim::spinWheel() {
    reach(turnTo(TOWNS_BUILDING::Mission), "the town does not turn");
    reach(tapBox("bound_05"), "the wheel is not there");
    driver_.wait(1);
    auto* wheel = driver_.find<SpinnerLayer>();
    reach(wheel != nullptr, "the wheel does not open");
    // A new day builds the wheel afresh as it opens, a commit of its own.
    noteStep();
    if (SpinnerLayer::getCanRotate()) {
        const Vec2 centre = windowCentre() + Vec2{0, 60};
        driver_.drag(centre + Vec2{150, 0}, centre + Vec2{0, -150}, 0.1f);
        // The spin owes its prize in a commit of its own, and the prize is handed over in another once it is shown.
        noteStep();
        require(driver_.until([wheel] { return !wheel->isRotating(); }, kPatience), "the wheel does not stop");
        noteStep();
        driver_.wait(1);
        answerTips();
        driver_.tap(centre);
        driver_.wait(0.5f);
        tally("wheels spun");
    }
    for (int backs = 0; backs < 3 && driver_.sees("SpinnerLayer"); ++backs) {
        driver_.back();
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("SpinnerLayer"), "the wheel does not close");
}

bool Victim::couponSpendsSettled() const { return couponSpendsOwed() == 0; }

void Victim::checkCouponOrders() const {
    const std::map<std::string, bool> orders = couponOrders(dataFolder_);
    const auto taken = [&orders](const std::string& id) {
        const auto order = orders.find(id);
        return order != orders.end() && order->second;
    };
    const sql::Access access;
    for (const sql::Row& spend : couponSpends()) {
        const std::string id = spend.getString("spendId");
        const int state = spend.getInt("state");
        const bool paid = taken(id), givenBack = taken(CouponSpending::givingBackId(id));
        require(state != CouponSpending::kGiven || (paid && !givenBack),
                fmt::format("the spend {} is credited, its coupons {}", id, paid ? "given back" : "never taken"));
        require(state != CouponSpending::kGivenBack || (paid && givenBack),
                fmt::format("the spend {} is undone, its coupons not given back", id));
        require(state != CouponSpending::kOwed && state != CouponSpending::kGivingBack,
                fmt::format("the spend {} is still owed", id));
    }
    for (const std::string& id : unsavedCouponOrders()) {
        require(ledger_.forgone.contains(id),
                fmt::format("the coupons of {} are taken for a spend that the save lost", id));
    }
}

std::vector<std::string> Victim::unsavedCouponOrders() const {
    std::set<std::string> saved;
    for (const sql::Row& spend : couponSpends()) saved.insert(spend.getString("spendId"));
    std::vector<std::string> unsaved;
    for (const auto& [id, wasTaken] : couponOrders(dataFolder_)) {
        if (wasTaken && id.starts_with("spend-") && !id.ends_with("-back") && !saved.contains(id))
            unsaved.push_back(id);
    }
    return unsaved;
}

void Victim::awaitAskedAnswers() {
    require(driver_.until(nothingAsked, kPatience), "what was asked of a service before the kill is not answered");
    driver_.wait(1);
    // After a kill in a run, the town asks first whether to continue it, which is the player's next answer.
    if (!DataController::getIsCrash()) readOn();
}

void Victim::uploadSave() {
    readOn();
    reach(driver_.tap("ui_icon_package.png") && driver_.until("BagEquipLayer") &&
              driver_.tap("ui_packagetab_option_0.png") && driver_.until("uploadBtn"),
          "the options do not open");
    require(driver_.tap("uploadBtn") && driver_.until(localText(kUploadQuestion), kPatience) && driver_.tap(kOk) &&
                driver_.until(localText(kUploaded), kPatience),
            "the save is not uploaded");
    answerTips();
    require(driver_.tap("ui_icon_package_back.png") && driver_.until([this] { return !driver_.sees("BagEquipLayer"); }),
            "the bag does not close");
    // A save that the trial put back may be older than this upload, which would be lost with it.
    if (!fuse_ || !fuse_->hasBurnt()) ledger_.note(Uploaded, holdings());
    tally("saves uploaded");
}

void Victim::downloadSave() {
    if (ledger_.uploaded.empty()) return uploadSave();
    driver_.passTime(kCloudPause);
    readOn();
    reach(driver_.tap("ui_icon_package.png") && driver_.until("BagEquipLayer") &&
              driver_.tap("ui_packagetab_option_0.png") && driver_.until("ui_option_btn_loadgame.png"),
          "the options do not open");
    require(driver_.tap("ui_option_btn_loadgame.png") && driver_.until(localText(kDownloadQuestion), kPatience) &&
                driver_.tap(kOk) && driver_.until(localText(kReplaceQuestion).substr(0, 12), kPatience),
            "the saved game is not offered");
    require(driver_.tap(kOk) && driver_.until(localText(kRestartText), kPatience) && driver_.tap(kOk) &&
                driver_.until("MainScene", 2 * kPatience),
            "the game does not start again on the download");
    enterTown();
    require(holdings() == ledger_.uploaded,
            fmt::format("the download holds\n  {}\ninstead of\n  {}\n", holdings(), ledger_.uploaded));
    // What coupons bought since the upload went with the save that the player gave up; the coupons stay spent.
    for (const std::string& id : unsavedCouponOrders()) ledger_.note(Forgone, id);
    tally("saves downloaded");
}

/// What the save may hold from now on, until the errand's end.
void Victim::noteStep() {
    ledger_.note(MayStay, holdings());
    ledger_.note(MayLast, everything());
}

// Taking up a save

void Victim::finishPurchases() {
    if (purchases::unfinishedCount() == 0) return;
    require(openStore(), "the store does not open to finish a purchase");
    require(driver_.until([] { return purchases::unfinishedCount() == 0; }), "the purchase stays unfinished");
    driver_.wait(1);
    answerTips();
    closeStore();
    tally("purchases finished after a kill");
    // Once handed over again, a purchase must have been credited: the errand's outcome alone is allowed.
    require(!ledger_.errand.empty(), "a purchase that no errand made");
    ledger_.errand = {ledger_.errandOutcome};
}

void Victim::checkLasting() {
    const std::string found = lasting();
    if (!checkGateEntryLeft()) {
        ledger_.note(Lasting, found);
        return;
    }
    if (!ledger_.errand.empty()) {
        // An errand was under way: its commit was made whole or not at all, and a spend at a service is either
        // undone or credited once the service has been asked again.
        killedInRunErrand_ = ledger_.errandOutcome.starts_with(kSpendsMark);
        if (killedInRunErrand_ && DataController::getIsCrash()) {
            // What the town owes waits while the run does, which would carry its own bag home over it.
            checkRunErrandLeft();
        } else {
            awaitAskedAnswers();
            checkCouponOrders();
            requireOneOf(ledger_.errand, killedInRunErrand_ ? spendsAndLasting() : everything(), "after an errand");
        }
        tally("errands taken up after a kill");
    } else if (!ledger_.lasting.empty()) {
        requireOneOf(ledger_.lasting, found, "at start-up, of what lasts");
    }
    ledger_.note(Lasting, found);
}

// Moving about

bool Victim::openStore() {
    readOn();
    if (!driver_.tap("ui_left_btn_iapshop.png") || !driver_.until("IapShopLayer")) return false;
    // The tiers come with the server's answer; a purchase left unfinished is then offered.
    if (!driver_.until("ui_iapshop_icon_reel01.png")) return false;
    driver_.wait(1);
    answerTips();
    return true;
}

void Victim::closeStore() {
    driver_.wait(0.5f);
    answerTips();
    require(driver_.tap("ui_iapshop_btn_close1.png") && driver_.until([this] { return !driver_.sees("IapShopLayer"); }),
            "the store does not close");
}

/// As the game learns it: from the server, which keeps the coupons.
int Victim::serverCoupons() {
    game().couponNumber = -1;
    game().getCoupon();
    if (!driver_.until([] { return game().couponNumber >= 0; }, 5)) return -1;
    return game().couponNumber;
}

/// What an errand of the run may change outside of the run's holdings: the spends and their goods owed, and what
/// lasts.
std::string Victim::spendsAndLasting() {
    // The revivals with the videos that gave them: a video is counted with the revival that it gave.
    return fmt::format("{} {} | coupons {} | owed {} | {} | revivals {} videos {}", kSpendsMark, lasting(),
                       serverCoupons(), OwedGoods::owedCount(), marksHeld(), GameController::getRevivalTimes(),
                       DataController::getADRebirtNum());
}

/// Runs find cards and diamonds too, so these are held only to what an errand may have left.
std::string Victim::everything() {
    const HeroManager& hero = *HeroManager::getInstance();
    return fmt::format(
        "{} | {} | cards [{}] diamonds {} videos {} | coupons {} | {} | {} | {} | face {}:{}:{} | {} | {} | {}",
        holdings(), lasting(), MonsterCardManager::getInstance()->cardDataText,
        GameController::DB_getDiamond(DataController::DB_NAME), videosCounted(), serverCoupons(),
        servicesHeld(dataFolder_), wheelHeld(), marksHeld(), hero.modelEye, hero.modelHelm, hero.modelMouth,
        townEventsHeld(), houseHeld(), unlocksHeld());
}

void Victim::readOn() {
    for (int taps = 0; taps < 40; ++taps) {
        driver_.wait(0.5f);
        if (driver_.tap("ui_comic_btn_close.png") || driver_.tap("ui_guide_btn_iknow.png") || answerTips()) continue;
        if (driver_.sees("EventLayer")) {
            // A town's dialogue may take no Back key, which would then offer to leave the town: it is answered.
            if (!tapFirstOption()) driver_.back();
        } else if (driver_.sees("DramaContentLayer") || driver_.sees("GamePlayerDetailLayer")) {
            driver_.back();
        } else if (driver_.sees("BlackTextLayer") || driver_.sees("CartoonContentNode")) {
            driver_.tap(windowCentre());
        } else {
            return;
        }
    }
}

/// The topmost, which takes up what a keeper offers rather than putting it off.
bool Victim::tapFirstOption() {
    Node* first = nullptr;
    for (int match = 1; Node* option = driver_.find(fmt::format("event_option_01.png#{}", match)); ++match) {
        if (!first || worldPositionOf(option).y > worldPositionOf(first).y) first = option;
    }
    if (first) driver_.tap(first);
    return first != nullptr;
}

bool Victim::answerTips() {
    bool answered = false;
    for (int answers = 0; answers < 5 && driver_.sees("TipsLayer"); ++answers) {
        // Whatever else it asks is agreed to, but the player stays in town, and a reward that the full bag cannot
        // take is let go, as in the dungeon: the bag's screen would lead away from the errand.
        const bool leaving = driver_.sees(localText(kLeaveQuestion));
        if (driver_.tap(leaving ? kCancel : kOk)) {
            answered = true;
        } else if (driver_.tap(TipsLayer::kDiscardPicture)) {
            answered = true;
            ++rewardsLetGo_;
            tally("rewards let go for a full bag");
        }
        driver_.wait(0.5f);
    }
    return answered;
}

/// The ring takes no drag for a while after an arrival, as its banners show.
bool Victim::turnTo(TOWNS_BUILDING building) {
    for (int drags = 0; drags < 4 * TownsRootLayer::kBuildingCount; ++drags) {
        if (!town() || !driver_.until([] { return town() && town()->isAtRest(); })) return false;
        if (town()->getCurrentBuilding() == building) return true;
        readOn();
        driver_.drag({500, 1100}, {20, 1100});
    }
    return false;
}

bool Victim::tapBox(std::string_view box) {
    if (!town()) return false;
    const Skeleton* menu = driver_.find<PopUpMenu>();
    const Skeleton* building = town()->getBuilding(town()->getCurrentBuilding())->getSkeleton();
    const Skeleton* owner = menu && !menu->getBox(box).isEmpty() ? menu : building;
    if (owner->getBox(box).isEmpty()) return false;
    driver_.tap(owner->convertToWorldSpace(owner->getBox(box).centre()));
    driver_.wait(0.5f);
    return true;
}

/// Kept beside the folder, all but the ledger, which goes on.
void Victim::keepFiles() const {
    namespace fs = std::filesystem;
    // What a moment kept before is replaced whole: a journal that it had must not stay with the later files.
    for (const auto& entry : fs::directory_iterator(keptFolder_)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(dataFolder_)) {
        if (entry.path().filename() == kLedgerName) continue;
        fs::copy(entry.path(), fs::path(keptFolder_) / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    std::ofstream(fs::path(keptFolder_) / kWholeMark);
}

bool putBackKeptFiles(const std::string& dataFolder, const std::string& keptFolder) {
    namespace fs = std::filesystem;
    if (!fs::exists(fs::path(keptFolder) / kWholeMark)) return false;
    fs::remove(fs::path(keptFolder) / kWholeMark);
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (entry.path().filename() != kLedgerName) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(keptFolder)) {
        fs::copy(entry.path(), fs::path(dataFolder) / entry.path().filename(), fs::copy_options::recursive);
        fs::remove_all(entry.path());
    }
    return true;
}

namespace {

/// A relic's goods by id, with their counts, as its spend's detail lists them; none for other spends.
std::map<std::string, int> goodsOfRelic(const sql::Row& spend) {
    std::map<std::string, int> goods;
    if (spend.getInt("purchase") != static_cast<int>(CouponPurchase::Relic)) return goods;
    for (const std::string& record : records::readList(relicGoodsOf(spend.getString("detail")))) {
        const std::size_t comma = record.find(',');
        if (comma != std::string::npos) goods[record.substr(0, comma)] += std::stoi(record.substr(comma + 1));
    }
    return goods;
}

/// The row of goods owed that a relic's spend, given, points at, while it is still owed.
std::optional<owed::Entry> relicGoodsOwed(const sql::Row& spend) {
    if (spend.getInt("purchase") != static_cast<int>(CouponPurchase::Relic)) return std::nullopt;
    if (spend.getInt("state") != CouponSpending::kGiven || spend.getString("given").empty()) return std::nullopt;
    const sql::Access access;
    return owed::find(std::stoll(spend.getString("given")));
}

void addGoods(std::map<std::string, int>& to, const std::map<std::string, int>& more) {
    for (const auto& [id, count] : more) to[id] += count;
}

std::set<std::string> idsOf(const std::map<std::string, int>& goods) {
    std::set<std::string> ids;
    for (const auto& [id, count] : goods) ids.insert(id);
    return ids;
}

/// A word "id:count" each.
std::string countsText(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [id, count] : counts) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", id, count);
    return text;
}

std::map<std::string, int> readCounts(const std::string& text) {
    std::map<std::string, int> counts;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos) counts[word.substr(0, colon)] = std::stoi(word.substr(colon + 1));
    }
    return counts;
}

}  // namespace

std::set<std::string> Victim::spendsOfErrandWaiting() const {
    std::set<std::string> waiting;
    for (const sql::Row& spend : couponSpends()) {
        const std::string id = spend.getString("spendId");
        const int state = spend.getInt("state");
        if (ledger_.spendsBeforeErrand.contains(id)) continue;
        if (state == CouponSpending::kOwed || state == CouponSpending::kGivingBack || relicGoodsOwed(spend))
            waiting.insert(id);
    }
    return waiting;
}

std::map<std::string, int> Victim::relicGoodsOfErrand(bool handedOver) const {
    std::map<std::string, int> goods;
    for (const sql::Row& spend : couponSpends()) {
        if (ledger_.spendsBeforeErrand.contains(spend.getString("spendId"))) continue;
        if (spend.getInt("state") != CouponSpending::kGiven) continue;
        if (relicGoodsOwed(spend).has_value() != handedOver) addGoods(goods, goodsOfRelic(spend));
    }
    return goods;
}

void Victim::checkRunErrandLeft() {
    // Once continued, the run holds what it held as the errand began, with the relic's goods that were handed over in
    // it and without those still owed: those come once it has ended, as do the goods of a spend not answered yet.
    const std::map<std::string, int> handedOver = relicGoodsOfErrand(true);
    std::set<std::string> ids;
    for (const sql::Row& spend : couponSpends())
        if (!ledger_.spendsBeforeErrand.contains(spend.getString("spendId"))) ids.merge(idsOf(goodsOfRelic(spend)));
    if (!ids.empty()) {
        std::map<std::string, int> inRun = goodsCounts(ledger_.runBeforeErrand, ids);
        addGoods(inRun, handedOver);
        ledger_.note(RunGoods, countsText(inRun));
    }
    const std::set<std::string> waiting = spendsOfErrandWaiting();
    if (waiting.empty()) {
        awaitAskedAnswers();
        checkCouponOrders();
        requireOneOf(ledger_.errand, spendsAndLasting(), "after an errand of the run");
        return;
    }
    // Neither lost nor credited while the run waits: each spend is still in the save, a relic's goods owed whole, and
    // no coupons have gone back for a spend that is still to be answered.
    const std::map<std::string, bool> orders = couponOrders(dataFolder_);
    for (const sql::Row& spend : couponSpends()) {
        const std::string id = spend.getString("spendId");
        if (!waiting.contains(id)) continue;
        if (const std::optional<owed::Entry> goods = relicGoodsOwed(spend)) {
            const std::string bought = relicGoodsOf(spend.getString("detail"));
            require(goods->rewardText == bought,
                    fmt::format("the relic's goods of {} are owed as {} instead of {}", id, goods->rewardText, bought));
        }
        const auto givenBack = orders.find(CouponSpending::givingBackId(id));
        require(spend.getInt("state") != CouponSpending::kOwed || givenBack == orders.end() || !givenBack->second,
                fmt::format("the coupons of {} went back while it is still to be answered", id));
    }
    for (const std::string& id : waiting) ledger_.note(Waiting, id);
    for (const std::string& outcome : ledger_.errand) ledger_.note(AfterWait, outcome);
    tally("spends that wait with a run cut short");
}

bool Victim::settleWaitingSpends(const std::set<std::string>& homes, const char* where) {
    if (ledger_.waiting.empty()) return false;
    require(!DataController::getIsCrash(), fmt::format("{}, the run still waits", where));
    const auto settled = [this] {
        return couponSpendsSettled() && std::ranges::none_of(couponSpends(), [this](const sql::Row& spend) {
                   return ledger_.waiting.contains(spend.getString("spendId")) && relicGoodsOwed(spend);
               });
    };
    // The town asks again about the spends as it opens, and hands over the goods that they bought.
    const int letGoBefore = rewardsLetGo_;
    for (int rounds = 0; rounds < 2 * static_cast<int>(kPatience) && !settled(); ++rounds) {
        driver_.wait(0.5f);
        answerTips();
    }
    require(settled(), fmt::format("{}, the spends that waited with the run are not settled", where));
    const bool letGo = rewardsLetGo_ != letGoBefore;
    checkCouponOrders();
    requireOneOf(ledger_.afterWait, spendsAndLasting(), where);

    // The relics' goods of the spends credited are in the bag once, unless the full bag let them go.
    std::map<std::string, int> credited;
    std::set<std::string> ids;
    for (const sql::Row& spend : couponSpends()) {
        if (!ledger_.waiting.contains(spend.getString("spendId"))) continue;
        const std::map<std::string, int> goods = goodsOfRelic(spend);
        ids.merge(idsOf(goods));
        if (spend.getInt("state") == CouponSpending::kGiven && !letGo) addGoods(credited, goods);
    }
    const std::string found = holdings();
    const bool once = std::ranges::any_of(homes, [&](const std::string& home) {
        std::map<std::string, int> expected = goodsCounts(home, ids);
        addGoods(expected, credited);
        return withoutGoods(found, ids) == withoutGoods(home, ids) && goodsCounts(found, ids) == expected;
    });
    require(once, fmt::format("{}, the player has\n  {}\ninstead of\n  {}\n  with the relic's goods [{}]", where, found,
                              fmt::join(homes, "\n  "), countsText(credited)));
    ledger_.note(WaitOver, "");
    tally("spends settled once the run they waited with had ended");
    return true;
}

void Victim::noteRunErrandBegins() {
    std::string ids;
    for (const sql::Row& spend : couponSpends()) ids += " " + spend.getString("spendId");
    ledger_.note(ErrandBegins, holdings() + " |" + ids);
}

void Victim::checkRelicGoodsInRun() {
    const std::map<std::string, int> handedOver = relicGoodsOfErrand(true);
    if (handedOver.empty()) return;
    std::map<std::string, int> expected = goodsCounts(ledger_.runBeforeErrand, idsOf(handedOver));
    addGoods(expected, handedOver);
    const std::map<std::string, int> found = goodsCounts(holdings(), idsOf(handedOver));
    require(found == expected, fmt::format("the relic's goods handed over leave [{}] in the run's bag instead of [{}]",
                                           countsText(found), countsText(expected)));
    tally("relic goods handed over in the run");
}

void Victim::checkRunGoods() {
    if (ledger_.runGoods.empty()) return;
    const std::map<std::string, int> expected = readCounts(ledger_.runGoods);
    const std::map<std::string, int> found = goodsCounts(holdings(), idsOf(expected));
    require(found == expected, fmt::format("the continued run holds the relic's goods [{}] instead of [{}]",
                                           countsText(found), ledger_.runGoods));
    ledger_.note(RunGoods, "");
}

std::map<std::string, int> Victim::goodsCounts(const std::string& holdings, const std::set<std::string>& ids) {
    std::map<std::string, int> found;
    for (const std::string& id : ids) found[id] = 0;
    std::istringstream words(holdings);
    for (std::string word; words >> word;) {
        const std::size_t mark = word.find('#'), times = word.rfind('x');
        if (mark != std::string::npos && times != std::string::npos && ids.contains(word.substr(0, mark)))
            found[word.substr(0, mark)] += std::stoi(word.substr(times + 1));
    }
    return found;
}

std::string Victim::withoutGoods(const std::string& holdings, const std::set<std::string>& ids) {
    std::istringstream words(holdings);
    std::string kept;
    for (std::string word; words >> word;) {
        const std::size_t mark = word.find('#');
        if (mark != std::string::npos && ids.contains(word.substr(0, mark))) continue;
        kept += (kept.empty() ? "" : " ") + word;
    }
    return kept;
}
