/*
 * Opens the town's screens one after another, presses Back and checks what stays and what leaves.
 * A case gives the steps that open the screen, then the nodes that remain after Back, then those
 * that are gone; some add a step to run after the press. pressBackOnEach works through the table
 * and has the town rebuilt between cases. Only the scene is fresh each time: the save, the bag and
 * the collected stories carry over, so the order of the cases matters. The screens that take a
 * while to close are listed apart, because a second Back during their way out is tested as well.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Layer/account/RIRUSignInLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/DestroySelection.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/UnknownItemPanelLayer.h"
#include "Layer/home/RecordLayer.h"
#include "Layer/town/EndlessCell.h"
#include "Layer/town/EndlessLoginInformLayer.h"
#include "Layer/town/LoginInformLayer.h"
#include "Layer/warehouse/WareHouseLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "managers/fishing/FishManager.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "managers/story/CartoonManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/BackCases.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Ids of the goods, texts and episodes that the cases use; they have to exist in the game's
// tables.
constexpr int kPup = 101;
constexpr int kSword = 10000;
/// "Leave the town and return to the title?"
constexpr int kLeaveTownText = 700101;
constexpr int kReceivedText = 700067;
constexpr int kRefusedCodeText = 700106;
/// "Spend %d diamonds on ten more places?"
constexpr int kBuySectionText = 700021;
constexpr int kMightBuff = 5000001;
constexpr int kFirstEpisode = 90101;
constexpr int kPanelsOfAnEpisode = 3;
constexpr const char* kCloseComicPicture = "ui_comic_btn_close.png";

/// The town with a pet, deep enough for every button of its feature column.
class TownBack : public TownTest {
protected:
    void prepare() override {
        reachFloor(31);
        while (HeroManager::getInstance()->nowLevel < 2) ASSERT_TRUE(HeroManager::getInstance()->addNowExp(10));
        // The pet tables are loaded before the pet is added to them.
        EXPECT_TRUE(PetManager::getInstance()->initTable());
        EXPECT_TRUE(PetManager::getInstance()->addPetAndView(kPup, false));
        ASSERT_TRUE(DataController::setCardSwitch(true));
        // The town is entered only once the state stands, so that it is built from it. The pet's
        // show that may come up then is taken off, or it would lie over the town when the first
        // case begins.
        enterTown();
        while (Node* show = driver.find("PetPerformLayer")) show->removeFromParent();
    }

    // `onTown` hands the town over as the screen's parent; otherwise none is given and the screen
    // finds its own place.
    void open(ScreenKind kind, bool onTown = false) {
        screens().openScreen(kind, zorder::kScreen, onTown ? &town() : nullptr);
        driver.wait(1);
    }

    static void fillBag() {
        EquipmentManager& bag = *EquipmentManager::getInstance();
        // Adds swords until the bag refuses one, so the refusal is the expected end of the loop
        // and not a failure.
        while (bag.addEquipmenOrItem(TOLM_MODE_NORMAL, bag.createEquipmentOrItem(TOLM_MODE_NORMAL, kSword), false)) {
        }
    }

    void tapOn(std::string_view name) {
        // Waits up to three seconds for the node, since many of these screens slide or fade in,
        // and prints the node tree if it doesn't come.
        ASSERT_TRUE(driver.until(name, 3)) << name << "\n" << driver.tree();
        ASSERT_TRUE(driver.tap(name)) << name;
        driver.wait(1);
    }

    /// Types the stand-in's one code on the sign-in panel's gift-code screen.
    void redeem() {
        // The same picture is tapped twice: here it opens the code screen, and after the typing it
        // sends the code.
        tapOn("4399_btn_exchange.png");
        tapOn("EditBox");
        ASSERT_TRUE(driver.type("WELCOME"));
        tapOn("4399_btn_exchange.png");
    }

    // Returns as soon as the wheel has been flung, without waiting for it to stop, so the caller
    // can press Back while it turns. Gives nullptr when the wheel did not open.
    SpinnerLayer* turnWheel() {
        screens().openScreen(ScreenKind::Spinner, zorder::kScreen, &town());
        driver.wait(1);
        auto* wheel = driver.find<SpinnerLayer>();
        if (!wheel) return nullptr;
        const Vec2 centre = windowCentre() + Vec2{0, 60};
        // A quarter turn around the wheel's hub in a tenth of a second, fast enough to set it
        // spinning.
        driver.drag(centre + Vec2{150, 0}, centre + Vec2{0, -150}, 0.1f);
        return wheel;
    }

    /// A question with a cancel button over what `openScreen` opens.
    void askOver(const std::function<void()>& openScreen) {
        openScreen();
        driver.wait(1);
        TipsLayer::ask("A question", [] {});
    }

    void tapAt(Vec2 point) {
        driver.tap(point);
        driver.wait(1);
    }

    // Counts by type among the nodes on show, so that two panels opened by one tap are noticed.
    int panels() const {
        const auto shown = driver.shownNodes();
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const Node* node) {
            return dynamic_cast<const UnknownItemPanelLayer*>(node) != nullptr;
        }));
    }

    static void gain(int goods) {
        EquipmentManager& bag = *EquipmentManager::getInstance();
        // Fails on a full bag, so the cases that need goods have to run before the one that fills
        // it.
        ASSERT_TRUE(bag.addEquipmenOrItem(TOLM_MODE_NORMAL, bag.createEquipmentOrItem(TOLM_MODE_NORMAL, goods), false));
    }

    /// The town's story of a player who has come back from the floors, as it starts over the town: its text and then
    /// its comics. False when the town did not start it.
    bool tellTheStory() {
        // Marks the first episode as unseen again, because an earlier case may have collected it
        // and the town would then not start the story.
        CartoonManager::getInstance()->getCartoonDataWithID(kFirstEpisode)->setCollected(false);
        town().showComics();
        driver.wait(1);
        return driver.sees("BlackTextLayer");
    }

    /// Reveals the front comic's panels up to its last, which brings up its close button.
    void readToTheLastPanel() {
        driver.wait(1);
        // The first panel shows by itself, so an episode of three takes two taps to reach the
        // last.
        for (int panel = 1; panel < kPanelsOfAnEpisode; ++panel) tapAt(windowCentre());
        ASSERT_TRUE(driver.sees(kCloseComicPicture)) << driver.tree();
    }

    /// The screens whose way out takes a while: a light, a shrink or a slide. The dream gate's and the daily
    /// dungeon's entries close by a tap beside them, and Back does the same.
    std::vector<BackCase> waysOutThatTakeAWhile() {
        // Used twice: at the head of the full table with one Back, and alone with two. The steps
        // therefore have to work on any freshly built town.
        return {
            {"the house", [&] { screens().openHome({}); }, {}, {"HeroHomeLayer"}, [] {}, 2},
            {"the mail box", [&] { open(ScreenKind::Mail); }, {}, {"MailBoxLayer"}},
            {"the pet roster", [&] { open(ScreenKind::PetWarehouse); }, {}, {"PetWarehouseLayer"}},
            {"the expeditions", [&] { open(ScreenKind::PetExpeditions); }, {}, {"PetExploreLayer"}},
            {"the expeditions' bonuses",
             [&] {
                 open(ScreenKind::PetExpeditions);
                 tapOn("ui_btn_examine_buff.png");
             },
             {"PetExploreLayer"},
             {"PetExploreExamineLayer"}},
            {"the dream gate's entry",
             [&] { town().addChild(LoginInformLayer::create(), zorder::kScreen); },
             {},
             {"LoginInformLayer"}},
            {"the daily dungeon's entry",
             [&] { town().addChild(EndlessLoginInformLayer::create(), zorder::kScreen); },
             {},
             {"EndlessLoginInformLayer"}},
            {"the town pond", [&] { tapOn("ui_fish_btn_arrow"); }, {}, {"FishPondLayer"}},
            {"the smithy's forge",
             [&] {
                 // The smithy has to be in front before its boxes can be tapped; the first opens
                 // its choice and the second the forge.
                 turnTo(TOWNS_BUILDING::Smithy);
                 tapBox("bound_1");
                 tapBox("toucharea_left01");
             },
             {},
             {"CampSmithLayer"}},
        };
    }

    /// A fresh town for the next case.
    void rebuildTown() {
        // The empty scene takes the old town away before the new one is made, so screens left open
        // by the last case go with it.
        driver.show(Node::create());
        driver.show(TownsRootLayer::createScene());
        driver.wait(1);
    }
};

}  // namespace

// Covers screens that close, screens that keep Back to themselves and stacks where only the top
// one may go. An empty list of leaving nodes means that Back changes nothing there.
TEST_F(TownBack, OneBackDoesWhatTheFrontScreenSaysAndTheTownAsksToLeaveOnlyWithNothingOverIt) {
    std::vector<BackCase> cases = {
        {"the card book", [&] { open(ScreenKind::MonsterCards); }, {"MonsterCardRootLayer"}, {}},
        {"the wardrobe", [&] { open(ScreenKind::Wardrobe, true); }, {"FashionLayer"}, {}},
        {"the face change", [&] { open(ScreenKind::FaceChange, true); }, {}, {"PayFaceChange"}},
        {"the sign-in panel", [&] { present(RIRUSignInLayer::create(), zorder::kScreen); }, {"RIRUSignInLayer"}, {}},
        {"a refused code over the sign-in panel",
         [&] {
             present(RIRUSignInLayer::create(), zorder::kScreen);
             // The first redemption succeeds and its notice is answered; sending the same code
             // again brings the refusal that the case is about.
             redeem();
             answer(true);
             redeem();
         },
         {"RIRUSignInLayer", localText(kRefusedCodeText)},
         {}},
        {"the slot machine", [&] { open(ScreenKind::SlotMachine); }, {}, {"OneArmBanditLayer"}},
        {"the spent pond's offer",
         [&] {
             {
                 // Stores the day's full number of catches, so that the pond, entered afterwards,
                 // offers bait instead of a cast.
                 const DBUtil::PreparingSave preparing;
                 EXPECT_TRUE(FishManager::storeCatches(FishManager::kDailyCatches, DataController::getNetworkTime()));
             }
             tapOn("ui_fish_btn_arrow");
             driver.wait(1);
             tapOn("ui_fish_btn_bait.png");
         },
         {"FishPondLayer", "FishTipsLayer"},
         {}},
        {"a mail's rewards received",
         [&] {
             open(ScreenKind::Mail);
             tapOn("ui_mailbox_article_01.png");
             tapOn("ui_btn_receive.png");
         },
         {"MailBoxLayer", localText(kReceivedText)},
         {}},
        {"a pet's details over the roster",
         [&] {
             open(ScreenKind::PetWarehouse);
             tapOn("ui_prepare_btn_magnifier.png");
         },
         {"PetWarehouseLayer", "PetDetailsLayer"},
         {}},
        {"the daily wheel", [&] { open(ScreenKind::Spinner, true); }, {}, {"SpinnerLayer"}},
        {"the turning daily wheel",
         [&] { ASSERT_TRUE(turnWheel()->isRotating()); },
         {"SpinnerLayer"},
         {},
         [&] {
             auto* wheel = driver.find<SpinnerLayer>();
             // Runs after the press: the wheel must still be turning, or Back would have met a
             // wheel at rest and the case would show nothing. It then gets up to eight seconds to
             // stop before the next case.
             ASSERT_TRUE(wheel && wheel->isRotating()) << "Back is pressed while it turns";
             ASSERT_TRUE(driver.until([wheel] { return !wheel->isRotating(); }, 8));
         }},
        {"a help over the card book",
         [&] {
             open(ScreenKind::MonsterCards);
             HelperLayer::open(HELPER_LAYER_TYPE::Tasks);
             driver.wait(0.5f);
         },
         {"MonsterCardRootLayer", "HelperLayer"},
         {}},
        {"the adventure pass", [&] { open(ScreenKind::PassLevels); }, {}, {"AdventureLicenseLayer"}},
        {"the bag", [&] { screens().openBag(&town(), zorder::kScreen); }, {}, {"BagRootLayer"}},
        {"a question over the bag",
         [&] { askOver([&] { screens().openBag(&town(), zorder::kScreen); }); },
         {"BagRootLayer"},
         {"A question"}},
        {"a question over the pets",
         [&] { askOver([&] { screens().openPets(&town(), zorder::kScreen); }); },
         {"PetRootLayer"},
         {"A question"}},
        {"a question over the store",
         [&] { askOver([&] { screens().openStore(kStoreCouponTab, zorder::kScreen); }); },
         {"IapShopLayer"},
         {"A question"}},
        {"a question over the adventure pass",
         [&] { askOver([&] { open(ScreenKind::PassLevels); }); },
         {"AdventureLicenseLayer"},
         {"A question"}},
        {"the pets", [&] { screens().openPets(&town(), zorder::kScreen); }, {}, {"PetRootLayer"}},
        {"the store", [&] { screens().openStore(kStoreCouponTab, zorder::kScreen); }, {}, {"IapShopLayer"}},
        {"the notice board", [&] { screens().openNotes(zorder::kScreen); }, {}, {"NotesRootLayer"}},
        {"the announcements", [&] { screens().openAnnouncements(zorder::kScreen); }, {}, {"AnnouncementLayer"}},
        {"the explorers' supplies", [&] { screens().openExplorerSupply({}); }, {}, {"ExplorerSupplyLayer"}},
        {"the gift-code screen", [&] { screens().openGiftCode(zorder::kScreen); }, {"RedeemManageLayer"}, {}},
        {"the first purchase's gift", [&] { open(ScreenKind::FirstPurchaseGift); }, {"NewFirstPayLayer"}, {}},
        {"the daily dungeon's stage list",
         [&] {
             auto* entry = EndlessLoginInformLayer::create();
             town().addChild(entry, zorder::kScreen);
             // Opens the stage list directly over the entry; Back must close the list and leave
             // the entry with its cards.
             entry->showSelectStageNode(ENDLESS_CELL_TYPE::Normal);
         },
         {"EndlessLoginInformLayer", "ui_daily_wood.png"},
         {"ui_stageselect_bg_01.png"}},
        {"the pass's unlock preview",
         [&] {
             open(ScreenKind::PassLevels);
             tapOn("ui_btn_license_unlock.png");
         },
         {"AdventureLicenseLayer", "AdventureRewardPreviewLayer"},
         {}},
        {"a reward's panel over the pass",
         [&] {
             open(ScreenKind::PassLevels);
             // Rewards and prizes have no name of their own to tap here, so this and similar cases
             // go by their place on the screen.
             tapAt({420, 760});
             EXPECT_EQ(panels(), 1) << "one tap, one panel";
         },
         {"AdventureLicenseLayer", "UnknownItemPanelLayer"},
         {}},
        {"a reward's panel over the explorers' supplies",
         [&] {
             screens().openExplorerSupply({});
             driver.wait(1);
             tapAt({132, 685});
         },
         {"ExplorerSupplyLayer", "UnknownItemPanelLayer"},
         {}},
        {"a prize's panel over the slot machine",
         [&] {
             open(ScreenKind::SlotMachine);
             tapAt({492, 306});
         },
         {"OneArmBanditLayer", "UnknownItemPanelLayer"},
         {}},
        {"the slot machine's coin shop",
         [&] {
             open(ScreenKind::SlotMachine);
             tapAt({320, 724});
         },
         {"OneArmBanditLayer"},
         {"OneArmBanditShopLayer"}},
        {"the buff tips",
         [&] {
             TolmBuffManager::getInstance()->addBuff(kMightBuff);
             // The buff is added first and the town rebuilt, so that its icon is there to tap. The
             // step after the press removes it again for the cases that follow.
             rebuildTown();
             tapAt({460, 1100});
         },
         {},
         {"BuffTipsLayer"},
         [&] { TolmBuffManager::getInstance()->removeBuff(kMightBuff); }},
        {"the story pages", [&] { screens().openCartoon(kFirstEpisode, zorder::kScreen); }, {"CartoonContentNode"}, {}},
        {"the returning player's story text",
         [&] { ASSERT_TRUE(tellTheStory()); },
         {"BlackTextLayer"},
         {},
         [&] { CartoonManager::getInstance()->collectCartoonWithID(kFirstEpisode); }},
        {"the returning player's story pages",
         [&] {
             ASSERT_TRUE(tellTheStory());
             // The text has to run for a while before a tap leads on to the pages.
             driver.wait(10);
             tapAt(windowCentre());
             ASSERT_TRUE(driver.until("CartoonContentNode", 3)) << driver.tree();
         },
         {"CartoonContentNode"},
         {}},
        {"the story pages once their close button shows",
         [&] {
             screens().openCartoon(kFirstEpisode, zorder::kScreen);
             // Compare the earlier case of the same pages: until the last panel is shown Back
             // leaves them open, and once the close button is there it closes them.
             readToTheLastPanel();
         },
         {},
         {"CartoonContentNode"}},
        {"the returning player's first story page once its close button shows",
         [&] {
             // All three pages, so that the next lies beneath.
             for (const int episode : {kFirstEpisode + 1, kFirstEpisode + 2})
                 CartoonManager::getInstance()->getCartoonDataWithID(episode)->setCollected(false);
             ASSERT_TRUE(tellTheStory());
             driver.wait(10);
             tapAt(windowCentre());
             ASSERT_TRUE(driver.until("CartoonContentNode", 3)) << driver.tree();
             // Closing the front page must uncover the next one and not end the story, so a comic
             // node remains while the first page's text is gone.
             readToTheLastPanel();
         },
         {"CartoonContentNode"},
         {"In the morning there were stairs."}},
        {"the record player's tracks",
         [&] {
             screens().openHome({});
             driver.wait(2);
             tapAt({530, 668});  // the record player
             tapOn("ui_record_btn_list.png");
         },
         {"HeroHomeLayer", "RecordLayer"},
         {"RecordPickLayer"}},
        {"the building's donation",
         [&] {
             // Donating needs something to give, so the material is put in the bag before the
             // house is opened.
             gain(HomeManager::kUniversalMaterial);
             screens().openHome({});
             driver.wait(2);
             tapOn("bound-shafa");
             tapOn("ui_home_btn_build.png");
             tapOn("donate");
         },
         {"HeroHomeLayer", "HeroHomeOutSideRoomRootLayer"},
         {"HomeDonateLayer"}},
        {"a question over the warehouse's choice",
         [&] {
             gain(kSword);
             present(WareHouseLayer::create(), zorder::kScreen);
             driver.wait(1);
             // Starts the choice of goods to destroy. With one item picked and the question
             // opened, Back may only take the question away: picture 2 must still be there, which
             // shows that the choice is still going on. The plain case below expects picture 0
             // instead.
             tapOn(DestroySelection::kDestroyPictures[0]);
             driver.tap(driver.find<BagBox>()->pageGoodsViews.front().get());
             tapAt({600, 60});  // beside the goods' panel, in the bag
             tapOn("x1000");
         },
         {"WareHouseLayer", DestroySelection::kDestroyPictures[2]},
         {localText(kBuySectionText, 1000)}},
        {"a question over the warehouse",
         [&] {
             present(WareHouseLayer::create(), zorder::kScreen);
             driver.wait(1);
             tapOn("x1000");
         },
         {"WareHouseLayer", DestroySelection::kDestroyPictures[0]},
         {localText(kBuySectionText, 1000)}},
        // The bag stays full from here on.
        {"the slot machine's full bag",
         [&] {
             open(ScreenKind::SlotMachine);
             // Filled only after the machine is open, so that it is the purchase that meets the
             // full bag.
             fillBag();
             tapOn("ui_turntable_buy_01.png");
         },
         {"OneArmBanditLayer", localText(kBagFullText)},
         {}},
    };
    const std::vector<BackCase> slow = waysOutThatTakeAWhile();
    // Put in front, so that the slow screens run before the bag is filled for good.
    cases.insert(cases.begin(), slow.begin(), slow.end());
    pressBackOnEach(driver, cases, localText(kLeaveTownText), [this] { rebuildTown(); });
    // A fatal failure inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    // The last check needs a town with nothing over it; only then does Back bring up the question
    // about leaving.
    rebuildTown();
    driver.back();
    EXPECT_TRUE(driver.until(localText(kLeaveTownText), 1)) << "with nothing over it the town asks";
}

TEST_F(TownBack, ASecondBackWhileAScreenIsOnItsWayOutGoesNoFurther) {
    // The final argument is the number of presses. The second Back comes while the screen is still
    // closing, and the outcome has to be the same as after one: it must not reach the town and
    // bring up its question.
    pressBackOnEach(
        driver, waysOutThatTakeAWhile(), localText(kLeaveTownText), [this] { rebuildTown(); }, 2);
}
