#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "Layer/common/TipsLayer.h"
#include "bench/BareDrawing.h"
#include "bench/Measure.h"
#include "engine/render/Texture.h"
#include "foundation/DataController.h"
#include "managers/run/GameLogic.h"
#include "map/model/FloorCodes.h"
#include "state/GameController.h"
#include "tests/support/GameTest.h"
#include "tests/support/Player.h"
#include "tests/support/driver/Boards.h"
#include "tests/support/driver/Stairs.h"
#include "tests/support/driver/Veteran.h"

// A veteran, drawing every frame as a window would, visits the town's screens again and again, and takes three runs to
// floor 100. Aims: after the visits, the pictures on the graphics card back to what the town alone had, and resident
// memory flat from the first round of visits to the last, within 10%; in the town after each run, resident memory
// within 100 MB of a bare window with its drawing context, and flat from the first run to the last, within 10%.

using namespace engine;
using enum TOWNS_BUILDING;

namespace {

constexpr int kRounds = 10;
constexpr int kRuns = 3;
constexpr double kMostMegabytes = 100;
constexpr double kMostGrowth = 0.10;
/// A picture left on the card by a closed screen shows as more than the town's, with room for the town's own changes,
/// such as a bubble of a keeper.
constexpr double kMostPicturesTimesTheTown = 1.05;
/// Long enough for the pictures of a closed screen to be let go, and short against the release of idle ones.
constexpr float kSettleSeconds = 2;

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / 1048576.0; }

/// A screen of the town: how it is opened, by the boxes of a building and then by taps on what shows, and the
/// screens that it leaves open, the front one last. A screen's tab or a screen that it opens counts as a screen of its
/// own where it shows pictures of its own.
struct Visit {
    std::optional<TOWNS_BUILDING> building;
    std::vector<std::string_view> boxes;
    std::vector<std::string_view> taps;
    std::vector<std::string_view> screens;
};

/// Every screen that the town opens: its buildings' and their menus', its corner buttons', its purse's and its feature
/// column's, with their tabs and the screens that they open in turn; and the online leaderboard, which a service opens
/// over it.
const std::vector<Visit>& visits() {
    static const std::vector<Visit> all = {
        {Gate, {"bound_1"}, {}, {"ui_stageselect_bg.png"}},
        {Gate, {"bound_2"}, {}, {"SelectModeLayer"}},
        {Gate, {"bound_3"}, {}, {"AnnouncementLayer"}},
        {Shop, {"bound_1", "toucharea_left"}, {}, {"CampShopLayer"}},
        {Shop, {"bound_1", "toucharea_middle"}, {}, {"CampShopLayer"}},
        {Shop, {"bound_1", "toucharea_right"}, {}, {"PayFaceChange"}},
        {Shop, {"bound_level_lupai"}, {}, {"HeroHomeOutSideRoomRootLayer"}},
        {Shop, {"bound_level_house"}, {}, {"HeroHomeOutSideRoomRootLayer"}},
        {Shop, {"bound_level_door"}, {}, {"HeroHomeLayer"}},
        {Shop, {"bound_level_door"}, {"bound-zhuangbeitai"}, {"HeroHomeLayer", "HeroHomeInTheRoomRootLayer"}},
        {Shop, {"bound_level_door"}, {"bound-shafa"}, {"HeroHomeLayer", "HeroHomeOutSideRoomRootLayer"}},
        {Smithy, {"bound_1", "toucharea_left02"}, {}, {"CampSmithLayer"}},
        {Smithy, {"bound_1", "toucharea_left01"}, {}, {"CampSmithLayer"}},
        {Smithy, {"bound_1", "toucharea_right01"}, {}, {"CampEquipSmeltingLayer"}},
        {Smithy, {"bound_1", "toucharea_right02"}, {}, {"CampEquipAnalyzeLayer"}},
        {Smithy, {"bound_6"}, {}, {"MonsterCardRootLayer"}},
        {Smithy, {"bound_6"}, {"ui_card_btn_mosaic.png"}, {"MonsterCardRootLayer", "MonsterCardMosaicLayer"}},
        {Smithy, {"bound_6"}, {"ui_card_btn_casting.png"}, {"MonsterCardRootLayer", "MonsterCastingCardLayer"}},
        {Smithy,
         {"bound_6"},
         {"ui_card_btn_casting.png", "ui_card_btn_refine.png"},
         {"MonsterCardRootLayer", "MonsterCardBookRefineLayer"}},
        {Warehouse, {"bound_1"}, {}, {"WareHouseLayer"}},
        {Warehouse, {"bound_4"}, {}, {"FashionLayer"}},
        {Mission, {"bound_2"}, {}, {"NotesRootLayer"}},
        {Mission, {"bound_2"}, {"ui_noticeboard_tab_achievement_1.png"}, {"NotesRootLayer", "AchievementLayer"}},
        {Mission, {"bound_2"}, {"ui_noticeboard_tab_rank_1.png"}, {"NotesRootLayer", "ClientLeaderboardLayer"}},
        {Mission, {"bound_05"}, {}, {"SpinnerLayer"}},
        {Crack, {"bound_1", "toucharea_left"}, {}, {"EndlessLoginInformLayer"}},
        {Crack, {"bound_2", "toucharea_left02"}, {}, {"PetWarehouseLayer"}},
        {Crack,
         {"bound_2", "toucharea_left02"},
         {"ui_prepare_btn_magnifier.png"},
         {"PetWarehouseLayer", "PetDetailsLayer"}},
        {Crack, {"bound_2", "toucharea_left01"}, {}, {"PetExploreLayer"}},
        {Crack,
         {"bound_2", "toucharea_left01"},
         {"ui_btn_examine_buff.png"},
         {"PetExploreLayer", "PetExploreExamineLayer"}},
        {std::nullopt, {}, {"ui_icon_package.png"}, {"BagRootLayer"}},
        {std::nullopt, {}, {"ui_icon_package.png", "GoodsView"}, {"BagRootLayer", "GoodsDetailBox"}},
        {std::nullopt, {}, {"ui_icon_package.png", "ui_packagetab_skill_0.png"}, {"BagRootLayer", "BagSkillLayer"}},
        {std::nullopt,
         {},
         {"ui_icon_package.png", "ui_packagetab_document_0.png"},
         {"BagRootLayer", "BagDocumentLayer"}},
        {std::nullopt, {}, {"ui_icon_package.png", "ui_packagetab_option_0.png"}, {"BagRootLayer", "BagSettingLayer"}},
        {std::nullopt, {}, {"ui_icon_pets.png"}, {"PetRootLayer"}},
        {std::nullopt, {}, {"ui_icon_pets.png", "ui_pest_btn_skill_01.png"}, {"PetRootLayer", "PetSkillLayer"}},
        {std::nullopt, {}, {"ui_fish_btn_arrow"}, {"FishPondLayer"}},
        {std::nullopt, {}, {"ui_mail_icon.png"}, {"MailBoxLayer"}},
        {std::nullopt, {}, {"ui_camp_banner_money_plus.png"}, {"IapShopLayer"}},
        {std::nullopt, {}, {"ui_left_btn_iapshop.png"}, {"IapShopLayer"}},
        {std::nullopt,
         {},
         {"ui_left_btn_iapshop.png", "ui_iapshop_btn_gift.png", "IapWebGiftPackageLayerCell"},
         {"IapShopLayer", "IapShopWebPacksTipsLayer"}},
        {std::nullopt, {}, {"ui_left_btn_fund.png"}, {"ExplorerSupplyLayer"}},
        {std::nullopt, {}, {"effect_shouchong_libao"}, {"NewFirstPayLayer"}},
        {std::nullopt, {}, {"ui_left_btn_license.png"}, {"AdventureLicenseLayer"}},
        {std::nullopt,
         {},
         {"ui_left_btn_license.png", "ui_btn_license_unlock.png"},
         {"AdventureLicenseLayer", "AdventureRewardPreviewLayer"}},
        {std::nullopt, {}, {"ui_left_btn_Turntable.png"}, {"OneArmBanditLayer"}},
        {std::nullopt, {}, {"ui_left_btn_Turntable.png", "ui_btn_help.png"}, {"OneArmBanditLayer", "HelperLayer"}},
        {std::nullopt,
         {},
         {"ui_left_btn_Turntable.png", "effect_gold_baoxiang"},
         {"OneArmBanditLayer", "OneArmBanditRewardPreviewLayer"}},
        {std::nullopt, {}, {"leaderboard"}, {"LeaderboardLayer"}},
    };
    return all;
}

/// Resident memory and pictures on the card, in megabytes, and what the allocator holds.
struct Memory {
    double resident = 0, pictures = 0;
    struct mallinfo2 heap {};

    static Memory now() { return {megabytesOf("VmRSS:"), megabytes(Texture::uploadedBytesOfAll()), mallinfo2()}; }

    std::string described() const {
        return fmt::format(
            "{:.1f} MB resident, {:.1f} MB of pictures; the allocator holds {:.1f} MB in its heaps, {:.1f} MB of it in "
            "use, and {:.1f} MB in blocks of their own",
            resident, pictures, megabytes(heap.arena), megabytes(heap.uordblks), megabytes(heap.hblkhd));
    }
};

/// A veteran's town, drawn every frame.
struct Town : Stage<GameTest> {
    int frames = 0;

    bool arrive(benchmark::State& state) {
        driver.launch();
        // The services' switches that the town's pets and house wait for.
        if (!DataController::setHomeSwitch(true) || !DataController::setPetSwitch(true) ||
            !DataController::setPetExploreSwitch(true) || !DataController::setCardSwitch(true) ||
            !DataController::setDailyDuplicateSwitch(true)) {
            ADD_FAILURE() << "the save did not keep the services' switches";
            return false;
        }
        if (!startAsVeteran(driver)) {
            ADD_FAILURE() << "the veteran did not reach the town";
            return false;
        }
        // His welcome and the comics that come with it.
        Player(driver).readOn();
        if (!driver.drawEveryFrame([this](const Driver::FrameCost&) { ++frames; })) {
            state.SkipWithError("no drawing context");
            return false;
        }
        driver.wait(kSettleSeconds);
        return true;
    }

    /// The town alone, after a while for what was closed to go.
    Memory settled() {
        driver.wait(kSettleSeconds);
        return Memory::now();
    }

    /// The bare window of the game's size with its drawing context, drawn for as many frames as the game was.
    std::optional<double> bareWindow() {
        const std::optional<BareMemory> bare =
            residentMegabytesOfBare({.window = windowSize(), .frames = frames, .pictures = {}});
        if (!bare) return std::nullopt;
        return bare->most;
    }
};

/// Every screen of the town opened and closed ten times over.
struct ScreensVisited : Town {
    bool visit(const Visit& visit) {
        Player player(driver);
        if (visit.building && !player.turnTo(*visit.building)) return false;
        for (const std::string_view box : visit.boxes) {
            if (!player.tapBox(box)) return false;
            driver.wait(0.5f);
        }
        for (const std::string_view tap : visit.taps) {
            if (!(tap == "leaderboard" ? openOnlineBoard(driver, tap) : driver.until(tap, 3) && driver.tap(tap)))
                return false;
            driver.wait(0.5f);
        }
        if (!driver.until(visit.screens.back(), 3)) return false;
        driver.wait(1);
        // The Back key closes most screens as their close buttons do; where the town takes it, it asks whether to
        // leave, which is declined, and what is left open is taken away, the front screen first.
        driver.back();
        driver.wait(0.5f);
        if (driver.find("TipsLayer")) {
            std::ignore = driver.tap(TipsLayer::kCancelPicture);
            driver.wait(0.5f);
        }
        for (auto screen = visit.screens.rbegin(); screen != visit.screens.rend(); ++screen) {
            while (Node* left = driver.find(*screen)) {
                left->removeFromParent();
                driver.step();
            }
        }
        driver.wait(0.5f);
        return true;
    }

    void measure(benchmark::State& state) {
        if (!arrive(state)) return;
        const Memory town = settled();
        fmt::print("  the town alone: {:.1f} MB resident, {:.1f} MB of pictures\n", town.resident, town.pictures);
        // The keeper of the crack hands out the day's entries before he offers the daily dungeon.
        Player player(driver);
        ASSERT_TRUE(player.turnTo(Crack));
        ASSERT_TRUE(player.talkToKeeper({"Take them"}));

        std::vector<Memory> rounds;
        double mostPictures = 0;
        for ([[maybe_unused]] auto iteration : state) {
            for (int round = 1; round <= kRounds; ++round) {
                for (const Visit& each : visits()) {
                    if (!visit(each))
                        ADD_FAILURE() << each.screens.back() << " did not open or close:\n" << driver.tree();
                    mostPictures = std::max(mostPictures, megabytes(Texture::uploadedBytesOfAll()));
                    if (testing::Test::HasFailure()) return;
                }
                rounds.push_back(settled());
                fmt::print("  after round {:2}: {:5.1f} MB resident, {:5.1f} MB of pictures\n", round,
                           rounds.back().resident, rounds.back().pictures);
            }
        }
        printResidentByMapping(8);
        fmt::print("  {} screens, each opened {} times; the pictures took {:.1f} MB at most while they were open\n",
                   visits().size(), kRounds, mostPictures);
        reportAgainstBare("pictures in the town after every screen visited ten times, against the town's own",
                          rounds.back().pictures, "MB", town.pictures, kMostPicturesTimesTheTown);
        reportAgainstAim("resident memory from the first round of visits to the tenth, growth",
                         (rounds.back().resident / rounds.front().resident - 1) * 100, "%", kMostGrowth * 100);
        const std::optional<double> bare = bareWindow();
        if (!bare) return state.SkipWithError("the bare drawing did not run");
        reportAgainstBare("resident memory in the town after the visits, as measured, against the bare window",
                          rounds.back().resident, "MB", *bare, std::nullopt);
        state.counters["mb_resident"] = rounds.back().resident;
        state.counters["mb_pictures"] = rounds.back().pictures;
    }
};

/// Three runs from floor 1 to floor 100 by the stairs, each back to the town by the portal's way.
struct RunsToTheLastFloor : Town {
    void measure(benchmark::State& state) {
        if (!arrive(state)) return;
        const Memory before = settled();
        fmt::print("  in the town before the first run: {}\n", before.described());
        std::vector<double> afterRuns;
        for ([[maybe_unused]] auto iteration : state) {
            for (int run = 1; run <= kRuns; ++run) {
                ASSERT_TRUE(descend(driver, TOLM_MODE_NORMAL, 1));
                while (GameController::getInstance()->getCurrentFloor() != kLastOrdinaryFloor) {
                    const std::optional<std::string> failure = takeStairs(driver);
                    ASSERT_FALSE(failure) << *failure;
                }
                GameLogic::getInstance()->successBackToTowns();
                ASSERT_TRUE(driver.until("TownsRootLayer", 30));
                ASSERT_TRUE(Player(driver).playUntilInTown());
                const Memory town = settled();
                afterRuns.push_back(town.resident);
                fmt::print("  in the town after run {}: {}\n", run, town.described());
            }
        }
        printResidentByMapping(8);
        const std::optional<double> bare = bareWindow();
        if (!bare) return state.SkipWithError("the bare drawing did not run");
        for (std::size_t run = 0; run < afterRuns.size(); ++run)
            reportAgainstAim(
                fmt::format("resident memory in the town after run {} to floor 100, beyond the bare window", run + 1),
                afterRuns[run] - *bare, "MB", kMostMegabytes);
        reportAgainstAim("resident memory in the town from the first run to the last, growth",
                         (afterRuns.back() / afterRuns.front() - 1) * 100, "%", kMostGrowth * 100);
        state.counters["mb_after_last_run"] = afterRuns.back();
    }
};

BENCHMARK(play<ScreensVisited>)->Name("ScreensVisited")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(play<RunsToTheLastFloor>)->Name("RunsToTheLastFloor")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
