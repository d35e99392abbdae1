/*
 * Gathers the hero's standing buffs from costumes, home, race, cards and suits and keeps them in
 * step with those sources. A refresh drops what the source gave before and grants its current
 * buffs anew. Apart from suits and the war pet, changes end in settleSourceChange, which updates
 * the attributes and saves if needed. The bool answered by those refreshes tells whether saving
 * went well, not whether anything changed.
 */
#include <algorithm>

#include "data/CardData.h"
#include "data/FashionData.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/SuitKind.h"
#include "roles/buffs/BuffRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"

using namespace buffs;
using namespace engine;

namespace {

constexpr int kFirstSuitBuffKind = 501;
constexpr int kLastSuitBuffKind = 583;
/// These kinds grant nothing while worn: they act at some moment of a fight.
constexpr int kSuitsThatActInFights[] = {502, 505, 518, 522, 525, 527, 529, 532, 538, 541, 544, 548,
                                         549, 550, 552, 558, 569, 570, 571, 572, 573, 577, 578};

std::vector<int> splitNumbers(const std::string& text, const std::string& separator) {
    std::vector<int> numbers;
    for (const std::string& piece : GameController::split(text, separator)) numbers.push_back(toInt(piece));
    return numbers;
}

BuffList costumeBuffs() {
    BuffList grants;
    for (const auto& costume : roleRun().wornCostumes()) {
        // A buff id of 0 means that the costume grants nothing.
        if (costume->buff != 0) grants.push_back(BuffData::create(costume->buff));
    }
    return grants;
}

BuffList homeBuffs() {
    BuffList grants;
    for (const int id : roleRun().homeBuffIds()) grants.push_back(BuffData::create(id));
    return grants;
}

BuffList talentBuffs(const Table& talent) {
    const std::vector<std::string> groups = GameController::split(talent["value"].stringOr(""), ";");
    BuffList grants;
    for (const int id : splitNumbers(talent["buffid"].stringOr(""), ";")) {
        // Each id adds exactly one grant, so the number of grants so far is also the index of the
        // current id. With ids "11;12" and values "5,2", buff 11 gets 5, 2 and 0, and buff 12,
        // having no group, gets three zeros.
        std::vector<int> values = splitNumbers(grants.size() < groups.size() ? groups[grants.size()] : "", ",");
        // Missing numbers become 0 and surplus ones are cut, so the three reads below stay in
        // range.
        values.resize(3);
        grants.push_back(BuffData::create(id, BuffOverrides::nonZero(values[0], values[1], values[2])));
    }
    return grants;
}

BuffList raceBuffs() {
    BuffList grants;
    for (const std::string& talent : GameController::split(roleRun().setOffTalents(), ";")) {
        for (const BuffPtr& buff : talentBuffs(roleRun().raceTalent(talent))) grants.push_back(buff);
    }
    return grants;
}

BuffList cardBuffs(const CardData& card, const Table& row) {
    // Levels count from 1 and the entries from 0, so the level must be at least 1.
    const std::vector<int> values = splitNumbers(row["value"][card.level - 1].stringOr(""), ";");
    BuffList grants;
    for (const std::string& id : card.attributeKeys) {
        BuffOverrides overrides;
        // Values are used when there is one for every key; otherwise the pairing would be unclear
        // and the buffs are created without an override.
        if (values.size() == card.attributeKeys.size()) overrides.value = values[grants.size()];
        grants.push_back(BuffData::create(toInt(id), overrides));
    }
    return grants;
}

void addFirstValues(BuffData& held, const BuffData& more) {
    for (const auto list : {&BuffData::targetValues, &BuffData::targetValues2, &BuffData::targetValues3}) {
        // Only the first entry of each list is summed, and a list that is empty on either side is
        // left as it is.
        if (!(held.*list).empty() && !(more.*list).empty()) whole::add((held.*list).front(), (more.*list).front());
    }
}

/// Null for a suit effect that grants nothing while it is worn.
BuffPtr wornSuitBuff(const EquipmentSuitData& suit) {
    if (suit.type < kFirstSuitBuffKind || suit.type > kLastSuitBuffKind) return nullptr;
    if (std::ranges::count(kSuitsThatActInFights, suit.type) > 0) return nullptr;
    if (kindOf(&suit) != SuitKind::BuffWithStackLimit) {
        return BuffData::create(suit.buffid, BuffOverrides::nonZero(suit.Value1, suit.Value2, suit.Value3));
    }
    // For this kind Value2 is the stacking limit and not a second value: Value1 10 and Value2 3
    // give a value of 10 and a stackingTime of 3. Passing it through the general path would put
    // the 3 in the wrong place.
    BuffOverrides overrides = BuffOverrides::nonZero(suit.Value1, 0, 0);
    overrides.stackingTime = suit.Value2;
    return BuffData::create(suit.buffid, overrides);
}

}  // namespace

bool TolmBuffManager::dropSource(BuffData::Source source) {
    // The matches are collected before any is dropped, so the hero's list is not changed while it
    // is searched.
    const BuffList gone = heroBuffsWhere([=](const BuffData& buff) { return buff.source == source; });
    drop(gone);
    return !gone.empty();
}

bool TolmBuffManager::regrant(BuffData::Source source, const BuffList& grants) {
    // Dropping comes first, or the new grants would meet their own earlier copies. The source is
    // not set here: the next drop finds a grant only if the buff itself carries this source.
    const bool dropped = dropSource(source);
    for (const BuffPtr& buff : grants) addBuff(buff);
    return dropped || !grants.empty();
}

bool TolmBuffManager::settleSourceChange(bool changed) {
    // Nothing to do counts as success, so callers can treat false as a failed save.
    if (!changed) return true;
    updateBuffAttribute(false);
    // The attributes are already up to date at this point; the write is skipped when the store
    // does not write through or when the saved state equals the held one.
    if (!writesThrough || savedAsHeld()) return true;
    return commitDataToDB();
}

bool TolmBuffManager::refreshFashionBuff() { return settleSourceChange(regrant(BuffData::kCostume, costumeBuffs())); }

bool TolmBuffManager::refreshHomeBuff() {
    // Both results are stored before they are combined. Written directly into the || below, a
    // changed home would short-circuit the costume refresh.
    const bool homeChanged = regrant(BuffData::kHome, homeBuffs());
    const bool costumesChanged = regrant(BuffData::kCostume, costumeBuffs());
    return settleSourceChange(homeChanged || costumesChanged);
}

bool TolmBuffManager::refreshRaceBuff() { return settleSourceChange(regrant(BuffData::kRace, raceBuffs())); }

bool TolmBuffManager::removeRaceBuff() { return settleSourceChange(dropSource(BuffData::kRace)); }

void TolmBuffManager::removePetGiveHeroBuff() {
    // Updates the attributes but, unlike the other removals, does not save.
    if (dropSource(BuffData::kWarPet)) updateBuffAttribute(false);
}

bool TolmBuffManager::refreshCardBuff() {
    // Must come before the cards are added up, since the sums below are written into held buffs
    // and would otherwise grow with every refresh.
    bool changed = dropSource(BuffData::kCard);
    for (const auto& [card, row] : roleRun().slottedCards()) {
        if (!row) continue;
        changed = true;
        // Cards of one bonus add up in a single buff instead of stacking it.
        for (const BuffPtr& buff : cardBuffs(*card, row)) {
            if (BuffData* held = getBuffDataByBuffId(buff->id)) {
                // Two cards with first values of 5 and 3 for the same buff leave one buff with 8.
                addFirstValues(*held, *buff);
            } else {
                addBuff(buff);
            }
        }
    }
    for (const std::string& ids : roleRun().activeDeckBuffs()) {
        // "0" stands for a deck without a buff; any other text is a list of ids separated by
        // semicolons.
        if (ids == "0") continue;
        for (const int id : splitNumbers(ids, ";")) addBuff(id);
    }
    return settleSourceChange(changed);
}

void TolmBuffManager::refreshEquipSuitBuff() {
    // This method neither updates the attributes nor saves, so that remains with its caller.
    expire(heroBuffsWhere([](const BuffData& buff) { return buff.source == BuffData::kSuit; }));

    // One kind goes first, since its buff can bring further suit effects into force; it is then granted again.
    for (const auto& suit : roleHero().getTriggerSuitVec()) {
        // The kind lies inside the suit range and is not among those that act in fights, so
        // wornSuitBuff does not answer null here.
        if (kindOf(suit) == SuitKind::BuffGrantedFirst) addBuff(wornSuitBuff(*suit));
    }
    // The suits are asked for again because the first pass may have changed which of them are in
    // force.
    for (const auto& suit : roleHero().getTriggerSuitVec()) {
        if (const BuffPtr buff = wornSuitBuff(*suit)) addBuff(buff);
    }
}

// Adds to what is held without expiring anything first, and grants by plain id, so the suit's own
// values are not applied.
void TolmBuffManager::refreshEquipSuitBuffTest(const SuitList& suits) {
    for (const auto& suit : suits) {
        if (kindOf(suit) == SuitKind::BuffGrantedFirst && suit->buffid != 0) addBuff(suit->buffid);
    }
}
