/*
 * Prepares textures before they are shown and holds a reference to each, so that they stay in
 * memory as long as the object does.
 */
#include "widgets/PicturesAhead.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

using namespace engine;

void PicturesAhead::prepare(const std::vector<Texture*>& pictures) {
    for (Texture* picture : pictures) {
        if (!picture) continue;
        picture->prepare();
        // A picture given twice is kept once, as when two frames share a sheet.
        if (std::ranges::find(kept_, picture, &RefPtr<Texture>::get) == kept_.end()) kept_.emplace_back(picture);
    }
}

// Names found in no loaded sheet are passed over, so the sheets must be loaded first.
void PicturesAhead::prepareFrames(std::initializer_list<const char*> frames) {
    std::vector<Texture*> pictures;
    for (const char* name : frames)
        if (const SpriteFrame* frame = SpriteFrameCache::find(name)) pictures.push_back(frame->getTexture());
    prepare(pictures);
}
