/*
 * Builds a row with a monster's attack and defence in one element, each a symbol with its number
 * to the right. The caller positions the row, whose contents are laid out around its origin.
 */
#include "Layer/common/ElementValues.h"

#include "Layer/common/FightWording.h"
#include "roles/monsters/MonsterBase.h"
#include "widgets/Builders.h"

using namespace engine;

void placeBeside(const Node* sibling, Node* node, float gap) {
    // The box is in the coordinates of the sibling's parent, so the node goes into that same
    // parent. The sibling must already have one.
    const Rect box = sibling->getBoundingBox();
    place(sibling->getParent(), node, {box.maxX() + gap, box.centre().y}, anchor::kLeft);
}

Layer* elementValues(MAGIC_ATTR_TYPE type, MonsterBase* monster, const std::string& font, Color textColour,
                     Color dimColour, float dimOpacity, bool hidden) {
    loadSheets({"general_ui_symbol.plist"});
    Layer* row = Layer::create();
    const auto addValue = [&](ElementSymbol kind, int value, float x) {
        Sprite* symbol = place(row, sprite(elementSymbol(type, kind)), {x, 0});
        if (hidden || value == 0) {
            symbol->setColor(dimColour);
            symbol->setOpacity(static_cast<int>(dimOpacity));
        }
        const std::string text = hidden ? "???" : value == 0 ? "--" : std::to_string(value);
        placeBeside(symbol, bitmapLabel(font.c_str(), text, 0.6f, textColour), 2);
    };
    // For a type that is no element the row is returned empty, not null.
    if (isElement(type)) {
        addValue(ElementSymbol::Attack, monster->elementAttack(type), -70);
        addValue(ElementSymbol::Defence, monster->elementDefence(type), 40);
    }
    return row;
}
