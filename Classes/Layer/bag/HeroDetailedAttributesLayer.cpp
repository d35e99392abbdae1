/*
 * Shows a hero record's secondary attributes on a sheet over a dimmed screen, and takes itself off
 * on a tap outside the sheet or on Back.
 */
#include "Layer/bag/HeroDetailedAttributesLayer.h"

#include "Layer/common/AttributeFigures.h"
#include "Layer/common/BaseLayer.h"
#include "data/HeroData.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

bool HeroDetailedAttributesLayer::init(HeroData* record) {
    loadSheets({"game_ui_package_equip.plist", "general_ui_symbol.plist"});
    place(this, dimmer(150), {});
    Sprite* sheet = place(this, sprite("ui_race_bg_03.png"), windowCentre());
    // A null record leaves the sheet empty, but the popup still opens and closes as usual.
    if (record) showView(sheet, *record);
    onTapEndingOutside(this, sheet, [this] { removeFromParent(); });
    // Back closes the sheet as a tap beside it does, and not the bag beneath it.
    BaseLayer::closeOnBack(this, [this] { removeFromParent(); });
    return true;
}

void HeroDetailedAttributesLayer::showView(Node* sheet, const HeroData& record) {
    AttributeFigures figures;
    figures.buildGrid(sheet,
                      {.top = heightOf(sheet) - 52, .rowGap = 0, .captionLeft = {58, 248}, .valueCentre = {210, 400}});
    figures.buildElements(sheet, {58, 95}, {58, 53});

    const Hero* hero = GameLogic::getInstance()->getHero();
    // The second record comes from the hero in play and is null when there is none, so the figures
    // must cope without it.
    figures.show(record, hero ? hero->getHeroData() : nullptr);
}
