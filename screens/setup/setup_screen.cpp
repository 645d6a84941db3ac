// The new-game setup screen: two columns of player rows with the add-player row, the game
// options column (map size, planet density, turn order, tip of the day), back and start.
#include "screens/setup/setup_screen.h"

#include <cstdio>

#include "audio/sound.h"
#include "data/language.h"
#include "data/names.h"
#include "data/parameters.h"
#include "gfx/cursor.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "newgame/newgame.h"
#include "rules/research.h"
#include "screens/core/controls.h"
#include "screens/core/editor.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/player_looks.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "world/display_names.h"
#include "world/world.h"

// A rectangle by its corner and outer size; hit tests take the pixels inside it.
struct Box {
  int32_t X, Y, W, H;
};

// clang-format off

// The two framed columns: inner sizes, titled.
constexpr float PLAYERS_BOX_X = 32, PLAYERS_BOX_Y = 32, PLAYERS_BOX_W = 640, PLAYERS_BOX_H = 603;
constexpr float OPTIONS_BOX_X = 728, OPTIONS_BOX_Y = 32, OPTIONS_BOX_W = 240, OPTIONS_BOX_H = 482;

// Player rows: two columns and four rows of boxes. Everything below up to the game options is
// relative to a row's corner.
constexpr int32_t ROW_LEFT = 52, ROW_TOP = 75, ROW_STEP_X = 318, ROW_STEP_Y = 150;
constexpr float ROW_INNER_W = 290, ROW_INNER_H = 122;
constexpr uint32_t ROW_FILL_ALPHA = 0x20, ROW_FRAME_ALPHA = 0x60;
constexpr Box NAME_BOX = {4, 4, 298, 26};
constexpr float NAME_X = 153, NAME_Y = 7;
constexpr int32_t NAME_MAX_WIDTH = 200, NAME_MAX_LENGTH = 63;
constexpr float PORTRAIT_X = 7, PORTRAIT_Y = 35, PORTRAIT_SIZE = 96;
constexpr float CREDO_X = 204, CREDO_Y = 36;
// Human and computer: the box, its label's centre, the area that answers the cursor.
struct SideChoice { Box Frame; float LabelX; Box Hover; int32_t Label; int32_t Id; bool Human; };
static const SideChoice SIDE_CHOICES[2] = {
    {{110, 52, 93, 22}, 157, {112, 54, 89, 18}, TXT_human, HOVER_ROW_HUMAN, true},
    {{207, 52, 93, 22}, 253, {209, 54, 89, 18}, TXT_computer, HOVER_ROW_COMPUTER, false},
};
// Settings (a human) or randomise (a computer), colour, delete; ids are per row.
constexpr int ROW_BUTTON_SETTINGS = 0, ROW_BUTTON_DELETE = 2;
static const Button ROW_BUTTONS[3] = {
    {BUTTON_SMALL, 135, 82, 140, 18, TXT_settings, HOVER_ROW_SETTINGS, true},
    {BUTTON_SMALL, 116, 110, 81, 18, TXT_color, HOVER_ROW_COLOUR, true},
    {BUTTON_SMALL, 213, 110, 81, 18, TXT_delete, HOVER_ROW_DELETE, true},
};
constexpr Box DELETE_GLOW = {211, 108, 85, 22};
constexpr uint32_t DELETE_GLOW_TINT = 0x20FF0000;
// The race creation window grows from the settings button, the popups from the row's buttons.
constexpr int32_t RACE_ORIGIN_X = 205, RACE_ORIGIN_Y = 91;
constexpr int32_t COLOUR_CENTRE_X = 153, COLOUR_CENTRE_Y = 177, COLOUR_ORIGIN_X = 156, COLOUR_ORIGIN_Y = 119;
constexpr int32_t DELETE_CENTRE_X = 153, DELETE_CENTRE_Y = 180, DELETE_ORIGIN_X = 253, DELETE_ORIGIN_Y = 119;
// The add-player row in the place of the next player's row.
constexpr float ADD_TEXT_X = 153, ADD_TEXT_Y = 34;
static const Button ADD_BUTTONS[2] = {
    {BUTTON_SMALL, 83, 54, 140, 18, TXT_human, HOVER_ADD_HUMAN, true},
    {BUTTON_SMALL, 83, 84, 140, 18, TXT_computer, HOVER_ADD_COMPUTER, true},
};

// Game options. The map size and density choices: a framed group with a title and four
// choices of 100 x 22, two by two.
constexpr int CHOICES = 4;
struct ChoiceGroup { Box Frame; float TitleY; int32_t Title; int32_t ChoiceY; int32_t Label[CHOICES]; int32_t FirstId; int16_t* Chosen; void (*Apply)(int choice); };
static const ChoiceGroup CHOICE_GROUPS[2] = {
    {{748, 75, 224, 210}, 81, TXT_mapsize, 105, {TXT_small, TXT_medium, TXT_large, TXT_custom}, HOVER_MAP_CHOICE, &gMapSize, SetMapSize},
    {{748, 297, 224, 149}, 303, TXT_planetdensity, 327, {TXT_pd_ritka, TXT_pd_kozepes, TXT_pd_suru, TXT_custom}, HOVER_DENSITY_CHOICE, &gDensity, SetDensity},
};
constexpr float GROUP_TITLE_X = 860;
constexpr int32_t CHOICE_X[2] = {758, 862}, CHOICE_ROW_STEP = 26, CHOICE_W = 100, CHOICE_H = 22;
constexpr float CHOICE_LABEL_DROP = 6;
constexpr uint32_t GROUP_FRAME_TINT = 0x80FFFFFF, CHOSEN_BORDER_TINT = 0xFF86A2A4;
// A value under its group: label, the value right-aligned, its slider stepped by Step; moving
// it makes its group's choice custom.
struct ValueLine { int32_t Label; float LabelX, LabelY, ValueY; const char* Format; int SliderNr; int32_t Step; int16_t* Value; int16_t* Choice; };
static const ValueLine VALUE_LINES[3] = {
    {TXT_width, 795, 170, 165, "%d", SLIDER_MAP_WIDTH, 1, &gMapWidth, &gMapSize},
    {TXT_height, 796, 231, 226, "%d", SLIDER_MAP_HEIGHT, 1, &gMapHeight, &gMapSize},
    {TXT_density, 795, 392, 387, "%d%%", SLIDER_DENSITY, 5, &gDensityPercent, &gDensity},
};
constexpr float VALUE_RIGHT = 925;
struct OptionBox { int32_t X, Y, W, H, Id, Label; uint8_t* On; };
static const OptionBox OPTION_BOXES[2] = {
    {748, 458, 224, 40, HOVER_RANDOM_ORDER, TXT_randomfollowsequence, &gRandomOrder},
    {748, 502, 224, 40, HOVER_SHOW_TIPS, TXT_showtipoftheday, &gShowTipOfTheDay},
};
static const Button SETUP_BUTTONS[2] = {
    {BUTTON_LARGE, 32, 708, 200, 33, TXT_back, HOVER_BACK, true},
    {BUTTON_LARGE, 792, 708, 200, 33, TXT_start, HOVER_SETUP_START, true},
};

// Highlights: a hovered box, the frames of choices and names, the labels of choices.
constexpr uint32_t HOVER_TINT = 0x40FFFFFF, CHOICE_FRAME_TINT = 0x40FFFFFF;
constexpr uint32_t LABEL_ON = 0xFFFFFFFF, LABEL_OFF = 0x80FFFFFF;
constexpr float FRAME_INSET = 16;  // a tooltip frame's outer size less its inner size
// clang-format on

int32_t gConfiguredPlayer = -1;
int32_t gColourRow = -1;
int32_t gDeleteRow = -1;

int32_t PlayerRowX(int p) { return ROW_LEFT + ROW_STEP_X * (p % 2); }
int32_t PlayerRowY(int p) { return ROW_TOP + ROW_STEP_Y * (p / 2); }

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }
static void Select() { PlayGameSound(SND_CLICK_SELECTION); }
static void Refuse() { PlayGameSound(SND_ERROR); }

static bool HoverBox(const Box& b, int32_t id) {
  return HoverRect(b.X, b.Y, b.X + b.W - 1, b.Y + b.H - 1, false, id, true);
}

static Box Moved(const Box& b, int32_t x, int32_t y) { return {b.X + x, b.Y + y, b.W, b.H}; }

// Tooltip frames and white boxes are given by their outer box here.
static void FrameBox(const Box& b, uint32_t colour) {
  DrawTooltipFrame(float(b.X), float(b.Y), float(b.W) - FRAME_INSET, float(b.H) - FRAME_INSET, colour);
}
static void FillBox(const Box& b, uint32_t colour) {
  DrawWhiteBox(float(b.X), float(b.Y), float(b.W) - FRAME_INSET, float(b.H) - FRAME_INSET, colour);
}

// A choice among several: highlighted under the cursor, framed, its label bright when chosen
// or hovered, and a border around the chosen one.
static void DrawChoice(const Box& b, float labelX, const char* label, int32_t id, bool chosen,
                       uint32_t border) {
  bool hovered = MouseOver == id;
  if (hovered) FillBox(b, HOVER_TINT);
  FrameBox(b, CHOICE_FRAME_TINT);
  DrawText(&gFont[FONT_SMALL], label, labelX, float(b.Y) + CHOICE_LABEL_DROP, ALIGN_CENTRE,
           chosen || hovered ? LABEL_ON : LABEL_OFF);
  if (chosen) DrawBorderFrame(float(b.X + 1), float(b.Y + 1), float(b.W - 2), float(b.H - 2), border);
}

// ---- Player rows ----------------------------------------------------------------------------

static bool IsRow(int p) { return p >= 0 && p < gNrPlayers; }

// Row p's button k at its place on the screen, with its label and enabled rule.
static Button RowButton(int p, int k) {
  Button b = ROW_BUTTONS[k];
  b.X += PlayerRowX(p);
  b.Y += PlayerRowY(p);
  b.Id += p;
  if (k == ROW_BUTTON_SETTINGS) b.Label = gPlayer[p].IsHuman ? TXT_settings : TXT_randomize;
  if (k == ROW_BUTTON_DELETE) b.Enabled = gNrPlayers > MIN_PLAYERS;
  return b;
}

static Button AddButton(int k) {
  Button b = ADD_BUTTONS[k];
  b.X += PlayerRowX(gNrPlayers);
  b.Y += PlayerRowY(gNrPlayers);
  return b;
}

// A name is written in the light variant of its player's colour, which reads on the dark rows.
static uint32_t NameColour(int p) { return 0xFF000000 | PlayerTextRgb(p); }

// The name field of row p: the player's name, where the row shows it, in his colour.
static EditField RowNameField(int p) {
  return EditField{FONT_LARGE,
                   gPlayer[p].Name,
                   float(PlayerRowX(p)) + NAME_X,
                   float(PlayerRowY(p)) + NAME_Y,
                   ALIGN_CENTRE,
                   NameColour(p),
                   NAME_MAX_WIDTH,
                   NAME_MAX_LENGTH,
                   false};
}

static void DrawDeleteGlow(int32_t x, int32_t y) {
  Sprite s = gSprite[TEX_WSC];
  SetSpriteSize(&s, float(DELETE_GLOW.W), float(DELETE_GLOW.H));
  s.PosX = float(x + DELETE_GLOW.X);
  s.PosY = float(y + DELETE_GLOW.Y);
  s.Colour = DELETE_GLOW_TINT;
  SetSpriteBlend(BLEND_ADDITIVE);
  DrawSprite(&s);
  SetSpriteBlend(BLEND_NORMAL);
}

static void DrawPlayerRow(int p) {
  const Player& pl = gPlayer[p];
  int32_t x = PlayerRowX(p), y = PlayerRowY(p);
  float fx = float(x), fy = float(y);
  DrawWhiteBox(fx, fy, ROW_INNER_W, ROW_INNER_H, PlayerColour(p, ROW_FILL_ALPHA));
  DrawTooltipFrame(fx, fy, ROW_INNER_W, ROW_INNER_H, PlayerColour(p, ROW_FRAME_ALPHA));
  bool mirrored = (p % 2 + p / 2) % 2 == 1;
  DrawPortrait(p, fx + PORTRAIT_X, fy + PORTRAIT_Y, PORTRAIT_SIZE, mirrored);
  Box name = Moved(NAME_BOX, x, y);
  if (MouseOver == HOVER_ROW_NAME + p) FillBox(name, HOVER_TINT);
  FrameBox(name, HOVER_TINT);
  DrawText(&gFont[FONT_LARGE], pl.Name, fx + NAME_X, fy + NAME_Y, ALIGN_CENTRE, NameColour(p));
  DrawText(&gFont[FONT_SMALL], CredoName(pl.Credo), fx + CREDO_X, fy + CREDO_Y, ALIGN_CENTRE, TINT_WHITE);
  for (const SideChoice& c : SIDE_CHOICES) {
    Box b = Moved(c.Frame, x, y);
    DrawChoice(b, fx + c.LabelX, LangText(TextId(c.Label)), c.Id + p, (pl.IsHuman != 0) == c.Human,
               PlayerColour(p));
  }
  for (int k = 0; k < 3; k++) {
    Button b = RowButton(p, k);
    DrawButton(&b);
  }
  DrawDeleteGlow(x, y);
}

static void DrawAddPlayerRow() {
  if (gNrPlayers >= MAX_PLAYERS) return;
  float x = float(PlayerRowX(gNrPlayers)), y = float(PlayerRowY(gNrPlayers));
  DrawTooltipFrame(x, y, ROW_INNER_W, ROW_INNER_H, CHOICE_FRAME_TINT);
  DrawText(&gFont[FONT_SMALL], LangText(TXT_addplayer), x + ADD_TEXT_X, y + ADD_TEXT_Y, ALIGN_CENTRE,
           TINT_WHITE);
  for (int k = 0; k < 2; k++) {
    Button b = AddButton(k);
    DrawButton(&b);
  }
}

static void HoverPlayerRow(int p) {
  int32_t x = PlayerRowX(p), y = PlayerRowY(p);
  HoverBox(Moved(NAME_BOX, x, y), HOVER_ROW_NAME + p);
  for (const SideChoice& c : SIDE_CHOICES) HoverBox(Moved(c.Hover, x, y), c.Id + p);
  for (int k = 0; k < 3; k++) {
    Button b = RowButton(p, k);
    HoverBox({b.X, b.Y, b.Width, b.Height}, b.Id);
  }
}

static void HoverAddPlayerRow() {
  if (gNrPlayers >= MAX_PLAYERS) return;
  for (int k = 0; k < 2; k++) {
    Button b = AddButton(k);
    HoverBox({b.X, b.Y, b.Width, b.Height}, b.Id);
  }
}

// ---- Game options ---------------------------------------------------------------------------

static Box ChoiceBox(const ChoiceGroup& g, int k) {
  return {CHOICE_X[k % 2], g.ChoiceY + CHOICE_ROW_STEP * (k / 2), CHOICE_W, CHOICE_H};
}

static void DrawChoiceGroup(const ChoiceGroup& g) {
  FrameBox(g.Frame, GROUP_FRAME_TINT);
  char title[LANG_TEXT_SIZE + 2];
  snprintf(title, sizeof title, "%s:", LangText(TextId(g.Title)));
  DrawText(&gFont[FONT_LARGE], title, GROUP_TITLE_X, g.TitleY, ALIGN_CENTRE, TINT_WHITE);
  for (int k = 0; k < CHOICES; k++) {
    Box b = ChoiceBox(g, k);
    DrawChoice(b, float(b.X + CHOICE_W / 2), LangText(TextId(g.Label[k])), g.FirstId + k, *g.Chosen == k,
               CHOSEN_BORDER_TINT);
  }
}

static void DrawValueLine(const ValueLine& v) {
  char text[LANG_TEXT_SIZE + 2];
  snprintf(text, sizeof text, "%s:", LangText(TextId(v.Label)));
  DrawText(&gFont[FONT_SMALL], text, v.LabelX, v.LabelY, ALIGN_LEFT, TINT_WHITE);
  const Slider& s = gSlider[v.SliderNr];
  snprintf(text, sizeof text, v.Format, s.Value);
  DrawText(&gFont[FONT_LARGE], text, VALUE_RIGHT, v.ValueY, ALIGN_RIGHT, TINT_WHITE);
  DrawSlider(&s);
}

static void DrawGameOptions() {
  DrawRaceBoxFrame(OPTIONS_BOX_X, OPTIONS_BOX_Y, OPTIONS_BOX_W, OPTIONS_BOX_H, LangText(TXT_gameoptions));
  for (const ChoiceGroup& g : CHOICE_GROUPS) DrawChoiceGroup(g);
  for (const ValueLine& v : VALUE_LINES) DrawValueLine(v);
  for (const OptionBox& o : OPTION_BOXES)
    DrawCheckBox(o.X, o.Y, o.W, o.H, o.Id, *o.On != 0, LangText(TextId(o.Label)), true);
}

static void HoverGameOptions() {
  for (const ChoiceGroup& g : CHOICE_GROUPS)
    for (int k = 0; k < CHOICES; k++) HoverBox(ChoiceBox(g, k), g.FirstId + k);
  for (const OptionBox& o : OPTION_BOXES) HoverBox({o.X, o.Y, o.W, o.H}, o.Id);
}

// ---- Per step --------------------------------------------------------------------------------

static bool IsMapPreset(int32_t w, int32_t h) {
  for (const auto& preset : gParam.mapsize)
    if (preset[0] == w && preset[1] == h) return true;
  return false;
}

static bool IsDensityPreset(int32_t percent) {
  for (int16_t preset : gParam.defpdp)
    if (preset == percent) return true;
  return false;
}

// The sliders hold the map size and density; a pair off the presets makes the choice custom
// (one back on a preset leaves it so).
static void TakeSliderValues() {
  for (const ValueLine& v : VALUE_LINES) *v.Value = int16_t(gSlider[v.SliderNr].Value);
  if (!IsMapPreset(gMapWidth, gMapHeight)) gMapSize = CHOICE_CUSTOM;
  if (!IsDensityPreset(gDensityPercent)) gDensity = CHOICE_CUSTOM;
}

static void SetSlidersFromGame() {
  for (const ValueLine& v : VALUE_LINES) SetSliderValue(&gSlider[v.SliderNr], *v.Value);
}

static void DragSliders() {
  for (const ValueLine& v : VALUE_LINES) SliderDragStep(&gSlider[v.SliderNr]);
}

// ---- Commands --------------------------------------------------------------------------------

// A preset applies its values to the game and the sliders; custom keeps them as they are.
static void Choose(const ChoiceGroup& g, int k) {
  if (k != *g.Chosen) {
    *g.Chosen = int16_t(k);
    if (k < CHOICE_CUSTOM) {
      g.Apply(k);
      SetSlidersFromGame();
    }
  }
  Select();
}

// The minus and plus buttons of the three sliders; false when the command is none of them.
static bool StepSliderCommand() {
  for (const ValueLine& v : VALUE_LINES) {
    Slider& s = gSlider[v.SliderNr];
    int direction = gCommand == s.Id + 1 ? -1 : gCommand == s.Id + 2 ? 1 : 0;
    if (direction == 0) continue;
    if (!SliderCanStep(&s, direction)) {
      Refuse();
      return true;
    }
    SetSliderValue(&s, s.Value + direction * v.Step);
    *v.Choice = CHOICE_CUSTOM;
    Click();
    return true;
  }
  return false;
}

static void MakeHuman(int p, bool human) {
  Player& pl = gPlayer[p];
  if ((pl.IsHuman != 0) != human) {
    pl.IsHuman = human ? 1 : 0;
    PickPlayerName(int16_t(p));
    RandomTraits(p);
  }
  Select();
}

static void SettingsCommand(int p) {
  Click();
  if (!gPlayer[p].IsHuman) {
    RerollPlayer(p);
    return;
  }
  OpenRaceCreation(p);
}

static void DeleteCommand(int p) {
  if (gNrPlayers <= MIN_PLAYERS) {
    Refuse();
    return;
  }
  Click();
  OpenDeletePopup(p);
}

static void ColourCommand(int p) {
  Click();
  OpenColourPopup(p);
}

static void AddPlayerCommand(bool computer) {
  if (gNrPlayers >= MAX_PLAYERS) {
    Refuse();
    return;
  }
  PlayGameSound(SND_BUILD);
  AddPlayer(computer);
}

static void EditName(int p) {
  EditField field = RowNameField(p);
  StartEdit(&field);
  Click();
}

// The command of a row's control: id = first + p.
static bool RowCommand(int32_t first, void (*command)(int p)) {
  int p = gCommand - first;
  if (p < 0 || p >= MAX_PLAYERS) return false;
  if (IsRow(p)) command(p);
  return true;
}

static void Leave(int32_t target) {
  Click();
  gbLeaveScene = true;
  gLeaveTarget = target;
}

static void SetupCommands() {
  if (gCommand == HOVER_BACK) Leave(LEAVE_MAIN_MENU);
  if (gCommand == HOVER_SETUP_START) {
    FadeOutMusic(MUSIC_TITLE, true);
    Leave(LEAVE_NEW_GAME);
  }
  for (const ChoiceGroup& g : CHOICE_GROUPS)
    if (gCommand >= g.FirstId && gCommand < g.FirstId + CHOICES) Choose(g, gCommand - g.FirstId);
  for (const OptionBox& o : OPTION_BOXES) {
    if (gCommand != o.Id) continue;
    *o.On = *o.On ? 0 : 1;
    Click();
  }
  if (gCommand == HOVER_ADD_HUMAN || gCommand == HOVER_ADD_COMPUTER)
    AddPlayerCommand(gCommand == HOVER_ADD_COMPUTER);
  if (StepSliderCommand()) return;
  if (RowCommand(HOVER_ROW_SETTINGS, SettingsCommand) || RowCommand(HOVER_ROW_DELETE, DeleteCommand)) return;
  if (RowCommand(HOVER_ROW_HUMAN, [](int p) { MakeHuman(p, true); })) return;
  if (RowCommand(HOVER_ROW_COMPUTER, [](int p) { MakeHuman(p, false); })) return;
  if (RowCommand(HOVER_ROW_COLOUR, ColourCommand)) return;
  RowCommand(HOVER_ROW_NAME, EditName);
}

// ---- The popups' openings ---------------------------------------------------------------------

// A popup that grows from a point of row p; the colour and delete popups also stand by the row.
static void SetOriginAtRow(int32_t type, int p, int32_t x, int32_t y) {
  gPopupPlace[type].OriginX = PlayerRowX(p) + x;
  gPopupPlace[type].OriginY = PlayerRowY(p) + y;
}
static void SetCentreAtRow(int32_t type, int p, int32_t x, int32_t y) {
  gPopupPlace[type].CentreX = PlayerRowX(p) + x;
  gPopupPlace[type].CentreY = PlayerRowY(p) + y;
}

void OpenColourPopup(int p) {
  gColourRow = p;
  SetCentreAtRow(POPUP_CHOOSE_COLOR, p, COLOUR_CENTRE_X, COLOUR_CENTRE_Y);
  SetOriginAtRow(POPUP_CHOOSE_COLOR, p, COLOUR_ORIGIN_X, COLOUR_ORIGIN_Y);
  OpenPopup(POPUP_CHOOSE_COLOR);
}

void OpenDeletePopup(int p) {
  gDeleteRow = p;
  SetCentreAtRow(POPUP_DELETE_PLAYER, p, DELETE_CENTRE_X, DELETE_CENTRE_Y);
  SetOriginAtRow(POPUP_DELETE_PLAYER, p, DELETE_ORIGIN_X, DELETE_ORIGIN_Y);
  OpenPopup(POPUP_DELETE_PLAYER);
}

void OpenRaceCreation(int p) {
  gConfiguredPlayer = p;
  SetOriginAtRow(POPUP_RACE_CREATION, p, RACE_ORIGIN_X, RACE_ORIGIN_Y);
  OpenPopup(POPUP_RACE_CREATION);
  RaceCreationUpkeep();
}

// ---- The scene's entry points -------------------------------------------------------------------

void SetupScreenEnter() {
  gConfiguredPlayer = gColourRow = gDeleteRow = -1;
  TakeSliderValues();
}

void SetupScreenStep() {
  DragSliders();
  TakeSliderValues();
  PopupUpkeep();
  if (gbPopup) {
    RunPopupCommands(false);
    return;
  }
  SetupCommands();
  TakeSliderValues();
}

void DrawSetupScreen() {
  Sprite background = gSprite[TEX_RACE_CREATION_BACKGROUND];
  SetSpriteSize(&background, 1024, 768);
  DrawSprite(&background);
  DrawRaceBoxFrame(PLAYERS_BOX_X, PLAYERS_BOX_Y, PLAYERS_BOX_W, PLAYERS_BOX_H, LangText(TXT_playerssetup));
  for (int p = 0; p < gNrPlayers && p < MAX_PLAYERS; p++) DrawPlayerRow(p);
  DrawAddPlayerRow();
  DrawGameOptions();
  for (const Button& b : SETUP_BUTTONS) DrawButton(&b);
}

void HoverSetupScreen() {
  for (int p = 0; p < gNrPlayers && p < MAX_PLAYERS; p++) HoverPlayerRow(p);
  HoverAddPlayerRow();
  HoverGameOptions();
  for (const Button& b : SETUP_BUTTONS) HoverButton(&b, false);
  for (const ValueLine& v : VALUE_LINES) HoverSlider(&gSlider[v.SliderNr]);
}
