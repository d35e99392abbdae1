#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Label;
class MenuItem;

/// What an item does when tapped: any callable that takes the item, or nothing.
class MenuCallback : public std::function<void(MenuItem*)> {
public:
    using function::function;
    MenuCallback(std::function<void(MenuItem*)> action) : function(std::move(action)) {}

    template <std::invocable F>
    requires(!std::invocable<F, MenuItem*>) MenuCallback(F action) {
        if constexpr (std::same_as<F, std::function<void()>>) {
            if (!action) return;
        }
        function::operator=([action = std::move(action)](MenuItem*) mutable { action(); });
    }
};

/// Something to tap in a `Menu`, anchored at its centre. Its touch area is its content size.
class MenuItem : public Node {
public:
    /// A bare touch area; give it a content size.
    static MenuItem* create(MenuCallback callback);

    explicit MenuItem(MenuCallback callback = {});

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// An item is selected while a finger is on it.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    /// Runs the callback, if enabled. The item lives until it returns.
    virtual void activate();

protected:
    /// Called when the item was enabled, disabled, selected or unselected.
    virtual void showState() {}

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item that shows one of three nodes, each anchored at its bottom left corner, and is as large as the normal one.
/// The normal image stands in for a missing one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

protected:
    void showState() override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

/// A text item: it grows while pressed and turns grey when disabled.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kDefaultFontSize = 32;

    static MenuItemLabel* create(Label* label, MenuCallback callback = {});
    /// In the default system font.
    static MenuItemLabel* create(std::string text, MenuCallback callback = {}, float fontSize = kDefaultFontSize);

    MenuItemLabel(Label* label, MenuCallback callback);

    void setText(std::string text);
    Label* getLabel() const { return label_; }

protected:
    void showState() override;

private:
    RefPtr<Label> label_;
    /// What to go back to, while the item is greyed and while it is grown.
    std::optional<Color> enabledColor_;
    std::optional<Vec2> restingScale_;
};

}  // namespace engine
