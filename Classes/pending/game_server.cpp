/*
 * Presents a game server that cannot be reached: the socket reports a failed connection, connect()
 * returns false and a log-in is answered with false. Flows that wait for an answer still move on,
 * because the callbacks run at once.
 */
#include "managers/profile/GamePlayer.h"
#include "net/NetworkManager.h"
#include "net/SocketClient.h"

SocketClient::EState SocketClient::getState() const { return EState::ConnectFailed; }

NetworkManager* NetworkManager::getInstance() {
    static NetworkManager instance;
    return &instance;
}

void NetworkManager::setAccount(const std::string&) {}
bool NetworkManager::connect() { return false; }
void NetworkManager::connectInBackground() {}
void NetworkManager::disconnect() {}
void NetworkManager::reset() {}
// Runs onDone before returning, so the caller's state must be ready beforehand. It signals only
// that the step is over: isVerified() is still false.
void NetworkManager::verify(std::function<void()> onDone) {
    if (onDone) onDone();
}
void NetworkManager::logIn(std::function<void(bool)> onDone) {
    if (onDone) onDone(false);
}
bool NetworkManager::gotVerificationKey() const { return false; }
bool NetworkManager::isVerified() const { return false; }
// False even while getState() reports ConnectFailed, so the two are not interchangeable.
bool NetworkManager::isUnavailable() const { return false; }
void NetworkManager::cancelSaveCurrentPlayer() {}
void NetworkManager::deleteCurrentPlayer() {}
