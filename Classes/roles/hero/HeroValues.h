#pragma once

#include "roles/RoleTypes.h"

class HeroData;

/// The hero's fighting values as the stores hold them: his record's attributes with the buffs' totals added. They
/// need no figure, so any hero answers the same. All of it lives in HeroValues.cpp.
class HeroValues {
public:
    /// The computed attribute record, without buffs.
    HeroData* getHeroData() const;
    int getHp() const;
    int getMp() const;
    int getExp() const;
    /// The experience total at which the current level began. The game never calls it.
    int getNextExp() const;
    int getMaxHp() const;
    int getMaxMp() const;
    int getCritical() const;
    int getDodge() const;
    int getElementAtk(MAGIC_ATTR_TYPE element) const;
    int getElementDefence(MAGIC_ATTR_TYPE element) const;
    int getMageAtkFireAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Fire); }      ///< The game never calls it.
    int getMageAtkWaterAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Water); }    ///< The game never calls it.
    int getMageAtkWoodAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Wood); }      ///< The game never calls it.
    int getMageAtkOpticalAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Light); }  ///< The game never calls it.
    int getMageAtkDarkAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Dark); }      ///< The game never calls it.
    /// The game never calls it.
    int getMageDefenceFireAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Fire); }
    /// The game never calls it.
    int getMageDefenceWaterAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Water); }
    /// The game never calls it.
    int getMageDefenceWoodAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Wood); }
    /// The game never calls it.
    int getMageDefenceOpticalAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Light); }
    /// The game never calls it.
    int getMageDefenceDarkAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Dark); }
    MAGIC_ATTR_TYPE getMaxElementAtkAtType() const;
    int getMinElementAtk() const;  ///< The game never calls it.
    /// How many of the five element attacks are 0.
    int getElementAtkIsEmpty() const;

protected:
    int getMage() const;
};
