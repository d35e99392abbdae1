#pragma once

/// Tells the player that the diamonds are too few and offers the store, over everything, to buy more.
void offerStoreForDiamonds();
