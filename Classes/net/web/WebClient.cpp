/*
 * Hands the game state one client that is built on the first open() and lives until the program
 * ends, so the pointer stays good.
 */
#include "net/web/WebClient.h"

void WebClient::open() {
    static WebClient client;
    serveWebServices(&client);
}
