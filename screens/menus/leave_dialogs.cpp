// The questions that stand between the player and lost work: closing the window in a running
// game asks whether to save and leave, leave or go on; a signal to end saves and leaves at
// once; and the yes-or-no question that the game screen asks before an order that cannot be
// undone (demolishing, a coloniser that can found nothing).
#include <cstdio>

#include "audio/sound.h"
#include "data/language.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/battle.h"
#include "save/savegame.h"
#include "screens/core/control_ids.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
static Button gLeaveButtons[3] = {
    {BUTTON_SMALL, 18, 54, 124, 18, TXT_leave_save, HOVER_LEAVE_SAVE, true},
    {BUTTON_SMALL, 148, 54, 124, 18, TXT_leave_leave, HOVER_LEAVE_NOW, true},
    {BUTTON_SMALL, 278, 54, 124, 18, TXT_cancel, HOVER_LEAVE_CANCEL, true},
};
static const Button QUESTION_BUTTONS[2] = {
    {BUTTON_SMALL, 44, 66, 130, 18, TXT_yes, HOVER_QUESTION_YES, true},
    {BUTTON_SMALL, 186, 66, 130, 18, TXT_no, HOVER_QUESTION_NO, true},
};
constexpr float LEAVE_QUESTION_Y = 28, QUESTION_Y = 34;
// clang-format on

static bool gbLeaveAsked = false;  // a close came while the battle window was open
static char gQuestion[2 * LANG_TEXT_SIZE] = "";
static void (*gQuestionYes)() = nullptr;

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }

static void DrawQuestion(const char* text, float middleY) {
  DrawTextLines(&gFont[FONT_SMALL], text, float(gPopup.Width / 2), CentredLinesTop(middleY, text),
                ALIGN_CENTRE, 0xFFFFFFFF);
}

// ---- Closing the window --------------------------------------------------------------------

static bool GameRuns() { return Scene == SCENE_GAME && GameSceneRunning(); }

static void OpenLeaveQuestion() {
  gbLeaveAsked = false;
  if (gbPopup && gPopupType == POPUP_LEAVE_GAME) return;
  if (gbPopup) ClosePopup();  // a notice or a dialog gives way; it is shown again or not needed
  OpenPopup(POPUP_LEAVE_GAME);
}

bool AskBeforeClosing() {
  if (!GameRuns()) return false;
  // The battle window cannot be closed before the battle ends: the question waits for it.
  if (gbPopup && gPopupType == POPUP_BATTLE) {
    gbLeaveAsked = true;
    return true;
  }
  OpenLeaveQuestion();
  return true;
}

void LeaveQuestionStep() {
  if (gbLeaveAsked && GameRuns() && !(gbPopup && gPopupType == POPUP_BATTLE)) OpenLeaveQuestion();
}

// The game as it stands goes to the autosave, when it can be written down now.
static bool SaveBeforeLeaving() { return GameRuns() && GameCanBeSavedNow() && SaveAutosave(); }

void CloseAtOnce() {
  if (SaveBeforeLeaving()) WriteLog("# A játék automatikusan mentve a kilépés előtt.\n", true);
  EndProgram();
}

void DrawLeaveDialog() {
  DrawOpenPopupFrame();
  DrawQuestion(LangText(TXT_leave_question), LEAVE_QUESTION_Y);
  gLeaveButtons[0].Enabled = GameCanBeSavedNow();
  for (const Button& b : gLeaveButtons) DrawButton(&b);
}

void HoverLeaveDialog() {
  for (const Button& b : gLeaveButtons) HoverButton(&b, true);
}

// A save that cannot be written keeps the question open: nothing is lost by trying.
void LeaveDialogConfirm() {
  if (!SaveBeforeLeaving()) {
    PlayGameSound(SND_ERROR);
    return;
  }
  Click();
  EndProgram();
}

void LeaveDialogCommand() {
  if (gCommand == HOVER_LEAVE_SAVE) LeaveDialogConfirm();
  if (gCommand == HOVER_LEAVE_NOW) {
    Click();
    EndProgram();
  }
  if (gCommand == HOVER_LEAVE_CANCEL) {
    Click();
    ClosePopup();
  }
}

// ---- A yes-or-no question ------------------------------------------------------------------

void AskQuestion(const char* question, void (*yes)()) {
  snprintf(gQuestion, sizeof gQuestion, "%s", question);
  gQuestionYes = yes;
  OpenPopup(POPUP_QUESTION);
}

void DrawQuestionDialog() {
  DrawOpenPopupFrame();
  DrawQuestion(gQuestion, QUESTION_Y);
  for (const Button& b : QUESTION_BUTTONS) DrawButton(&b);
}

void HoverQuestionDialog() {
  for (const Button& b : QUESTION_BUTTONS) HoverButton(&b, true);
}

void QuestionDialogConfirm() {
  Click();
  ClosePopup();
  if (gQuestionYes) gQuestionYes();
}

void QuestionDialogCommand() {
  if (gCommand == HOVER_QUESTION_YES) QuestionDialogConfirm();
  if (gCommand == HOVER_QUESTION_NO) {
    Click();
    ClosePopup();
  }
}
