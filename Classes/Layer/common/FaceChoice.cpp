/*
 * Gathers the models on offer for hair, eyes and mouth, either from a table file or from a race's
 * lists, and puts the chosen three on a hero. The accessors reach a part's list and index through
 * one table of member pointers, so the parts share the same code. Choosing changes only the index;
 * the hero changes when `showOn` is called.
 */
#include "Layer/common/FaceChoice.h"

#include <fmt/core.h>

#include "engine/core/Table.h"
#include "foundation/RecordText.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"

using namespace engine;

namespace {

/// Appends the entries under `key`, which are named "item0", "item1", ... in their order.
void onDictionary(std::vector<int>& list, const Table& dictionary, const char* key) {
    const Table items = dictionary[key];
    // Entries are looked up by number and not by walking the table, so the list keeps their order.
    // The numbers must run from 0 without a gap.
    for (int i = 0; i < items.size(); ++i) list.push_back(items[fmt::format("item{}", i)].asInt());
}

}  // namespace

FaceChoice FaceChoice::forNewCharacter() {
    const Table faces = Table::load("face.plist");
    FaceChoice face;
    onDictionary(face.hairList, faces, "hair");
    onDictionary(face.eyesList, faces, "eyes");
    onDictionary(face.mouthList, faces, "mouth");
    return face;
}

FaceChoice FaceChoice::forRace(const RaceData& race) {
    const auto modelsOf = [](const std::string& list) {
        std::vector<int> models;
        for (const std::string& piece : records::readList(list)) models.push_back(toInt(piece));
        return models;
    };
    FaceChoice face;
    // `offer` also sets the part's choice back to its first model.
    face.offer(FacePart::Hair, modelsOf(race.hair));
    face.offer(FacePart::Eyes, modelsOf(race.eyes));
    face.offer(FacePart::Mouth, modelsOf(race.mouth));
    return face;
}

void FaceChoice::chooseAtRandom() {
    // Positions count from 0, so the last one is `count` - 1.
    for (const FacePart part : {FacePart::Eyes, FacePart::Mouth, FacePart::Hair})
        choose(part, XqUtils::getRandomInt(0, count(part) - 1));
}

const FaceChoice::PartFields& FaceChoice::fieldsOf(FacePart part) {
    static constexpr PartFields kFields[] = {{&FaceChoice::hairList, &FaceChoice::hairIndex},
                                             {&FaceChoice::eyesList, &FaceChoice::eyesIndex},
                                             {&FaceChoice::mouthList, &FaceChoice::mouthIndex}};
    // The rows must stay in the order of `FacePart`, which starts at 1: Mouth is 3 and takes row
    // 2.
    return kFields[static_cast<int>(part) - 1];
}

// `choose` stores an index unchecked, so the upper end is tested here: with 3 models, index 3
// gives 0. An empty list gives 0 as well.
int FaceChoice::model(FacePart part) const { return index(part) < count(part) ? models(part)[index(part)] : 0; }

void FaceChoice::showOn(Hero* hero) const {
    // The hero takes eyes, mouth, hair, which is not the order of `FacePart`.
    hero->refreshModelForCreate(model(FacePart::Eyes), model(FacePart::Mouth), model(FacePart::Hair));
}
