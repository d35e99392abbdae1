/*
 * Shows the notice through a zero-delay timer, so that it comes after the caller has finished
 * setting up the screen.
 */
#include "Layer/common/NotAvailable.h"

#include "Layer/common/TipsLayer.h"

using namespace engine;

namespace {
constexpr const char* kNotAvailable = kNotAvailableText;
}

void showNotAvailable(Node* screen, std::function<void()> onClose) {
    screen->scheduleOnce(0, [screen, onClose = std::move(onClose)] {
        // The counted reference keeps the screen alive until the notice closes.
        TipsLayer::tell(kNotAvailable, [screen = RefPtr<Node>(screen), onClose] {
            screen->removeFromParent();
            if (onClose) onClose();
        });
    });
}
