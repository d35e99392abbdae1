/*
 * Makes the tavern's hero figures and picks their faces, with the player's own looks as the
 * special case in both steps.
 */
#include "Layer/tavern/RaceFigure.h"

#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"

Hero* createRaceFigure(float scale, RaceData* race) {
    return Hero::create(scale, race && race->race != RaceData::kOwnLooks ? race : nullptr);
}

void putOnTavernFace(Hero* figure, const RaceData& race) {
    const HeroManager& stored = *HeroManager::getInstance();
    // The stored equipSwitch is passed on only for the player's own looks; another race takes the
    // call without it.
    if (race.race != RaceData::kOwnLooks)
        figure->refreshModelForCreate(kStandardFace.eye, kStandardFace.mouth, kStandardFace.helm);
    else if (MammoxBarManager::getInstance()->getSetOffRace())
        figure->refreshModel(kStandardFace.eye, kStandardFace.mouth, kStandardFace.helm, stored.equipSwitch);
    else
        figure->refreshModel(stored.modelEye, stored.modelMouth, stored.modelHelm, stored.equipSwitch);
}
