#pragma once

#include <vector>

#include "data/BaseData.h"
#include "engine/text/Label.h"

struct HeroBuffTotals;

/// The labels in which a sheet shows a hero's attributes: each is a record's value and what the buffs add to it.
class AttributeFigures {
public:
    struct Kind {
        int Attributes::*value;
        int HeroBuffTotals::*buff = nullptr;
        const char* unit = "";
    };
    /// Where the two columns of secondary attributes lie; `top` is the middle of their first row.
    struct Grid {
        float top;
        float rowGap;
        float captionLeft[2];
        float valueCentre[2];
    };

    static const Kind kLeastAttack, kMostAttack, kDefence, kMagic;

    /// Red for a fall and green for a rise.
    static engine::Color compareData(float current, float shown);

    /// A label that reads "0" until the first `show`; the caller places it.
    engine::Label* add(const Kind& kind);
    void buildGrid(engine::Node* parent, const Grid& grid);
    /// Five element attacks above the five defences. The points are the middles of each row's first symbol.
    void buildElements(engine::Node* parent, engine::Vec2 attacks, engine::Vec2 defences);

    /// Without a `current` record to compare with, the colours stay as they are.
    void show(const Attributes& shown, const Attributes* current) const;

private:
    struct Figure {
        Kind kind;
        engine::Label* label;
    };

    std::vector<Figure> figures_;
};
