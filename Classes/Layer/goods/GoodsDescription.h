#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/GoodsData.h"
#include "widgets/Builders.h"

/// What the detail box and the goods popup both write about goods.
namespace goods_description {

inline constexpr int kAttackText = 511001, kLifeText = 511002, kDefenceText = 511003;

/// A piece of a line of main values.
struct Word {
    std::string text;
    engine::Color color = kDarkInk;
};
using ValueLine = std::vector<Word>;

Word caption(int textId);

/// Which main values a piece shows, by its slot; a piece of any other slot shows none.
struct SlotValues {
    enum Kind { Attack, LifeAndDefence };
    EquipSlot slot;
    Kind kind;
    /// An attack that hides until the piece is identified and is followed by the speed, even where the values are
    /// the piece's own; as ranges every attack is.
    bool weaponLike = false;
};
const SlotValues* slotValuesOf(EquipSlot slot);
/// Attack, or life and defence, as the goods has them now; what exceeds its base is green.
std::vector<ValueLine> mainValuesOf(GoodsData* goods);
/// Where each of the two lines must end at the latest; unlimited by default.
using LineEnds = std::array<float, 2>;
inline constexpr float kNoEnd = std::numeric_limits<float>::infinity();
/// Writes up to two lines rightwards, one above and one below `start`, both smaller when one would pass its end.
void writeValues(engine::Node* parent, const std::vector<ValueLine>& lines, engine::Vec2 start, float scale,
                 LineEnds ends = {kNoEnd, kNoEnd});

engine::Label* nameLabel(const std::string& name, float widthLimit);
/// Adds the goods' story, if it has one, centred on the card above `bottom`.
void writeStory(engine::Node* card, const GoodsData& goods, float bottom);
/// What the hero and the goblin wear: the pieces that count towards suits.
GoodsList allWornPieces();

/// The scrolling lines, written from the top down below the origin of `rows`.
class LineList {
public:
    explicit LineList(float width);

    engine::Label* addBulleted(const std::string& text, engine::Color color);
    void addAttributes(const GoodsData& goods);
    void addEnchantments(const GoodsData& goods);
    void addSpecialAndSuit(const GoodsData& goods, const GoodsList& worn);

    float height() const;

    engine::Node* const rows = engine::Node::create();

private:
    void addHeading(const std::string& text, engine::Color color);
    engine::Label* add(const std::string& text, engine::Color color, engine::Vec2 topLeft);

    const float wrap_;
    const float lineHeight_;
    const float rowGap_;
    std::optional<float> top_;
    std::optional<float> bottom_;
};

}  // namespace goods_description
