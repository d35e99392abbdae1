#pragma once

#include <array>
#include <optional>

#include "Layer/events/EventGameLayer.h"
#include "engine/core/Table.h"

/// A picture in nine scrambled pieces, to be restored in ten exchanges: by two taps, or by dragging one onto another.
class JigsawPuzzleGameLayer : public EventGameLayer {
public:
    /// Null when the drawn picture is not one of nine pieces.
    static JigsawPuzzleGameLayer* create() { return engine::makeWithInit<JigsawPuzzleGameLayer>(); }
    JigsawPuzzleGameLayer();
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    static constexpr int kCells = 9;

    /// Counted row by row from the top left.
    using Cell = std::optional<int>;

    void initGameData();
    void createView();
    void createJigsawPuzzle();

    engine::Node* pieceIn(int cell) const { return pieces_[contents_[cell]]; }
    Cell cellAt(const engine::Touch& touch, Cell except = {}) const;
    void select(Cell first, Cell second);
    void exchange(int one, int other);
    /// Puts every piece on its cell and clears the selection.
    void settle();
    void chackGameOverAndResult();

    engine::Table picture_;
    /// The piece that lies in each cell; piece i belongs in cell i.
    std::array<int, kCells> contents_{};
    std::array<engine::Node*, kCells> pieces_{};
    int movesLeft = 10;
    Cell first_;
    Cell second_;
    bool over_ = false;
    bool dragging_ = false;

    engine::Node* board_ = nullptr;
    engine::Node* inset_ = nullptr;
    engine::Node* firstFrame_ = nullptr;
    engine::Node* secondFrame_ = nullptr;
};
