/*
 * Passes file writes, screen captures and picture checks on to the engine, adding only the path
 * and failure handling.
 */
#include "foundation/FileUtil.h"

#include "engine/io/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"

using namespace engine;

bool FileUtil::writeFile(const std::string& path, std::string_view bytes) { return files::write(path, bytes); }

bool FileUtil::createDirectory(const std::string& path) { return files::exists(path) || files::createDirectory(path); }

bool FileUtil::saveScreen(const std::string& name) {
    Scene* scene = runningScene();
    // Without a running scene nothing is rendered or saved, and the answer is false.
    return scene &&
           renderToImage(*scene, windowSize()).savePng(name.starts_with('/') ? name : files::getWritablePath() + name);
}

bool MyImage::judgePicture(const std::string& path) { return myInitWithImageData(files::read(path).value_or("")); }

bool MyImage::myInitWithImageData(std::string_view bytes) {
    // An unreadable file arrives as empty bytes and counts as no picture. The image held before is
    // replaced only after decoding succeeds.
    std::optional<Image> decoded = bytes.empty() ? std::nullopt : decode(bytes);
    if (decoded) Image::operator=(std::move(*decoded));
    return decoded.has_value();
}
