#include "tests/support/driver/Monkey.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsBaseLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "engine/core/Clock.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "managers/run/CurrentHero.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "roles/hero/Hero.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Sights.h"
#include "tests/support/driver/Steering.h"

using namespace engine;

namespace {

/// At a standstill the monkey browses for a while, then wants out, and in the end gives up.
constexpr float kBrowsingSeconds = 20, kLockedSeconds = 200;
constexpr int kMostStepsOfAnErrand = 40;

enum class Move { TapTarget, TapTwice, TapAnywhere, Drag, Hold, Back, Background };
constexpr double kMoveWeights[] = {66, 6, 10, 9, 4, 4, 1};

constexpr std::string_view kWords[] = {"Ada", "Mira", "勇者", "Ёж", "O'Neil", "%s%d", "12345678901234567890", " ", ""};

/// Whether the node keeps every touch from what lies behind it, as a player sees it: a dimmer or a panel. A menu is
/// as large as the window but keeps only the touches on its items, and a layer that shows nothing is no backdrop to
/// the eye, though it may be a gate that a screen shuts while it waits.
bool isBackdrop(const Sight& sight) {
    const Node& node = *sight.node;
    const Size size = node.getWorldBoundingBox().size;
    const bool showsSomething =
        !node.getChildren().empty() || dynamic_cast<const ColorLayer*>(&node) || dynamic_cast<const Sprite*>(&node);
    return sight.box.empty() && size.width >= windowSize().width && size.height >= windowSize().height &&
           takesTouches(node, true) && !dynamic_cast<const Menu*>(&node) && showsSomething;
}

/// Many screens test their pictures for hits themselves, so every small picture is worth a try, and a figure that
/// stands in a room, such as a record player, invites a tap as a button does.
double appealOf(const Sight& sight) {
    constexpr double kFigureAppeal = 1, kPictureAppeal = 0.03;
    if (sight.inView.isEmpty() || sight.bounds.size.width >= windowSize().width) return 0;
    if (const auto* item = dynamic_cast<const MenuItem*>(sight.node)) return item->isEnabled() ? 1 : 0;
    if (!sight.box.empty() || takesTouches(*sight.node)) return 1;
    if (const auto* figure = dynamic_cast<const Skeleton*>(sight.node); figure && figure->getBoxNames().empty())
        return kFigureAppeal;
    return sight.node->getChildren().empty() && !dynamic_cast<SpriteBatch*>(sight.node->getParent()) ? kPictureAppeal
                                                                                                     : 0;
}

std::string nameOf(const Sight& sight) {
    const Vec2 centre = sight.inView.centre();
    return fmt::format("{} {} {:.0f} {:.0f}", className(*sight.node), sight.box, centre.x / 40, centre.y / 40);
}

double appealAsGoal(const TileData& tile) {
    if (tile.type == TileType::Exit) return 30;
    switch (tile.occupyType) {
        case OccupyType::None: return 0;
        case OccupyType::Npc:
        case OccupyType::GoldenTouch:
        case OccupyType::Enchantment:
        case OccupyType::Explorer:
        case OccupyType::FishPond:
        case OccupyType::StoryPage: return 8;
        case OccupyType::EventDialogue:
        case OccupyType::Boss:
        case OccupyType::ReturnPortal: return 20;
        case OccupyType::Monster:
        case OccupyType::Chest: return 1;
        default: return 0.2;
    }
}

/// The player's own way out ends with success, and the monkey declines it; any other end is the game's.
bool endsOnAFault(const Driver& driver) { return driver.getExitStatus().value_or(EXIT_SUCCESS) != EXIT_SUCCESS; }

TownsRootLayer* ring() {
    TownsRootLayer* town = TownsRootLayer::shareTownsRootLayer();
    return town && town->isRunning() && town->getBuilding(town->getCurrentBuilding()) ? town : nullptr;
}

}  // namespace

bool Monkey::play(float seconds) {
    const std::int64_t end = clock::nowMilliseconds() + static_cast<std::int64_t>(seconds * 1000.0);
    itinerary_.resume();
    for (;; driver_.wait(upTo(0.5f))) {
        if (endsOnAFault(driver_)) return true;
        itinerary_.look();
        const float standstill = itinerary_.secondsAtStandstill();
        const float overtime = (clock::nowMilliseconds() - end) / 1000.0f;
        if (overtime >= standstill) return true;
        if (standstill > kLockedSeconds) return false;

        if (EditBox::getFocused()) std::ignore = driver_.type(kWords[random_() % std::size(kWords)]);
        overtime > 0 || standstill > kBrowsingSeconds ? lookForWayOut() : roam();
    }
}

void Monkey::roam() {
    const bool wasMoving = itinerary_.secondsAtStandstill() < 3;
    if (steering::isHeroFree() && chance(wasMoving ? 0.6f : 0.15f)) return runErrand();
    if (ring() && chance(wasMoving ? 0.5f : 0.1f)) return visitBuilding();
    fidget();
}

/// A way out is drawn anew each time: taken in turn, the ways can fall into step with a screen that one of them opens
/// and another closes again.
void Monkey::lookForWayOut() {
    switch (random_() % 4) {
        case 0: return ring() ? turnRing() : stepAside();
        case 1: return pressBack();
        case 2: return driver_.tap(chooseTarget());
        default: return driver_.tap(besideFront());
    }
}

// Moves

void Monkey::fidget() {
    const Vec2 target = chooseTarget();
    std::discrete_distribution<int> moves(std::begin(kMoveWeights), std::end(kMoveWeights));
    switch (static_cast<Move>(moves(random_))) {
        case Move::TapTwice: driver_.tap(target); [[fallthrough]];
        case Move::TapTarget: return driver_.tap(target);
        case Move::TapAnywhere: return driver_.tap(anywhere());
        case Move::Drag: {
            const Vec2 from = chance(0.5f) ? target : anywhere(), to = anywhere();
            return driver_.drag(from, to, upTo(0.8f));
        }
        case Move::Hold: return driver_.hold(target, upTo(1.5f));
        case Move::Back: return pressBack();
        case Move::Background: driver_.enterBackground(); return driver_.enterForeground();
    }
}

/// Back may offer to quit. That would also be a way out of a lock, so the offer stands only in a game that moves.
void Monkey::pressBack() {
    const RefPtr<TipsLayer> boxBefore = driver_.find<TipsLayer>();
    driver_.back();
    const TipsLayer* box = driver_.find<TipsLayer>();
    if (!box || box == boxBefore.get() || (itinerary_.secondsAtStandstill() < 1 && chance(0.3f))) return;
    driver_.wait(0.5f);
    std::ignore = driver_.tap(TipsLayer::kCancelPicture);
}

void Monkey::turnRing() {
    const Vec2 left{20, 1100}, right{500, 1100};
    chance(0.8f) ? driver_.drag(right, left) : driver_.drag(left, right);
    // In the dream the ring springs back, so it is seen to answer only now.
    itinerary_.look();
    std::ignore = driver_.until([] { return !ring() || ring()->isAtRest(); }, 3);
}

void Monkey::visitBuilding() {
    for (int turns = chance(0.5f) ? 0 : 1 + random_() % 3; turns > 0; --turns) {
        const TOWNS_BUILDING before = ring()->getCurrentBuilding();
        turnRing();
        itinerary_.look();
        if (!ring() || ring()->getCurrentBuilding() == before) return;
    }
    tapBoxOf(ring()->getBuilding(ring()->getCurrentBuilding()));
    driver_.wait(0.7f);
    tapBoxOf(driver_.find<PopUpMenu>());
}

void Monkey::tapBoxOf(Node* owner) {
    if (!owner) return;
    std::vector<Sight> boxes = lookAt(owner);
    std::erase_if(boxes, [](const Sight& sight) { return sight.box.empty() || sight.inView.isEmpty(); });
    if (boxes.empty()) return;
    // An NPC's own box is one of many, and what lies behind it is reached only by coming back to it.
    std::vector<double> weights;
    for (const Sight& sight : boxes) weights.push_back(1.0 / (1 + touchesByTarget_[className(*owner) + sight.box]));
    const Sight& chosen = boxes[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    ++touchesByTarget_[className(*owner) + chosen.box];
    driver_.tap(chosen.inView.centre());
}

void Monkey::runErrand() {
    const Vec2 goal = chooseGoal();
    for (int steps = 0; steps < kMostStepsOfAnErrand && steering::isHeroFree(); ++steps) {
        const Vec2 from = currentHero()->getVec();
        const Direction ahead = steering::firstStep(from, goal);
        if (from == goal || ahead == Direction::None) return;
        steering::step(driver_, currentHero()->judgeConfuse() ? opposite(ahead) : ahead);
        itinerary_.look();
        if (steering::isHeroFree() && currentHero()->getVec() == from) return;
    }
}

void Monkey::stepAside() {
    if (steering::isHeroFree()) steering::step(driver_, kDirections[random_() % std::size(kDirections)]);
}

// Choices

Vec2 Monkey::chooseTarget() {
    std::vector<Sight> sights = lookAt(runningScene());
    const auto backdrop = std::find_if(sights.rbegin(), sights.rend(), isBackdrop);
    if (backdrop != sights.rend() && chance(0.85f)) sights.erase(sights.begin(), backdrop.base());

    // Whatever lies in front gets the larger share, since not every dialog can be told by its backdrop. Only what
    // covers a thing puts it behind: the first of a row of cells is as much in front as the last.
    std::vector<double> weights(sights.size());
    std::vector<std::pair<Rect, double>> covers;
    double total = 0;
    for (std::size_t index = sights.size(); index-- > 0;) {
        const Sight& sight = sights[index];
        const double appeal = appealOf(sight);
        if (appeal == 0) continue;
        double share = 1;
        for (const auto& [cover, itsAppeal] : covers) {
            if (cover.intersects(sight.inView)) share = std::max(0.1, share * (1 - 0.1 * itsAppeal));
        }
        total += weights[index] = share * appeal / (1 + touchesByTarget_[nameOf(sight)]);
        covers.emplace_back(sight.inView, appeal);
    }
    if (total == 0) return anywhere();
    const Sight& chosen = sights[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    ++touchesByTarget_[nameOf(chosen)];
    return chosen.inView.centre();
}

Vec2 Monkey::chooseGoal() {
    const TileDatas& tiles = MapManager::getInstance()->mapData->tileDatas;
    std::vector<double> weights;
    for (const TileData* tile : tiles) weights.push_back(appealAsGoal(*tile) + 0.001);
    return tiles[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)]->coord();
}

/// Many screens close on a tap beside their panels, and some in no other way.
Vec2 Monkey::besideFront() {
    constexpr int kTries = 20;
    const std::vector<Sight> sights = lookAt(runningScene());
    const auto backdrop = std::find_if(sights.rbegin(), sights.rend(), isBackdrop);
    std::vector<Rect> parts;
    for (auto part = backdrop.base(); part != sights.end(); ++part) {
        const Size size = part->inView.size;
        if (size.width < windowSize().width || size.height < windowSize().height) parts.push_back(part->inView);
    }
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Vec2 point = anywhere();
        if (std::ranges::none_of(parts, [&](const Rect& part) { return part.contains(point); })) return point;
    }
    return anywhere();
}

Vec2 Monkey::anywhere() { return {upTo(windowSize().width), upTo(windowSize().height)}; }

float Monkey::upTo(float limit) { return std::uniform_real_distribution<float>(0, limit)(random_); }
