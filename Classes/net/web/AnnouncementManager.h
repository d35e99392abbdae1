#pragma once

#include <string>

#include "engine/core/Color.h"

/// The announcements of the game and of its activities.
class AnnouncementManager {
public:
    static AnnouncementManager* getInstance();

    bool hasAnnouncements() const;
    /// Whether the player has seen them all.
    bool noNewAnnouncements() const;
    /// "#ff8000" as a colour.
    static engine::Color transformation16ForColor3B(const std::string& text);
};
