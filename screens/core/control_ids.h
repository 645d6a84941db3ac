// The ids of the screens' controls: what the hover pass writes into MouseOver and the click
// pass into gCommand, and what the tooltip table is keyed by. One name per id; an id that
// starts a range is followed by the row, slot or trait it stands for. A slider's knob id is
// followed by its minus (+1) and plus (+2) arrows.
#pragma once
#include <cstdint>

// clang-format off
constexpr int32_t HOVER_OUTSIDE = 0;              // the cursor is off the window
constexpr int32_t HOVER_INSIDE = 1;               // on the window, over no control
// The set-up screen and its popups.
constexpr int32_t HOVER_MAP_CHOICE = 120;         // + choice 0..3 of the map size
constexpr int32_t HOVER_DENSITY_CHOICE = 125;     // + choice 0..3 of the planet density
constexpr int32_t HOVER_RESET_TRAITS = 130, HOVER_RANDOM_TRAITS = 131;
constexpr int32_t HOVER_BACK = 132;               // back to the main menu (set-up and end screens)
constexpr int32_t HOVER_SETUP_START = 133;
constexpr int32_t HOVER_TRAIT = 200;              // + trait: a trait's box of the race creation
constexpr int32_t HOVER_EMPIRE_TRAIT = 300;       // + trait: a trait's row of the empire details
constexpr int32_t HOVER_MAP_WIDTH = 510, HOVER_MAP_HEIGHT = 520;  // sliders
constexpr int32_t HOVER_RANDOM_ORDER = 525;       // the set-up's random order box
constexpr int32_t HOVER_SHOW_TIPS = 526;          // the set-up's show-tips box
constexpr int32_t HOVER_TIP_SHOW_AGAIN = 527;     // the tip dialog's show-tips box
constexpr int32_t HOVER_ROW_SETTINGS = 530;       // + player row
constexpr int32_t HOVER_ADD_HUMAN = 538, HOVER_ADD_COMPUTER = 539;
constexpr int32_t HOVER_ROW_DELETE = 540;         // + player row
constexpr int32_t HOVER_DELETE_YES = 548, HOVER_DELETE_NO = 549;
constexpr int32_t HOVER_ROW_HUMAN = 550;          // + player row
constexpr int32_t HOVER_ROW_COMPUTER = 560;       // + player row
constexpr int32_t HOVER_ROW_COLOUR = 570;         // + player row
constexpr int32_t HOVER_COLOUR_SWATCH = 580;      // + colour
constexpr int32_t HOVER_RACE_ARROW = 590;         // + 2 line: line's down arrow, + 1 its up arrow
constexpr int32_t HOVER_RACE_OK = 596;
constexpr int32_t HOVER_RACE = 600;               // + race: a race's name or portrait
constexpr int32_t HOVER_TIP_OK = 610;
constexpr int32_t HOVER_DENSITY = 620;            // slider
constexpr int32_t HOVER_MUSIC_VOLUME = 630, HOVER_SOUND_VOLUME = 640;  // sliders
constexpr int32_t HOVER_OPTIONS_FULL_SCREEN = 650, HOVER_OPTIONS_WIDESCREEN = 655, HOVER_OPTIONS_OK = 660;
constexpr int32_t HOVER_ROW_NAME = 700;           // + player row
constexpr int32_t HOVER_RACE_NAME = 710;
// The game screen.
constexpr int32_t HOVER_MAP_BACKGROUND = 1000;    // the map view where it shows nothing
constexpr int32_t HOVER_OFF_MAP = 1001;           // the game screen outside the map view
constexpr int32_t HOVER_END_TURN = 1002;
constexpr int32_t HOVER_LAUNCH_COLONISER = 1003;
constexpr int32_t HOVER_FOUND_COLONY = 1004;
constexpr int32_t HOVER_EMPIRE_DETAILS = 1005;
constexpr int32_t HOVER_CREATE_BASE = 1006;
constexpr int32_t HOVER_MENU = 1007;              // the game screen's menu button
constexpr int32_t HOVER_DIVIDE_FLEET = 1008;      // the bottom strip's Divide button
constexpr int32_t HOVER_TURN_MARK = 1030;         // + player: his mark on the turn bar
constexpr int32_t HOVER_OUTSIDE_PANEL = 1010, HOVER_INSIDE_PANEL = 1011;
constexpr int32_t HOVER_MENU_BUTTON = 1020;       // + 0..5: the open menu panel's buttons (+ 5: Continue)
constexpr int32_t HOVER_BUILDING_SLOT = 1100;     // + slot
constexpr int32_t HOVER_DELETE_BUILDING = 1110;   // + slot
constexpr int32_t HOVER_MODULE_SLOT = 1150;
constexpr int32_t HOVER_MODULE_CHOICE = 1160;     // + row of the module popup
constexpr int32_t HOVER_DELETE_MODULE = 1170;
constexpr int32_t HOVER_BUILDING_CHOICE = 1210;   // + row of the building popup
constexpr int32_t HOVER_SPECIAL_BUILDING = 1215;  // its sixth row: the credo's own building
constexpr int32_t HOVER_RESEARCH_FIELD = 1270;    // + field
constexpr int32_t HOVER_DIVIDE_FIGHTERS = 1450, HOVER_DIVIDE_COLONISERS = 1460, HOVER_DIVIDE_BOMBERS = 1470;  // sliders
constexpr int32_t HOVER_DIVIDE_SIDE = 1480;       // + side 0 or 1 of the divide popup
constexpr int32_t HOVER_DIVIDE_OK = 1485;
constexpr int32_t HOVER_PLANET_TRAIT = 1500;      // the selected planet's trait icon
constexpr int32_t HOVER_COLONISED_TRAIT = 1549;   // + trait: the colonised notice's trait
// Popups.
constexpr int32_t HOVER_OUTSIDE_POPUP = 1600, HOVER_INSIDE_POPUP = 1601;
constexpr int32_t HOVER_LEFT_MODIFIER = 1620;     // + slot - 1: slot 1..9 of the battle's left grid
constexpr int32_t HOVER_RIGHT_MODIFIER = 1630;    // + slot - 1: slot 1..9 of its right grid
constexpr int32_t HOVER_POPUP_OK = 1700, HOVER_POPUP_SKIP = 1701;
constexpr int32_t HOVER_QUESTION_YES = 1702, HOVER_QUESTION_NO = 1703;  // the yes-or-no question
constexpr int32_t HOVER_QUIT_YES = 1704, HOVER_QUIT_NO = 1705;
constexpr int32_t HOVER_LEAVE_SAVE = 1706, HOVER_LEAVE_NOW = 1707, HOVER_LEAVE_CANCEL = 1708;  // leave question
constexpr int32_t HOVER_LOAD_ROW = 1710;          // + slot row
constexpr int32_t HOVER_LOAD_BUTTON = 1728, HOVER_LOAD_CANCEL = 1729;
constexpr int32_t HOVER_SAVE_ROW = 1730;          // + slot row
constexpr int32_t HOVER_SAVE_BUTTON = 1748, HOVER_SAVE_CANCEL = 1749;
constexpr int32_t HOVER_RESEARCH_TRAIT = 1800;    // + research trait
constexpr int32_t HOVER_CELL = 5000;              // + map cell
// clang-format on
