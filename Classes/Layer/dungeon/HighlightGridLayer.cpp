/*
 * Lays covers over a block of cells around a centre and flashes two marks on a cell that is
 * refused. The constructor puts covers and marks into one sprite batch; the marks stay hidden
 * until blinkDisableAt moves them onto the cover under the touch.
 */
#include "Layer/dungeon/HighlightGridLayer.h"

#include "map/model/MapManager.h"
#include "widgets/Builders.h"

using namespace engine;

HighlightGridLayer* HighlightGridLayer::create(Size cells, Vec2 centre) {
    return make<HighlightGridLayer>(cells, centre);
}

HighlightGridLayer::HighlightGridLayer(Size cells, Vec2 centre) {
    loadSheets({"fx_useitem.plist"});
    Node* batch = place(this, SpriteBatch::create("fx_useitem.pvr.ccz"), {});

    const Size tile = MapManager::getInstance()->mapData->tileSize();
    for (int row = 0; row < cells.height; ++row) {
        for (int column = 0; column < cells.width; ++column) {
            // ItemSkillUsageLayer checks a picked cell with the same function and the same last
            // two arguments, so the covers match the cells it accepts.
            if (!MapManager::isCoordInBound({column, row}, {{}, cells}, false, 0)) continue;
            // With seven columns the middle index is 3, so columns 0 and 6 lie three tile widths
            // to either side of the centre.
            const Vec2 offset{(column - (cells.width - 1) / 2) * tile.width,
                              (row - (cells.height - 1) / 2) * tile.height};
            cells_.push_back(place(batch, sprite("cover_map_itemenable.png"), centre + offset));
        }
    }
    refusalMarks_ = {place(batch, hidden(sprite("cover_map_itemunable_1.png")), {}),
                     place(batch, hidden(sprite("cover_map_itemunable_2.png")), {})};
}

HighlightGridLayer::~HighlightGridLayer() { unloadSheets({"fx_useitem.plist"}); }

void HighlightGridLayer::blinkDisableAt(Vec2 point) {
    const auto hideMarks = [this] {
        for (Node* mark : refusalMarks_) mark->setVisible(false);
    };
    // An earlier refusal may still be running, and its closing hideMarks would cut the new blink
    // short.
    for (Node* mark : refusalMarks_) mark->stopAllActions();
    hideMarks();

    const auto cell =
        std::ranges::find_if(cells_, [point](const Node* each) { return each->containsWorldPoint(point); });
    if (cell == cells_.end()) return;
    for (Node* mark : refusalMarks_) {
        mark->setPosition((*cell)->getPosition());
        mark->setVisible(true);
    }
    const Action blink = act::blink(0.45f, 3);
    refusalMarks_[0]->runAction(blink);
    // This mark starts 0.15 s late and ends last, at about 0.6 s, so hiding both from here cuts
    // neither off.
    refusalMarks_[1]->runAction(act::sequence({act::delay(0.15f), blink, act::call(hideMarks)}));
}
