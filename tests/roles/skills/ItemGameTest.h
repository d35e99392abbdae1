#pragma once

#include "data/ItemData.h"
#include "engine/render/ProgressNode.h"
#include "roles/skills/ItemGame.h"
#include "tests/roles/ArenaTest.h"
#include "widgets/Builders.h"

/// The arena, with the quick slots' pictures loaded and a slot of the item bar placed on its stage.
class ItemSlot : public ArenaTest {
protected:
    static constexpr int kPotion = 90030, kDowsing = 2020;

    ItemSlot() { loadSheets({"game_ui_item.plist", "general_icon_item.plist", "general_icon_skill.plist"}); }

    ItemGame* quickSlot(BaseData* content, HERO_USE_TYPE type) {
        return place(stage, ItemGame::create(content, type, ITEM_GAME_SHOW_TYPE::QuickSlot, 1), {100, 100});
    }

    static const ItemChoiceData* assignment() {
        for (const auto& choice : bag().getItemChoices()) {
            if (choice->choice == 1) return choice.get();
        }
        return nullptr;
    }

    static int assignedId() { return assignment() ? assignment()->goods_id : -1; }
};
