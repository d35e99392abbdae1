#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <optional>

#include "desktop/StandInCloud.h"
#include "desktop/StandInFiles.h"
#include "desktop/StandInPurchases.h"
#include "desktop/StandInServices.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/Json.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "managers/owed/GiftCodes.h"
#include "managers/owed/OwedGoods.h"
#include "managers/profile/ZkCloudBridge.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "managers/run/CouponSpending.h"
#include "net/web/MailManager.h"
#include "net/web/WebRequest.h"
#include "platform/PurchasePlatform.h"
#include "state/OwedGoodsRecord.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using desktop::StandInFiles;

namespace {

/// Plays `change` in a process killed before the first change that a stand-in makes to its files, then before the
/// second, and so on, the folders put back after each. A kill inside one file's replacement leaves that file as it was,
/// so these are all the moments at which the files differ; `insideReplacements` kills inside each replacement too,
/// where only what a kill leaves beside the file differs.
int killAtEveryStandInChange(const std::vector<std::string>& folders, const std::function<void()>& change,
                             const std::function<bool()>& isWhole, bool insideReplacements = false) {
    DBUtil::releaseFiles();
    const FolderCopy before(folders);
    const auto armAt = [insideReplacements](int killAt) {
        const auto count = [changes = std::make_shared<int>(0), killAt] {
            if (++*changes == killAt) std::raise(SIGKILL);
        };
        StandInFiles::watchChanges(count);
        if (insideReplacements) files::watchWrites(count);
        return std::shared_ptr<void>();
    };
    return killAtEveryMoment(
        armAt, [&before] { before.putBack(); }, change, isWhole, "the stand-in's change");
}

constexpr char kOldSave[] = "the save of the first device", kNewSave[] = "the save of the second device";

enum class Operation { MailClaim, GiftCode, CouponExchange, Purchase };

constexpr int kMailDiamonds = 50, kMailPotions = 3;
constexpr int kCodeGold = 500, kCodeDiamonds = 100, kCodePotions = 2;
constexpr int kExchanged = 50, kExchangeDiamonds = 250;
constexpr int kDiamondTier = 50001, kTierDiamonds = 120;

/// A new game of the stand-ins' one player, who takes something from a stand-in while the process may be killed; the
/// next game asks again what it finds unanswered, and must be paid once.
class StandInKills : public InventoryTest, public testing::WithParamInterface<Operation> {
protected:
    StandInKills() {
        driver.show(Node::create());
        DataController::setWebUserID("1");
        GameController::getInstance()->httpRequestMailData();
        driver.step(3);
        EXPECT_FALSE(MailManager::getInstance()->mailDatas.empty());
        DBUtil::releaseFiles();
    }

    /// The stand-ins of a process of its own: those of the host went with the thread that served them.
    static std::unique_ptr<desktop::StandInServices> standInsAnew() {
        for (const auto [setting] : web::kServices) bridge::setSetting(setting, "");
        desktop::definePretendPurchases();
        return std::make_unique<desktop::StandInServices>();
    }

    void play() {
        const auto standIns = standInsAnew();
        take();
    }

    /// What the player does against the stand-ins.
    void take() {
        AgreeingPlayer player;
        serveNotices(&player);
        switch (GetParam()) {
            case Operation::MailClaim:
                GameController::getInstance()->httpRequestReceiveAward({1});
                (void)driver.until([] { return MailManager::getInstance()->canRequestReward; }, 3);
                break;
            case Operation::GiftCode: giftCodes::redeem("WELCOME"); break;
            case Operation::CouponExchange:
                couponSpending().spend({CouponPurchase::DiamondExchange, kExchanged, std::to_string(kExchangeDiamonds)},
                                       {});
                break;
            case Operation::Purchase: purchases::buy(kDiamondTier); break;
        }
        driver.step(3);
        serveNotices(nullptr);
    }

    struct Gains {
        int diamonds, gold, potions, coupons;
    };
    Gains gains() const {
        EXPECT_TRUE(bag().updateData(kNormal, false));
        return {GameController::DB_getDiamond(DataController::DB_NAME) - diamondsBefore,
                GameController::DB_getGold(kNormal, false) - goldBefore,
                bag().getUseItemNum(sample::kPotion) - potionsBefore, couponBalance() - couponsBefore};
    }

    /// The next game starts, asks again about what it finds unanswered and hands over what is owed; when nothing came,
    /// the player tries once more. In the end he has what he took once, and the service took it once.
    bool paidOnce() {
        sole::makeAnew<GameController>();
        OwedGoods::getInstance()->forget();
        DBUtil::releaseFiles();
        game().updateData(kNormal, false);
        const auto standIns = standInsAnew();
        MailManager::getInstance()->grantKeptRewards();
        giftCodes::askAgain();
        couponSpending().settleOwed();
        purchases::restoreAll();
        driver.step(3);
        OwedGoods::getInstance()->offerOwed();
        driver.step();
        const bool nothingCame = gains().diamonds == 0;
        if (nothingCame && (GetParam() == Operation::MailClaim || GetParam() == Operation::GiftCode)) {
            take();
            OwedGoods::getInstance()->offerOwed();
            driver.step();
        }

        const Gains gained = gains();
        const bool nothingOwed = owed::count(owed::Source::Mail) == 0 && owed::count(owed::Source::GiftCode) == 0 &&
                                 owed::asked(owed::Source::Mail).empty() &&
                                 owed::asked(owed::Source::GiftCode).empty() && purchases::unfinishedCount() == 0;
        const bool whole = [&] {
            switch (GetParam()) {
                case Operation::MailClaim: return gained.diamonds == kMailDiamonds && gained.potions == kMailPotions;
                case Operation::GiftCode:
                    return gained.gold == kCodeGold && gained.diamonds == kCodeDiamonds &&
                           gained.potions == kCodePotions;
                case Operation::CouponExchange:
                    return (gained.diamonds == kExchangeDiamonds && gained.coupons == -kExchanged) ||
                           (gained.diamonds == 0 && gained.coupons == 0);
                // Nothing is paid before the platform has kept the order, and a kept order is credited.
                case Operation::Purchase: return gained.diamonds == 0 || gained.diamonds == kTierDiamonds;
            }
            return false;
        }();
        if (!whole || !nothingOwed)
            ADD_FAILURE() << "diamonds +" << gained.diamonds << ", gold +" << gained.gold << ", potions +"
                          << gained.potions << ", coupons +" << gained.coupons
                          << (nothingOwed ? "" : ", something still owed");
        return whole && nothingOwed;
    }

    /// What the coupon service holds for the player.
    static int couponBalance() {
        const std::string service = bridge::getSetting("functionServiceUrl");
        httplib::Client client(service.substr(0, service.find('/', std::string_view("http://").size())));
        const httplib::Result answer = client.Get("/tolm/v1/client/coupon/pk/1");
        return answer ? Json::parse(answer->body)["data"].asInt().value_or(-1) : -1;
    }

    const int diamondsBefore = GameController::DB_getDiamond(DataController::DB_NAME);
    const int goldBefore = GameController::DB_getGold(kNormal, false);
    const int potionsBefore = bag().getUseItemNum(sample::kPotion);
    const int couponsBefore = couponBalance();
};

TEST_P(StandInKills, AKillAtAnyChangeOfTheStandInsFilesLeavesWhatItTookToBeAskedForAgainAndPaidOnce) {
    const int kills = killAtEveryStandInChange(
        {files::getWritablePath()}, [this] { play(); }, [this] { return paidOnce(); });
    EXPECT_GE(kills, 1);
}

TEST_P(StandInKills, AKillAtAnyWriteOfTheGameLeavesWhatTheStandInTookToBeAskedForAgainAndPaidOnce) {
    DBUtil::releaseFiles();
    const FolderCopy standIns({files::getWritablePath()});
    const int kills = killAtEveryWrite(
        [&] {
            standIns.putBack();
            play();
        },
        [this] { return paidOnce(); });
    standIns.putBack();
    EXPECT_GE(kills, 1);
}

std::string operationName(const testing::TestParamInfo<Operation>& info) {
    constexpr const char* kNames[] = {"MailClaim", "GiftCode", "CouponExchange", "Purchase"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, StandInKills,
                         testing::Values(Operation::MailClaim, Operation::GiftCode, Operation::CouponExchange,
                                         Operation::Purchase),
                         operationName);

/// A cloud on which "ivy" has uploaded a save with no channel account attached, and uploads another under the guest.
class StandInCloudKills : public testing::Test {
protected:
    void SetUp() override {
        door.signUp("ivy", "lantern", {});
        cloud.awaitDigests();
        scheduler::advance(0);
        door.logIn("ivy", "lantern", {});
        cloud.awaitDigests();
        scheduler::advance(0);
        upload(kOldSave, "");
        ASSERT_EQ(kept(), std::pair(std::string(kOldSave), std::string()));
    }
    void TearDown() override { bridge::reset(); }

    void upload(const std::string& bytes, const std::string& attachedUserId) const {
        const std::string file = folder.path() + "upload";
        files::write(file, bytes);
        JsonObject request;
        request.add("filePath", file).add("saveKey", "gameSave");
        if (!attachedUserId.empty()) request.add("attachedUserId", attachedUserId);
        bridge::call(zk_cloud::kPlatformClass, "saveFile", {Value(request.dump())});
        scheduler::advance(0);
    }

    /// Ivy's save and the channel account attached to her, as the cloud reads them next.
    std::pair<std::string, std::string> kept() const {
        const StandInFiles stored(cloudFolder());
        for (const Json& account : Json::parse(stored.read("accounts.json").value_or("[]")).elements()) {
            if (account["username"].asString() != "ivy") continue;
            const std::string objectId = account["objectId"].asString().value_or("");
            return {stored.read("files/" + objectId + ".gameSave").value_or(""),
                    account["attachedUserId"].asString().value_or("")};
        }
        return {};
    }

    std::string cloudFolder() const { return folder.path() + "cloud/"; }

    /// Drafts, and what a kill left of a file's replacement.
    static std::vector<std::string> draftsIn(const std::string& folder) {
        std::vector<std::string> drafts;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string path = entry.path().string();
            if (path.ends_with(".draft") || path.ends_with(files::draftOf(""))) drafts.push_back(path);
        }
        return drafts;
    }

    const TempFolder folder;
    desktop::StandInCloud cloud{cloudFolder()};
    ZkCloudManagerC& door = *ZkCloudManagerC::getInstance();
};

TEST_F(StandInCloudKills,
       AKillAtAnyChangeOfAnUploadLeavesTheOldSaveAndAccountOrTheNewSaveAttachedAndNoDraftOnceRestarted) {
    const int kills = killAtEveryStandInChange(
        {cloudFolder()}, [this] { upload(kNewSave, "guest"); },
        [this] {
            const desktop::StandInCloud restarted(cloudFolder());
            const std::vector<std::string> drafts = draftsIn(cloudFolder());
            const auto [save, attached] = kept();
            const bool whole = (save == kOldSave && attached.empty()) || (save == kNewSave && attached == "guest");
            if (!whole) ADD_FAILURE() << "kept '" << save << "' attached to '" << attached << "'";
            if (!drafts.empty()) ADD_FAILURE() << "the restarted cloud left " << drafts.front();
            return whole && drafts.empty();
        },
        true);
    EXPECT_GE(kills, 1);
    upload(kNewSave, "guest");
    EXPECT_EQ(kept(), std::pair(std::string(kNewSave), std::string("guest")));
}

}  // namespace
