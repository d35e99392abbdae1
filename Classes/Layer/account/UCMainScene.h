#pragma once

/// The login scene and the services of the UC channel.
class UCMainScene {
public:
    static void showvideo();
};
