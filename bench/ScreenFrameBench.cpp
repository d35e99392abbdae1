#include "Layer/mail/MailBoxLayer.h"
#include "Layer/profile/LeaderboardLayer.h"
#include "bench/Frames.h"
#include "engine/input/Dispatcher.h"
#include "engine/input/Events.h"
#include "engine/ui/ScrollView.h"
#include "foundation/DataController.h"
#include "managers/pets/PetManager.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "roles/pets/Pet.h"
#include "tests/support/Player.h"
#include "tests/support/TownTest.h"
#include "tests/support/driver/Boards.h"

// Aims: a screen's median frame on the processor within twice the town's at rest, measured in the same process.

using namespace engine;

namespace {

constexpr int kFrames = 1800;
constexpr double kMostTimesTheTown = 2;
constexpr int kBoardRows = 100;

/// Opens a screen from the building in front of the town by the boxes of its menu, as a player would.
bool openFromTown(Driver& driver, TOWNS_BUILDING building, std::initializer_list<std::string_view> boxes,
                  std::string_view screen) {
    Player player(driver);
    if (testing::AssertionResult turned = player.turnTo(building); !turned) {
        ADD_FAILURE() << turned.message();
        return false;
    }
    for (const std::string_view box : boxes) {
        if (testing::AssertionResult tapped = player.tapBox(box); !tapped) {
            ADD_FAILURE() << tapped.message();
            return false;
        }
    }
    if (!driver.until(screen)) {
        ADD_FAILURE() << screen << " did not open:\n" << driver.tree();
        return false;
    }
    driver.wait(1);
    return true;
}

/// The town at rest, then a screen over it, whose rows are scrolled up and down by a finger every two seconds. A screen
/// that names its list has it dragged without a pause from the middle of its rows, and only the frames in which the
/// list moved are measured, as a player's drag through a long list moves it in every frame.
template <class Screen>
struct ScreenFrame : Stage<TownTest> {
    void measure(benchmark::State& state) {
        if (!gl::ensureContext()) return state.SkipWithError("no drawing context");
        enterTown();
        const FrameSamples town = townFrames(driver);
        ASSERT_TRUE(Screen::open(driver));
        FrameSamples shown;
        if constexpr (requires { Screen::list(driver); }) {
            ScrollView* list = Screen::list(driver);
            ASSERT_NE(list, nullptr) << driver.tree();
            list->setContentOffset({list->getContentOffset().x, list->getMinOffset().y / 2});
            for ([[maybe_unused]] auto iteration : state) shown = sampleMovingFrames(*list, Screen::kList);
            if (shown.times.size() < kFrames * 9 / 10) {
                ADD_FAILURE() << "the list moved in " << shown.times.size() << " of " << kFrames << " frames";
                return;
            }
        } else {
            for ([[maybe_unused]] auto iteration : state)
                shown = sampleFrames(driver, kFrames, scrolling(Screen::kList));
        }
        state.counters["town_ms_median"] = town.times.median();
        state.counters["cpu_ms_median"] = shown.times.median();
        state.counters["cpu_ms_p99"] = shown.times.percentile(99);
        state.counters["town_draw_calls_median"] = town.drawCalls.median();
        state.counters["draw_calls_median"] = shown.drawCalls.median();
        state.counters["draw_calls_most"] = shown.drawCalls.most();
        reportAgainstBare(fmt::format("{}, median frame against the town's", Screen::kName), shown.times.median(), "ms",
                          town.times.median(), kMostTimesTheTown);
        fmt::print("  batches: {} in the median frame, {} at most; the town's {}\n", shown.drawCalls.median(),
                   shown.drawCalls.most(), town.drawCalls.median());
    }

    /// A drag of 300 points up, then one back down, in each four seconds.
    static std::function<void(int)> scrolling(Vec2 middle) {
        return [middle](int frame) {
            constexpr int kFramesPerDrag = 120, kFramesOfAMove = 30;
            const int moment = frame % kFramesPerDrag;
            const float direction = frame / kFramesPerDrag % 2 == 0 ? 1.0f : -1.0f;
            const Vec2 start = middle - Vec2(0, 150 * direction);
            const Vec2 finger = start + Vec2(0, 300 * direction * std::min(moment, kFramesOfAMove) / kFramesOfAMove);
            if (moment == 0)
                input::touchBegan(finger);
            else if (moment < kFramesOfAMove)
                input::touchMoved(finger);
            else if (moment == kFramesOfAMove)
                input::touchEnded(finger);
        };
    }

    /// Drags of 300 points in one second, down and up by turns, one straight after the other, and the frames in
    /// which `list` moved among them.
    FrameSamples sampleMovingFrames(ScrollView& list, Vec2 middle) {
        constexpr int kFramesOfADrag = 60;
        constexpr float kPointsAFrame = 5;
        const auto drag = [middle](int frame) {
            const int moment = frame % kFramesOfADrag;
            const float direction = frame / kFramesOfADrag % 2 == 0 ? 1.0f : -1.0f;
            const Vec2 start = middle - Vec2(0, kPointsAFrame * kFramesOfADrag / 2 * direction);
            const Vec2 finger = start + Vec2(0, kPointsAFrame * moment * direction);
            if (moment == 0)
                input::touchBegan(finger);
            else if (moment < kFramesOfADrag - 1)
                input::touchMoved(finger);
            else
                input::touchEnded(finger);
        };
        for (int frame = 0; frame < kWarmUpFrames; ++frame) playFrame(driver, [&] { drag(frame); });
        FrameSamples moving;
        for (int frame = kWarmUpFrames; frame < kWarmUpFrames + kFrames; ++frame) {
            glFinish();
            const Vec2 before = list.getContentOffset();
            const Stopwatch watch;
            const Renderer::Statistics drawn = playFrame(driver, [&] { drag(frame); });
            const double time = watch.cpu();
            if (list.getContentOffset() == before) continue;
            moving.times.add(time);
            moving.drawCalls.add(drawn.drawCalls);
        }
        return moving;
    }
};

/// The front list that shows inside `screen`.
ScrollView* listIn(Driver& driver, const Node* screen) {
    for (Node* node : driver.shownNodes()) {
        auto* list = dynamic_cast<ScrollView*>(node);
        for (const Node* holder = list; holder; holder = holder->getParent())
            if (holder == screen) return list;
    }
    return nullptr;
}

/// The mail box with `kMails` mails, each a copy of the one that the stand-in service sends.
template <int kMails>
struct MailBox {
    static inline const std::string kName = fmt::format("mail box with {} mails", kMails);
    static constexpr Vec2 kList{320, 560};

    static bool open(Driver& driver) {
        MailManager* mail = MailManager::getInstance();
        if (!driver.tap("ui_mail_icon.png") || !driver.until("MailBoxLayer")) {
            ADD_FAILURE() << "the mail box did not open:\n" << driver.tree();
            return false;
        }
        // The box asks the service for the list as it opens; the mails made here replace what it answers.
        driver.wait(2);
        if (!mail->checkIsThereMail()) {
            ADD_FAILURE() << "no mail came";
            return false;
        }
        const MailData first = *mail->mailDatas.front();
        std::vector<std::unique_ptr<MailData>> mails;
        for (int id = 1; id <= kMails; ++id) {
            mails.push_back(std::make_unique<MailData>(first));
            mails.back()->id = first.id + id;
        }
        mail->replaceMails(std::move(mails));
        events::post(kMailBoxRefreshEvent);
        driver.wait(1);
        // The tree lists the rows on view only.
        if (mail->mailDatas.size() != kMails || driver.tree().find("MailBoxCell") == std::string::npos) {
            ADD_FAILURE() << "the list does not show the " << kMails << " mails:\n" << driver.tree();
            return false;
        }
        return true;
    }

    static ScrollView* list(Driver& driver) { return listIn(driver, driver.find<MailBoxLayer>()); }
};

/// The store as the town's store button opens it, on its first tab.
struct Store {
    static constexpr const char* kName = "store";
    static constexpr Vec2 kList{320, 560};

    static bool open(Driver& driver) {
        if (!driver.tap("ui_left_btn_iapshop.png") || !driver.until("IapShopLayer")) {
            ADD_FAILURE() << "the store did not open:\n" << driver.tree();
            return false;
        }
        driver.wait(1);
        return true;
    }
};

/// The online leaderboard over the town with a hundred rows, the player's own among them, as a board that the server
/// answered would show them.
struct Leaderboard {
    static constexpr const char* kName = "leaderboard with 100 rows";
    static constexpr Vec2 kList{320, 568};

    static bool open(Driver& driver) {
        // Rows from the game's own server; none listens here, so the first answer is empty at once.
        GameController::getInstance()->onlineMode = OnlineMode::GameServer;
        if (!openOnlineBoard(driver, "leaderboard") || !driver.until("LeaderboardLayer")) {
            ADD_FAILURE() << "the leaderboard did not open:\n" << driver.tree();
            return false;
        }
        driver.wait(1);
        auto* board = driver.find<LeaderboardLayer>();
        BoardRows others;
        for (std::uint32_t rank = 1; rank < kBoardRows; ++rank)
            others.push_back({1000 + rank, "other", {}, 1000 - rank});
        board->resetLeaderboard();
        board->updateLeaderboard(others, kBoardRows / 2);
        driver.wait(1);
        if (board->rows.size() != kBoardRows || !driver.find("LeaderboardEntry")) {
            ADD_FAILURE() << "the board does not show the hundred rows:\n" << driver.tree();
            return false;
        }
        return true;
    }

    static ScrollView* list(Driver& driver) { return driver.find<LeaderboardLayer>()->tableView; }
};

/// The monster cards from the smithy, on the tab that lists every card.
struct CardBook {
    static constexpr const char* kName = "card book";
    static constexpr Vec2 kList{320, 560};

    static bool open(Driver& driver) {
        if (!DataController::setCardSwitch(true)) {
            ADD_FAILURE() << "the save did not keep the card book's switch";
            return false;
        }
        return openFromTown(driver, TOWNS_BUILDING::Smithy, {"bound_6"}, "MonsterCardRootLayer");
    }
};

/// The pet roster from the crack, as a veteran has it: every pet of the table owned, which is the most that the game
/// lets him keep, as it grants each pet once, and the first at war.
struct PetRoster {
    static constexpr const char* kName = "pet roster with every pet";
    static constexpr Vec2 kList{320, 400};

    static bool open(Driver& driver) {
        if (!DataController::setPetSwitch(true)) {
            ADD_FAILURE() << "the save did not keep the pets' switch";
            return false;
        }
        PetManager& pets = *PetManager::getInstance();
        for (const std::string& id : pets.petListConfig.keys()) {
            Pet* pet = pets.createPet(std::stoi(id));
            if (!pet) continue;
            if (!pets.addPetToList(pet) || (!pets.getGotoWarPet() && !pets.setGotoWarPet(pet, true))) {
                ADD_FAILURE() << "the save did not keep pet " << id;
                return false;
            }
        }
        if (pets.getMyPetCount() != static_cast<int>(pets.petListConfig.keys().size())) {
            ADD_FAILURE() << "he owns " << pets.getMyPetCount() << " of the " << pets.petListConfig.keys().size()
                          << " pets";
            return false;
        }
        fmt::print("  {} pets owned\n", pets.getMyPetCount());
        return openFromTown(driver, TOWNS_BUILDING::Crack, {"bound_2", "toucharea_left02"}, "PetWarehouseLayer");
    }
};

/// The house from the shop's menu.
struct House {
    static constexpr const char* kName = "house";
    static constexpr Vec2 kList{320, 400};

    static bool open(Driver& driver) {
        if (!DataController::setHomeSwitch(true)) {
            ADD_FAILURE() << "the save did not keep the house's switch";
            return false;
        }
        return openFromTown(driver, TOWNS_BUILDING::Shop, {"bound_1", "toucharea_soleft"},
                            "HeroHomeOutSideRoomRootLayer");
    }
};

BENCHMARK(play<ScreenFrame<MailBox<10>>>)->Name("MailBoxOf10Frame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(play<ScreenFrame<MailBox<100>>>)->Name("MailBoxOf100Frame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(play<ScreenFrame<Store>>)->Name("StoreFrame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(play<ScreenFrame<Leaderboard>>)->Name("LeaderboardFrame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(play<ScreenFrame<CardBook>>)->Name("CardBookFrame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(play<ScreenFrame<PetRoster>>)->Name("PetRosterFrame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(play<ScreenFrame<House>>)->Name("HouseFrame")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
