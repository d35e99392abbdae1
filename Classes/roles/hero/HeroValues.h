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
    /// The experience total at which the current level began.
    int getNextExp() const;
    int getMaxHp() const;
    int getMaxMp() const;
    int getCritical() const;
    int getDodge() const;
    int getElementAtk(MAGIC_ATTR_TYPE element) const;
    int getElementDefence(MAGIC_ATTR_TYPE element) const;
    int getMageAtkFireAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Fire); }
    int getMageAtkWaterAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Water); }
    int getMageAtkWoodAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Wood); }
    int getMageAtkOpticalAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Light); }
    int getMageAtkDarkAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Dark); }
    int getMageDefenceFireAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Fire); }
    int getMageDefenceWaterAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Water); }
    int getMageDefenceWoodAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Wood); }
    int getMageDefenceOpticalAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Light); }
    int getMageDefenceDarkAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Dark); }
    MAGIC_ATTR_TYPE getMaxElementAtkAtType() const;
    int getMinElementAtk() const;
    /// How many of the five element attacks are 0.
    int getElementAtkIsEmpty() const;

protected:
    int getMage() const;
};
