#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/LeaderboardType.h"

class GoodsData;
class Json;

/// A depth below the first floor of the easiest difficulty, told as the floors reached at each of the four, 100 a
/// difficulty.
std::array<int, 4> floorsOfDepth(int depth);

/// What other players get to see of a player.
class GamePlayer : public engine::Ref {
public:
    const std::string& getUsername() const { return username_; }
    void setUsername(const std::string& value) { change(username_, value); }
    const std::string& getAttachedUserId() const { return attachedUserId_; }
    void setAttachedUserId(const std::string& value) { attachedUserId_ = value; }
    const std::string& getObjectId() const { return objectId_; }
    void setObjectId(const std::string& value) { objectId_ = value; }
    /// Kept in memory only.
    const std::string& getPasswrod() const { return password_; }       ///< The game never calls it.
    void setPassword(const std::string& value) { password_ = value; }  ///< The game never calls it.
    const std::string& getNickName() const { return nickName_; }
    void setNickName(const std::string& value) { change(nickName_, value); }
    const std::string& getIconURL() const { return iconURL_; }
    void setIconURL(const std::string& value) { change(iconURL_, value); }
    int getCharacterLevel() const { return characterLevel_; }
    void setCharacterLevel(int value) { change(characterLevel_, value); }
    int getMaxGameFloor() const { return maxGameFloor_; }
    void setMaxGameFloor(int value) { change(maxGameFloor_, value); }
    int getMaxGameFloor2() const { return maxGameFloor2_; }
    void setMaxGameFloor2(int value) { change(maxGameFloor2_, value); }
    int getMaxGameFloor3() const { return maxGameFloor3_; }
    void setMaxGameFloor3(int value) { change(maxGameFloor3_, value); }
    int getMaxGameFloor4() const { return maxGameFloor4_; }
    void setMaxGameFloor4(int value) { change(maxGameFloor4_, value); }
    int getTotalGameFloor() const { return totalGameFloor_; }
    void setTotalGameFloor(int value) { change(totalGameFloor_, value); }
    int getAchievementPoint() const { return achievementPoint_; }
    void setAchievementPoint(int value) { change(achievementPoint_, value); }
    int getWealth() const { return wealth_; }
    void setWealth(int value) { change(wealth_, value); }
    int getMonsterKillingCount() const { return monsterKillingCount_; }
    void setMonsterKillingCount(int value) { change(monsterKillingCount_, value); }
    int getModelEye() const { return modelEye_; }
    void setModelEye(int value) { change(modelEye_, value); }
    int getModelHelm() const { return modelHelm_; }
    void setModelHelm(int value) { change(modelHelm_, value); }
    int getModelMouth() const { return modelMouth_; }
    void setModelMouth(int value) { change(modelMouth_, value); }
    bool getHelmetVisible() const { return helmetVisible_; }
    void setHelmetVisible(bool value) { change(helmetVisible_, value); }
    int getEquipmentPoint() const { return equipmentPoint_; }
    void setEquipmentPoint(int value) { change(equipmentPoint_, value); }
    int getMaxGameFloorDL() const { return maxGameFloorDL_; }
    void setMaxGameFloorDL(int value) { change(maxGameFloorDL_, value); }
    int getMaxGameFloor2DL() const { return maxGameFloor2DL_; }
    void setMaxGameFloor2DL(int value) { change(maxGameFloor2DL_, value); }
    int getDreamScore() const { return dreamScore_; }
    void setDreamScore(int value) { change(dreamScore_, value); }
    int getMaxDreamScore() const { return maxDreamScore_; }
    void setMaxDreamScore(int value) { change(maxDreamScore_, value); }
    int getMaxWealth() const { return maxWealth_; }
    void setMaxWealth(int value) { change(maxWealth_, value); }
    int getDiamond() const { return diamond_; }
    void setDiamond(int value) { change(diamond_, value); }
    int getPurchasedDiamond() const { return purchasedDiamond_; }
    void setPurchasedDiamond(int value) { change(purchasedDiamond_, value); }
    bool isInBlackList() const { return inBlackList_; }
    void setIsInBlackList(bool value) { change(inBlackList_, value); }
    /// 0 for a board never scored; looking adds nothing.
    int getScore(LeaderboardType board) const {
        const auto found = scores_.find(board);
        return found == scores_.end() ? 0 : found->second;
    }
    void setScore(LeaderboardType board, int value) { change(scores_[board], value); }
    int getRank(LeaderboardType board) const {
        const auto found = ranks_.find(board);
        return found == ranks_.end() ? 0 : found->second;
    }
    void setRank(LeaderboardType board, int value) { ranks_[board] = value; }
    std::vector<engine::RefPtr<GoodsData>> getEquipmentDatas() const { return equipment_; }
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
    template <class T>
    void change(T& field, const T& value) {
        changed = changed || field != value;
        field = value;
    }

    std::string attachedUserId_;
    std::string objectId_;
    std::string username_;
    std::string password_;
    std::string nickName_;
    std::string iconURL_;
    int characterLevel_ = 0;
    int maxGameFloor_ = 0;
    int maxGameFloor2_ = 0;
    int maxGameFloor3_ = 0;
    int maxGameFloor4_ = 0;
    int totalGameFloor_ = 0;
    int achievementPoint_ = 0;
    int wealth_ = 0;
    int monsterKillingCount_ = 0;
    int modelEye_ = 0;
    int modelHelm_ = 0;
    int modelMouth_ = 0;
    bool helmetVisible_ = true;
    int equipmentPoint_ = 0;
    int maxGameFloorDL_ = 0;
    int maxGameFloor2DL_ = 0;
    int dreamScore_ = 0;
    int maxDreamScore_ = 0;
    int maxWealth_ = 0;
    int diamond_ = 0;
    int purchasedDiamond_ = 0;
    bool inBlackList_ = false;
    std::map<LeaderboardType, int> scores_;
    std::map<LeaderboardType, int> ranks_;
    std::vector<engine::RefPtr<GoodsData>> equipment_;
};
