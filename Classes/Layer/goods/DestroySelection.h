#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/GoodsData.h"
#include "engine/scene/Node.h"

class Button;
class GoodsView;

/// The goods that the player has picked to destroy or to sell, the marks on their cells and the button that leads
/// through it. Goods are told apart by serial number, so the selection outlives the cells.
class DestroySelection {
public:
    /// What a tap on the button does; also the button's tag.
    enum class Step { Begin = 0, Leave = 1, Destroy = 2 };
    /// The button's picture at each step.
    using Pictures = std::array<const char*, 3>;
    static constexpr Pictures kDestroyPictures{"ui_btn_equipment_destroyitem.png", "ui_btn_equipment_destroyenable.png",
                                               "ui_btn_equipment_destroyconfirm.png"};

    /// Marks are added to `screen`; `placeButton` puts each new button where the screen wants it.
    DestroySelection(engine::Node* screen, std::function<void(Button*)> placeButton, std::function<void()> onButton,
                     Pictures pictures = kDestroyPictures);

    bool isActive() const { return step_ != Step::Begin; }
    Step step() const { return step_; }
    Button* button() const { return destroyMenu; }
    void showStep(Step step);

    const GoodsList& picked() const { return picked_; }
    bool isClickedDestroy(const GoodsData* goods) const;
    void showSelectDestroySpine(GoodsView* cell);
    void dismissSelectDestroySpine(GoodsView* cell);
    /// Marks those of the cells whose goods are picked, and nothing else.
    void refreshAllSelectDestroySpine(const std::vector<engine::RefPtr<GoodsView>>& cells);

    /// Has the rules destroy whole stacks, in the order picked, and tells the player when the save did not keep it;
    /// answers whether the goods are to be drawn again: something went, or they were read again from the save.
    bool destroyGoods() const;
    /// Forgets the selection and goes back to the first step.
    void clear();

private:
    void mark(GoodsView* cell);

    engine::Node* screen_;
    std::function<void(Button*)> placeButton_;
    std::function<void()> onButton_;
    Pictures pictures_;
    Step step_ = Step::Begin;
    Button* destroyMenu = nullptr;
    GoodsList picked_;
    std::vector<engine::Node*> destroySpines;
};
