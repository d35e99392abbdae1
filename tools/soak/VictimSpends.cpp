// The errands of what is paid for with coupons, diamonds or gold in town and what a feat or a catch gives: the
// diamond exchange, the slot machine, a costume and a task's replacement paid at the coupon service, the card book's
// refine, an achievement's claim, a catch at the town's pond, a face changed at the barber's, the diamonds of the
// town's video, which count against the day's videos with them, and the catches that a video at the spent pond gives
// back. Each is one commit of
// its cost, its gain and its marks, or a spend owed at the service and settled by one; the next process must find the
// save before or after it, and the coupon service's orders each credited once or given back.

#include <fmt/format.h>

#include "Layer/achievements/AchievementLayer.h"
#include "Layer/casino/OneArmBanditLayer.h"
#include "Layer/fishing/FishPondLayer.h"
#include "Layer/looks/FashionLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/fishing/FishManager.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "tests/support/driver/Setups.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kPatience = 15;
constexpr char kCancel[] = "ui_tips_btn_cancel.png", kOk[] = "ui_tips_btn_ok.png";
constexpr int kMostDrags = 20;
constexpr char kExchanges[][16] = {"250 Diamonds", "500 Diamonds"};
constexpr char kPartTabs[][36] = {"ui_transmogrify_btn_arms01.png", "ui_transmogrify_btn_helmet01.png",
                                  "ui_transmogrify_btn_armor01.png"};
constexpr int kMostMarks = 40;
/// The barber's six arrows, two for each part of the face.
constexpr int kFaceArrows = 6;
constexpr char kFaceArrow[] = "ui_facechange_btn_arrow.png";

template <typename Ancestor>
Ancestor* ancestorOf(Node* node) {
    for (; node; node = node->getParent())
        if (auto* found = dynamic_cast<Ancestor*>(node)) return found;
    return nullptr;
}

GameController& game() { return *GameController::getInstance(); }

constexpr int kVideoQuestion = 700069, kVideoReward = 700066;

}  // namespace

void Victim::exchangeCoupons() {
    reach(openStore(), "the store does not open");
    require(driver_.tap("ui_iapshop_btn_diamond.png"), "the store has no diamond tab");
    driver_.wait(1);
    const char* exchange = kExchanges[random_() % std::size(kExchanges)];
    const int coupons = game().couponNumber;
    reach(driver_.tap(exchange), "the diamonds are not offered for coupons");
    // Too few coupons lead to the coupon tab, and nothing is spent.
    require(driver_.until("TipsLayer", 3), "the exchange asks nothing");
    answerTips();
    require(driver_.until([this] { return couponSpendsSettled(); }, kPatience), "the exchange is not answered");
    const bool spent = driver_.until([coupons] { return game().couponNumber != coupons; }, 3);
    driver_.wait(1);
    answerTips();
    tally(spent ? "coupons exchanged" : "exchanges with too few coupons");
    closeStore();
}

void Victim::playSlotMachine() {
    readOn();
    reach(driver_.tap("ui_left_btn_Turntable.png") && driver_.until("OneArmBanditLayer"),
          "the slot machine does not open");
    driver_.wait(1);
    auto* machine = driver_.find<OneArmBanditLayer>();
    require(machine != nullptr, "the slot machine is not in front");
    // The first opening of a week starts the week in the save.
    noteStep();
    // The lucky gauge, filled, forces the jackpot: a play that the next process settles draws what this one drew.
    {
        const DBUtil::PreparingSave forcing;
        OneArmBanditManager::getInstance()->getCurrentOData()->lucky = OneArmBanditManager::kLuckyPlays;
        require(OneArmBanditManager::commitDataToDB(), "the forced jackpot is not saved");
    }
    noteStep();
    const bool inCoupons = game().getSlotMachine(TOLM_MODE_NORMAL) < 1;
    require(driver_.tap("ui_turntable_buy_01.png"), "the machine has no single play");
    if (inCoupons) {
        require(driver_.until("TipsLayer", 3), "a play in coupons asks nothing");
        answerTips();
        require(driver_.until([this] { return couponSpendsSettled(); }, kPatience), "the play is not answered");
    }
    require(driver_.until([machine] { return machine->getSpinState() == 0; }, kPatience), "the light runs on");
    driver_.wait(1);
    answerTips();
    tally(inCoupons ? "slot machine plays in coupons" : "slot machine plays with its coins");
    for (int backs = 0; backs < 3 && driver_.sees("OneArmBanditLayer"); ++backs) {
        driver_.back();
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("OneArmBanditLayer"), "the slot machine does not close");
}

void Victim::refineCardBook() {
    openCasting();
    // Opening the cards starts a new day's refines, and finishes a casting whose time is up.
    noteStep();
    refineBook();
    closeCards();
}

void Victim::claimAchievement() {
    readOn();
    reach(driver_.tap("ui_task_btn_magnifier.png") && driver_.until("NotesRootLayer"),
          "the notice board does not open");
    driver_.wait(1);
    require(driver_.tap("ui_noticeboard_tab_achievement_1.png") && driver_.until("AchievementLayer"),
            "the achievements do not open");
    driver_.wait(1);
    const auto* table = driver_.find<TableView>();
    require(table != nullptr, "the achievements are not listed");
    const auto claimable = [this, table]() -> AchieveView* {
        for (Node* node : driver_.shownNodes()) {
            auto* view = dynamic_cast<AchieveView*>(node);
            if (!view || !view->entry() || !view->entry()->waitsForCollection()) continue;
            const Vec2 centre = worldPositionOf(view);
            if (table->getViewRect().contains(centre + Vec2{0, 40}) &&
                table->getViewRect().contains(centre - Vec2{0, 40}))
                return view;
        }
        return nullptr;
    };
    AchieveView* banner = claimable();
    for (int drags = 0; drags < kMostDrags && !banner; ++drags) {
        driver_.drag({320, 740}, {320, 500});
        driver_.wait(0.5f);
        banner = claimable();
    }
    if (banner) {
        driver_.tap(worldPositionOf(banner));
        driver_.wait(0.5f);
        require(driver_.tap("ui_noticeboard_btn_getreward.png"), "a finished feat offers no reward");
        driver_.wait(1);
        answerTips();
        tally("achievements claimed");
    }
    for (int backs = 0; backs < 3 && driver_.sees("NotesRootLayer"); ++backs) {
        driver_.back();
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("NotesRootLayer"), "the notice board does not close");
    reach(banner != nullptr, "no feat waits for its reward");
}

void Victim::catchFish() {
    readOn();
    reach(driver_.tap("ui_fish_btn_arrow") && driver_.until("FishPondLayer", 3), "the pond does not open");
    auto* pond = driver_.find<FishPondLayer>();
    require(pond != nullptr, "the pond is not in front");
    // The pond's opening starts a new day's catches.
    noteStep();
    driver_.wait(1.2f);
    FishManager& fishing = *FishManager::getInstance();
    require(driver_.tap("ui_fish_btn_bait.png"), "the pond has no bait");
    if (driver_.sees("FishTipsLayer")) {
        // The day's catches are spent: the pond is restocked for diamonds, a commit of its own, and cast again.
        require(driver_.tap("ui_fish_btn_accelerate.png"), "the spent pond offers no restock");
        driver_.wait(0.5f);
        const bool restocked = !driver_.sees("FishTipsLayer") && !driver_.sees("TipsLayer");
        if (!restocked && !driver_.tap(kCancel)) (void)driver_.tap("ui_fish_btn_abandon.png");
        tally(restocked ? "ponds restocked" : "ponds left spent");
        noteStep();
        driver_.wait(1.2f);
        if (restocked) require(driver_.tap("ui_fish_btn_bait.png"), "the restocked pond has no bait");
    }
    bool caught = false;
    if (!driver_.sees("FishTipsLayer") && !driver_.sees("TipsLayer")) {
        require(driver_.until([&fishing] { return fishing.fishType == FishManager::FISH_SWING_ROD; }, 2),
                "the rod does not swing");
        const Node* button = driver_.find("ui_fish_btn_bait.png");
        require(button != nullptr, "the bait goes away");
        // The finger rests on the bait and lets go as the meter shows its first step, whose fish land by themselves.
        driver_.press(worldPositionOf(button));
        const bool shown = driver_.until([pond] { return pond->castStep == 1; }, 5);
        driver_.lift();
        require(shown, "the meter does not show its first step");
        require(driver_.until([&fishing] { return fishing.fishType == FishManager::FISH_NONE; }, 10),
                "the fish does not land");
        driver_.wait(1);
        answerTips();
        caught = true;
        tally("fish caught");
    }
    for (int backs = 0; backs < 3 && driver_.sees("FishPondLayer"); ++backs) {
        driver_.back();
        driver_.wait(1.5f);
        answerTips();
    }
    require(!driver_.sees("FishPondLayer"), "the pond does not close");
    reach(caught, "the day's catches are spent");
}

void Victim::buyCostume() {
    reach(turnTo(TOWNS_BUILDING::Warehouse), "the town does not turn");
    reach(tapBox("bound_4") && driver_.until("FashionLayer", 3), "the wardrobe does not open");
    driver_.wait(1);
    readOn();
    // A costume for sale shows a lock on its cell; the player tries one of them on, of a part chosen at random.
    const std::size_t firstPart = random_() % std::size(kPartTabs);
    const FashionEquipCell* tried = nullptr;
    for (std::size_t part = 0; part < std::size(kPartTabs) && !tried; ++part) {
        (void)driver_.tap(kPartTabs[(firstPart + part) % std::size(kPartTabs)]);
        driver_.wait(0.5f);
        for (int mark = 1; mark <= kMostMarks && !tried; ++mark) {
            Node* lock = driver_.find(fmt::format("ui_transmogrify_small_locked.png#{}", mark));
            if (!lock) break;
            if (const FashionEquipCell* cell = ancestorOf<FashionEquipCell>(lock)) {
                driver_.tap(worldPositionOf(cell));
                driver_.wait(0.5f);
                if (driver_.sees("ui_btn_buy_01.png")) tried = cell;
            }
        }
    }
    bool bought = false;
    if (tried) {
        const int coupons = game().couponNumber;
        require(driver_.tap("ui_btn_buy_01.png") && driver_.until("TipsLayer", 3), "the costume's price asks nothing");
        answerTips();
        require(driver_.until([this] { return couponSpendsSettled(); }, kPatience), "the costume is not answered");
        bought = driver_.until([coupons] { return game().couponNumber != coupons; }, 3);
        driver_.wait(1);
        answerTips();
        tally(bought ? "costumes bought with coupons" : "costumes with too few coupons");
    }
    for (int closes = 0; closes < 3 && driver_.sees("FashionLayer"); ++closes) {
        driver_.tap(Vec2{5, 5});
        driver_.wait(1);
        answerTips();
    }
    require(!driver_.sees("FashionLayer"), "the wardrobe does not close");
    reach(tried != nullptr, "no costume is for sale");
}

void Victim::replaceTask() {
    readOn();
    reach(driver_.tap("ui_task_btn_magnifier.png") && driver_.until("NotesRootLayer"),
          "the notice board does not open");
    driver_.wait(1);
    readOn();
    // A task of the day or the week not yet rewarded offers its replacement, where the list shows its row; those
    // tasks come below the main and the branch tasks.
    const auto offered = [this]() -> Node* {
        for (int match = 1; match <= kMostMarks; ++match) {
            Node* button = driver_.find(fmt::format("replace#{}", match));
            if (!button) return nullptr;
            const ScrollView* list = ancestorOf<ScrollView>(button);
            if (list && list->getViewRect().contains(worldPositionOf(button))) return button;
        }
        return nullptr;
    };
    Node* offer = offered();
    for (int drags = 0; drags < kMostDrags && !offer; ++drags) {
        driver_.drag({320, 400}, {320, 800});
        driver_.wait(0.5f);
        offer = offered();
    }
    if (offer) {
        const int coupons = game().couponNumber;
        driver_.tap(offer);
        require(driver_.until("TipsLayer", 3), "the replacement's price asks nothing");
        answerTips();
        require(driver_.until([this] { return couponSpendsSettled(); }, kPatience), "the replacement is not answered");
        const bool replaced = driver_.until([coupons] { return game().couponNumber != coupons; }, 3);
        driver_.wait(1);
        answerTips();
        tally(replaced ? "tasks replaced for coupons" : "replacements with too few coupons");
    }
    for (int backs = 0; backs < 3 && driver_.sees("NotesRootLayer"); ++backs) {
        driver_.back();
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("NotesRootLayer"), "the notice board does not close");
    reach(offer != nullptr, "no task offers its replacement");
}

void Victim::changeFace() {
    readOn();
    reach(turnTo(TOWNS_BUILDING::Shop), "the town does not turn");
    reach(tapBox("bound_1") && tapBox("toucharea_right") && driver_.until("PayFaceChange", 3),
          "the barber does not open");
    driver_.wait(1);
    // The player steps a part or two away from the face he has, and pays with a token or diamonds.
    for (int steps = 1 + static_cast<int>(random_() % 2); steps > 0; --steps) {
        (void)driver_.tap(fmt::format("{}#{}", kFaceArrow, 1 + random_() % kFaceArrows));
        driver_.wait(0.3f);
    }
    const bool asked = driver_.tap("ui_facechange_btn_change.png");
    driver_.wait(1);
    // Too few diamonds lead to the store, where the player does not go.
    const bool tooFew = driver_.sees("TipsLayer") && driver_.tap(kCancel);
    driver_.wait(0.5f);
    answerTips();
    if (asked) tally(tooFew ? "faces with too few diamonds" : "faces changed");
    for (int closes = 0; closes < 3 && driver_.sees("PayFaceChange"); ++closes) {
        driver_.tap(Vec2{5, 5});
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("PayFaceChange"), "the barber does not close");
    reach(asked, "the face chosen is the one he has");
}

void Victim::watchTownVideo() {
    readOn();
    const Node* gem = driver_.find("fx-freegem");
    reach(gem != nullptr, "the town offers no video");
    const int watched = DataController::getADTownNum();
    driver_.tap(gem->getPosition());
    driver_.wait(0.5f);
    reach(driver_.sees(localText(kVideoQuestion)), "the free diamonds ask nothing");
    require(driver_.tap(kOk), "the video cannot be agreed to");
    // The stand-in's video ends at once; its diamonds come a moment later.
    driver_.wait(1);
    const bool given = driver_.sees(localText(kVideoReward, UPManager::kVideoDiamonds));
    answerTips();
    require(given == (DataController::getADTownNum() == watched + 1), "the video is counted without its diamonds");
    tally(given ? "town videos watched" : "town videos not saved");
}

void Victim::watchShopVideo() {
    readOn();
    reach(UPManager::getInstance()->isReady(AdEventType::ShopRefresh), "the shop's videos of the day are spent");
    reach(turnTo(TOWNS_BUILDING::Shop), "the town does not turn");
    reach(tapBox("bound_1") && tapBox("toucharea_middle") && driver_.until("CampShopLayer", 3),
          "the town's shop does not open");
    driver_.wait(1);
    // A stock drawn as the shop opens for the first time is a commit of its own.
    noteStep();
    const int watched = DataController::getADShopNum();
    require(driver_.tap("ui_shop_btn_free.png"), "the shop offers no video");
    // The stand-in's video ends at once; the discount comes a moment later.
    driver_.wait(1);
    const bool given = !driver_.sees(localText(kNotSavedText));
    answerTips();
    require(given == (DataController::getADShopNum() == watched + 1),
            "the shop's video is counted without its discount");
    tally(given ? "shop videos watched" : "shop videos not saved");
    for (int backs = 0; backs < 3 && driver_.sees("CampShopLayer"); ++backs) {
        driver_.back();
        driver_.wait(1);
        answerTips();
    }
    require(!driver_.sees("CampShopLayer"), "the town's shop does not close");
}

void Victim::watchPondVideo() {
    readOn();
    reach(UPManager::getInstance()->isReady(AdEventType::TownPond), "the pond's videos of the day are spent");
    reach(driver_.tap("ui_fish_btn_arrow") && driver_.until("FishPondLayer", 3), "the pond does not open");
    driver_.wait(1.2f);
    FishManager& fishing = *FishManager::getInstance();
    if (FishManager::catchesToday() < FishManager::kDailyCatches) {
        // Only a pond whose catches of the day are spent offers the video: the day's fish are taken out beforehand,
        // which the trial does not count among the errand's moments.
        if (fuse_) fuse_->setAside(true);
        {
            const DBUtil::PreparingSave cheat;
            require(!setups::setTownCatches(FishManager::kDailyCatches), "the pond cannot be fished out");
        }
        if (fuse_) fuse_->setAside(false);
        fishing.updateFishingNumber();
        noteStep();
    }
    require(driver_.tap("ui_fish_btn_bait.png") && driver_.until("FishTipsLayer", 2), "the spent pond makes no offer");
    driver_.wait(0.5f);
    const int caught = FishManager::catchesToday(), watched = DataController::getADFishNum();
    require(driver_.tap("ui_fish_btn_video.png"), "the spent pond offers no video");
    driver_.wait(1);
    const bool given = FishManager::catchesToday() == caught - FishManager::kVideoCatches;
    answerTips();
    require(given == (DataController::getADFishNum() == watched + 1),
            "the pond's video is counted without its catches");
    tally(given ? "pond videos watched" : "pond videos not saved");
    if (driver_.sees("FishTipsLayer")) (void)driver_.tap("ui_fish_btn_abandon.png");
    for (int backs = 0; backs < 3 && driver_.sees("FishPondLayer"); ++backs) {
        driver_.back();
        driver_.wait(1.5f);
        answerTips();
    }
    require(!driver_.sees("FishPondLayer"), "the pond does not close");
}
