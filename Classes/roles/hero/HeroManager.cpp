// The hero's record in the database, through the cycle of permanent tables and run copies.

#include "roles/hero/HeroManager.h"

#include <array>

#include "data/HeroData.h"
#include "engine/io/Files.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SoleInstance.h"
#include "foundation/TwinTable.h"
#include "foundation/UMengUtil.h"
#include "map/model/TriggerObjectData.h"
#include "roles/Foe.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"

using namespace engine;

namespace {

// makeUpdateAttrSql inserts by position, so the order HP, MP, experience, level must stay the same
// in both places.
const sql::Columns kAttrColumns{
    {"now_hp", "integer primary key"}, {"now_mp", "integer"}, {"now_exp", "integer"}, {"now_level", "integer"}};
const sql::TwinTable kAttr{"hero_attr", kAttrColumns};
const sql::TwinTable kDreamAttr{"hero_attr_dl", kAttrColumns};
/// Exists in every save file, though the endless mode plays with the normal mode's hero.
const sql::TwinTable kEndlessAttr{"hero_attr_el", kAttrColumns};

// These two exist only as run copies.
const sql::TwinTable kStatus{"game_intolm_status", {{"dream_essence_type", "integer"}}};
// explorerRow fills these columns by position, so a change of their order has to be made there
// too.
const sql::TwinTable kExplorer{
    "hero_explorer",
    {{"explorer_level", "integer primary key"}, {"was_explorer", "integer"}, {"explorer_goodsid", "integer"}}};

constexpr const char* kModelTable = "hero_model";
// Its one row is written whole, so the default only fills the switch that later versions added to an older save.
const sql::Table kModel{kModelTable,
                        {{"model_eye", "integer"},
                         {"model_helm", "integer"},
                         {"model_mouth", "integer"},
                         {"equip_switch", "integer", "1"}}};

// The endless mode is left out, because attrTable gives it the normal mode's table.
constexpr TOLM_MODE kModesWithTables[] = {TOLM_MODE_NORMAL, TOLM_MODE_DREAM};

const sql::TwinTable* attrTable(TOLM_MODE mode) {
    // Null is the answer for a mode without a hero table, and callers check for it before using
    // the result.
    if (mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS) return &kAttr;
    return mode == TOLM_MODE_DREAM ? &kDreamAttr : nullptr;
}

std::optional<sql::Row> attrRow(TOLM_MODE mode, bool runCopy) {
    const sql::TwinTable* table = attrTable(mode);
    // A mode without a table gives nullopt, and the readers then start from a level 1 row.
    return table ? sql::firstRow(sql::select(table->name(runCopy))) : std::nullopt;
}

/// Every dream begins at level 1, so its permanent table stays empty.
bool keepsRow(TOLM_MODE mode, bool runCopy) { return mode != TOLM_MODE_DREAM || runCopy; }

/// The effects that follow the hero from cell to cell, and so outlast an interrupted run.
bool outlastsCell(const Skill& effect) {
    // The second test also guards the next line, which reads through triggerObjectData.
    if (effect.skillType != SKILL_EFFECT_TYPE::Trap || !effect.triggerObjectData) return false;
    const TrapEffect kind = effect.triggerObjectData->effect_type;
    return kind == TrapEffect::PerStep || kind == TrapEffect::Confusion;
}

/// The hero's and his store's answers to the roles below him.
class HeroForRoles : public RoleHero {
public:
    // The hero is looked up afresh for each answer and never kept here, so no pointer can outlive
    // him. Without a hero the numbers are 0, addHp and addMp report false, and the notifications
    // do nothing.
    RoleBase* hero() const override { return roleRun().hero(); }
    RoleBase* foe() const override {
        Hero* hero = roleRun().hero();
        return hero ? hero->getAttackMonster() : nullptr;
    }

    int getHp() const override { return roleRun().hero() ? roleRun().hero()->getHp() : 0; }
    int getMp() const override { return roleRun().hero() ? roleRun().hero()->getMp() : 0; }
    int getAttr(ATTR_TYPE type) const override { return roleRun().hero() ? roleRun().hero()->getAttr(type) : 0; }
    int getShield() const override { return roleRun().hero() ? roleRun().hero()->getShield() : 0; }
    bool freeToCast() const override {
        const Hero* hero = roleRun().hero();
        // Casting needs a hero who exists, is not in an occupied status and is not in battle.
        return hero && !isOccupied(hero->getHeroStatus()) && !hero->judgeInBattle();
    }
    bool addHp(float amount, bool happy) override { return roleRun().hero() && roleRun().hero()->addHp(amount, happy); }
    bool addMp(int amount, bool happy) override { return roleRun().hero() && roleRun().hero()->addMp(amount, happy); }
    void refreshAttrData() override {
        if (Hero* hero = roleRun().hero()) hero->refreshAttrData();
    }
    void addBuffEffectOffData(BuffData* buff) override {
        if (Hero* hero = roleRun().hero()) hero->addBuffEffectOffData(buff);
    }
    void removeBuffEffectOffData(BuffData* buff) override {
        if (Hero* hero = roleRun().hero()) hero->removeBuffEffectOffData(buff);
    }
    void showShields(bool plain, bool flat, bool flatTwo) override;

    // From here on the answers come from the stored record rather than the hero, so they do not
    // depend on one being on the floor.
    HeroData* getAttrData() const override { return stored().getAttrData(); }
    int nowHp() const override { return stored().nowHp; }
    int nowLevel() const override { return stored().nowLevel; }
    SuitList getTriggerSuitVec() const override { return stored().getTriggerSuitVec(); }
    void refreshStoredAttrData(bool adjust) override { stored().refreshAttrData(adjust); }

private:
    static HeroManager& stored() { return *HeroManager::getInstance(); }
};

void HeroForRoles::showShields(bool plain, bool flat, bool flatTwo) {
    Hero* hero = roleRun().hero();
    if (!hero) return;
    // Each flag either shows or removes its shield, so one call brings all three into line with
    // the caller's state.
    plain ? hero->showBuffShieldAnim() : hero->removeBuffShieldAnim();
    flat ? hero->showBuffShield3Anim() : hero->removeBuffShield3Anim();
    flatTwo ? hero->showBuffShield4Anim() : hero->removeBuffShield4Anim();
}

// Served before anyone asks, and kept to the end like the stores themselves.
[[maybe_unused]] const bool heroServed = (serveRoleHero(new HeroForRoles), true);

sql::Statements explorerRow(int level, bool hired, int goodsId) {
    // The clearing comes first, so the table holds a single row after each write.
    return {kExplorer.clearSql(true), sql::insertByPosition(kExplorer.name(true), {level, hired, goodsId})};
}

bool writeExplorerRow(int level, bool hired, int goodsId) { return sql::run(explorerRow(level, hired, goodsId)); }

}  // namespace

HeroManager* HeroManager::getInstance() {
    return soleInstance<HeroManager>([](void* at) { new (at) HeroManager; });
}

HeroManager::HeroManager() {
    // The tables have to exist before readModelData selects from one of them. A failure here does
    // not stop the construction.
    notActedOn(initTable(), "loading");
    readModelData();
}

HeroManager::~HeroManager() = default;

// Tables

bool HeroManager::initTable() {
    // Runs at construction and again from updateTable, so each statement added here must bear
    // tables that already exist. The status and explorer tables are created as run copies only.
    Statements batch;
    for (const bool runCopy : {false, true}) {
        for (const TOLM_MODE mode : kModesWithTables) sql::append(batch, HeroData::makeInitSql(mode, runCopy));
        for (const sql::TwinTable* table : {&kAttr, &kDreamAttr, &kEndlessAttr})
            batch.push_back(table->createSql(runCopy));
    }
    sql::append(batch, Skill::makeInitTable());
    sql::append(batch, {kModel.createSql(), kStatus.createSql(true), kExplorer.createSql(true)});
    return sql::run(batch);
}

// Columns are added only once the tables are there; the chain stops at the first step that fails.
bool HeroManager::updateTable() { return initTable() && kModel.addMissingColumns() && kExplorer.addMissingColumns(); }

HeroManager::Statements HeroManager::makeDropTableSql(TOLM_MODE mode, bool runCopy) {
    Statements batch = HeroData::makeDropSql(mode, runCopy);
    const sql::TwinTable* table = attrTable(mode);
    if (table) batch.push_back(sql::dropTable(table->name(runCopy)));
    // The face belongs to no mode, so its table goes along with the permanent normal one. Of
    // dropTable's four calls only the one for the normal mode without run copy adds this
    // statement.
    if (table == &kAttr && !runCopy) batch.push_back(sql::dropTable(kModelTable));
    return batch;
}

bool HeroManager::dropTable() {
    Statements batch{sql::dropTable(kStatus.name(true)), sql::dropTable(kExplorer.name(true))};
    for (const TOLM_MODE mode : kModesWithTables) {
        for (const bool runCopy : {false, true}) sql::append(batch, makeDropTableSql(mode, runCopy));
        sql::append(batch, Skill::makeDropSql(mode));
    }
    return sql::run(batch);
}

// Reading

void HeroManager::readBaseData(TOLM_MODE mode, bool fromRunCopy) {
    const std::optional<sql::Row> stored = attrRow(mode, fromRunCopy);
    // A missing row is replaced by one that names only level 1, the start of a new hero.
    const sql::Row row = stored.value_or(sql::Row{{"now_level", "1"}});
    nowHp = row.getInt("now_hp");
    nowMp = row.getInt("now_mp");
    nowExp = row.getInt("now_exp");
    nowLevel = row.getInt("now_level");
    // The level is reported only when no stored row was found.
    if (!stored) UMengUtil::setUserLevel(nowLevel);
}

void HeroManager::readAllData(TOLM_MODE mode, bool fromRunCopy) {
    readBaseData(mode, fromRunCopy);
    // Taken before the level-up check and the refill below can change the values, so that the end
    // of the load can tell whether the table is out of date.
    const std::array<int, 4> stored{nowHp, nowMp, nowExp, nowLevel};
    const bool rowStored = attrRow(mode, fromRunCopy).has_value();
    readModelData();
    // The base record depends on nowLevel, which readBaseData has just set.
    baseData = create(mode, nowLevel);
    plusData = HeroData::readPlusData(mode, fromRunCopy);
    // These come from the permanent tables even when a run copy is loaded, so the pluses from
    // before the run stay at hand.
    oldPlusData = HeroData::readPlusData(mode, false);
    {
        // The chosen mode may be another than the one read, and must not be written over with this record.
        const bool writes = std::exchange(isWriteToDb, false);
        refreshUpgrade(mode, true);
        isWriteToDb = writes;
    }
    // Without adjustment HP and MP are not moved along with the new maxima: a run copy keeps its
    // wounds, and a permanent hero is filled up below.
    refreshAttrData(false);
    if (fromRunCopy) return;
    nowHp = attrData->hp;
    nowMp = attrData->mp;
    // A hero stored whole, as he mostly is, costs the load no write; one brought home hurt is made whole in a
    // commit of the load's own, or of the run that starts from him.
    const bool unchanged =
        keepsRow(mode, false) ? rowStored && stored == std::array{nowHp, nowMp, nowExp, nowLevel} : !rowStored;
    if (unchanged) return;
    notActedOn(saveCycle::keptOrLogged([&] { return updateAttrData(mode, false); }, "the hero made whole"), "retried");
}

void HeroManager::updateData(TOLM_MODE mode, bool fromRunCopy) {
    // Dropped first, so the previous hero's computed record cannot be taken for the new one's
    // while the load is under way.
    attrData.reset();
    readAllData(mode, fromRunCopy);
}

void HeroManager::readOldData(TOLM_MODE mode, bool fromRunCopy) {
    // Fills only the old values, so the current record stays untouched. A missing row again counts
    // as level 1.
    const sql::Row row = attrRow(mode, fromRunCopy).value_or(sql::Row{{"now_level", "1"}});
    oldHp = row.getInt("now_hp");
    oldMp = row.getInt("now_mp");
    oldExp = row.getInt("now_exp");
    oldLevel = row.getInt("now_level");
    oldGold = GameController::getGold(mode, false);
}

int HeroManager::getHeroLevel(const std::string& databaseFile) {
    // Opening a save file that is not there would leave an empty one behind.
    if (!engine::files::exists(DataController::databasePath(databaseFile))) return 1;
    // Only the normal mode's hero is looked up in the other file; a dream stored there has no
    // influence on the level.
    const sql::Rows rows = DataController::selectExc(sql::select(kAttr.name()), databaseFile);
    return rows.empty() ? 1 : rows.front().getInt("now_level");
}

void HeroManager::readGameStatus(Hero* hero) {
    const std::optional<sql::Row> row = sql::firstRow(sql::select(kStatus.name(true)));
    // Without a saved row, or without a hero, nothing is set and the essence stays as it was.
    if (row && hero) hero->setDreamEssence(static_cast<DREAM_ESSENCE_TYPE>(row->getInt("dream_essence_type")));
}

// Writing

HeroManager::Statements HeroManager::makeUpdateAttrSql(TOLM_MODE mode, bool runCopy) {
    const sql::TwinTable* table = attrTable(mode);
    if (!table) return {};
    // The old row is cleared before the new one goes in, so the table never gathers a second. For
    // the permanent dream table the clearing is all there is, because keepsRow refuses the insert.
    Statements batch{table->clearSql(runCopy)};
    if (keepsRow(mode, runCopy))
        batch.push_back(sql::insertByPosition(table->name(runCopy), {nowHp, nowMp, nowExp, nowLevel}));
    return batch;
}

HeroManager::Statements HeroManager::makeDeleteDataSql(TOLM_MODE mode, bool runCopy) {
    Statements batch = HeroData::makeDeleteAllDataSql(mode, runCopy);
    if (const sql::TwinTable* table = attrTable(mode)) batch.push_back(table->clearSql(runCopy));
    return batch;
}

bool HeroManager::updateAttrData(TOLM_MODE mode, bool toRunCopy) {
    // True also means that writing is switched off and nothing was stored; the values then wait in
    // memory for commitDataToDB.
    return !isWriteToDb || sql::run(makeUpdateAttrSql(mode, toRunCopy));
}

bool HeroManager::updatePlusData(TOLM_MODE mode, bool toRunCopy) {
    // In a run the pluses wait in memory for the run's commit, as the attribute row does.
    return !isWriteToDb || !plusData || sql::run(plusData->makeUpdateSql(mode, toRunCopy));
}

bool HeroManager::commitDataToDB(TOLM_MODE mode) {
    // isWriteToTemp chooses between run copy and permanent tables. All statements are gathered
    // first and run as one batch, with each deletion ahead of the rows that replace it.
    Statements batch = makeDeleteDataSql(mode, isWriteToTemp);
    sql::append(batch, makeUpdateAttrSql(mode, isWriteToTemp));
    if (plusData) sql::append(batch, plusData->makeUpdateSql(mode, isWriteToTemp));
    // The mode's saved effects are deleted here and written again below from the hero's running
    // skills, so an effect that has ended does not come back.
    sql::append(batch, Skill::makeDeleteAllSql(mode));
    // The explorer hired for the run and his find, which the way home rolls once.
    if (mode == TOLM_MODE_NORMAL && isWriteToTemp)
        sql::append(batch, explorerRow(explorerLevel, wasExplorer, explorerGoodsId));
    batch.push_back(kStatus.clearSql(true));
    // Without a hero the status table stays empty, and readGameStatus then sets nothing.
    if (const Hero* hero = roleRun().hero()) {
        // Only effects that pass outlastsCell are saved; the others end with an interrupted run.
        for (const Skill* effect : hero->runningSkills)
            if (outlastsCell(*effect)) sql::append(batch, effect->makeSaveSqlVec(mode));
        batch.push_back(sql::insertByPosition(kStatus.name(true), {hero->getDreamEssence()}));
    }
    // Static, so it lasts from one commit to the next and is shared by all modes.
    static sql::KeptBatch written;
    return written.run(batch);
}

bool HeroManager::transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    // Copying a table onto itself is refused, before any statement is built.
    if (fromRunCopy == toRunCopy) return false;
    Statements batch = HeroData::makeTransferSql(mode, fromRunCopy, toRunCopy);
    // For a dream the attribute row is copied into the run but not home again, since its permanent
    // table keeps none. HeroData's own statements run either way.
    if (const sql::TwinTable* table = attrTable(mode); table && keepsRow(mode, toRunCopy))
        sql::append(batch, table->transferSql(fromRunCopy, toRunCopy));

    // A failed statement abandons the whole transfer, so no half-copied hero remains. The answer
    // comes from the commit, not from the batch alone.
    sql::Transaction wholeOrNothing;
    if (!sql::run(batch)) wholeOrNothing.abandon();
    return wholeOrNothing.commit().kept();
}

bool HeroManager::enterRun(TOLM_MODE mode) {
    // When the transfer fails, the run is refused before anything else is written.
    if (!transferData(mode, false, true)) return false;
    // A dream's hero was made just now and is in no table yet.
    return mode != TOLM_MODE_DREAM || commitDataToDB(mode);
}

void HeroManager::leaveRun(TOLM_MODE mode) {
    // The two steps do not depend on each other: if clearing the effects fails, the explorer is
    // still reset.
    notActedOn(cleanHeroSkill(mode), "transaction");
    notActedOn(revertTempExplorerData(mode), "transaction");
}

bool HeroManager::cleanHeroSkill(TOLM_MODE mode) { return Skill::clearAllSave(mode); }

// The face, which is no part of a run

void HeroManager::readModelData() {
    const sql::Row row = sql::firstRow(sql::select(kModelTable)).value_or(sql::Row{});
    modelEye = row.getInt("model_eye");
    modelHelm = row.getInt("model_helm");
    modelMouth = row.getInt("model_mouth");
    // A missing row or column counts as switched on, so the helmet is shown until the player hides
    // it.
    equipSwitch = !row.contains("equip_switch") || row.getBool("equip_switch");
}

bool HeroManager::updateModelData() {
    // The values go in by position, in the order of kModel's columns: eye, helm, mouth, switch.
    // All four are written each time, even if one changed.
    return sql::run(Statements{sql::deleteFrom(kModelTable),
                               sql::insertByPosition(kModelTable, {modelEye, modelHelm, modelMouth, equipSwitch})});
}

bool HeroManager::setModel(int eye, int helm, int mouth) {
    // Memory changes before the write, so after a failed save the new face is still in use until
    // the model is read again.
    modelEye = eye;
    modelHelm = helm;
    modelMouth = mouth;
    return updateModelData();
}

bool HeroManager::setModelEquipSwitch(bool shown) {
    equipSwitch = shown;
    return updateModelData();
}

// The explorer, who can be hired only in the normal mode

void HeroManager::readTempExplorerData(TOLM_MODE mode, bool fromRunCopy) {
    // Other modes skip the table and get the same result as an empty one: level 1 and nobody
    // hired.
    const sql::Rows rows = mode == TOLM_MODE_NORMAL ? kExplorer.rows(fromRunCopy) : sql::Rows{};
    const sql::Row row = rows.empty() ? sql::Row{{"explorer_level", "1"}} : rows.front();
    explorerLevel = row.getInt("explorer_level");
    wasExplorer = row.getBool("was_explorer");
    explorerGoodsId = row.getInt("explorer_goodsid");
    // The diamonds have no column, so each read starts them at 0.
    explorerDiamond = 0;
}

bool HeroManager::updateExplorerData(TOLM_MODE, bool) {
    // Mode and copy are ignored, because the explorer's row exists only as a run copy.
    return writeExplorerRow(explorerLevel, wasExplorer, explorerGoodsId);
}

// Only the stored row is reset, to level 1 with nobody hired and no find. The fields in memory
// keep their values until readTempExplorerData runs.
bool HeroManager::revertTempExplorerData(TOLM_MODE) { return writeExplorerRow(1, false, 0); }
