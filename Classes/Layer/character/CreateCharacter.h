#pragma once

#include <map>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "Layer/common/FaceChoice.h"
#include "engine/ui/EditBox.h"

class CreateCharacterCell;

/// Where a new player picks a name and a face. Nothing is stored until they continue.
class CreateCharacter : public BaseLayer, public engine::EditBoxDelegate {
public:
    static CreateCharacter* create() { return engine::makeWithInit<CreateCharacter>(); }
    bool init();

    /// There is no way back from this screen.
    void onKeyReleased(engine::Key key) override { logKeyReleased("CreateCharacter", key); }
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    /// Draws a name, draws a face, continues.
    void getNameCallTest(bool playSound);
    void getEyesCallTest();
    void getStartCallTest();
    void updataHeroView(FacePart part, int index);

private:
    void createView();
    void createNameBox(engine::Vec2 position);
    void enterDidFinish();

    engine::EditBox* nameEdit = nullptr;
    /// As last reported while typing; the last text within the length limit; the last name drawn.
    std::string typedName;
    std::string acceptedName;
    std::string randomName;
    bool nameDrawn = false;
    /// The text ids that Chinese names are drawn from.
    std::vector<std::string> adj1List, adj2List, nameList;

    FaceChoice face_;
    std::map<FacePart, CreateCharacterCell*> partCells;
    Hero* previewHero = nullptr;
    bool faceDrawn = false;
};
