// The popup types' entry points: content, controls, commands, Enter, upkeep, closing, and
// whether their commands run with the menu panels'.
#include "screens/core/screen_hooks.h"
#include "screens/game/game_screen.h"
#include "screens/menus/menus.h"
#include "screens/setup/setup_screen.h"

// clang-format off
const PopupHooks POPUP_HOOKS[POPUP_TYPES] = {
    // draw                hover                command                confirm            upkeep               closing               menu
    {DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false},  // colonised
    {DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false},  // level-up
    {DrawBattleWindow,     HoverBattleWindow,   BattleWindowCommand,   nullptr,           BattleWindowUpkeep,  nullptr,              false},  // battle
    {DrawEmpireDetails,    HoverEmpireDetails,  EmpireDetailsCommand,  nullptr,           nullptr,             nullptr,              false},  // empire details
    {DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             HandoverPopupClosing, false},  // player's turn
    {DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false},  // player died
    {DrawNoticePopup,      HoverNoticePopup,    NoticePopupCommand,    nullptr,           nullptr,             nullptr,              false},  // trait unlocked
    {DrawChoicePopup,      HoverChoicePopup,    ChoicePopupCommand,    nullptr,           nullptr,             nullptr,              false},  // choose building
    {DrawChoicePopup,      HoverChoicePopup,    ChoicePopupCommand,    nullptr,           nullptr,             nullptr,              false},  // choose module
    {DrawColourPopup,      HoverColourPopup,    ColourPopupCommand,    nullptr,           nullptr,             nullptr,              false},  // choose colour
    {DrawDeletePopup,      HoverDeletePopup,    DeletePopupCommand,    nullptr,           nullptr,             nullptr,              false},  // delete player
    {DrawRaceCreation,     HoverRaceCreation,   RaceCreationCommand,   nullptr,           RaceCreationUpkeep,  nullptr,              false},  // race creation
    {DrawTipDialog,        HoverTipDialog,      TipDialogCommand,      nullptr,           nullptr,             nullptr,              false},  // tip of the day
    {DrawOptionsDialog,    HoverOptionsDialog,  OptionsDialogCommand,  nullptr,           OptionsDialogUpkeep, nullptr,              true},   // options
    {DrawDivideFleet,      HoverDivideFleet,    DivideFleetCommand,    nullptr,           DivideFleetUpkeep,   DivideFleetClosing,   false},  // divide fleet
    {DrawLoadDialog,       HoverLoadDialog,     LoadDialogCommand,     LoadDialogConfirm, nullptr,             nullptr,              true},   // load
    {DrawSaveDialog,       HoverSaveDialog,     SaveDialogCommand,     SaveDialogConfirm, nullptr,             nullptr,              true},   // save
    {DrawQuitDialog,       HoverQuitDialog,     QuitDialogCommand,     QuitGameConfirm,   nullptr,             nullptr,              true},   // quit game
    {DrawQuitDialog,       HoverQuitDialog,     QuitDialogCommand,     QuitMenuConfirm,   nullptr,             nullptr,              true},   // quit menu
    {DrawLeaveDialog,      HoverLeaveDialog,    LeaveDialogCommand,    LeaveDialogConfirm, nullptr,            nullptr,              true},   // leave game
    {DrawQuestionDialog,   HoverQuestionDialog, QuestionDialogCommand, QuestionDialogConfirm, nullptr,         nullptr,              false},  // question
    {DrawHelpPage,         HoverHelpPage,       nullptr,               nullptr,           nullptr,             nullptr,              true},   // help
};
// clang-format on
