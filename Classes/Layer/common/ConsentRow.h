#pragma once

namespace engine {
class Node;
}

/// The row along the bottom of a sign-in screen in simplified Chinese: a tick box, ticked at first, and the links to
/// the user agreement and the privacy consent. Returns the tick, which is shown while the player agrees.
engine::Node* addConsentRow(engine::Node* scene);
