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

    void offer(FacePart part, std::vector<int> models) {
        listOf(part) = std::move(models);
        indexOf(part) = 0;
    }
    int count(FacePart part) const { return static_cast<int>(models(part).size()); }
    const std::vector<int>& models(FacePart part) const { return this->*fieldsOf(part).list; }
    int index(FacePart part) const { return this->*fieldsOf(part).index; }
    void choose(FacePart part, int index) { indexOf(part) = index; }
    void chooseAtRandom();
    /// 0 when nothing is on offer.
    int model(FacePart part) const;
    void showOn(Hero* hero) const;

private:
    /// Where a part's models and its chosen position live.
    struct PartFields {
        std::vector<int> FaceChoice::*list;
        int FaceChoice::*index;
    };
    static const PartFields& fieldsOf(FacePart part);

    std::vector<int>& listOf(FacePart part) { return this->*fieldsOf(part).list; }
    int& indexOf(FacePart part) { return this->*fieldsOf(part).index; }

    std::vector<int> eyesList, mouthList, hairList;
    /// Positions in the lists, counted from 0.
    int eyesIndex = 0, mouthIndex = 0, hairIndex = 0;
};
