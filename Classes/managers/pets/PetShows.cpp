/*
 * Keeps one server pointer that is never null, so callers need no check.
 */
#include "managers/pets/PetShows.h"

namespace {

PetShows silent;
PetShows* server = &silent;

}  // namespace

PetShows& petShows() { return *server; }

void servePetShows(PetShows* newServer) { server = newServer ? newServer : &silent; }
