#pragma once

/// Puts the screens behind the doors that the rules call: the message box, the views that roles carry, the screens
/// that rules open, the pictures of the floor and the objects that stand on it; and the run behind what the floor asks
/// of it. The application does this once, at its launch.
void openDoors();
