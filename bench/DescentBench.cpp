#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/BareDrawing.h"
#include "bench/Measure.h"
#include "bench/SaveContents.h"
#include "engine/render/Texture.h"
#include "map/model/FloorCodes.h"
#include "roles/FloorView.h"
#include "state/GameController.h"
#include "tests/support/GameTest.h"
#include "tests/support/driver/Stairs.h"
#include "tests/support/driver/Veteran.h"

// A veteran with a full bag takes the stairs from floor 1 to floor 100, drawing every frame as a window would.
// Aims: the stairs within one frame, 16 ms, from the frame that builds the next floor to its first picture; resident
// memory beyond what drawing costs at the least under 100 MB all the way, and flat: on floor 100 within 10% of
// floor 10.
// The desktop draws through a software driver, whose threads, shader code and copies of the pictures are resident in
// this process too. So the memory while drawing is held against a bare drawing in the same window that draws no picture
// of the game's, and shown beside a bare drawing of as many pictures of the same sizes as the game had on the graphics
// card when they took the most; and the same descent is also taken without drawing, which leaves the game's own memory
// alone.

namespace {

constexpr double kFrameMs = 16;
constexpr double kMostMegabytes = 100;
constexpr double kMostGrowth = 0.10;
constexpr int kEarlyFloor = 10;
constexpr int kSlowestShown = 12;
constexpr int kLargestPicturesShown = 12;

int currentFloor() { return GameController::getInstance()->getCurrentFloor(); }

/// How long this thread has waited for a processor while it could have run, in milliseconds, from the kernel's account.
double waitedForProcessor() {
    std::ifstream account("/proc/thread-self/schedstat");
    double running = 0, waiting = 0;
    account >> running >> waiting;
    return waiting / 1e6;
}

struct Descent : Stage<GameTest> {
    bool drawing = true;

    void measure(benchmark::State& state) {
        driver.launch();
        ASSERT_TRUE(startAsVeteran(driver));
        if (!reportSaveUsesEveryFeature(state)) return;
        ASSERT_TRUE(descend(driver, TOLM_MODE_NORMAL, 1));

        // A flight of stairs runs from the frame that builds the floor, the one in which the floor number changes, to
        // the first frame that draws it, after its pictures are on the card behind the curtain; its cost is that of
        // its slowest frame.
        Samples stairs, stairsProcessor, stairsDrawing, building;
        // Where the time of the frame that builds the floor goes: on the processor, waiting for one, and the rest,
        // blocked, as on the disk.
        Samples buildingProcessor, buildingWaiting, buildingBlocked;
        // The same by the frame's place in the flight, from the one that builds the floor; the last gathers the rest.
        constexpr int kPlacesShown = 5;
        std::array<Samples, kPlacesShown> byPlace, byPlaceProcessor, byPlaceWaiting;
        int placeInFlight = 0;
        double waitedBefore = waitedForProcessor();
        std::vector<std::pair<double, int>> flights;  // milliseconds and the floor reached
        // The pictures that each flight's frames put on the graphics card, by the floor reached.
        std::set<const engine::Texture*> uploadedBefore;
        std::map<int, std::vector<std::string>> uploadedByFlight;
        int floorOfLastFrame = currentFloor();
        std::optional<Driver::FrameCost> slowestOfFlight;
        // The pictures on the graphics card when they took the most, for the bare drawing.
        std::vector<engine::Size> mostUploaded;
        std::vector<std::pair<std::size_t, std::string>> mostUploadedNames;  // bytes and name
        std::size_t mostUploadedBytes = 0;
        int frames = 0;
        const auto watch = [&](const Driver::FrameCost& cost) {
            ++frames;
            const double waitedSoFar = waitedForProcessor();
            const double waited = waitedSoFar - std::exchange(waitedBefore, waitedSoFar);
            if (engine::Texture::uploadedBytesOfAll() > mostUploadedBytes) {
                mostUploadedBytes = engine::Texture::uploadedBytesOfAll();
                mostUploaded.clear();
                mostUploadedNames.clear();
                for (const engine::Texture* picture : engine::Texture::uploadedOnes()) {
                    mostUploaded.push_back(picture->getSize());
                    mostUploadedNames.emplace_back(picture->getUploadedBytes(), picture->getName());
                }
            }
            const std::vector<const engine::Texture*> uploadedNow = engine::Texture::uploadedOnes();
            const auto before = std::exchange(uploadedBefore, {uploadedNow.begin(), uploadedNow.end()});
            const bool built = currentFloor() != floorOfLastFrame;
            if (built) {
                floorOfLastFrame = currentFloor();
                building.add(cost.stepping + cost.drawing);
                buildingProcessor.add(cost.processor);
                buildingWaiting.add(waited);
                buildingBlocked.add(std::max(0.0, cost.stepping + cost.drawing - cost.processor - waited));
                slowestOfFlight = cost;
                placeInFlight = 0;
            } else if (!slowestOfFlight) {
                return;
            }
            const int place = std::min(placeInFlight++, kPlacesShown - 1);
            byPlace[place].add(cost.stepping + cost.drawing);
            byPlaceProcessor[place].add(cost.processor);
            byPlaceWaiting[place].add(waited);
            for (const engine::Texture* picture : uploadedNow) {
                if (!before.contains(picture)) uploadedByFlight[currentFloor()].push_back(picture->getName());
            }
            const auto total = [](const Driver::FrameCost& frame) { return frame.stepping + frame.drawing; };
            if (total(cost) > total(*slowestOfFlight)) slowestOfFlight = cost;
            const engine::Node* map = floorView().mapNode();
            if (map && !map->isVisible()) return;
            stairs.add(total(*slowestOfFlight));
            flights.emplace_back(total(*slowestOfFlight), currentFloor());
            stairsDrawing.add(cost.drawing);
            stairsProcessor.add(slowestOfFlight->processor);
            slowestOfFlight.reset();
        };
        if (drawing && !driver.drawEveryFrame(watch)) return state.SkipWithError("no drawing context");

        double earlyMegabytes = 0;
        for ([[maybe_unused]] auto iteration : state) {
            while (currentFloor() != kLastOrdinaryFloor) {
                const std::optional<std::string> failure = takeStairs(driver);
                ASSERT_FALSE(failure) << *failure;
                if (currentFloor() == kEarlyFloor) earlyMegabytes = megabytesOf("VmRSS:");
                if (currentFloor() % 10 == 0 && currentFloor() <= kLastOrdinaryFloor)
                    fmt::print(
                        "  floor {:3}: {:5.1f} MB resident, {:5.1f} MB of it pictures; the allocator holds {:5.1f} MB, "
                        "{:5.1f} MB of it in use\n",
                        currentFloor(), megabytesOf("VmRSS:"), engine::Texture::uploadedBytesOfAll() / 1048576.0,
                        mallinfo2().arena / 1048576.0, mallinfo2().uordblks / 1048576.0);
            }
        }
        const double lastMegabytes = megabytesOf("VmRSS:");
        fmt::print(
            "  on floor 100: {:.1f} MB of the program's and its libraries' files, {:.1f} MB of its own; {:.0f} "
            "threads\n",
            megabytesOf("RssFile:"), megabytesOf("RssAnon:"), megabytesOf("Threads:") * 1024);
        printResidentByMapping(12);
        const std::string_view how = drawing ? "drawing, the software driver's included" : "without drawing";
        if (drawing) {
            // Where the pictures' memory goes: the largest of those on the card when they took the most.
            std::ranges::sort(mostUploadedNames, std::greater{});
            fmt::print("  the largest pictures on the card at the most, MB:");
            for (const auto& [bytes, name] : mostUploadedNames | std::views::take(kLargestPicturesShown))
                fmt::print(" {} {:.1f},", name, bytes / 1048576.0);
            fmt::print("\n");
            fmt::print(
                "  {} flights of stairs; the longest {:.1f} ms; the frame that builds the floor {:.1f} ms in the "
                "median and {:.1f} ms at the 90th percentile; the drawing of its first picture {:.1f} ms in the "
                "median\n",
                stairs.size(), stairs.most(), building.median(), building.percentile(90), stairsDrawing.median());
            fmt::print(
                "  the frame that builds the floor, in the median: {:.1f} ms on the processor, {:.1f} ms waiting for "
                "one, {:.1f} ms blocked; at the 90th percentile {:.1f}, {:.1f} and {:.1f} ms\n",
                buildingProcessor.median(), buildingWaiting.median(), buildingBlocked.median(),
                buildingProcessor.percentile(90), buildingWaiting.percentile(90), buildingBlocked.percentile(90));
            fmt::print("  the frames of a flight, in the median, from the one that builds the floor:");
            for (int place = 0; place < kPlacesShown; ++place) {
                fmt::print(" {}{} {:.1f} ms ({:.1f} on the processor, {:.1f} waiting for one),", place + 1,
                           place + 1 == kPlacesShown ? " and later" : "", byPlace[place].median(),
                           byPlaceProcessor[place].median(), byPlaceWaiting[place].median());
            }
            fmt::print("\n");
            std::ranges::sort(flights, std::greater{});
            fmt::print("  the slowest flights, to floor:");
            for (const auto& [milliseconds, floor] : flights | std::views::take(kSlowestShown))
                fmt::print(" {} in {:.1f} ms,", floor, milliseconds);
            fmt::print("\n");
            for (const auto& [milliseconds, floor] : flights | std::views::take(kSlowestShown / 2)) {
                fmt::print("  the pictures that the flight to {} put on the card:", floor);
                for (const std::string& name : uploadedByFlight[floor]) fmt::print(" {}", name);
                fmt::print("\n");
            }
            reportAgainstAim("stairs, median", stairs.median(), "ms", kFrameMs);
            reportAgainstAim("stairs, 90th percentile", stairs.percentile(90), "ms", kFrameMs);
            reportAgainstAim("stairs on the processor, median", stairsProcessor.median(), "ms", kFrameMs);
            reportAgainstAim("stairs on the processor, 90th percentile", stairsProcessor.percentile(90), "ms",
                             kFrameMs);
            state.counters["stairs_ms_median"] = stairs.median();
            state.counters["stairs_ms_p90"] = stairs.percentile(90);
        }
        const double mostMegabytes = megabytesOf("VmHWM:");
        if (drawing) {
            // The aim is held against the window and its driver alone, so that the game's pictures count as the
            // game's; the bare drawing of as many pictures of the same sizes shows what of that is the pictures.
            const BareDrawing window{.window = engine::windowSize(), .frames = frames, .pictures = {}};
            const BareDrawing pictures{.window = engine::windowSize(), .frames = frames, .pictures = mostUploaded};
            const std::optional<BareMemory> bareWindow = residentMegabytesOfBare(window);
            const std::optional<BareMemory> barePictures = residentMegabytesOfBare(pictures);
            if (!bareWindow || !barePictures) return state.SkipWithError("the bare drawing did not run");
            fmt::print("  the bare drawing grew {:.2f} % from a tenth of its frames to the last\n",
                       (barePictures->last / barePictures->early - 1) * 100);
            reportAgainstBare("resident memory at most, drawing, as measured, the software driver's included",
                              mostMegabytes, "MB", bareWindow->most, std::nullopt);
            reportAgainstBare("resident memory at most, drawing, against a bare drawing of as many pictures",
                              mostMegabytes, "MB", barePictures->most, std::nullopt);
            reportAgainstAim("resident memory at most, drawing, beyond the bare window and its driver",
                             mostMegabytes - bareWindow->most, "MB", kMostMegabytes);
        } else {
            reportAgainstAim(fmt::format("resident memory at most, {}", how), mostMegabytes, "MB", kMostMegabytes);
        }
        reportAgainstAim(fmt::format("resident memory from floor 10 to 100, growth, {}", how),
                         (lastMegabytes / earlyMegabytes - 1) * 100, "%", kMostGrowth * 100);
        state.counters["mb_peak"] = mostMegabytes;
    }
};

struct DescentWithoutDrawing : Descent {
    DescentWithoutDrawing() { drawing = false; }
};

BENCHMARK(play<Descent>)->Name("Descent")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(play<DescentWithoutDrawing>)->Name("DescentWithoutDrawing")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
