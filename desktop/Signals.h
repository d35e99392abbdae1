#pragma once

namespace desktop {

/// SIGTERM, SIGINT (Ctrl-C) and SIGHUP (a closed terminal) close the game as closing its window does, so that a run
/// under way is saved. The handler only notes the signal; the frame loop that sees it closes the game between two
/// frames. A second such signal ends the process at once.
void closeOnSignals();
/// The signal that asked the game to close, or 0.
int closingSignal();
/// Once the game has closed, ends the process by the signal that closed it, as the shell that sent it expects of a
/// program that it stopped. Returns when no signal came.
void endByClosingSignal();

}  // namespace desktop
