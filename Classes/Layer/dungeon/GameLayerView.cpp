/*
 * Passes requests from the rest of the dungeon on to the parts of its screen: camera, controls,
 * item bar, haze, battle panel, missions and HP bars. The camera and the HP bars are looked up
 * anew at each call, while the other parts are held as members that may be null. A command to a
 * part that is not there is dropped without a word, and a query then answers with an empty or
 * default value. Callers therefore need no checks before a command, but they cannot tell from it
 * whether anything happened.
 */
#include "Layer/common/GameStatusLayer.h"
#include "Layer/common/NotesTaskTolm.h"
#include "Layer/dungeon/BattleLayer.h"
#include "Layer/dungeon/BuffLayer.h"
#include "Layer/dungeon/CameraLayer.h"
#include "Layer/dungeon/GameHazeLayer.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "Layer/dungeon/GameLayer.h"

using namespace engine;

// Runs the two leaving hooks by hand, in the order in which a departing screen gets them; nothing
// here takes the layer from its parent.
void GameLayer::standStill() {
    onExitTransitionDidStart();
    onExit();
}

// The camera

bool GameLayer::hasCamera() const { return CameraLayer::getInstance() != nullptr; }

// With no camera `then` is dropped, not called, so a caller whose next step hangs on it has to ask
// hasCamera() first.
void GameLayer::shakeCamera(int cycles, float amplitude, const Action& then) {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->shakeCameraEffect(cycles, amplitude, then);
}

void GameLayer::stopCamera() {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->stopCameraEffect();
}

void GameLayer::moveCameraToBoss(Vec2 target, float duration, float delay) {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->moveCameraToBoss(target, duration, delay);
}

void GameLayer::moveCameraToHero(Vec2 target, float duration, float delay) {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->moveCameraToHero(target, duration, delay);
}

void GameLayer::moveCameraToEventTarget(Vec2 target, float duration, float delay) {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->moveCameraToEventTarget(target, duration, delay);
}

void GameLayer::moveCameraToEventHero(Vec2 target, float duration, float delay) {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->moveCameraToEventHero(target, duration, delay);
}

void GameLayer::showBlackBars() {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->showUpBottomBlackBar();
}

void GameLayer::hideBlackBars() {
    if (CameraLayer* camera = CameraLayer::getInstance()) camera->dismissUpBottomBlackBar();
}

// The controls

void GameLayer::openControls() {
    if (uiLayer_) uiLayer_->open();
}

// Stops the hero and refuses new touches, but the tapped path stays; clearPath() is what forgets
// it.
void GameLayer::closeControls() {
    if (uiLayer_) uiLayer_->close();
}

void GameLayer::showRocker() {
    if (uiLayer_) uiLayer_->showRocker();
}

void GameLayer::fadeRocker() {
    if (uiLayer_) uiLayer_->fadeRocker();
}

void GameLayer::clearPath() {
    if (uiLayer_) uiLayer_->clearClickVec();
}

void GameLayer::confuseControls() {
    if (uiLayer_) uiLayer_->enterConfuse();
}

// Changes the configured mode as well as the one in force; a hero who is confused still gets the
// confused controls.
void GameLayer::setOperationType(OperationType operation) {
    if (uiLayer_) uiLayer_->setOperationType(operation);
}

// Goes the way of a tap, and opens the controls when the delay is over, even if closeControls()
// came before.
void GameLayer::walkTo(Vec2 cell, float delay) {
    if (uiLayer_) uiLayer_->gotoPosition(cell, delay);
}

// An empty path means either that there is no way or that there are no controls to ask.
std::vector<Vec2> GameLayer::findPath(Vec2 from, Vec2 to) const {
    return uiLayer_ ? uiLayer_->findPath(from, to) : std::vector<Vec2>{};
}

// The item bar

void GameLayer::refreshItemCounts() {
    if (itemLayer_) itemLayer_->refreshHaveNum();
}

void GameLayer::refreshItemChoice() {
    if (itemLayer_) itemLayer_->refreshChoiceShow();
}

void GameLayer::refreshItemUse() {
    if (itemLayer_) itemLayer_->refreshUseStatus();
}

void GameLayer::refreshBagButton() {
    if (itemLayer_) itemLayer_->refreshBagBtShow();
}

void GameLayer::showLevelUpGuide() {
    if (itemLayer_) itemLayer_->triggerGuide(GAME_ITEM_GUIDE_TYPE::LevelUp);
}

void GameLayer::setPetMenuVisible(bool shown) {
    if (itemLayer_) itemLayer_->setPetMenuVisible(shown);
}

// Only the visibility changes: the refresh methods above still reach a hidden bar.
void GameLayer::hideItemBar() {
    if (itemLayer_) itemLayer_->setVisible(false);
}

void GameLayer::showItemBar() {
    if (itemLayer_) itemLayer_->setVisible(true);
}

// The haze

void GameLayer::narrowView() {
    if (hazeLayer_) hazeLayer_->showViewReduce();
}

void GameLayer::widenView() {
    if (hazeLayer_) hazeLayer_->removeViewReduce();
}

void GameLayer::revealTraps() {
    if (hazeLayer_) hazeLayer_->runISeeDeadPeople();
}

// A fight

void GameLayer::showFreeCast() {
    if (BattleLayer* panel = battleLayer_) panel->showNotCostManaAnim();
}

// Null while there is no battle panel, so test the row before use.
BuffRow* GameLayer::monsterBuffRow() const {
    const BattleLayer* panel = battleLayer_;
    return panel ? panel->getBuffLayer() : nullptr;
}

void GameLayer::fightStarted() {
    if (taskLayer_) taskLayer_->startFight();
}

void GameLayer::fightEnded() {
    if (taskLayer_) taskLayer_->endFight();
}

void GameLayer::refreshMissions() {
    if (taskLayer_) taskLayer_->refreshNewTask();
}

void GameLayer::showBlockMission(NotesTaskEntity* mission) {
    if (taskLayer_) taskLayer_->taskTolmUpdate(mission);
}

Vec2 GameLayer::hpBarPosition() const {
    // existing() does not create the bars; until some screen has asked for them the answer is a
    // default Vec2.
    const GameStatusLayer* bars = GameStatusLayer::existing();
    return bars ? bars->getHpVec() : Vec2();
}
