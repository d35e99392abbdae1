/*
 * Loads pictures and skeleton figures for the logo, loading and title screens and keeps references
 * to them in one shared LoadedAhead. load lets the three screens fill that store in turn, then
 * adds the pictures of the given sheets; release empties it.
 */
#include "Layer/shell/TitleAhead.h"

#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/LogoVideoLayer.h"
#include "Layer/shell/MainScene.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

void LoadedAhead::picture(const std::string& file) {
    if (Texture* texture = TextureCache::load(file)) pictures.emplace_back(texture);
}

void LoadedAhead::figure(const std::string& stem, float scale) {
    figures.push_back(Skeleton::loadData(stem + ".json", stem + ".atlas", scale));
}

void LoadedAhead::sheet(const std::string& file) {
    for (const auto& [name, frame] : readSpriteSheet(file)) {
        // A frame on the same picture as the last one added is passed over, so ten such frames in
        // a row add one reference.
        if (Texture* texture = frame->getTexture(); pictures.empty() || pictures.back().get() != texture)
            pictures.emplace_back(texture);
    }
}

namespace title_ahead {
namespace {

LoadedAhead& held() {
    static auto* loaded = new LoadedAhead;
    return *loaded;
}

}  // namespace

void load(const std::vector<std::string>& searchPaths, const std::vector<std::string>& sheets) {
    // The earlier paths are put back at the end, so the given ones hold just for these loads.
    const std::vector<std::string> before = files::getSearchPaths();
    files::setSearchPaths(searchPaths);
    LogoVideoLayer::loadAhead(held());
    LoadingLayer::loadAhead(held());
    MainScene::loadAhead(held());
    for (const std::string& sheet : sheets) held().sheet(sheet);
    files::setSearchPaths(before);
}

void release() { held() = {}; }

}  // namespace title_ahead
