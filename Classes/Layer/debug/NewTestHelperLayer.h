#pragma once

#include <array>

#include "Layer/common/BaseLayer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class CheckBox;
class EditBox;
class Label;
class Sprite;
}  // namespace engine
namespace cheatrows {
struct Row;
}

/// The developers' cheat panel: numbered rows of switches and typed values. Nothing happens while they are filled in;
/// the confirm button applies every filled row at once, some in the dungeon, some anywhere else, some in both.
class NewTestHelperLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static constexpr int kCheckRowCount = 7;
    static constexpr int kTextRowCount = 20;

    static NewTestHelperLayer* create();

    NewTestHelperLayer();
    bool init();
    void showUI();
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Applies the rows that are filled in, for the scene the game stands in.
    void confirm();

    /// The box of a row by its number, or null when the row has none of that kind.
    engine::CheckBox* checkBoxOf(int row) const;
    engine::EditBox* textBoxOf(int row) const;

private:
    /// Each puts a row's box at its right end and shortens its label to stop before it.
    void placeCheckBox(engine::Node* rowNode, engine::Label* text, const cheatrows::Row& row, float viewWidth);
    void placeTextBox(engine::Node* rowNode, engine::Label* text, const cheatrows::Row& row, float viewWidth);
    void applyInDungeon();
    void applyElsewhere();
    void storeToggles();

    engine::ScrollView* scrollView_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Vec2 touchStart_;
    bool closePending_ = false;
    engine::Node* container_ = nullptr;
    /// Rows 9, 10, 11, 17, 18, 19 and 20.
    std::array<engine::CheckBox*, kCheckRowCount> checkBoxes_{};
    /// Rows 1 to 8, 12 to 16 and 21 to 27.
    std::array<engine::EditBox*, kTextRowCount> textBoxes_{};
    /// Of the two rows that show the same stored toggle, the one whose box was last changed.
    int sharedToggleRow_ = 0;
};
