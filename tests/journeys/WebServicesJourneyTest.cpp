#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Layer/account/RIRUSignInLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/mail/MailBoxLayer.h"
#include "Layer/town/WealthStatusLayer.h"
#include "data/GoodsData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "state/OwedGoodsRecord.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"
#include "tests/support/driver/DiskTap.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// What the stand-in services hold: one mail with 50 diamonds and three potions, one announcement, one gift code.
constexpr int kPotion = 90030;
constexpr int kSword = 10000;
constexpr char kMailTitle[] = "A gift for the road";
constexpr int kReceivedText = 700067;

EquipmentManager& bag() { return *EquipmentManager::getInstance(); }

// Equipment counts one for each entry, other goods by the size of their stack: a bag with one
// stack of three potions and two swords gives 3 for the potion and 2 for the sword.
int inBag(int goodsId) {
    int count = 0;
    for (const GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
        if (goods->goods_id == goodsId) count += goods->wasEquipment() ? 1 : goods->have_num;
    return count;
}

// The running game's figure. The tests with refused writes read DB_getDiamond beside it, because a
// claim that fails to save must leave both at the old amount.
int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }

/// The number on the town's diamond banner.
std::string bannerDiamonds(const Driver& driver) {
    // A banner is known by its picture, not by its place, and its number is the last Label among
    // its direct children. Picture and number may come in either order, so both are gathered
    // before deciding. The texts returned on failure can never equal a number, so a comparison
    // fails with the reason in its message.
    const auto* wealth = driver.find<WealthStatusLayer>();
    if (!wealth) return "no banner";
    for (const auto& banner : wealth->getChildren()) {
        const Node* number = nullptr;
        bool ofDiamonds = false;
        for (const auto& part : banner->getChildren()) {
            if (dynamic_cast<const Label*>(part.get())) number = part.get();
            if (part->describe().find("symbol_gaming_diamond.png") != std::string::npos) ofDiamonds = true;
        }
        if (ofDiamonds && number) return number->describe();
    }
    return "no diamonds shown";
}

class WebJourney : public TownTest {
protected:
    void openMailBox() {
        ASSERT_TRUE(driver.tap("ui_mail_icon.png"));
        ASSERT_TRUE(driver.until("MailBoxLayer"));
        driver.wait(1);
    }
    void openTheMail() {
        ASSERT_TRUE(driver.until(kMailTitle)) << driver.tree();
        ASSERT_TRUE(driver.tap("ui_mailbox_article_01.png"));
        ASSERT_TRUE(driver.until("ui_mailbox_open_bg.png"));
    }
    /// Types the stand-in's one code on the sign-in panel's gift-code screen.
    void redeem() {
        // This picture is tapped twice: here it opens the gift-code screen, and after the code is
        // typed it sends the code from that screen. Waiting for RedeemManageLayer in between keeps
        // the typing from starting too early.
        ASSERT_TRUE(driver.tap("4399_btn_exchange.png"));
        ASSERT_TRUE(driver.until("RedeemManageLayer"));
        ASSERT_TRUE(driver.tap("EditBox"));
        ASSERT_TRUE(driver.type("WELCOME"));
        ASSERT_TRUE(driver.tap("4399_btn_exchange.png"));
    }
    /// The game ends and starts again on the same save; the player frees a cell of the bag meanwhile.
    void restartWithRoom() {
        DBUtil::releaseFiles();
        driver.launch();
        ASSERT_TRUE(driver.until("MainScene"));
        // Destroys the first sword that is not worn and stops there, so one cell is freed and the
        // loop does not go on over a list the removal may have changed. This happens before the
        // town is entered, so goods still owed find room by then. Without such a sword nothing is
        // destroyed and the start simply goes on.
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag)) {
            const DBUtil::PreparingSave preparing;
            if (goods->goods_id == kSword && !goods->isWear && bag().destoryEqupmentOrItem(goods)) break;
        }
        enterTown();
        driver.wait(2);
    }
    void fillBag() {
        // Adds a new sword each time round until the bag refuses one, so the loop rests on that
        // refusal and needs no knowledge of the bag's size. Swords are also what the tests destroy
        // later to make room.
        while (
            bag().addEquipmenOrItem(TOLM_MODE_NORMAL, bag().createEquipmentOrItem(TOLM_MODE_NORMAL, kSword), false)) {
        }
    }
};

TEST_F(WebJourney, TheMailIsReceivedOnceAndThenDeleted) {
    const int diamondsBefore = diamonds();
    openMailBox();
    openTheMail();
    ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
    ASSERT_TRUE(driver.until("ui_btn_all_delete.png")) << "back on the list";
    EXPECT_FALSE(driver.sees("ui_mailbox_card.png"));
    EXPECT_EQ(diamonds(), diamondsBefore + 50);
    EXPECT_EQ(inBag(kPotion), 3);
    // The result is dropped on purpose: the test goes on whether or not there was an OK button to
    // tap.
    std::ignore = driver.tap(TipsLayer::kOkPicture);
    driver.wait(0.5f);

    // Claims the same mail once more past the interface, since a claimed mail has no receive
    // button, as checked further down. A second payment would show as 100 diamonds more instead of
    // 50.
    GameController::getInstance()->httpRequestReceiveAward({1});
    driver.wait(1);
    EXPECT_EQ(diamonds(), diamondsBefore + 50) << "the service gives it only once";
    EXPECT_EQ(inBag(kPotion), 3);

    openTheMail();
    driver.back();
    EXPECT_TRUE(driver.until("ui_btn_all_delete.png")) << "Back leads from the mail to the list";
    openTheMail();
    EXPECT_FALSE(driver.sees("ui_btn_receive.png"));
    ASSERT_TRUE(driver.tap("ui_btn_delete.png"));
    ASSERT_TRUE(driver.until(localText(1200019)));
    EXPECT_TRUE(MailManager::getInstance()->mailDatas.empty());
    driver.back();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("MailBoxLayer"));
    EXPECT_FALSE(driver.sees("TipsLayer")) << "the town does not offer to leave as well";
}

// The stand-in's mail with ninety-nine notices beside it, whose missing rewards sort them after it.
TEST_F(WebJourney, AHundredMailsScrollToTheLastWhichOpensAndLeavesTheListWhereItWas) {
    const int diamondsBefore = diamonds();
    openMailBox();
    ASSERT_TRUE(driver.until(kMailTitle));
    MailManager& mails = *MailManager::getInstance();
    // A copy, not a reference: replaceMails below puts other mails in the place of this one, and
    // the copy also serves as the pattern for the notices.
    const MailData first = *mails.mailDatas.front();
    std::vector<std::unique_ptr<MailData>> hundred;
    hundred.push_back(std::make_unique<MailData>(first));
    for (int n = 1; n < 100; ++n) {
        auto& notice = hundred.emplace_back(std::make_unique<MailData>(first));
        // Each notice gets an id of its own, following the first mail's: if that is 1, the notices
        // run from 2 to 100.
        notice->id = first.id + n;
        notice->rewards.clear();
        notice->titleFonts.front().text = fmt::format("Notice {}", n);
    }
    mails.replaceMails(std::move(hundred));
    events::post(kMailBoxRefreshEvent);
    driver.wait(1);
    ASSERT_EQ(mails.mailDatas.size(), 100u);
    // Taken from the manager's list after the replacement, because its order decides which notice
    // stands last, not the order they were made in.
    const std::string last = mails.mailDatas.back()->titleFonts.front().text;
    // Every row is built; those scrolled away are clipped.
    const auto inView = [this](const std::string& title) {
        // Finding the row is not enough, as rows scrolled out of the list are found too. A row
        // counts as in view when its centre lies inside the list's box, so one cut at the edge by
        // less than half still counts.
        const Node* row = driver.find(title);
        const auto* list = driver.find<ScrollView>();
        return row && list && list->getWorldBoundingBox().contains(row->getWorldBoundingBox().centre());
    };
    // A finger moves the rows, half a list at a time. The list of one mail was left scrolled to its end, which the
    // longer list keeps.
    const auto scrollUntilSeen = [&](const std::string& title, Vec2 from, Vec2 to) {
        // The view is checked before each drag, so a title already in view costs none. The limit
        // of 40 ends the search for a title that never comes; at 300 points a drag that is 12000
        // points of finger travel.
        for (int drag = 0; drag < 40 && !inView(title); ++drag) driver.drag(from, to);
        return inView(title);
    };
    // World y grows upwards, so going from 650 to 350 pulls the rows down and brings the upper
    // ones into view; the opposite drag leads to the end of the list.
    ASSERT_TRUE(scrollUntilSeen(kMailTitle, {320, 650}, {320, 350})) << driver.tree();
    EXPECT_FALSE(inView(last));
    ASSERT_TRUE(scrollUntilSeen(last, {320, 350}, {320, 650})) << driver.tree();
    EXPECT_FALSE(inView(kMailTitle));
    ASSERT_TRUE(driver.tap(last));
    ASSERT_TRUE(driver.until("ui_btn_delete.png")) << "a mail without rewards opens on its delete button";
    driver.back();
    ASSERT_TRUE(driver.until("ui_mailbox_up.png"));
    EXPECT_TRUE(inView(last)) << "the list comes back as it was left";

    ASSERT_TRUE(scrollUntilSeen(kMailTitle, {320, 650}, {320, 350}));
    ASSERT_TRUE(driver.tap(kMailTitle));
    ASSERT_TRUE(driver.until("ui_btn_receive.png"));
    ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
    ASSERT_TRUE(driver.until([&] { return diamonds() == diamondsBefore + 50; }));
    EXPECT_EQ(inBag(kPotion), 3);
}

// Rows cut by the list's edges and the outlined titles draw with the other rows: one call for the dimmer, the panel
// with its rows, the titles, the dates, the buttons and the list's frame, however many mails, on one pixel as the
// frame benchmark draws or on the whole window.
TEST_F(WebJourney, TheMailBoxScrolledDrawsACallForEachSheetAndFont) {
    openMailBox();
    ASSERT_TRUE(driver.until(kMailTitle));
    MailManager& mails = *MailManager::getInstance();
    const MailData first = *mails.mailDatas.front();
    // The same limit of calls holds for both counts, so a cost that grows with the number of mails
    // would show at 100.
    for (const int count : {10, 100}) {
        std::vector<std::unique_ptr<MailData>> made;
        for (int n = 0; n < count; ++n) {
            made.push_back(std::make_unique<MailData>(first));
            made.back()->id = first.id + n;
        }
        mails.replaceMails(std::move(made));
        events::post(kMailBoxRefreshEvent);
        driver.wait(1);
        // List and box are looked up anew for each count, after the refresh, so no pointer is kept
        // from before the rows were replaced.
        auto* list = driver.find<ScrollView>();
        ASSERT_NE(list, nullptr) << driver.tree();
        // Half way down, where the list's edges cut a row at either end.
        list->setContentOffset({list->getContentOffset().x, list->getMinOffset().y / 2});
        MailBoxLayer* box = driver.find<MailBoxLayer>();
        // The box is drawn alone, so calls of the town behind it are not counted, but with its
        // parent's transform, so it stands where it does in the scene.
        const auto drawBox = [box](Renderer& renderer) { box->visit(renderer, box->getParent()->getNodeToWorld()); };
        const Size window = windowSize();
        for (const Viewport& viewport :
             {Viewport{0, 0, 1, 1}, Viewport{0, 0, static_cast<int>(window.width), static_cast<int>(window.height)}})
            EXPECT_LE(Renderer::renderFrame(viewport, {{}, window}, drawBox).drawCalls, 6)
                << count << " mails on " << viewport.width << " pixels";
    }
}

TEST_F(WebJourney, AnOpenMailsRewardsStandBetweenItsTextAndItsButton) {
    openMailBox();
    openTheMail();
    const auto* goods = driver.find<GoodsView>();
    ASSERT_NE(goods, nullptr) << driver.tree();
    // The parent's box is measured because it stands for the whole row of rewards, while the
    // GoodsView found is one item of it.
    const Rect row = goods->getParent()->getWorldBoundingBox();
    const Rect button = driver.find("ui_btn_receive.png")->getWorldBoundingBox();
    const Rect text = driver.find("ui_mailbox_open_up.png")->getWorldBoundingBox();
    // With y growing upwards, the row's lower edge must not lie below the button's upper edge: a
    // button that ends at 200 needs a row starting at 200 or more.
    EXPECT_GE(row.minY(), button.maxY()) << "the rewards sit on the claim button";
    EXPECT_LE(row.maxY(), text.minY()) << "the rewards reach into the letter";
}

TEST_F(WebJourney, AFullBagAsksAndLosesNothingUnlessThePlayerDropsIt) {
    // Filled before the claim, so the potions find no cell and the question about the full bag
    // comes up.
    fillBag();
    openMailBox();
    openTheMail();
    ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
    ASSERT_TRUE(driver.until(localText(1200020)));
    answer(true);
    ASSERT_TRUE(driver.until(TipsLayer::kCleanPicture)) << "the goods wait until there is room";
    EXPECT_EQ(inBag(kPotion), 0);

    ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture));
    ASSERT_TRUE(driver.until("BagRootLayer"));
    for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag)) {
        // One sword is enough, since a single freed cell takes the whole stack of three potions. A
        // worn sword is passed over.
        if (goods->goods_id == kSword && !goods->isWear) {
            {
                const DBUtil::PreparingSave preparing;
                EXPECT_TRUE(bag().destoryEqupmentOrItem(goods));
            }
            break;
        }
    }
    // Leaving the bag is what lets the waiting goods try again; the potions are expected without
    // another tap on the mail.
    ASSERT_TRUE(driver.tap("ui_icon_package_back.png"));
    ASSERT_TRUE(driver.until([] { return inBag(kPotion) == 3; }));
}

TEST_F(WebJourney, AMailClaimedOnAFullDiskSaysSoAndIsCreditedOnceAfterTheNextStart) {
    const int diamondsBefore = diamonds();
    openMailBox();
    openTheMail();
    // The table is made before the disk is watched, or a commit for making it could count as the
    // first one and fill the disk before the receipt is written.
    EXPECT_TRUE(owed::ensureTable());
    {
        // The receipt is written down and sent; the disk fills up before its answer comes.
        DiskTap disk;
        bool full = false;
        // Writes pass until the first commit is through, and from then on they are refused. So the
        // receipt is kept, while the reward that comes with the answer cannot be.
        disk.allowWrite = [&full] { return !full; };
        disk.afterCommit = [&full] { full = true; };
        ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
        ASSERT_TRUE(driver.until(localText(kNotSavedText)));
        EXPECT_FALSE(driver.sees(localText(kReceivedText))) << "nothing is shown as received";
        EXPECT_EQ(diamonds(), diamondsBefore);
        EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), diamondsBefore);
        EXPECT_TRUE(driver.sees("MailBoxLayer")) << "the player stays where he was";
        answer(true);
    }
    // The next start asks again with the receipt's id, and the service answers as it did the first time.
    restartWithRoom();
    answer(true);
    EXPECT_EQ(diamonds(), diamondsBefore + 50);
    EXPECT_EQ(inBag(kPotion), 3);
    // A second restart shows that the receipt was settled by the first. Starting from 20 diamonds,
    // the balance is 70 after the first restart and must still be 70 here; a receipt left open
    // would make it 120.
    restartWithRoom();
    EXPECT_EQ(diamonds(), diamondsBefore + 50) << "once";
}

// The mail's goods wait for room; by the time the player has made it the disk is full, and the hand-over, with the
// mail's diamonds, cannot be kept.
TEST_F(WebJourney, AMailsRewardsThatCannotBeKeptLeaveTheBannerAtWhatTheSaveHolds) {
    fillBag();
    const int diamondsBefore = diamonds();
    openMailBox();
    openTheMail();
    ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
    ASSERT_TRUE(driver.until(localText(1200020)));
    answer(true);
    ASSERT_TRUE(driver.until(TipsLayer::kCleanPicture));
    ASSERT_TRUE(driver.tap(TipsLayer::kCleanPicture));
    ASSERT_TRUE(driver.until("BagRootLayer"));
    for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag)) {
        const DBUtil::PreparingSave preparing;
        if (goods->goods_id == kSword && !goods->isWear && bag().destoryEqupmentOrItem(goods)) break;
    }
    {
        // Writes are refused only from here on, after the sword's removal. The bag then has room,
        // and what fails is the saving of the hand-over that starts on leaving the bag.
        const RefusedWrites fullDisk;
        ASSERT_TRUE(driver.tap("ui_icon_package_back.png"));
        ASSERT_TRUE(driver.until(localText(kNotSavedText)));
        EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), diamondsBefore);
        EXPECT_EQ(diamonds(), diamondsBefore);
        EXPECT_EQ(bannerDiamonds(driver), std::to_string(diamondsBefore)) << "the banner shows what the save kept";
        EXPECT_EQ(inBag(kPotion), 0);
        answer(true);
    }
    // Still owed, they come with the next start, once.
    restartWithRoom();
    ASSERT_TRUE(driver.until([] { return inBag(kPotion) == 3; }));
    EXPECT_EQ(diamonds(), diamondsBefore + 50);
    EXPECT_EQ(bannerDiamonds(driver), std::to_string(diamondsBefore + 50));
}

TEST_F(WebJourney, AGiftCodesGoodsThatWaitForRoomComeWithTheNextStartAndTheCodeStaysSpent) {
    fillBag();
    const int diamondsBefore = diamonds();
    present(RIRUSignInLayer::create(), 999);
    redeem();
    ASSERT_TRUE(driver.until(TipsLayer::kCleanPicture)) << "the goods wait for room";
    // The code's diamonds need no cell and are paid at once; only its potions wait. The restart
    // must therefore add the potions and leave the diamonds at this amount.
    EXPECT_EQ(diamonds(), diamondsBefore + 100);

    // The game ends at the bag-full dialog.
    restartWithRoom();
    EXPECT_EQ(inBag(kPotion), 2);
    EXPECT_EQ(diamonds(), diamondsBefore + 100);
    answer(true);
    present(RIRUSignInLayer::create(), 999);
    // The same code again, after the restart: it must be refused, and the two potions must not
    // become four.
    redeem();
    EXPECT_TRUE(driver.until(localText(700106))) << "the code is spent";
    EXPECT_EQ(inBag(kPotion), 2);
}

TEST_F(WebJourney, TheGateShowsTheAnnouncementOnItsBoard) {
    tapBox("bound_3");
    ASSERT_TRUE(driver.until("AnnouncementLayer"));
    EXPECT_TRUE(driver.sees("The deep halls are open"));
    EXPECT_TRUE(driver.sees("Welcome, adventurer!")) << "the first announcement opens by itself";
    // Showing the announcement has also stored its id as seen.
    EXPECT_EQ(DataController::getSeenAnnouncementID(), "12");
    driver.tap(Vec2(10, 10));
    EXPECT_FALSE(driver.sees("AnnouncementLayer"));
}

TEST_F(WebJourney, AGiftCodeTypedOnTheSignInPanelPaysOnce) {
    const int diamondsBefore = diamonds();
    // The town shows the channel's button only in that channel's build; it opens the panel like this.
    present(RIRUSignInLayer::create(), 999);
    // The first round must pay, the second must be refused with a message. In both the gift-code
    // screen closes by itself and the panel stays, so the second round can start from the same
    // button.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(driver.tap("4399_btn_exchange.png"));
        ASSERT_TRUE(driver.until("RedeemManageLayer"));
        ASSERT_TRUE(driver.tap("EditBox"));
        ASSERT_TRUE(driver.type("WELCOME"));
        ASSERT_TRUE(driver.tap("4399_btn_exchange.png")) << "the gift-code screen lies in front of the panel";
        driver.wait(1);
        EXPECT_FALSE(driver.sees("RedeemManageLayer"));
        if (attempt == 0) {
            EXPECT_EQ(diamonds(), diamondsBefore + 100);
            EXPECT_EQ(inBag(kPotion), 2);
        } else {
            EXPECT_TRUE(driver.sees(localText(700106)));
        }
        answer(true);
        ASSERT_TRUE(driver.sees("RIRUSignInLayer")) << "the panel stays under the gift-code screen";
    }
    // Checked again after both rounds, when the second round's message has been answered too, so a
    // late second payment would show here.
    EXPECT_EQ(diamonds(), diamondsBefore + 100);
    EXPECT_EQ(inBag(kPotion), 2);
    driver.tap(Vec2{20, windowCentre().y});
    EXPECT_FALSE(driver.sees("RIRUSignInLayer")) << "a tap beside the panel closes it";
}

}  // namespace
