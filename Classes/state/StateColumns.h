#pragma once

// Names of the game-state tables and of their columns. They are part of the save format, misspellings included.

inline constexpr const char* TABLE_GAMECONTROLLER_NAME = "table_GameController";
inline constexpr const char* TABLE_ROOT_TABLE = "table_root_table";

// The game-state table and its run twin, as created.
inline constexpr const char* COL_NAME_ID = "_id";
inline constexpr const char* COL_NAME_GOLD = "_gold";
inline constexpr const char* COL_NAME_DREAM_SCORE = "COL_NAME_DREAM_SCORE";
inline constexpr const char* COL_NAME_MAX_DREAM_SCORE = "COL_NAME_MAX_DREAM_SCORE";
inline constexpr const char* COL_NAME_CURRENT_FLOOR = "_currentFloor";
inline constexpr const char* COL_NAME_MAX_FLOOR_DIFFCULTY1 = "_maxFloor_diffculty1";
inline constexpr const char* COL_NAME_MAX_FLOOR_DIFFCULTY2 = "_maxFloor_diffculty2";
inline constexpr const char* COL_NAME_CHECKPOINT1 = "_checkPoint_1";
inline constexpr const char* COL_NAME_CHECKPOINT2 = "_checkPoint_2";
inline constexpr const char* COL_NAME_CHOOSE_DIFFICULTY = "_choose_difficulty";
inline constexpr const char* COL_NAME_UNLOCK_DIFFICULTY = "_unlock_difficulty";
inline constexpr const char* COL_NAME_FINISH_DIFFICULTY = "COL_NAME_FINISH_DIFFICULTY";
inline constexpr const char* COL_NAME_TIME_REFRESH_SHOP = "_refresh_shop_time";
inline constexpr const char* COL_NAME_BAGPAGE_COUNT = "_bagPageCount";
inline constexpr const char* COL_NAME_WAREHOUSE_BAGPAGE_COUNT = "_warehousePageCount";
inline constexpr const char* COL_NAME_MAX_HAVEID = "COL_NAME_MAX_HAVEID";
inline constexpr const char* COL_NAME_REVIVAL_TIMES = "COL_NAME_REVIVAL_TIMES";
inline constexpr const char* COL_NAME_MUSIC_FLAG = "COL_NAME_MUSIC_FLAG";
inline constexpr const char* COL_NAME_SHOW_NEXT_FLOOR_STAGE = "COL_NAME_SHOW_NEXT_FLOOR_STAGE";
inline constexpr const char* COL_NAME_SOUND_FLAG = "COL_NAME_SOUND_FLAG";
inline constexpr const char* COL_NAME_CONTROL_PANEL = "COL_NAME_CONTROL_PANEL";
inline constexpr const char* COL_NAME_SHARE_TIME = "COL_NAME_SHARE_TIME";
inline constexpr const char* COL_NAME_GIVECOMMENT_TIME = "COL_NAME_GIVECOMMENT_TIME";
inline constexpr const char* COL_NAME_IS_CREATE_CHARACTER = "COL_NAME_IS_CREATE_CHARACTER";
inline constexpr const char* COL_NAME_VISIT_MAX_FLOOR = "COL_NAME_VISIT_MAX_FLOOR";
inline constexpr const char* COL_NAME_PURCHASED_GEMS = "COL_NAME_PURCHASED_GEMS";
inline constexpr const char* COL_NAME_ENDLESS_SCORE = "COL_NAME_ENDLESS_SCORE";
inline constexpr const char* COL_NAME_EQUIP_REPAIR_MATERIAL_NORMAL = "_ermn";
inline constexpr const char* COL_NAME_EQUIP_REPAIR_MATERIAL_SPECIAL = "_erms";
inline constexpr const char* COL_NAME_RUNES_SCORE = "COL_NAME_RUNES_SCORE";
inline constexpr const char* COL_NAME_UNLOCK_DAILY_DUPLICATE = "COL_NAME_UNLOCK_DAILY_DUPLICATE";
inline constexpr const char* COL_NAME_UNLOCK_RUNES = "COL_NAME_UNLOCK_RUNES";
inline constexpr const char* COL_NAME_DAILY_DUPLICATE_TIME = "COL_NAME_DAILY_DUPLICATE_TIME";
inline constexpr const char* COL_NAME_NEW_TASK_STRING = "COL_NAME_NEW_TASK_STRING";
inline constexpr const char* COL_NAME_SARTOS_TASK_ID = "COL_NAME_SARTOS_TASK_ID";
inline constexpr const char* COL_NAME_IS_KILL_BOSS_IDS = "COL_NAME_IS_KILL_BOSS_IDS";
inline constexpr const char* COL_NAME_IS_KILL_BOSS = "COL_NAME_IS_KILL_BOSS";
inline constexpr const char* COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY = "COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY";
inline constexpr const char* COL_NAME_ENDLESS_DIFFICULTY = "COL_NAME_ENDLESS_DIFFICULTY";
inline constexpr const char* COL_NAME_DAILY_DUNGEON_STYLE_INDEX = "COL_NAME_DAILY_DUNGEON_STYLE_INDEX";
inline constexpr const char* COL_NAME_ENDLESS_EQUIPMENT_TIME = "COL_NAME_ENDLESS_EQUIPMENT_TIME";
inline constexpr const char* COL_NAME_ENDLESS_GOLD_TIME = "COL_NAME_ENDLESS_GOLD_TIME";
inline constexpr const char* COL_NAME_IS_FIRST_PAY_ONE = "COL_NAME_IS_FIRST_PAY_ONE";
inline constexpr const char* COL_NAME_IS_FIRST_PAY_TWO = "COL_NAME_IS_FIRST_PAY_TWO";
inline constexpr const char* COL_NAME_IS_FIRST_PAY_THREE = "COL_NAME_IS_FIRST_PAY_THREE";
inline constexpr const char* COL_NAME_IS_FIRST_PAY_FOUR = "COL_NAME_IS_FIRST_PAY_FOUR";
inline constexpr const char* COL_NAME_IS_FIRST_PAY_FIVE = "COL_NAME_IS_FIRST_PAY_FIVE";
inline constexpr const char* COL_NAME_IS_FIRST_PAY_SIX = "COL_NAME_Is_First_Pay_Six";
inline constexpr const char* COL_NAME_REFRESH_CROSS_DAYS_TIME = "COL_NAME_REFRESH_CROSS_DAYS_TIME";
inline constexpr const char* COL_NAME_REFRESH_EVERY_WEEK_TIME = "COL_NAME_REFRESH_EVERY_WEEK_TIME";
inline constexpr const char* COL_NAME_LIMITED_TIME = "COL_NAME_LIMITED_TIME";
inline constexpr const char* COL_NAME_LIFELONG_LIMITED_TIME = "COL_NAME_LIFELONG_LIMITED_TIME";
inline constexpr const char* COL_NAME_LIFELONG_LIMITED_PACKAGES_ID = "COL_NAME_LIFELONG_LIMITED_PACKAGES_ID";
inline constexpr const char* COL_NAME_ALL_PACKAGES_ID = "COL_NAME_ALL_PACKAGES_ID";
inline constexpr const char* COL_NAME_PURCHASED_NUMBER = "COL_NAME_PURCHASED_NUMBER";
inline constexpr const char* COL_NAME_AMANDA_TASK_ID = "COL_NAME_AMANDA_TASK_ID";
inline constexpr const char* COL_NAME_UNLOCK_PET = "COL_NAME_UNLOCK_PET";
inline constexpr const char* COL_NAME_PET_BOOK = "COL_NAME_PET_BOOK";
inline constexpr const char* COL_NAME_ONE_TIME_PACKAGES_ID = "COL_NAME_ONE_TIME_PACKAGES_ID";
inline constexpr const char* COL_NAME_CRACK_EVETN_ID = "COL_NAME_CRACK_EVETN_ID";
inline constexpr const char* COL_NAME_PLAYER_MARK_ID = "COL_NAME_PLAYER_MARK_ID";
inline constexpr const char* COL_NAME_UNLOCK_PET_EXPLORE = "COL_NAME_UNLOCK_PET_EXPLORE";
inline constexpr const char* COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM = "COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_ONE = "COL_NAME_IS_FIRST_COUPON_PAY_ONE";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_TWO = "COL_NAME_IS_FIRST_COUPON_PAY_TWO";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_THREE = "COL_NAME_IS_FIRST_COUPON_PAY_THREE";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_FOUR = "COL_NAME_IS_FIRST_COUPON_PAY_FOUR";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_FIVE = "COL_NAME_IS_FIRST_COUPON_PAY_FIVE";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_SIX = "COL_NAME_IS_FIRST_COUPON_PAY_SIX";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_SEVEN = "COL_NAME_IS_FIRST_COUPON_PAY_SEVEN";
inline constexpr const char* COL_NAME_IS_FIRST_COUPON_PAY_EIGHT = "COL_NAME_IS_FIRST_COUPON_PAY_EIGHT";
inline constexpr const char* COL_NAME_FIND_RELIC_IDS = "COL_NAME_FIND_RELIC_IDS";
inline constexpr const char* COL_NAME_SLOT_MACHINE_MONEY = "COL_NAME_SLOT_MACHINE_MONEY";
inline constexpr const char* COL_NAME_HUGE_GOLD_COIN = "COL_NAME_HUGE_GOLD_COIN";
inline constexpr const char* COL_NAME_STRENGTHENING_STONE = "COL_NAME_STRENGTHENING_STONE";
inline constexpr const char* COL_NAME_MODIFICATION_HAMMER = "COL_NAME_MODIFICATION_HAMMER";
inline constexpr const char* COL_NAME_UNLOCK_HOME = "COL_NAME_UNLOCK_HOME";
inline constexpr const char* COL_NAME_LAOTAIPO_TASK_ID = "COL_NAME_LAOTAIPO_TASK_ID";
inline constexpr const char* COL_NAME_MERLIN_TASK_ID = "COL_NAME_MERLIN_TASK_ID";
inline constexpr const char* COL_NAME_UNLOCK_CARD = "COL_NAME_UNLOCK_CARD";

// Game-state columns that only the upgrade adds.
inline constexpr const char* COL_NAME_MAX_FLOOR_DIFFCULTY3 = "_maxFloor_diffculty3";
inline constexpr const char* COL_NAME_MAX_FLOOR_DIFFCULTY4 = "_maxFloor_diffculty4";
inline constexpr const char* COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1 = "COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1";
inline constexpr const char* COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2 = "COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2";
inline constexpr const char* COL_NAME_CHECKPOINT3 = "_checkPoint_3";
inline constexpr const char* COL_NAME_CHECKPOINT4 = "_checkPoint_4";
inline constexpr const char* COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3 = "COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3";
inline constexpr const char* COL_NAME_CHOOSE_DIFFICULTY_DREAM = "COL_NAME_CHOOSE_DIFFICULTY_DREAM";
inline constexpr const char* COL_NAME_UNLOCK_DIFFICULTY_DREAM = "COL_NAME_UNLOCK_DIFFICULTY_DREAM";
inline constexpr const char* COL_NAME_FINISH_DIFFICULTY_DREAM = "COL_NAME_FINISH_DIFFICULTY_DREAM";
inline constexpr const char* COL_NAME_CHOOSE_TOLM_MODE = "COL_NAME_CHOOSE_TOLM_MODE";
inline constexpr const char* COL_NAME_UNLOCK_TOLM_MODE = "COL_NAME_UNLOCK_TOLM_MODE";
inline constexpr const char* COL_NAME_GOLD_DREAM = "COL_NAME_GOLD_DREAM";
inline constexpr const char* COL_NAME_DREAM_ISSUCCESS_TO_TOWN = "COL_NAME_DREAM_ISSUCCESS_TO_TOWN";
inline constexpr const char* COL_NAME_NEED_SHOW_DREAM_GAMEOVER = "COL_NAME_NEED_SHOW_DREAM_GAMEOVER";
inline constexpr const char* COL_NAME_REACH_DREAMLAND_FLOOR = "COL_NAME_REACH_DREAMLAND_FLOOR";
inline constexpr const char* COL_NAME_COMPLETE_DREAMLAND_FLOOR = "COL_NAME_COMPLETE_DREAMLAND_FLOOR";
inline constexpr const char* COL_NAME_DREAM_SHOP_TIME = "COL_NAME_DREAM_SHOP_TIME";
inline constexpr const char* COL_NAME_SAVE_EQUIPMENTS_ID = "COL_NAME_EQUIP_ID";
inline constexpr const char* COL_NAME_SAVE_EQUIPMENTS_ID_DREAM = "COL_NAME_SAVE_EQUIPMENTS_ID_DREAM";
inline constexpr const char* COL_NAME_REACH_ENDLESSLAND_FLOOR = "COL_NAME_REACH_ENDLESSLAND_FLOOR";
inline constexpr const char* COL_NAME_GOLD_ENDLESS = "COL_NAME_GOLD_ENDLESS";
inline constexpr const char* COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER = "COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER";
inline constexpr const char* COL_NAME_SAVE_EQUIPMENTS_ID_ENDLESS = "COL_NAME_SAVE_EQUIPMENTS_ID_ENDLESS";
inline constexpr const char* COL_NAME_DRAVEST_INVESTIGATION = "COL_NAME_DRAVEST_INVESTIGATION";

// Game-state columns that have accessors but that no save has.
inline constexpr const char* COL_NAME_SL_WEB_TIME = "COL_NAME_SL_WEB_TIME";
inline constexpr const char* COL_NAME_SL_WEB_NUMBER = "COL_NAME_SL_WEB_NUMBER";

// The root table, as created.
inline constexpr const char* COL_NAME_VERSION = "_version";
inline constexpr const char* COL_NAME_ACCOUNT_ID = "_account_id";
inline constexpr const char* COL_NAME_GEMS = "_gems";
inline constexpr const char* COL_NAME_ISGOT_GIVECOMMENT_FLAG = "COL_NAME_ISGOT_GIVECOMMENT_FLAG";
inline constexpr const char* COL_NAME_ISFIRST_PAY = "COL_NAME_ISFIRST_PAY";
inline constexpr const char* COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT = "COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT";
inline constexpr const char* COL_NAME_MOREGAME_FLAG = "COL_NAME_MOREGAME_FLAG";
inline constexpr const char* COL_NAME_TIME_ICLOUD_DOWNLOAD = "_icloud_download_time";
inline constexpr const char* COL_NAME_PREVIOUS_PAY_GIFT_TIME = "COL_NAME_PREVIOUS_PAY_GIFT_TIME";
inline constexpr const char* COL_NAME_CURRENT_PAY_GIFT_TIME = "COL_NAME_CURRENT_PAY_GIFT_TIME";
inline constexpr const char* COL_NAME_TIME_RESET = "COL_NAME_TIME_RESET";

// Root columns that only the upgrade adds.
inline constexpr const char* COL_NAME_IS_IN_BLACKLIST = "COL_NAME_IS_IN_BLACKLIST";
inline constexpr const char* COL_NAME_IS_NEW_VERSION = "COL_NAME_IS_NEW_VERSION";
inline constexpr const char* COL_NAME_IS_NEW_VERSION_PAYED = "COL_NAME_IS_NEW_VERSION_PAYED";
inline constexpr const char* COL_NAME_IS_REFILL_GIFT_PACK = "COL_NAME_IS_REFILL_GIFT_PACK";
inline constexpr const char* COL_NAME_RECHARGE_CUMULATIVE_AMOUNT = "COL_NAME_RECHARGE_CUMULATIVE_AMOUNT";
