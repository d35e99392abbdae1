/*
 * Plays the game from a test, on virtual time and one frame after another. Most actions come down
 * to `step`, which lets the network settle, moves the clock on, steps the director and, if asked
 * to, draws: a tap by name looks for a point, holds it for a few frames and lifts. Clock, random
 * numbers and director belong to the whole process, so the destructor hands them back. Actions
 * that let the game run hold a `GamePlays`, directly or through `step`.
 */
#include "tests/support/driver/Driver.h"

#include "foundation/DBUtil.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <thread>

#include "Layer/Doors.h"
#include "app/AppDelegate.h"
#include "app/Services.h"
#include "desktop/Signals.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/HttpClient.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "foundation/DBUtil.h"
#include "net/NetworkManager.h"
#include "state/CurrentGame.h"
#include "tests/support/driver/Monkey.h"
#include "tests/support/driver/Sights.h"

using namespace engine;

namespace {

constexpr float kTapSeconds = 0.05f;
constexpr float kRestAfterDragSeconds = 0.25f;
/// Looking through the whole scene costs more than a frame does.
constexpr int kFramesBetweenLooks = 3;

int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / Director::kFrameSeconds)); }

/// The host reads the clock as it starts, so the clock is set first.
const desktop::Options& atVirtualTime(std::int64_t time, const desktop::Options& options) {
    clock::useVirtualTime(time);
    return options;
}

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void touchDown(Vec2 point) {
    EditBox::dismissOutside(point);
    input::touchBegan(point);
}

}  // namespace

Driver::Driver(const desktop::Options& options, std::uint32_t seed, std::int64_t startTime)
    : host_(atVirtualTime(startTime, options)), monkey_(std::make_unique<Monkey>(*this, seed)) {
    random::seed(seed);
    // Screens shown without the launch still answer the rules, and the rules still reach what stands above them.
    openDoors();
    openServices();
}

Driver::~Driver() {
    // Requests under way end before the director is shut down, and the random source and clock are
    // given back last, so that the next test in this process does not inherit them.
    http::waitUntilIdle();
    Director::getInstance()->shutDown();
    Director::getInstance()->startAnimation();
    random::setSource({});
    clock::useRealTime();
}

/// What the game writes as it plays is its own, even in a test that prepares its save.
using GamePlays = DBUtil::PreparingSave::GamePlays;

void Driver::launch() {
    const GamePlays playing;
    application_ = std::make_unique<AppDelegate>();
    // A failed launch is told by the exit status alone; the first frame is played all the same.
    if (!application_->applicationDidFinishLaunching()) exitStatus_ = EXIT_FAILURE;
    step();
}

void Driver::show(Node* screen) {
    const GamePlays playing;
    auto* scene = dynamic_cast<Scene*>(screen);
    Director::getInstance()->replaceScene(scene ? scene : Scene::with(screen));
    step();
}

void Driver::enterBackground() {
    const GamePlays playing;
    if (application_) application_->applicationDidEnterBackground();
}

void Driver::enterForeground() {
    const GamePlays playing;
    if (application_) application_->applicationWillEnterForeground();
}

void Driver::close() {
    // The touch is cancelled, not ended, and the point forgotten, so a later `lift` does nothing.
    pressed_.reset();
    input::touchCancelled();
    enterBackground();
}

bool Driver::drawEveryFrame(FrameWatch watch) {
    if (!gl::ensureContext()) return false;
    drawing_ = true;
    frameWatch_ = std::move(watch);
    return true;
}

/// The leaderboard server answers over a socket in real time, which the frames would outrun.
void Driver::awaitGameServer() {
    if (game().onlineMode != OnlineMode::GameServer) return;
    NetworkManager* link = NetworkManager::getInstance();
    // Once patience has run out, waiting resumes only when the count of requests has changed, that
    // is, for a new request.
    if (link->requestCount() == serverPatienceSpentOn_) return;
    // Real time, since the virtual clock stands still during this wait and would never reach a
    // deadline.
    const auto deadline = std::chrono::steady_clock::now() + kServerPatience;
    while (link->awaitsServer()) {
        // A reply that never comes is waited for once, not at every frame.
        if (std::chrono::steady_clock::now() > deadline) {
            serverPatienceSpentOn_ = link->requestCount();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Driver::step(int frames) {
    const GamePlays playing;
    Director* director = Director::getInstance();
    for (int frame = 0; frame < frames; ++frame) {
        // Looked at between frames, so no frame is left half played; the exception leaves through
        // whatever action was stepping.
        if (desktop::closingSignal()) throw Closing();
        // All waiting comes before the clock moves, so a slow reply costs real time but no game
        // time.
        http::waitUntilIdle();
        host_.awaitStandIns();
        awaitGameServer();
        clock::advance(Director::kFrameSeconds);
        const double start = milliseconds(CLOCK_MONOTONIC), processorStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        director->step();
        // The status is only noted: the frames still asked for are played, and a later request
        // replaces it.
        if (const std::optional<int> status = director->takeExitRequest()) exitStatus_ = status;
        if (!drawing_) continue;

        const double stepped = milliseconds(CLOCK_MONOTONIC);
        Renderer::renderFrame({0, 0, 1, 1}, {{}, windowSize()},
                              [director](Renderer& renderer) { director->draw(renderer); });
        // Stepping and drawing are elapsed time, while `processor` is this thread's computing over
        // both. Started at 100, stepped at 104 and drawn at 110 gives 4 and 6 milliseconds.
        const FrameCost cost{.stepping = stepped - start,
                             .drawing = milliseconds(CLOCK_MONOTONIC) - stepped,
                             .processor = milliseconds(CLOCK_THREAD_CPUTIME_ID) - processorStart};
        // What the driver then does with the frame a graphics card would do beside the game, so it is not counted.
        gl::finishFrame();
        if (frameWatch_) frameWatch_(cost);
    }
}

void Driver::wait(float seconds) { step(framesIn(seconds)); }

void Driver::setTime(std::int64_t seconds) {
    clock::useVirtualTime(seconds);
    step();
}

void Driver::passTime(std::int64_t seconds) {
    // The time passes in one leap: an hour is followed by a single frame, not by an hour of them.
    clock::advance(static_cast<double>(seconds));
    step();
}

bool Driver::until(std::string_view name, float seconds) {
    // Looks before the first step, so a name already in sight costs no frame. Steps go by threes
    // and may overrun: for 4 frames it looks with 4, 1 and -2 left, and has then played 6.
    for (int frames = framesIn(seconds); !sees(name); frames -= kFramesBetweenLooks) {
        if (frames <= 0) return false;
        step(kFramesBetweenLooks);
    }
    return true;
}

bool Driver::until(const std::function<bool()>& condition, float seconds) {
    // Asked once more after the last frame: with 2 frames the condition is tried three times.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

bool Driver::tap(std::string_view name) {
    const std::optional<Sight> sight = lookFor(name, true);
    // Something seen but with no point to touch counts as not found: no touch is made and the
    // answer is false.
    const std::optional<Vec2> point = sight ? sight->touchPoint() : std::nullopt;
    if (point) tap(*point);
    return point.has_value();
}

void Driver::tap(Node* node) {
    const std::vector<Sight> sights = lookAt(node);
    // Unlike a tap by name, this one always touches: a node that gives no sight is tapped at the
    // centre of its box.
    tap(sights.empty() ? node->getWorldBoundingBox().centre() : sights.front().bounds.centre());
}

void Driver::tap(Vec2 point) { hold(point, kTapSeconds); }

void Driver::press(Vec2 point) {
    const GamePlays playing;
    touchDown(point);
    pressed_ = point;
    step();
}

void Driver::lift() {
    const GamePlays playing;
    // With nothing pressed, not even a frame is played.
    if (!pressed_) return;
    input::touchEnded(*pressed_);
    pressed_.reset();
    step();
}

void Driver::hold(Vec2 point, float seconds) {
    const GamePlays playing;
    touchDown(point);
    wait(seconds);
    input::touchEnded(point);
    step();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    const GamePlays playing;
    touchDown(from);
    // At least one frame, as the path is divided by their number; a drag of 0 seconds goes to its
    // end in one move.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // Over 4 frames from 0 to 100 the moves go to 25, 50, 75 and 100. The last takes `to`
        // itself, so rounding cannot leave it short.
        input::touchMoved(frame == frames ? to : from + (to - from) * frame / frames);
    }
    // The finger rests at the end, so that the release does not follow straight upon the last
    // move.
    wait(kRestAfterDragSeconds);
    input::touchEnded(to);
    step();
}

void Driver::back() {
    const GamePlays playing;
    // While a box is being edited, back only ends the editing; the key does not reach the game.
    EditBox::getFocused() ? EditBox::getFocused()->endEditing() : input::keyTapped(Key::Back);
    step();
}

bool Driver::type(std::string_view text) {
    const GamePlays playing;
    if (EditBox* front = find<EditBox>(); front && !EditBox::getFocused()) tap(front);
    // Held by a reference of its own, so the box outlives whatever the game does as the editing
    // ends.
    const RefPtr<EditBox> box = EditBox::getFocused();
    if (!box) return false;
    // Counts bytes, of which UTF-8 has at least as many as characters, so the loop is long enough
    // to empty the box: "é" gets two turns.
    for (std::size_t left = box->getText().size(); left > 0; --left) box->deleteBackward();
    box->insertText(text);
    box->endEditing();
    step();
    return true;
}

bool Driver::monkey(float seconds) {
    const GamePlays playing;
    const std::optional<int> statusBefore = exitStatus_;
    const bool gotOn = monkey_->play(seconds);
    // A monkey may well quit the game, so an exit with success is forgotten and the earlier status
    // returns; a failing status stays.
    if (exitStatus_.value_or(EXIT_SUCCESS) == EXIT_SUCCESS) exitStatus_ = statusBefore;
    return gotOn;
}

Node* Driver::find(std::string_view name) const {
    const std::optional<Sight> sight = lookFor(name);
    return sight ? sight->node : nullptr;
}

std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> nodes;
    for (const Sight& sight : lookAt(runningScene())) {
        if (sight.box.empty()) nodes.push_back(sight.node);
    }
    std::ranges::reverse(nodes);
    return nodes;
}

// What is out of view, and the hundreds of tiles in a batch, would bury the rest.
std::string Driver::tree() const {
    const std::vector<Sight> sights = lookAt(runningScene());
    std::vector<std::string> lines;
    int depthOfLineBelow = 0;
    // Walked backwards, so that what lies below a node is settled before the node itself. A node
    // out of view is still kept when a deeper line was: if only the node at depth 2 is in view,
    // those at 1 and 0 stay as its path.
    for (auto sight = sights.rbegin(); sight != sights.rend(); ++sight) {
        const bool hasLinesBelow = depthOfLineBelow > sight->depth;
        if (!hasLinesBelow && (!sight->touchPoint() || dynamic_cast<SpriteBatch*>(sight->node->getParent()))) continue;
        lines.push_back(std::string(sight->depth, ' ') + sight->describe() + '\n');
        depthOfLineBelow = sight->depth;
    }
    std::string text;
    // The lines were gathered last first, so they are joined from the end.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) text += *line;
    return text;
}

Image Driver::picture() const {
    // Draws the scene as it stands, without a step, so taking a picture moves no game time.
    return Renderer::renderImage(windowSize(), colors::kBlack,
                                 [](Renderer& renderer) { Director::getInstance()->draw(renderer); });
}

bool Driver::shot(const std::string& path) const { return picture().savePng(path); }
