#pragma once

/// The full-screen shows that pet rules start. The pet screens serve them once the application has launched; until
/// then, and for rules that run without screens, nothing shows.
class PetShows {
public:
    virtual ~PetShows() = default;

    /// A new pet, or with pet 0 a new level of the house, in the show of that kind.
    virtual void showObtained(int /*petId*/, int /*showId*/) {}
};

/// The registered server, or the silent one.
PetShows& petShows();
/// The pet screens register themselves here; null goes back to the silent server.
void servePetShows(PetShows* server);
