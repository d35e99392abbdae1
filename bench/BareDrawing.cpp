/*
 * Measures the resident memory of a plain drawing by having this program start itself again as a
 * child that runs one benchmark. The parent writes the drawing to a temporary file, names that
 * file in the child's environment and waits. The child loads it, draws its frames, samples its own
 * memory and writes three numbers beside the file. The parent reads them back and removes both
 * files, so the two sides share nothing but the file formats and the variable's name.
 */
#include "bench/BareDrawing.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/Measure.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

extern char** environ;

using namespace engine;

namespace {

/// Where the parent leaves the drawing for the child: a line "width height frames" for the window, then a line "width
/// height" for each picture. The child answers in a file of the same name and this ending, "most early last".
constexpr char kDrawingVariable[] = "TOLM_BARE_DRAWING";
constexpr char kAnswerEnding[] = ".memory";
constexpr char kName[] = "BareDrawing";

void write(const BareDrawing& drawing, const std::string& path) {
    std::ofstream file(path);
    file << drawing.window.width << ' ' << drawing.window.height << ' ' << drawing.frames << '\n';
    for (const Size& picture : drawing.pictures) file << picture.width << ' ' << picture.height << '\n';
}

// The first line must parse whole, or there is no drawing. Sizes are then read until one fails, so
// a file without pictures still gives a valid, empty drawing.
std::optional<BareDrawing> read(const std::string& path) {
    std::ifstream file(path);
    BareDrawing drawing;
    if (!(file >> drawing.window.width >> drawing.window.height >> drawing.frames)) return std::nullopt;
    for (Size picture; file >> picture.width >> picture.height;) drawing.pictures.push_back(picture);
    return drawing;
}

/// Run only by `residentMegabytesOfBare`, which gives it its drawing.
void bareDrawing(benchmark::State& state) {
    const char* path = std::getenv(kDrawingVariable);
    const std::optional<BareDrawing> drawing = path ? read(path) : std::nullopt;
    // An ordinary run of all benchmarks reaches this one too, without the variable, and ends here.
    if (!drawing) return state.SkipWithError("run by the descent, which gives it the pictures to draw");
    if (!gl::ensureContext()) return state.SkipWithError("no drawing context");

    const RefPtr<Node> root = Node::create();
    for (const Size& size : drawing->pictures) {
        Texture* picture =
            Texture::create("bare", Image(static_cast<int>(size.width), static_cast<int>(size.height), colors::kWhite));
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(drawing->window.width / 2, drawing->window.height / 2);
        root->addChild(sprite);
    }
    pool::drain();
    BareMemory memory;
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 1; frame <= drawing->frames; ++frame) {
            Renderer::renderFrame({0, 0, 1, 1}, {{}, drawing->window},
                                  [&](Renderer& renderer) { root->visit(renderer, {}); });
            gl::finishFrame();
            // With 600 frames this samples after frame 60. Below 10 frames the division gives 0,
            // which no frame matches, so `early` stays 0.
            if (frame == drawing->frames / 10) memory.early = megabytesOf("VmRSS:");
        }
    }
    memory.last = megabytesOf("VmRSS:");
    // VmHWM is the peak since the process started, so it also covers loading the pictures, while
    // VmRSS is only the present amount.
    memory.most = megabytesOf("VmHWM:");
    fmt::print(
        "  the bare drawing: {} pictures, {:.1f} MB of them on the card, {} frames, {:.1f} MB resident at most\n",
        drawing->pictures.size(), Texture::uploadedBytesOfAll() / 1048576.0, drawing->frames, memory.most);
    printResidentByMapping(8);
    std::ofstream(std::string(path) + kAnswerEnding) << memory.most << ' ' << memory.early << ' ' << memory.last;
}

BENCHMARK(bareDrawing)->Name(kName)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

std::optional<BareMemory> residentMegabytesOfBare(const BareDrawing& drawing) {
    char pathTemplate[] = "/tmp/tolm-bare-XXXXXX";
    const int descriptor = mkstemp(pathTemplate);
    if (descriptor < 0) return std::nullopt;
    close(descriptor);
    const std::string path = pathTemplate;
    write(drawing, path);

    // Ours goes in first and an inherited one is left out, so the child finds a single value.
    std::vector<std::string> variables{std::string(kDrawingVariable) + "=" + path};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with(kDrawingVariable)) variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    // These pointers reach into the strings of `variables`, which must not grow or change from
    // here until the spawn.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    // The fixed iteration count makes the full name "BareDrawing/iterations:1", which the slash in
    // the filter matches.
    std::string program = "/proc/self/exe", filter = fmt::format("--benchmark_filter=^{}/", kName),
                tabular = "--benchmark_counters_tabular=false";
    char* arguments[] = {program.data(), filter.data(), tabular.data(), nullptr};

    // The child's own account: the kernel's most for a child that was spawned counts this process's memory too.
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    BareMemory memory;
    const std::string answer = path + kAnswerEnding;
    // A child that skipped its benchmark writes no answer, so this read fails even if it exited
    // with 0.
    const bool answered = ran && std::ifstream(answer) >> memory.most >> memory.early >> memory.last;
    std::remove(path.c_str());
    std::remove(answer.c_str());
    if (!answered || memory.most <= 0) return std::nullopt;
    return memory;
}
