#pragma once

namespace engine {
class Node;
}
class Hero;

/// The blood stains on the hero's side and front views. They grow with each kill and fade a while after the last,
/// with the opacity of an empty node on which the fade runs. All of it lives in HeroBlood.cpp.
class HeroBlood {
public:
    /// Shows the stains of the kills so far; a fresh kill shows them at once and starts the fade anew.
    void refreshBlood(bool fresh);
    void refreshBloodShow(int level);
    void refreshBloodColor(float alpha);
    /// Follows the fade; called each frame.
    void triggerColor(float);

protected:
    void washOffBlood();

    int killStreak_ = 0;
    engine::Node* bloodFader_ = nullptr;

private:
    Hero& hero();

    int shownBloodLevel_ = 0;
    int bloodOpacity_ = 255;
};
