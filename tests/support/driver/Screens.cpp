#include "tests/support/driver/Screens.h"

#include <algorithm>
#include <charconv>

#include "Layer/dungeon/GameLayer.h"
#include "Layer/moregames/DiscoveryLayer.h"
#include "Layer/summary/TotalLayer.h"
#include "Layer/tasks/NotesTaskLayer.h"
#include "data/GoodsData.h"
#include "engine/scene/Director.h"
#include "managers/inventory/EquipmentManager.h"
#include "tests/support/driver/Driver.h"
#include "widgets/Builders.h"

namespace {

constexpr std::string_view kScreens[] = {"DiscoveryLayer", "NotesTaskLayer", "ToolPackageLayer",
                                         "ToolPackageSelectLayer", "TotalLayer"};
/// Enough in the stack for the count to be chosen.
constexpr int kPackagesGiven = 3;
constexpr std::string_view kOpenPackages = "ui_toolpackage_btn_determine_02.png";

/// Puts a few packages of that id in the bag and uses them as a double tap there does.
std::string usePackage(Driver& driver, std::string_view idText, bool toTheChoice) {
    int goodsId = 0;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), goodsId);
    if (error != std::errc() || end != idText.data() + idText.size() || goodsId <= 0) return "expected a package's ID";

    EquipmentManager& bag = *EquipmentManager::getInstance();
    const TOLM_MODE mode = EquipmentManager::effectiveMode();
    engine::RefPtr<GoodsData> package(bag.createEquipmentOrItem(mode, goodsId));
    if (!package) return "no goods of that ID";
    const bool choice = package->itemType == ItemType::ChoicePackage;
    if (!choice && package->itemType != ItemType::Package) return "those goods are no package";
    if (toTheChoice && !choice) return "that package holds no choice";
    package->setHaveNum(kPackagesGiven);
    package->setGoldPoint(true);
    if (!bag.addEquipmenOrItem(mode, package, false)) return "no room in the bag";

    // The bag may have put them on a stack of its own.
    GoodsData* held = nullptr;
    for (GoodsData* goods : bag.getGoodsVec(GOODS_TYPE::Bag)) {
        if (goods->goods_id == goodsId && (!held || goods->have_id > held->have_id)) held = goods;
    }
    if (!held) return "the package did not come into the bag";
    held->use({}, false);
    driver.step();
    if (!driver.sees("ToolPackageLayer")) return "the package did not open";
    if (toTheChoice && !driver.tap(kOpenPackages)) return "the package's open button is not there";
    driver.step();
    return {};
}

}  // namespace

bool isLoneScreen(std::string_view name) { return std::ranges::find(kScreens, name) != std::end(kScreens); }

std::string openLoneScreen(Driver& driver, std::string_view name, std::string_view rest) {
    if (!engine::runningScene()) return "no scene runs";
    if (name == "ToolPackageLayer" || name == "ToolPackageSelectLayer")
        return usePackage(driver, rest, name == "ToolPackageSelectLayer");
    if (name == "DiscoveryLayer") {
        // As an opener that shows the list would build it: the page's own building stops at the about block.
        present(DiscoveryLayer::create())->initMoreGame();
    } else if (name == "NotesTaskLayer") {
        // The block missions' three cards, which no screen of the game puts up.
        present(NotesTaskLayer::NotesTaskLayerCreate([] {}));
    } else if (name == "TotalLayer") {
        // As a return to town by the portal, without an item; its button finishes the return.
        if (!GameLayer::getInstance()) return "no dungeon screen";
        present(TotalLayer::create(nullptr));
    }
    driver.step();
    return {};
}
