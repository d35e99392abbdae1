/*
 * Reads the command line, sets up the closing signals and plays the game until it gives a status.
 * A `std::runtime_error` on the way is logged and ends in a failure status.
 */
#include <SDL.h>

#include <CLI/CLI.hpp>

#include "app/AppDelegate.h"
#include "desktop/Host.h"
#include "desktop/Signals.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/io/Audio.h"

namespace {

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) engine::logError("cannot open {}: {}", address, SDL_GetError());
}

int play(const desktop::Options& options) {
    // The order matters: locals are destroyed in reverse, so the window goes before the host.
    const desktop::Host host(options, openInBrowser);
    desktop::Window window("Tolm");
    engine::audio::openDevice();

    AppDelegate application;
    const int status = window.run(application);
    // Runs while the window, with its OpenGL context, and the application still exist.
    engine::Director::getInstance()->shutDown();
    engine::audio::closeDevice();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::Options options;
    options.dataFolder = desktop::defaultDataFolder();
    CLI::App commandLine("Tolm, a dungeon-crawling role-playing game. The mouse is your finger and Escape is Back.");
    desktop::addOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    desktop::closeOnSignals();
    int status = EXIT_FAILURE;
    try {
        status = play(options);
    } catch (const std::runtime_error& error) {
        engine::logError("{}", error.what());
    }
    // Comes after play has returned or thrown, when its window and host are already destroyed.
    desktop::endByClosingSignal();
    return status;
}
