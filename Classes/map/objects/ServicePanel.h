#pragma once

#include <functional>

namespace engine {
class Node;
}

/// What a person of the dungeon needs of the panel of its service, which the screens make.
class ServicePanel {
public:
    using Handler = std::function<void()>;

    virtual ~ServicePanel() = default;
    virtual engine::Node* panelNode() = 0;
    virtual void setConfirmHandler(Handler handler) = 0;
    virtual void setCancelHandler(Handler handler) = 0;
    virtual void setOwner(engine::Node* owner) = 0;
    virtual void setVisiter(engine::Node* visitor) = 0;
};
