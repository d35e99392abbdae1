/*
 * Looks a picture up among the loaded sheet frames first, so a frame wins over an image file of
 * the same name.
 */
#include "widgets/Nodes.h"

#include "engine/io/Files.h"

using namespace engine;

Sprite* sprite(const std::string& picture) {
    if (SpriteFrame* frame = SpriteFrameCache::find(picture)) return Sprite::createWithFrame(frame);
    return files::exists(picture) ? Sprite::createWithFile(picture) : Sprite::createWithFrameName(picture);
}
