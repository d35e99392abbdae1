/*
 * Holds one player's profile and notes whether it has to be uploaded. Setters that go through
 * change() raise the changed flag when the new value differs, while ids, password, ranks and
 * equipment are stored without touching it. Nothing in the class lowers the flag, so whoever
 * uploads the profile has to do so. Scores and ranks are kept by board in two maps, and the JSON
 * methods read and write the same fields.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/LeaderboardType.h"

class GoodsData;
// Used by reference alone in this header, so a declaration is enough.
class Json;

/// A depth below the first floor of the easiest difficulty, told as the floors reached at each of the four, 100 a
/// difficulty.
std::array<int, 4> floorsOfDepth(int depth);

/// What other players get to see of a player.
class GamePlayer : public engine::Ref {
public:
    const std::string& getUsername() const { return username; }
    void setUsername(const std::string& value) { change(username, value); }
    const std::string& getAttachedUserId() const { return attachedUserId; }
    // Assigned directly, so a new id alone leaves the changed flag as it was.
    void setAttachedUserId(const std::string& value) { attachedUserId = value; }
    const std::string& getObjectId() const { return objectId; }
    // Leaves the changed flag alone, as setAttachedUserId does.
    void setObjectId(const std::string& value) { objectId = value; }
    /// Kept in memory only.
    const std::string& getPasswrod() const { return password; }       ///< The game never calls it.
    void setPassword(const std::string& value) { password = value; }  ///< The game never calls it.
    const std::string& getNickName() const { return nickName; }
    void setNickName(const std::string& value) { change(nickName, value); }
    const std::string& getIconURL() const { return iconURL; }
    void setIconURL(const std::string& value) { change(iconURL, value); }
    int getCharacterLevel() const { return characterLevel; }
    void setCharacterLevel(int value) { change(characterLevel, value); }
    int getMaxGameFloor() const { return maxGameFloor; }
    void setMaxGameFloor(int value) { change(maxGameFloor, value); }
    int getMaxGameFloor2() const { return maxGameFloor2; }
    void setMaxGameFloor2(int value) { change(maxGameFloor2, value); }
    int getMaxGameFloor3() const { return maxGameFloor3; }
    void setMaxGameFloor3(int value) { change(maxGameFloor3, value); }
    int getMaxGameFloor4() const { return maxGameFloor4; }
    void setMaxGameFloor4(int value) { change(maxGameFloor4, value); }
    int getTotalGameFloor() const { return totalGameFloor; }
    void setTotalGameFloor(int value) { change(totalGameFloor, value); }
    int getAchievementPoint() const { return achievementPoint; }
    void setAchievementPoint(int value) { change(achievementPoint, value); }
    int getWealth() const { return wealth; }
    void setWealth(int value) { change(wealth, value); }
    int getMonsterKillingCount() const { return monsterKillingCount; }
    void setMonsterKillingCount(int value) { change(monsterKillingCount, value); }
    int getModelEye() const { return modelEye; }
    void setModelEye(int value) { change(modelEye, value); }
    int getModelHelm() const { return modelHelm; }
    void setModelHelm(int value) { change(modelHelm, value); }
    int getModelMouth() const { return modelMouth; }
    void setModelMouth(int value) { change(modelMouth, value); }
    bool getHelmetVisible() const { return helmetVisible; }
    void setHelmetVisible(bool value) { change(helmetVisible, value); }
    int getEquipmentPoint() const { return equipmentPoint; }
    void setEquipmentPoint(int value) { change(equipmentPoint, value); }
    int getMaxGameFloorDL() const { return maxGameFloorDL; }
    void setMaxGameFloorDL(int value) { change(maxGameFloorDL, value); }
    int getMaxGameFloor2DL() const { return maxGameFloor2DL; }
    void setMaxGameFloor2DL(int value) { change(maxGameFloor2DL, value); }
    int getDreamScore() const { return dreamScore; }
    void setDreamScore(int value) { change(dreamScore, value); }
    int getMaxDreamScore() const { return maxDreamScore; }
    void setMaxDreamScore(int value) { change(maxDreamScore, value); }
    int getMaxWealth() const { return maxWealth; }
    void setMaxWealth(int value) { change(maxWealth, value); }
    int getDiamond() const { return diamond; }
    void setDiamond(int value) { change(diamond, value); }
    int getPurchasedDiamond() const { return purchasedDiamond; }
    void setPurchasedDiamond(int value) { change(purchasedDiamond, value); }
    bool isInBlackList() const { return inBlackList; }
    void setIsInBlackList(bool value) { change(inBlackList, value); }
    /// 0 for a board never scored; looking adds nothing.
    int getScore(LeaderboardType board) const {
        const auto found = scores_.find(board);
        return found == scores_.end() ? 0 : found->second;
    }
    // A board without an entry first gets one holding 0. A first score of 0 therefore raises no
    // flag, while a first score of 5 does.
    void setScore(LeaderboardType board, int value) { change(scores_[board], value); }
    int getRank(LeaderboardType board) const {
        // Searches rather than indexes, because operator[] would insert an entry and cannot be
        // used in a const method. A rank of 0 means none was set.
        const auto found = ranks_.find(board);
        return found == ranks_.end() ? 0 : found->second;
    }
    // Written past change(), so a new rank does not mark the profile for upload.
    void setRank(LeaderboardType board, int value) { ranks_[board] = value; }
    // Hands out a copy of the list, but the pieces in it are shared: removing an entry leaves the
    // player's list whole, while altering a piece alters it for the player too.
    std::vector<engine::RefPtr<GoodsData>> getEquipmentDatas() const { return equipment_; }
    // Replaces the whole list and leaves the changed flag alone; a caller that wants new equipment
    // uploaded must raise the flag itself.
    void setEquipmentDatas(std::vector<engine::RefPtr<GoodsData>> worn) { equipment_ = std::move(worn); }

    // The profile as JSON (GamePlayerJson.cpp)

    /// Applies the members of a profile text; anything that is not a JSON object applies nothing.
    void setJson(const std::string& text);  ///< The game never calls it.
    /// Members missing or of another type keep their fields.
    void setJsonObject(const Json& object);  ///< The game never calls it.
    std::string getJson() const;             ///< The game never calls it.

    /// The player's number on the leaderboard server.
    std::uint32_t playerId = 0;
    /// A value has changed since the last upload.
    bool changed = false;

private:
    // Both arguments must have the same type T, so a setter's parameter has to match its field.
    template <class T>
    void change(T& field, const T& value) {
        // The comparison has to come before the assignment, or it would find no difference. The
        // flag is sticky: a value that goes from 5 to 6 and back to 5 leaves it raised.
        changed = changed || field != value;
        field = value;
    }

    std::string attachedUserId;
    // Filled from the JSON member "playerId", which is a text; the number in playerId above is a
    // separate value.
    std::string objectId;
    std::string username;
    // Read from the JSON member "pwd" but left out of what getJson writes.
    std::string password;
    std::string nickName;
    std::string iconURL;
    // Numbers start at 0, so setting 0 on a fresh player does not count as a change.
    int characterLevel = 0;
    int maxGameFloor = 0;
    int maxGameFloor2 = 0;
    int maxGameFloor3 = 0;
    // Unlike the three before it, this one is neither read by setJsonObject nor written by
    // getJson.
    int maxGameFloor4 = 0;
    int totalGameFloor = 0;
    int achievementPoint = 0;
    int wealth = 0;
    int monsterKillingCount = 0;
    int modelEye = 0;
    int modelHelm = 0;
    int modelMouth = 0;
    // Starts as true, so a profile text without the member leaves the helmet shown.
    bool helmetVisible = true;
    // From here to inBlackList the fields take no part in setJsonObject or getJson; they change
    // through their setters.
    int equipmentPoint = 0;
    int maxGameFloorDL = 0;
    int maxGameFloor2DL = 0;
    int dreamScore = 0;
    int maxDreamScore = 0;
    int maxWealth = 0;
    int diamond = 0;
    int purchasedDiamond = 0;
    bool inBlackList = false;
    // Holds the boards that were set; a board without an entry reads as 0.
    std::map<LeaderboardType, int> scores_;
    std::map<LeaderboardType, int> ranks_;
    // The references keep the pieces alive as long as the player lists them. An entry may be null,
    // and writing the profile skips it.
    std::vector<engine::RefPtr<GoodsData>> equipment_;
};
