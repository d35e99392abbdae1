#pragma once

#include <array>
#include <vector>

class Hero;
class RaceData;

enum class FacePart { Hair = 1, Eyes = 2, Mouth = 3 };

inline constexpr std::array kFaceParts{FacePart::Hair, FacePart::Eyes, FacePart::Mouth};

/// The models on offer for each part of a face, and which of them is chosen.
class FaceChoice {
public:
    /// What a new character may choose from.
    static FaceChoice forNewCharacter();
    /// What a race offers to a paid change of face.
    static FaceChoice forRace(const RaceData& race);

    void offer(FacePart part, std::vector<int> models) { at(part) = {std::move(models)}; }
    int count(FacePart part) const { return static_cast<int>(at(part).models.size()); }
    const std::vector<int>& models(FacePart part) const { return at(part).models; }
    int index(FacePart part) const { return at(part).index; }
    void choose(FacePart part, int index) { at(part).index = index; }
    void chooseAtRandom();
    /// 0 when nothing is on offer.
    int model(FacePart part) const;
    void showOn(Hero* hero) const;

private:
    struct Options {
        std::vector<int> models;
        int index = 0;
    };

    Options& at(FacePart part) { return parts_[static_cast<int>(part) - 1]; }
    const Options& at(FacePart part) const { return parts_[static_cast<int>(part) - 1]; }

    std::array<Options, kFaceParts.size()> parts_;
};
