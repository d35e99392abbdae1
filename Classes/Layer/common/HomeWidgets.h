#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

class GoodsData;
namespace engine {
class Skeleton;
}

/// What the home's screens share, and the monster cards' with them.
namespace home {

/// A list in a fixed window of its screen that keeps the player's place when it is built again.
class KeptList {
public:
    /// Replaces the list: `rows` hang below its origin down to -`height`, and a list shorter than the view is
    /// stretched to it. The old place is restored while it still shows part of the new list, else it starts at the top.
    engine::ScrollView* rebuild(engine::Node* parent, engine::Size view, engine::Vec2 bottomLeft, engine::Node* rows,
                                float height, int zOrder = 0);

private:
    engine::Vec2 saved_{0, 1};  ///< a place above 0 is none
    engine::WeakRef<engine::ScrollView> view_;
};

/// The goods as the home's cells show them: gilded, and at least of the third rarity.
engine::RefPtr<GoodsData> displayCopy(int goodsId);

/// One stop of a guide chain: its step and the point of the window that it shows.
struct GuideStop {
    int step;
    engine::Vec2 at;
};
/// Shows the first step of the chain that the player has not seen, `delay` later when it is above 0; each next step
/// follows when the one before closes, as long as it too is unseen.
void showGuideChain(engine::Node* owner, std::vector<GuideStop> chain, float delay = 0.1f);

/// Dresses a mannequin of "hero_front" in the armour, weapons and helmets among the goods; the rest is not drawn.
void dress(engine::Skeleton* mannequin, const std::vector<engine::RefPtr<GoodsData>>& goods);

/// A label scaled down to fit `area`, and never above `scale`.
engine::Label* fitted(engine::Label* label, float scale, engine::Size area);
/// A one-button message box with the text of the id.
void tell(int textId);

/// A tap on a list cell: a touch that comes down inside it, strays less than ten points and is lifted within `window`
/// (a rectangle of the window, or nothing for all of it). Touches go on to what lies behind.
engine::TouchListener* onCellTap(engine::Node* cell, std::function<engine::Rect()> window,
                                 std::function<void(engine::Vec2 world)> action);

}  // namespace home
