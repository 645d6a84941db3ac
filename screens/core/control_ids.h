// The ids of the screens' controls: what the hover pass writes into MouseOver and the click
// pass into gCommand, and what the tooltip table is keyed by. One name per id; an id that
// starts a range is followed by the row, slot or trait it stands for.
#pragma once
#include <cstdint>

// clang-format off
constexpr int32_t HOVER_OUTSIDE = 0;             // the cursor is off the window
constexpr int32_t HOVER_INSIDE = 1;              // on the window, over no control
constexpr int32_t HOVER_BACK = 132;              // back to the main menu (set-up and end screens)
constexpr int32_t HOVER_TRAIT = 200;             // + trait: a trait's box of the race creation
constexpr int32_t HOVER_EMPIRE_TRAIT = 300;      // + trait: a trait's row of the empire details
constexpr int32_t HOVER_RANDOM_ORDER = 525;      // the set-up's random order box
constexpr int32_t HOVER_SHOW_TIPS = 526;         // the set-up's show-tips box
constexpr int32_t HOVER_RACE = 600;              // a race's name or portrait
constexpr int32_t HOVER_MAP_BACKGROUND = 1000;   // the map view where it shows nothing
constexpr int32_t HOVER_OFF_MAP = 1001;          // the game screen outside the map view
constexpr int32_t HOVER_END_TURN = 1002;
constexpr int32_t HOVER_LAUNCH_COLONISER = 1003;
constexpr int32_t HOVER_FOUND_COLONY = 1004;
constexpr int32_t HOVER_EMPIRE_DETAILS = 1005;
constexpr int32_t HOVER_CREATE_BASE = 1006;
constexpr int32_t HOVER_MENU = 1007;             // the game screen's menu button
constexpr int32_t HOVER_OUTSIDE_PANEL = 1010, HOVER_INSIDE_PANEL = 1011;
constexpr int32_t HOVER_MENU_BUTTON = 1020;      // + 0..4: the open menu panel's buttons
constexpr int32_t HOVER_BUILDING_SLOT = 1100;    // + slot
constexpr int32_t HOVER_DELETE_BUILDING = 1110;  // + slot
constexpr int32_t HOVER_MODULE_SLOT = 1150;
constexpr int32_t HOVER_MODULE_CHOICE = 1160;    // + row of the module popup
constexpr int32_t HOVER_DELETE_MODULE = 1170;
constexpr int32_t HOVER_BUILDING_CHOICE = 1210;  // + row of the building popup
constexpr int32_t HOVER_SPECIAL_BUILDING = 1215; // its sixth row: the credo's own building
constexpr int32_t HOVER_RESEARCH_FIELD = 1270;   // + field
constexpr int32_t HOVER_PLANET_TRAIT = 1500;     // the selected planet's trait icon
constexpr int32_t HOVER_COLONISED_TRAIT = 1549;  // + trait: the colonised notice's trait
constexpr int32_t HOVER_OUTSIDE_POPUP = 1600, HOVER_INSIDE_POPUP = 1601;
constexpr int32_t HOVER_LEFT_MODIFIER = 1620;    // + slot of the battle's left grid
constexpr int32_t HOVER_RIGHT_MODIFIER = 1630;   // + slot of the battle's right grid
constexpr int32_t HOVER_POPUP_OK = 1700, HOVER_POPUP_SKIP = 1701;
constexpr int32_t HOVER_RESEARCH_TRAIT = 1800;   // + research trait
constexpr int32_t HOVER_CELL = 5000;             // + map cell
// clang-format on
