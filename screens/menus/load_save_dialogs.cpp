// The load and save dialogs: eight slot rows with each save's name and time, the chosen row in
// green, the save name typed into the chosen save row, and the load or save button and cancel.
#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "data/language.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/battle.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "screens/core/editor.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
constexpr float TITLE_Y = 8, HINT_Y = 34;
// Row i lies at y = ROW_TOP + ROW_STEP * i; everything below is relative to the row.
constexpr int32_t ROW_LEFT = 12, ROW_TOP = 54, ROW_STEP = 44, ROW_RIGHT = 388, ROW_HEIGHT = 40;
constexpr float ROW_INNER_W = 360, ROW_INNER_H = 24;
constexpr uint32_t ROW_HOVER_FILL = 0x20FFFFFF, ROW_HOVER_FRAME = 0x40FFFFFF, ROW_CHOSEN_FILL = 0x2000FF00;
constexpr float NAME_BOX_X = 16, NAME_BOX_W = 196, PARTS_BOX_DROP = 4, PARTS_BOX_H = 16;
constexpr float DATE_BOX_X = 292, DATE_BOX_W = 76;
constexpr uint32_t PARTS_BOX_TINT = 0x20FFFFFF;
constexpr float NAME_GAP = 6;  // between a cut name and the summary box
constexpr float NAME_X = 28, NAME_DROP = 10, DATE_X = 339, DATE_DROP = 9, EMPTY_DROP = 10;
constexpr uint32_t TEXT_WHITE = 0xFFFFFFFF, TEXT_CHOSEN = 0xFF00FF00, TEXT_EMPTY = 0xFF808080;
constexpr int32_t SAVE_NAME_WIDTH = 184;  // a typed name fits its box beside the turn's
// The save's turn and its players' colours in a box of their own between the name and the
// time: the turn above, a mark per player in his colour below.
constexpr float SUMMARY_BOX_X = 232, SUMMARY_BOX_W = 52, SUMMARY_X = 264, TURN_DROP = 5, MARKS_DROP = 16;
constexpr float MARK_STEP = 6;
static Button gLoadButtons[2] = {
    {BUTTON_SMALL, 54, 414, 140, 18, TXT_button_load, HOVER_LOAD_BUTTON, false},
    {BUTTON_SMALL, 206, 414, 140, 18, TXT_cancel, HOVER_LOAD_CANCEL, true},
};
static Button gSaveButtons[2] = {
    {BUTTON_SMALL, 54, 414, 140, 18, TXT_button_save, HOVER_SAVE_BUTTON, false},
    {BUTTON_SMALL, 206, 414, 140, 18, TXT_cancel, HOVER_SAVE_CANCEL, true},
};
// clang-format on

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }
static void Error() { PlayGameSound(SND_ERROR); }

static int32_t RowY(int i) { return ROW_TOP + ROW_STEP * i; }

void FormatSaveTime(const SaveTime& t, char* out, int size) {
  int n = snprintf(out, size_t(size), "%.2d:%.2d|", t.Hour, t.Minute);
  for (int k = 0; k < 3 && n >= 0 && n < size; k++) {
    int part = gDateOrder[k];
    if (part == DATE_YEAR)
      n += snprintf(out + n, size_t(size - n), "%d.", t.Year);
    else
      n += snprintf(out + n, size_t(size - n), "%.2d.", part == DATE_MONTH ? t.Month : t.Day);
  }
}

// ---- Rows -----------------------------------------------------------------------------------------

static void DrawRowHighlights(int i, int32_t firstId, int chosen) {
  float y = float(RowY(i));
  if (MouseOver == firstId + i) {
    DrawWhiteBox(float(ROW_LEFT), y, ROW_INNER_W, ROW_INNER_H, ROW_HOVER_FILL);
    DrawTooltipFrame(float(ROW_LEFT), y, ROW_INNER_W, ROW_INNER_H, ROW_HOVER_FRAME);
  }
  if (i == chosen) DrawWhiteBox(float(ROW_LEFT), y, ROW_INNER_W, ROW_INNER_H, ROW_CHOSEN_FILL);
}

// The name in its box and the time in the box beside it, hour and minute over the date. A long
// name is cut short with "..." before the summary box, except the one being typed, which the caret
// follows.
static void DrawRowContent(int i, const char* name, const SaveTime& time, uint32_t colour, bool typed) {
  float y = float(RowY(i));
  DrawTooltipFrame(NAME_BOX_X, y + PARTS_BOX_DROP, NAME_BOX_W, PARTS_BOX_H, PARTS_BOX_TINT);
  char shown[SAVE_NAME_SIZE + 4];
  if (typed)
    snprintf(shown, sizeof shown, "%s", name);
  else
    CutTextToWidth(&gFont[FONT_LARGE], name, SUMMARY_BOX_X - NAME_X - NAME_GAP, shown, sizeof shown);
  DrawText(&gFont[FONT_LARGE], shown, NAME_X, y + NAME_DROP, ALIGN_LEFT, colour);
  DrawTooltipFrame(DATE_BOX_X, y + PARTS_BOX_DROP, DATE_BOX_W, PARTS_BOX_H, PARTS_BOX_TINT);
  char date[64];
  FormatSaveTime(time, date, sizeof date);
  DrawTextLines(&gFont[FONT_SMALL], date, DATE_X, y + DATE_DROP, ALIGN_CENTRE, colour);
}

static void DrawRowSummary(int i, const SaveSlotInfo& info, uint32_t colour) {
  if (info.NrPlayers <= 0) return;
  float y = float(RowY(i));
  DrawTooltipFrame(SUMMARY_BOX_X, y + PARTS_BOX_DROP, SUMMARY_BOX_W, PARTS_BOX_H, PARTS_BOX_TINT);
  char turn[32];
  snprintf(turn, sizeof turn, "%s %d", LangText(TXT_turn), int(info.TurnNr) + 1);
  DrawText(&gFont[FONT_SMALL], turn, SUMMARY_X, y + TURN_DROP, ALIGN_CENTRE, colour);
  float x = SUMMARY_X - MARK_STEP * float(info.NrPlayers) / 2;
  for (int p = 0; p < info.NrPlayers; p++, x += MARK_STEP) {
    uint32_t rgb = info.Colour[p] < PALETTE_COLOURS ? PLAYER_TEXT_PALETTE[info.Colour[p]] : 0xFFFFFF;
    DrawText(&gFont[FONT_SMALL], "\x95", x, y + MARKS_DROP, ALIGN_LEFT, 0xFF000000 | rgb);
  }
}

static void DrawEmptyRow(int i) {
  DrawText(&gFont[FONT_LARGE], LangText(TXT_sl_emptyslot), float(gPopup.Width / 2),
           float(RowY(i)) + EMPTY_DROP, ALIGN_CENTRE, TEXT_EMPTY);
}

// A row shows its slot's save; the chosen save row shows the name being typed and the time now.
static void DrawRow(int i, int32_t firstId, int chosen, bool saving) {
  DrawRowHighlights(i, firstId, chosen);
  uint32_t colour = i == chosen ? TEXT_CHOSEN : TEXT_WHITE;
  if (saving && i == chosen) {
    DrawRowContent(i, gSaveName, CurrentSaveTime(), colour, true);
    return;
  }
  if (gSaveSlotInfo[i].Empty) return DrawEmptyRow(i);
  DrawRowContent(i, gSaveSlotInfo[i].Name, gSaveSlotInfo[i].Time, colour, false);
  DrawRowSummary(i, gSaveSlotInfo[i], colour);
}

static void DrawSlotDialog(TextId title, TextId hint, int32_t firstId, int chosen, bool saving) {
  DrawOpenPopupFrame();
  float middle = float(gPopup.Width / 2);
  DrawText(&gFont[FONT_LARGE], LangText(title), middle, TITLE_Y, ALIGN_CENTRE, TEXT_WHITE);
  DrawText(&gFont[FONT_SMALL], LangText(hint), middle, HINT_Y, ALIGN_CENTRE, TEXT_WHITE);
  for (int i = 0; i < SAVE_SLOTS; i++) DrawRow(i, firstId, chosen, saving);
}

static void HoverRows(int32_t firstId) {
  for (int i = 0; i < SAVE_SLOTS; i++)
    HoverRect(ROW_LEFT, RowY(i), ROW_RIGHT, RowY(i) + ROW_HEIGHT, true, firstId + i, true);
}

// The row under a command, -1 for another command.
static int RowOf(int32_t firstId) {
  int32_t row = gCommand - firstId;
  return row >= 0 && row < SAVE_SLOTS ? int(row) : -1;
}

static void Cancel() {
  Click();
  ClosePopup();
}

// ---- Load ------------------------------------------------------------------------------------

void OpenLoadDialog(int panelButton, int32_t centre) {
  if (!gbMenuButtonEnabled[gMenuPanelType][MENU_BUTTON_LOAD]) {
    Error();
    return;
  }
  Click();
  ListSaveSlots();
  SetPopupOriginAtMenuButton(POPUP_LOAD, panelButton);
  gPopupPlace[POPUP_LOAD].CentreX = gPopupPlace[POPUP_LOAD].CentreY = centre;
  OpenPopup(POPUP_LOAD);
  gLoadSlot = -1;
}

void DrawLoadDialog() {
  DrawSlotDialog(TXT_sl_loadgame, TXT_sl_loadselectslot, HOVER_LOAD_ROW, gLoadSlot, false);
  gLoadButtons[0].Enabled = gLoadSlot != -1;
  for (const Button& b : gLoadButtons) DrawButton(&b);
}

void HoverLoadDialog() {
  HoverRows(HOVER_LOAD_ROW);
  for (const Button& b : gLoadButtons) HoverButton(&b, true);
}

static void LoadChosenSlot() {
  if (gLoadSlot == -1) {
    Error();
    return;
  }
  Click();
  ClosePopup();
  CloseMenuPanel();
  FadeOutMusic(Scene == SCENE_GAME ? MUSIC_GAME : MUSIC_TITLE, true);
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_LOAD_GAME;
}

// An empty slot cannot be chosen: the previous choice stays.
static void ChooseLoadSlot(int row) {
  if (gSaveSlotInfo[row].Empty) {
    Error();
    return;
  }
  gLoadSlot = int16_t(row);
  Click();
}

void LoadDialogCommand() {
  int row = RowOf(HOVER_LOAD_ROW);
  if (row >= 0) ChooseLoadSlot(row);
  if (gCommand == HOVER_LOAD_BUTTON) LoadChosenSlot();
  if (gCommand == HOVER_LOAD_CANCEL) Cancel();
}

void LoadDialogConfirm() { LoadChosenSlot(); }

// ---- Save ------------------------------------------------------------------------------------

// A fleet on its way between two cells or a battle being fought cannot be written down: the
// game can be saved again once they are over.
bool GameCanBeSavedNow() { return IsHumanInTurn() && !gbMoving && !gbBattle; }

void OpenSaveDialog(int panelButton) {
  if (!gbMenuButtonEnabled[MENU_PANEL_GAME][MENU_BUTTON_SAVE_OR_OPTIONS]) {
    Error();
    return;
  }
  Click();
  ListSaveSlots();
  SetPopupOriginAtMenuButton(POPUP_SAVE, panelButton);
  OpenPopup(POPUP_SAVE);
  gSaveSlot = -1;
}

static bool SaveButtonEnabled() { return gSaveSlot != -1 && GameCanBeSavedNow(); }

void DrawSaveDialog() {
  DrawSlotDialog(TXT_sl_savegame, TXT_sl_saveselectslot, HOVER_SAVE_ROW, gSaveSlot, true);
  gSaveButtons[0].Enabled = SaveButtonEnabled();
  for (const Button& b : gSaveButtons) DrawButton(&b);
}

void HoverSaveDialog() {
  HoverRows(HOVER_SAVE_ROW);
  for (const Button& b : gSaveButtons) HoverButton(&b, true);
}

// A save that cannot be written leaves the dialog open (the reason is in the log) and the
// slot's old file as it was.
static void SaveChosenSlot() {
  if (!SaveButtonEnabled() || !SaveGame()) {
    Error();
    return;
  }
  Click();
  ClosePopup();
  // The menu's Load is usable at once: there is a save now.
  gbMenuButtonEnabled[MENU_PANEL_GAME][MENU_BUTTON_LOAD] = gAnySave;
}

// A newly chosen slot offers its save's name (nothing for an empty slot); choosing the chosen
// slot again keeps what was typed. Either way the name is edited in place.
static void ChooseSaveSlot(int row) {
  if (row != gSaveSlot) {
    gSaveSlot = int16_t(row);
    const SaveSlotInfo& slot = gSaveSlotInfo[row];
    snprintf(gSaveName, sizeof gSaveName, "%s", slot.Empty ? "" : slot.Name);
  }
  const EditField field = {FONT_LARGE,
                           gSaveName,
                           NAME_X,
                           float(RowY(row)) + NAME_DROP,
                           ALIGN_LEFT,
                           TEXT_CHOSEN,
                           SAVE_NAME_WIDTH,
                           SAVE_NAME_SIZE - 1,  // the terminator needs the buffer's last byte
                           true};
  StartEdit(&field);
  Click();
}

void SaveDialogCommand() {
  int row = RowOf(HOVER_SAVE_ROW);
  if (row >= 0) ChooseSaveSlot(row);
  if (gCommand == HOVER_SAVE_BUTTON) SaveChosenSlot();
  if (gCommand == HOVER_SAVE_CANCEL) Cancel();
}

void SaveDialogConfirm() { SaveChosenSlot(); }
