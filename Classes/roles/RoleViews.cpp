/*
 * Hands out the served RoleViews, or a default that makes none.
 */
#include "roles/RoleViews.h"

namespace {

RoleViews none;
RoleViews* current = &none;

}  // namespace

RoleViews& roleViews() { return *current; }

void serveRoleViews(RoleViews* views) { current = views ? views : &none; }
