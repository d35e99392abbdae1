#pragma once

/// Puts the screens behind the doors that the rules call: the message box, the views that roles carry and the
/// screens that rules open. The application does this once, at its launch.
void openDoors();
