#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "foundation/SharedConstants.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

/// Shows a picture from the web, which stays in the texture cache under its address. Failures are silent.
class WebSprite : public engine::Node {
public:
    /// Under the writable path; screens may choose a folder of their own.
    static inline std::string CacheFolderName = kWebSpriteCacheFolder;

    static WebSprite* create() { return engine::make<WebSprite>(); }

    /// The empty address removes the picture. Only http and https addresses are fetched.
    void setUrl(const std::string& address);
    void setContent(engine::Sprite* picture);
    void load(const std::string& address);
    /// Abandons a pending download for good.
    void onExit() override;

    /// What the picture is scaled to; zero leaves it as it is.
    engine::Size displaySize;

private:
    void showDownload(const std::string& address, const std::string& bytes);

    engine::Sprite* content = nullptr;
    std::string url;
    /// Counts up whenever the download in progress is no longer wanted.
    int request = 0;
};
