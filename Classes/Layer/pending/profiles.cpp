/*
 * The node ignores its player, has no tap to cancel and reports height 0.
 */
#include "Layer/profile/HeroUserNode.h"

HeroUserNode* HeroUserNode::createWithData(GamePlayer*) { return engine::make<HeroUserNode>(); }
void HeroUserNode::cancelTap() {}
float HeroUserNode::getFigureY() const { return 0; }
