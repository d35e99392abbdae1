#include "Layer/common/FaceChoice.h"

#include <fmt/core.h>

#include "engine/core/Table.h"
#include "foundation/RecordText.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"

using namespace engine;

FaceChoice FaceChoice::forNewCharacter() {
    const auto modelsOf = [](const char* key) {
        const Table items = Table::load("face.plist")[key];
        std::vector<int> models;
        for (int i = 0; i < items.size(); ++i) models.push_back(items[fmt::format("item{}", i)].asInt());
        return models;
    };
    FaceChoice face;
    face.offer(FacePart::Hair, modelsOf("hair"));
    face.offer(FacePart::Eyes, modelsOf("eyes"));
    face.offer(FacePart::Mouth, modelsOf("mouth"));
    return face;
}

FaceChoice FaceChoice::forRace(const RaceData& race) {
    const auto modelsOf = [](const std::string& list) {
        std::vector<int> models;
        for (const std::string& piece : records::readList(list)) models.push_back(toInt(piece));
        return models;
    };
    FaceChoice face;
    face.offer(FacePart::Hair, modelsOf(race.hair));
    face.offer(FacePart::Eyes, modelsOf(race.eyes));
    face.offer(FacePart::Mouth, modelsOf(race.mouth));
    return face;
}

void FaceChoice::chooseAtRandom() {
    for (const FacePart part : {FacePart::Eyes, FacePart::Mouth, FacePart::Hair})
        choose(part, XqUtils::getRandomInt(0, count(part) - 1));
}

int FaceChoice::model(FacePart part) const { return index(part) < count(part) ? at(part).models[index(part)] : 0; }

void FaceChoice::showOn(Hero* hero) const {
    hero->refreshModelForCreate(model(FacePart::Eyes), model(FacePart::Mouth), model(FacePart::Hair));
}
