#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "net/web/StyledLine.h"

enum AnnouncementType : int { ANNOUNCEMENT_GAME = 1, ANNOUNCEMENT_ACTIVITY = 2 };

/// One announcement.
struct AnnouncementCellData {
    std::unique_ptr<AnnouncementData> title;  ///< none when the service sent no title line
    std::vector<AnnouncementData> content;
    bool isHot = false;
    std::string startTime;  ///< decimal seconds
    int id = 0;
    bool isOpen = false;  ///< the board shows its body, as the player left it
};

using AnnouncementList = std::vector<std::shared_ptr<AnnouncementCellData>>;

/// The announcements of the game and of its activities, newest first, and whether the player has seen them all.
class AnnouncementManager {
public:
    static AnnouncementManager* getInstance();

    void initAnnouncementData();
    /// Other types are ignored.
    void addAnnouncementData(std::shared_ptr<AnnouncementCellData> announcement, AnnouncementType type);
    void sortAnnouncementData();
    bool hasAnnouncements() const { return !gameAnnouncements.empty() || !activityAnnouncements.empty(); }
    /// Whether the ids of all held announcements are in the stored list of seen ones.
    bool noNewAnnouncements() const;
    /// "#ff8000" as a colour; white when the text is no colour.
    static engine::Color transformation16ForColor3B(const std::string& text);

    /// The board's records stay with it while an answer replaces these lists.
    AnnouncementList gameAnnouncements;
    AnnouncementList activityAnnouncements;
};
