/*
 * Walks a node tree and turns each visible node, and each box of a skeleton, into a `Sight`, then
 * searches that list by name. `lookAt` starts `gather` with the window as the clip, and the clip
 * narrows on the way down through scroll views and clipping frames. `lookFor` reads the resulting
 * list from its end, so that what lies in front is met first. A sight holds a plain node pointer,
 * so it is good only while the scene keeps that node.
 */
#include "tests/support/driver/Sights.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <typeindex>

#include "engine/render/Clipping.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

/// A node without a size of its own is where its first child with one is.
Rect boundsOf(const Node& node) {
    const Rect own = node.getWorldBoundingBox();
    if (!own.isEmpty()) return own;
    // Depth first, past hidden children. When no child has a size either, the node's own empty
    // rectangle goes back, whose position `touchPoint` can still use.
    for (const Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (const Rect bounds = boundsOf(*child); !bounds.isEmpty()) return bounds;
    }
    return own;
}

// The clip for the node's children. A view rectangle is intersected as it is, but a frame's region
// is in the node's own space and has to be brought into the world first.
Rect clipBelow(const Node& node, const Rect& clip) {
    if (const auto* view = dynamic_cast<const ScrollView*>(&node); view && view->isClipping())
        return clip.intersection(view->getViewRect());
    if (const auto* frame = dynamic_cast<const RectClip*>(&node))
        return clip.intersection(node.getNodeToWorld().apply(frame->getRegion()));
    return clip;
}

void gather(Node& node, const Rect& clip, int depth, std::vector<Sight>& sights) {
    if (!node.isVisible()) return;
    const auto add = [&](std::string box, const Rect& bounds, int level) {
        sights.push_back({&node, std::move(box), bounds, bounds.intersection(clip), level});
    };
    // The node and its boxes are measured against the clip from above; its own clipping narrows
    // only what its children get.
    add({}, boundsOf(node), depth);
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
        for (const std::string& box : skeleton->getBoxNames())
            add(box, node.getNodeToWorld().apply(skeleton->getBox(box)), depth + 1);
    }
    const Rect below = clipBelow(node, clip);
    for (Node* child : node.getChildren()) gather(*child, below, depth + 1, sights);
}

enum class Match { Whole, Piece, None };

Match match(const Sight& sight, std::string_view name) {
    // Every building of the town has its "bound_1"; only one that can be seen counts.
    if (!sight.box.empty()) return sight.box == name && sight.touchPoint() ? Match::Whole : Match::None;
    // A class or node name counts even out of view, while the shown text below counts only where a
    // finger could reach it.
    if (className(*sight.node) == name || sight.node->getName() == name) return Match::Whole;
    if (!sight.touchPoint()) return Match::None;
    const std::string description = sight.node->describe();
    if (description == name) return Match::Whole;
    return description.find(name) != description.npos ? Match::Piece : Match::None;
}

/// Takes "#2" off the end of a name; 1 without it.
int takeOrdinal(std::string_view& name) {
    const std::size_t mark = name.rfind('#');
    if (mark == name.npos || mark == 0) return 1;
    int ordinal = 0;
    const char* const end = name.data() + name.size();
    // "Slot#2" gives "Slot" and 2, while "Slot#2a" stays whole. With no digits, or a number too
    // large for an int, the end is reached but `ordinal` is still 0, so the second test turns them
    // down.
    if (std::from_chars(name.data() + mark + 1, end, ordinal).ptr != end || ordinal < 1) return 1;
    name = name.substr(0, mark);
    return ordinal;
}

std::string onOneLine(const std::string& text) {
    std::string line;
    for (const char c : text) c == '\n' ? line += "\\n" : line += c;
    return line;
}

}  // namespace

std::optional<Vec2> Sight::touchPoint() const {
    // The centre of the visible part, not of the whole: a row 100 wide with only its left 40 in
    // view is touched 20 from its left edge.
    if (!inView.isEmpty()) return inView.centre();
    // A node without any size is judged by its position and the window alone, not by the clips
    // around it.
    if (bounds.isEmpty() && Rect({}, windowSize()).contains(bounds.centre())) return bounds.centre();
    return std::nullopt;
}

std::string Sight::describe() const {
    std::string line = box.empty() ? className(*node) : "box " + box;
    if (box.empty()) {
        if (!node->getName().empty()) line += fmt::format(" <{}>", node->getName());
        if (const std::string text = node->describe(); !text.empty()) line += fmt::format(" \"{}\"", onOneLine(text));
        if (const auto* item = dynamic_cast<const MenuItem*>(node); item && !item->isEnabled()) line += " disabled";
        if (node->getDisplayedColor().a == 0) line += " clear";
    }
    return line + fmt::format(" [{:.0f} {:.0f} {:.0f}x{:.0f}]", bounds.minX(), bounds.minY(), bounds.size.width,
                              bounds.size.height);
}

std::vector<Sight> lookAt(Node* root) {
    std::vector<Sight> sights;
    if (root) gather(*root, {{}, windowSize()}, 0, sights);
    return sights;
}

std::optional<Sight> lookFor(std::string_view name, bool inView) {
    int ordinal = takeOrdinal(name);
    if (name.empty()) return std::nullopt;
    const std::vector<Sight> sights = lookAt(runningScene());
    // All whole matches come before any piece, even one in front of them. The ordinal counts on
    // through both passes: with two whole matches and one piece, "#3" finds the piece.
    for (const Match wanted : {Match::Whole, Match::Piece}) {
        for (auto sight = sights.rbegin(); sight != sights.rend(); ++sight) {
            if (inView && !sight->touchPoint()) continue;
            if (match(*sight, name) == wanted && --ordinal == 0) return *sight;
        }
    }
    return std::nullopt;
}

bool takesTouches(const Node& node, bool swallowing) {
    return std::ranges::any_of(node.getListeners(), [swallowing](const Listener* listener) {
        const auto* touches = dynamic_cast<const TouchListener*>(listener);
        return touches && touches->isActive() && (touches->swallows || !swallowing);
    });
}

const std::string& className(const Node& node) {
    static std::map<std::type_index, std::string> names;
    // Names are kept by dynamic type, and a map never moves its entries, so the returned reference
    // stays good.
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        // The demangler allocates with malloc, hence `free` as the deleter.
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = readable ? readable.get() : typeid(node).name();
        // The search for the scope ends at the first '<', so that "a::Box<b::C>" becomes
        // "Box<b::C>" and not "C>".
        if (const std::size_t scope = name.rfind("::", name.find('<')); scope != name.npos) name.erase(0, scope + 2);
    }
    return name;
}
