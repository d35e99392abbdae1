/*
 * Shows the picture behind an address, from the texture cache when it is there and otherwise by
 * download. The request counter ties an answer to the latest wish: setUrl, load and onExit raise
 * it, and an answer with an older number is dropped. The previous picture stays until the new one
 * has been decoded.
 */
#include "Layer/common/WebSprite.h"

#include "Layer/common/WebAddress.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Image.h"
#include "widgets/Builders.h"

using namespace engine;

void WebSprite::setUrl(const std::string& address) {
    if (address == url) return;
    url = address;
    ++request;
    if (url.empty()) return setContent(nullptr);

    files::createDirectory(files::getWritablePath() + CacheFolderName);
    if (Texture* cached = TextureCache::find(url))
        setContent(Sprite::createWithTexture(cached));
    else
        load(url);
}

void WebSprite::load(const std::string& address) {
    if (!isWebAddress(address)) return;
    HttpRequest download;
    download.url = address;
    http::send(std::move(download), whileAlive(this, [this, address, sent = ++request](const HttpResponse& response) {
                   if (sent == request && response.succeeded) showDownload(address, response.body);
               }));
}

void WebSprite::showDownload(const std::string& address, const std::string& bytes) {
    if (auto image = Image::decode(bytes))
        setContent(Sprite::createWithTexture(TextureCache::add(address, std::move(*image))));
}

void WebSprite::setContent(Sprite* picture) {
    discard(content);
    if (!picture) return;
    content = place(this, picture, {}, anchor::kBottomLeft);
    const Size size = picture->getContentSize();
    setContentSize(size);
    // displaySize is read only here, so set it before the picture arrives. Both axes scale
    // separately: 200 by 100 shown at 50 by 50 gives 0.25 and 0.5.
    if (displaySize != Size{}) setScale(displaySize.width / size.width, displaySize.height / size.height);
}

void WebSprite::onExit() {
    ++request;
    Node::onExit();
}
