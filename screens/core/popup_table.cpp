// The popup table: each popup type's entry points (content, controls, commands, Enter, upkeep,
// closing, whether its commands run with the menu panels', its buttons, frame and what is drawn
// over it) and its place (size, centre, growth origin). Rows name their type; the compiler
// checks that row t is type t.
#include "screens/core/frame_draw.h"
#include "screens/core/screen_hooks.h"
#include "screens/game/game_screen.h"
#include "screens/menus/menus.h"
#include "screens/setup/setup_screen.h"

// clang-format off
constexpr PopupHooks POPUP_HOOKS[POPUP_TYPES] = {
    // type                  draw                  hover                command                confirm            upkeep               closing               menu   button enabled       frame             over
    {POPUP_COLONISED,        DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_RESEARCH_LEVELUP, DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_BATTLE,           DrawBattleWindow,     HoverBattleWindow,   BattleWindowCommand,   nullptr,           BattleWindowUpkeep,  nullptr,              false, BattleButtonEnabled, FrameSplitWindow, DrawBattleOverlay},
    {POPUP_EMPIRE_DETAILS,   DrawEmpireDetails,    HoverEmpireDetails,  EmpireDetailsCommand,  nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_PLAYERS_TURN,     DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             HandoverPopupClosing, false, nullptr,             nullptr,          nullptr},
    {POPUP_PLAYER_DIED,      DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_RTRAIT_UNLOCKED,  DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_CHOOSE_BUILDING,  DrawChoicePopup,      HoverChoicePopup,    ChoicePopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_CHOOSE_MODULE,    DrawChoicePopup,      HoverChoicePopup,    ChoicePopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_CHOOSE_COLOR,     DrawColourPopup,      HoverColourPopup,    ColourPopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_DELETE_PLAYER,    DrawDeletePopup,      HoverDeletePopup,    DeletePopupCommand,    nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_RACE_CREATION,    DrawRaceCreation,     HoverRaceCreation,   RaceCreationCommand,   nullptr,           RaceCreationUpkeep,  nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_TIP_OF_THE_DAY,   DrawTipDialog,        HoverTipDialog,      TipDialogCommand,      nullptr,           nullptr,             nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_OPTIONS,          DrawOptionsDialog,    HoverOptionsDialog,  OptionsDialogCommand,  nullptr,           OptionsDialogUpkeep, nullptr,              true,  nullptr,             nullptr,          nullptr},
    {POPUP_DIVIDE_FLEET,     DrawDivideFleet,      HoverDivideFleet,    DivideFleetCommand,    nullptr,           DivideFleetUpkeep,   DivideFleetClosing,   false, nullptr,             nullptr,          nullptr},
    {POPUP_LOAD,             DrawLoadDialog,       HoverLoadDialog,     LoadDialogCommand,     LoadDialogConfirm, nullptr,             nullptr,              true,  nullptr,             nullptr,          nullptr},
    {POPUP_SAVE,             DrawSaveDialog,       HoverSaveDialog,     SaveDialogCommand,     SaveDialogConfirm, nullptr,             nullptr,              true,  nullptr,             nullptr,          nullptr},
    {POPUP_QUIT_GAME,        DrawQuitDialog,       HoverQuitDialog,     QuitDialogCommand,     QuitGameConfirm,   nullptr,             nullptr,              true,  nullptr,             nullptr,          nullptr},
    {POPUP_QUIT_MENU,        DrawQuitDialog,       HoverQuitDialog,     QuitDialogCommand,     QuitMenuConfirm,   nullptr,             nullptr,              true,  nullptr,             nullptr,          nullptr},
    {POPUP_LEAVE_GAME,       DrawLeaveDialog,      HoverLeaveDialog,    LeaveDialogCommand,    LeaveDialogConfirm, nullptr,            nullptr,              true,  nullptr,             nullptr,          nullptr},
    {POPUP_QUESTION,         DrawQuestionDialog,   HoverQuestionDialog, QuestionDialogCommand, QuestionDialogConfirm, nullptr,         nullptr,              false, nullptr,             nullptr,          nullptr},
    {POPUP_HELP,             DrawHelpPage,         HoverHelpPage,       HelpPageCommand,       nullptr,           nullptr,             nullptr,              true,  nullptr,             nullptr,          nullptr},
};
// clang-format on

// clang-format off
// The popup places: each type's size, centre and growth origin.
constexpr PopupPlaceRow POPUP_PLACES[POPUP_TYPES] = {
    {POPUP_COLONISED,        {280, 249, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, BY_CALLER, BY_CALLER}},
    {POPUP_RESEARCH_LEVELUP, {260, 168, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_BATTLE,           {544, 584, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_EMPIRE_DETAILS,   {770, 580, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, 940, 240}},
    {POPUP_PLAYERS_TURN,     {320, 180, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_PLAYER_DIED,      {320, 180, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_RTRAIT_UNLOCKED,  {260, 168, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_CHOOSE_BUILDING,  {200, 170, BY_CALLER, BY_CALLER, 260, 725}},
    {POPUP_CHOOSE_MODULE,    {240, 144, BY_CALLER, BY_CALLER, 260, 275}},
    {POPUP_CHOOSE_COLOR,     {344, 78, BY_CALLER, BY_CALLER, BY_CALLER, BY_CALLER}},
    {POPUP_DELETE_PLAYER,    {240, 84, BY_CALLER, BY_CALLER, BY_CALLER, BY_CALLER}},
    {POPUP_RACE_CREATION,    {838, 662, 512, 384, BY_CALLER, BY_CALLER}},
    {POPUP_TIP_OF_THE_DAY,   {360, 188, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_OPTIONS,          {366, 328, AT_SCREEN_CENTRE, AT_SCREEN_CENTRE, BY_CALLER, BY_CALLER}},
    {POPUP_DIVIDE_FLEET,     {400, 270, BY_CALLER, BY_CALLER, BY_CALLER, BY_CALLER}},
    {POPUP_LOAD,             {400, 444, AT_SCREEN_CENTRE, AT_SCREEN_CENTRE, BY_CALLER, BY_CALLER}},
    {POPUP_SAVE,             {400, 444, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, BY_CALLER, BY_CALLER}},
    {POPUP_QUIT_GAME,        {300, 84, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, BY_CALLER, BY_CALLER}},
    {POPUP_QUIT_MENU,        {300, 84, AT_SCREEN_CENTRE, AT_SCREEN_CENTRE, BY_CALLER, BY_CALLER}},
    {POPUP_LEAVE_GAME,       {420, 84, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_QUESTION,         {360, 96, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
    {POPUP_HELP,             {560, 332, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE, AT_MAP_VIEW_CENTRE}},
};
// clang-format on

// Row t of each table is popup type t.
template <typename Row>
static constexpr bool InTypeOrder(const Row (&rows)[POPUP_TYPES]) {
  // The index t is the type that row t has to name, so one mismatch settles the answer. With the
  // LOAD and SAVE rows swapped, t = 15 finds Type 16 and the result is false. Type is the one
  // member read here, which lets the same template serve both row structs; another table passed to
  // it needs a Type member too. The function has to stay constexpr, since the static_asserts below
  // call it while compiling.
  for (int t = 0; t < POPUP_TYPES; t++)
    if (rows[t].Type != t) return false;
  // Reached with 22 matching rows, types 0 to 21; POPUP_NONE is -1 and has no row. A type added
  // just before POPUP_TYPES without a row is caught as well: the arrays grow to 23, the row left
  // out is filled with zeros, and its Type 0 does not equal t = 22. A row too many already fails
  // at the table, because the array bound is fixed at POPUP_TYPES.
  return true;
}
// OpenPopupHooks uses the popup type as the index into this table without looking at Type again,
// so the order alone ties a popup to its functions. If the QUIT_GAME and QUIT_MENU rows changed
// places, both dialogs would still look alike, since they share Draw, Hover and Command, but Enter
// would reach the other one's Confirm. Only the order is checked here: whether the functions in a
// row suit its type is up to whoever edits the row.
static_assert(InTypeOrder(POPUP_HOOKS), "the popup hooks are in the order of PopupType");
// LOAD and SAVE are both 400 by 444 and differ only in their centre, so swapped rows would show
// merely as dialogs around the wrong point. The check does not see entries left BY_CALLER: that is
// 0, an ordinary coordinate, unlike the markers AT_MAP_VIEW_CENTRE (-1) and AT_SCREEN_CENTRE (-2).
// Code that opens such a popup has to write those entries of gPopupPlace before it calls
// OpenPopup.
static_assert(InTypeOrder(POPUP_PLACES), "the popup places are in the order of PopupType");

// The pointer leads into the constant table: it stays valid for the whole run and is not to be
// freed. The row follows gPopupType alone, not gbPopup, so a popup that is fading out still has
// its row as long as its type is kept. Callers have to test the result and then the entry they
// want: Draw, Hover and Command are filled in every row, while the other function pointers are
// nullptr in many.
const PopupHooks* OpenPopupHooks() {
  // Both bounds are tested before the table is indexed. POPUP_NONE (-1) fails the first test and
  // gives nullptr, 13 gives the options row, 21 the help row, and POPUP_TYPES itself (22) fails
  // the second test.
  return gPopupType >= 0 && gPopupType < POPUP_TYPES ? &POPUP_HOOKS[gPopupType] : nullptr;
}
