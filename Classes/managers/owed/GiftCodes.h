#pragma once

#include <string>

#include "engine/io/HttpClient.h"

/// Gift codes: a code typed by the player is checked by the gift-code service, which answers with a bundle of
/// currencies and goods. The check is written down in the save before it is sent, under an id that goes with it and
/// that the service keeps, so that an answer lost to a kill or to the network is asked for again at the next start and
/// credited once; the bundle then waits with the other goods owed.
namespace giftCodes {

/// The check's body: the channel, the user, the code, the game and the code's token, in that order.
std::string requestBody(const std::string& code);
/// Writes the check down and sends it. Tells the player when the save cannot be read or written, and sends nothing
/// then.
void redeem(const std::string& code);
/// Sends again the checks whose answer never came, each with its own id.
void askAgain();
/// The service's answer to the check `askedId`.
void onAnswer(const std::string& askedId, const engine::HttpResponse& response);

}  // namespace giftCodes
