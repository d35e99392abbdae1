#pragma once

/// Lets the mail manager draw reward rows from now on.
void serveMailRewardRows();
