/*
 * Creating the announcement screen takes no arguments and returns what notAvailable gives for its
 * type.
 */
#include "Layer/announcements/AnnouncementLayer.h"
#include "Layer/common/NotAvailable.h"
#include "net/web/ActivityManager.h"
#include "net/web/AnnouncementManager.h"
#include "state/GameController.h"

AnnouncementLayer* AnnouncementLayer::create() { return notAvailable<AnnouncementLayer>(); }
