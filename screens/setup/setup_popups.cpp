// The setup screen's popups: the colour choice, the delete confirmation and the race creation
// window, in which a human player's race, preferred planet type, credo and traits are chosen.
#include <cstdio>

#include "audio/sound.h"
#include "data/language.h"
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
#include "screens/setup/setup_screen.h"
#include "world/display_names.h"
#include "world/world.h"

// clang-format off
constexpr float TITLE_Y = 8;
// Frames are drawn by inner size but laid out by outer size. The name box covers rows 36 to 81,
// which is 46 high, so its inner height is 46 - 16 = 30.
constexpr float FRAME_INSET = 16;  // a tooltip frame's outer size less its inner size

// Colour choice: one swatch per colour in a line.
constexpr float SWATCH_X = 12, SWATCH_Y = 34, SWATCH_STEP = 36, SWATCH_INNER = 16;
// A swatch is 16 + 16 = 32 wide at x 12, so a step of 36 leaves a gap of 4. The border and the hit
// area lie slightly inside it, and neighbouring hit areas do not touch.
constexpr float SWATCH_BORDER_X = 13, SWATCH_BORDER_Y = 35, SWATCH_BORDER_SIZE = 30;
constexpr int32_t SWATCH_HIT_LEFT = 14, SWATCH_HIT_TOP = 36, SWATCH_HIT_SIZE = 27;
constexpr uint32_t SWATCH_ALPHA = 0x80, SWATCH_HOVERED_ALPHA = 0xA0, SWATCH_FRAME_ALPHA = 0x80;

// Delete confirmation.
constexpr float DELETE_TEXT_Y = 16;
static const Button DELETE_BUTTONS[2] = {
    {BUTTON_SMALL, 14, 54, 100, 18, TXT_yes, HOVER_DELETE_YES, true},
    {BUTTON_SMALL, 126, 54, 100, 18, TXT_no, HOVER_DELETE_NO, true},
};

// Race creation window.
constexpr float PORTRAIT_X = 15, PORTRAIT_Y = 39, PORTRAIT_SIZE = 202;
// The last pixels of the portrait, used for hovering: 15 + 202 - 1 = 216 and 39 + 202 - 1 = 240.
// They must follow a change of the portrait's place or size.
constexpr int32_t PORTRAIT_RIGHT = 216, PORTRAIT_BOTTOM = 240;
// The name box and the three choice boxes below it share their column.
constexpr int32_t BOX_LEFT = 262, BOX_RIGHT = 575, NAME_TOP = 36, NAME_BOTTOM = 81;
constexpr float BOX_INNER_W = 298, BOX_INNER_H = 30, BOX_CENTRE_X = 419;
constexpr float BOX_LABEL_DROP = 8, BOX_VALUE_DROP = 20;
constexpr int32_t NAME_MAX_WIDTH = 200, NAME_MAX_LENGTH = 63;
constexpr float NAME_TEXT_Y = 56;
// Race, preferred planet type and credo: a box, its label, the highest value, its arrows.
constexpr int CHOICE_LINES = 3, LINE_RACE = 0, LINE_PLANET_TYPE = 1, LINE_CREDO = 2;
struct ChoiceLine { int32_t Y; int32_t Label; int Highest; };
// Indexed by LINE_RACE, LINE_PLANET_TYPE and LINE_CREDO, so the order of the entries matters.
// Highest is itself a valid value.
static const ChoiceLine CHOICE_LINE[CHOICE_LINES] = {
    {90, TXT_race, PLAYABLE_RACES - 1},  // the space monster's race is not to be chosen
    {144, TXT_preferredplanettype, PLANET_TYPES - 1},
    {198, TXT_credo, CREDOS - 1},
};
// The drop centres an arrow of 31 beside a box 46 high: 8 above it and 7 below.
constexpr int32_t ARROW_MINUS_X = 229, ARROW_PLUS_X = 578, ARROW_DROP = 8, ARROW_SIZE = 31;
// The credo's description beside the boxes.
constexpr float CREDO_BOX_X = 618, CREDO_BOX_Y = 36, CREDO_BOX_INNER = 192;
constexpr float CREDO_TEXT_X = 628, CREDO_LABEL_Y = 44, CREDO_TEXT_Y = 56;
// The traits: a framed block of three columns of seven.
constexpr float TRAITS_BOX_X = 12, TRAITS_BOX_Y = 252, TRAITS_BOX_W = 798, TRAITS_BOX_H = 350;
constexpr float TRAITS_TITLE_Y = 260;
// The steps exceed the trait's size of 256 by 40, leaving gaps of 11 between columns and 2 between
// rows. The seventh row ends at 276 + 6 * 42 + 40 = 568, above the points box at 576.
constexpr int32_t TRAIT_X = 24, TRAIT_Y = 276, TRAIT_STEP_X = 267, TRAIT_STEP_Y = 42, TRAITS_PER_COLUMN = 7;
constexpr int32_t TRAIT_W = 256, TRAIT_H = 40;
constexpr float TRAIT_SQUARE = 4, TRAIT_SQUARE_INNER = 16, TRAIT_LABEL_X = 48;
constexpr float TRAIT_ONE_LINE_Y = 15, TRAIT_FIRST_LINE_Y = 10, TRAIT_SECOND_LINE_Y = 21;
constexpr float TRAIT_COST_X = 234, TRAIT_COST_Y = 10;
constexpr uint32_t TRAIT_HOVER = 0x20FFFFFF, TRAIT_TAKEN = 0x2000FF00, TRAIT_OPEN = 0x20FFFFFF;
constexpr uint32_t TRAIT_BARRED = 0x20FF0000, TRAIT_BARRED_LABEL = 0x80FFFFFF, TRAIT_BARRED_HOVERED = 0xC0FFFFFF;
// The points left under the traits.
constexpr float POINTS_BOX_X = 262, POINTS_BOX_Y = 576, POINTS_INNER_W = 298, POINTS_INNER_H = 16;
constexpr float POINTS_LABEL_X = 272, POINTS_LABEL_Y = 587, POINTS_VALUE_X = 566, POINTS_VALUE_Y = 582;
static const Button RACE_BUTTONS[3] = {
    {BUTTON_SMALL, 82, 583, 140, 18, TXT_resettraits, HOVER_RESET_TRAITS, true},
    {BUTTON_SMALL, 616, 583, 140, 18, TXT_randomizetraits, HOVER_RANDOM_TRAITS, true},
    {BUTTON_SMALL, 349, 630, 140, 18, TXT_ok, HOVER_RACE_OK, true},
};

constexpr uint32_t HOVER_TINT = 0x40FFFFFF, BOX_FRAME_TINT = 0x80FFFFFF, SQUARE_TINT = 0x40FFFFFF;
// clang-format on

static Button gRaceArrows[2 * CHOICE_LINES];  // placed once, enabled by the upkeep

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }
static void Refuse() { PlayGameSound(SND_ERROR); }

// A popup that fades out has done its work: a second click on it changes nothing.
static bool PopupClosing() { return gPopup.Alpha.Speed < 0; }

static void DrawTitle(int32_t text) {
  DrawText(&gFont[FONT_LARGE], LangText(TextId(text)), float(gPopup.Width / 2), TITLE_Y, ALIGN_CENTRE,
           TINT_WHITE);
}

static void DrawLabelled(int32_t label, float x, float y, int align) {
  // The 4 extra bytes make room for the two characters in front, the colon and the closing zero.
  // snprintf would cut a longer text instead of overrunning the buffer.
  char text[LANG_TEXT_SIZE + 4];
  snprintf(text, sizeof text, "$1%s:", LangText(TextId(label)));
  DrawText(&gFont[FONT_SMALL], text, x, y, align, TINT_WHITE);
}

// ---- Colour choice ---------------------------------------------------------------------------

void DrawColourPopup() {
  DrawOpenPopupFrame();
  DrawTitle(TXT_choose_color);
  for (int k = 0; k < PLAYER_COLOURS; k++) {
    // The swatch's id is the base plus the colour's index; ColourPopupCommand subtracts the base
    // again to find the colour.
    bool hovered = MouseOver == HOVER_COLOUR_SWATCH + k;
    float x = SWATCH_X + SWATCH_STEP * float(k);
    // The alpha is joined on with a bitwise or, so palette entries must leave their top byte zero.
    // Otherwise their own bits would mix into the transparency.
    uint32_t rgb = PLAYER_PALETTE[k];
    DrawWhiteBox(x, SWATCH_Y, SWATCH_INNER, SWATCH_INNER,
                 (hovered ? SWATCH_HOVERED_ALPHA : SWATCH_ALPHA) << 24 | rgb);
    SetSpriteBlend(BLEND_ADDITIVE);
    DrawTooltipFrame(x, SWATCH_Y, SWATCH_INNER, SWATCH_INNER, SWATCH_FRAME_ALPHA << 24 | rgb);
    // The blend mode outlasts the call, so it is set back before the border, the next swatch and
    // the check mark are drawn.
    SetSpriteBlend(BLEND_NORMAL);
    if (hovered)
      DrawBorderFrame(SWATCH_BORDER_X + SWATCH_STEP * float(k), SWATCH_BORDER_Y, SWATCH_BORDER_SIZE,
                      SWATCH_BORDER_SIZE, 0xFF000000 | rgb);
  }
  // Without a valid row there is no current colour to tick, but the swatches are still shown.
  if (gColourRow < 0 || gColourRow >= gNrPlayers) return;
  // A copy is moved, so the shared sprite in gSprite keeps its own position. For colour 2 the tick
  // lands at x 13 + 36 * 2 = 85.
  Sprite check = gSprite[TEX_CHECK];
  check.PosX = SWATCH_BORDER_X + SWATCH_STEP * float(gPlayer[gColourRow].Colour);
  check.PosY = SWATCH_BORDER_Y;
  DrawSprite(&check);
}

void HoverColourPopup() {
  for (int k = 0; k < PLAYER_COLOURS; k++) {
    // Swatch 2 answers from x 14 + 72 = 86 to 86 + 27 = 113; the next one starts at 122.
    int32_t x = SWATCH_HIT_LEFT + int32_t(SWATCH_STEP) * k;
    HoverRect(x, SWATCH_HIT_TOP, x + SWATCH_HIT_SIZE, SWATCH_HIT_TOP + SWATCH_HIT_SIZE, true,
              HOVER_COLOUR_SWATCH + k, true);
  }
}

// The row's player takes the colour; whoever had it takes his old one.
static void TakeColour(int p, uint8_t colour) {
  // The old colour must be read before anything is written. If player 0 has colour 3 and takes 5
  // from player 1, player 1 gets 3, so colours that were distinct stay distinct. Choosing one's
  // own colour changes nothing.
  uint8_t old = gPlayer[p].Colour;
  for (int q = 0; q < gNrPlayers; q++)
    if (q != p && gPlayer[q].Colour == colour) gPlayer[q].Colour = old;
  gPlayer[p].Colour = colour;
}

void ColourPopupCommand() {
  int k = gCommand - HOVER_COLOUR_SWATCH;
  // The range test also filters out commands that belong to other controls, since gCommand may
  // hold any id.
  if (k < 0 || k >= PLAYER_COLOURS || PopupClosing()) return;
  Click();
  // A row that is no longer valid changes no colour, but the click still closes the popup.
  if (gColourRow >= 0 && gColourRow < gNrPlayers) TakeColour(gColourRow, uint8_t(k));
  ClosePopup();
}

// ---- Delete confirmation ---------------------------------------------------------------------

void DrawDeletePopup() {
  DrawOpenPopupFrame();
  DrawTextLines(&gFont[FONT_SMALL], LangText(TXT_suredeleteplayer), float(gPopup.Width / 2), DELETE_TEXT_Y,
                ALIGN_CENTRE, TINT_WHITE);
  for (const Button& b : DELETE_BUTTONS) DrawButton(&b);
}

void HoverDeletePopup() {
  for (const Button& b : DELETE_BUTTONS) HoverButton(&b, true);
}

void DeletePopupCommand() {
  // The closing test matters most here: a second click on Yes during the fade would call
  // RemovePlayer again with the same row number.
  if ((gCommand != HOVER_DELETE_YES && gCommand != HOVER_DELETE_NO) || PopupClosing()) return;
  if (gCommand == HOVER_DELETE_YES) {
    PlayGameSound(SND_BUILDING_COLLAPSE);
    RemovePlayer(gDeleteRow);
  } else {
    Click();
  }
  ClosePopup();
}

// ---- Race creation ---------------------------------------------------------------------------

static bool HasConfiguredPlayer() { return gConfiguredPlayer >= 0 && gConfiguredPlayer < gNrPlayers; }

// Reads gPlayer without checking the index, so callers must have passed HasConfiguredPlayer first.
// Any line other than race and planet type counts as the credo.
static int ChoiceValue(int line) {
  const Player& pl = gPlayer[gConfiguredPlayer];
  if (line == LINE_RACE) return pl.Race;
  return line == LINE_PLANET_TYPE ? pl.PlanetType : pl.Credo;
}

static const char* ChoiceText(int line) {
  const Player& pl = gPlayer[gConfiguredPlayer];
  if (line == LINE_RACE) return RaceName(pl.Race);
  return line == LINE_PLANET_TYPE ? PlanetTypeName(pl.PlanetType) : CredoName(pl.Credo);
}

// A new race brings its credo and planet type; a new race or credo rerolls the traits, a new
// planet type keeps them.
static void SetChoice(int line, int value) {
  // The value is stored unchecked and narrowed to the field's type, so the caller has to test it
  // first, as ArrowCommand does with CanStep.
  int p = gConfiguredPlayer;
  Player& pl = gPlayer[p];
  if (line == LINE_PLANET_TYPE) {
    pl.PlanetType = uint8_t(value);
    return;
  }
  if (line == LINE_RACE) {
    pl.Race = int16_t(value);
    // This comes before RandomTraits, so that the reroll already works with the credo the new race
    // brought along.
    ApplyRaceDefaults(p);
  } else {
    pl.Credo = uint8_t(value);
  }
  RandomTraits(p);
}

// Choices stop at their ends and do not wrap: from race 0, a step of -1 gives -1 and is refused.
static bool CanStep(int line, int direction) {
  int value = ChoiceValue(line) + direction;
  return value >= 0 && value <= CHOICE_LINE[line].Highest;
}

static void PlaceRaceArrows() {
  for (int line = 0; line < CHOICE_LINES; line++) {
    int32_t y = CHOICE_LINE[line].Y + ARROW_DROP;
    // Each line owns two neighbouring entries, minus at the even index and plus at the odd one,
    // and the ids follow the same pattern. ArrowCommand decodes them by it.
    gRaceArrows[2 * line] = {
        BUTTON_MINUS, ARROW_MINUS_X, y, ARROW_SIZE, ARROW_SIZE, -1, HOVER_RACE_ARROW + 2 * line, true};
    gRaceArrows[2 * line + 1] = {
        BUTTON_PLUS, ARROW_PLUS_X, y, ARROW_SIZE, ARROW_SIZE, -1, HOVER_RACE_ARROW + 2 * line + 1, true};
  }
}

void RaceCreationUpkeep() {
  // Placing the arrows rewrites them with Enabled set to true, so the true states must be worked
  // out afterwards. Without a configured player they stay enabled, but drawing, hovering and
  // commands all stop early then.
  PlaceRaceArrows();
  if (!HasConfiguredPlayer()) return;
  for (int line = 0; line < CHOICE_LINES; line++) {
    gRaceArrows[2 * line].Enabled = CanStep(line, -1);
    gRaceArrows[2 * line + 1].Enabled = CanStep(line, 1);
  }
}

static EditField RaceNameField() {
  int p = gConfiguredPlayer;
  // Font, position, alignment and colour match what DrawNameBox uses, so the name keeps its look
  // and place when editing begins.
  return EditField{FONT_LARGE,      gPlayer[p].Name, BOX_CENTRE_X,    NAME_TEXT_Y, ALIGN_CENTRE,
                   PlayerColour(p), NAME_MAX_WIDTH,  NAME_MAX_LENGTH, true};
}

// Traits fill a column downwards before the next one starts. Trait 9 falls in column 1, row 2, so
// x is 24 + 267 = 291 and y is 276 + 84 = 360. Drawing and hovering share this, which keeps the
// hit areas on the pictures.
static void TraitPlace(int t, int32_t* x, int32_t* y) {
  *x = TRAIT_X + TRAIT_STEP_X * (t / TRAITS_PER_COLUMN);
  *y = TRAIT_Y + TRAIT_STEP_Y * (t % TRAITS_PER_COLUMN);
}

// Taken (green, ticked), open (plain) or barred by the points left (red, crossed).
static void DrawTrait(int t) {
  int p = gConfiguredPlayer;
  int32_t ix, iy;
  TraitPlace(t, &ix, &iy);
  // TRAIT_W and TRAIT_H are outer sizes, whereas the frame and box calls take inner ones: 256 by
  // 40 becomes 240 by 24.
  float x = float(ix), y = float(iy), w = float(TRAIT_W) - FRAME_INSET, h = float(TRAIT_H) - FRAME_INSET;
  bool hovered = MouseOver == HOVER_TRAIT + t;
  bool taken = gPlayer[p].Traits[t] != 0;
  // CanChooseTrait is asked only about a trait not yet taken, so exactly one of taken, open and
  // barred holds.
  bool open = !taken && CanChooseTrait(p, t);
  uint32_t label = taken || open ? TINT_WHITE : hovered ? TRAIT_BARRED_HOVERED : TRAIT_BARRED_LABEL;
  // The hover tint is a separate layer under the state's colour, so a hovered trait still shows
  // whether it is taken, open or barred.
  if (hovered) DrawWhiteBox(x, y, w, h, TRAIT_HOVER);
  DrawWhiteBox(x, y, w, h, taken ? TRAIT_TAKEN : open ? TRAIT_OPEN : TRAIT_BARRED);
  DrawTooltipFrame(x, y, w, h, HOVER_TINT);
  DrawTooltipFrame(x + TRAIT_SQUARE, y + TRAIT_SQUARE, TRAIT_SQUARE_INNER, TRAIT_SQUARE_INNER, SQUARE_TINT);
  // An open trait gets no mark, so its square stays empty.
  if (taken || !open) {
    Sprite mark = gSprite[taken ? TEX_CHECK : TEX_UNCHECK];
    mark.PosX = x + TRAIT_SQUARE;
    mark.PosY = y + TRAIT_SQUARE;
    DrawSprite(&mark);
  }
  DrawCutLabel(TraitName(t), x + TRAIT_LABEL_X, y + TRAIT_ONE_LINE_Y, y + TRAIT_FIRST_LINE_Y,
               y + TRAIT_SECOND_LINE_Y, label);
  char cost[16];
  snprintf(cost, sizeof cost, "%d", gParam.traitcost[t]);
  DrawText(&gFont[FONT_LARGE], cost, x + TRAIT_COST_X, y + TRAIT_COST_Y, ALIGN_CENTRE, label);
}

static void DrawNameBox() {
  int p = gConfiguredPlayer;
  float x = float(BOX_LEFT), y = float(NAME_TOP);
  if (MouseOver == HOVER_RACE_NAME) DrawWhiteBox(x, y, BOX_INNER_W, BOX_INNER_H, HOVER_TINT);
  DrawTooltipFrame(x, y, BOX_INNER_W, BOX_INNER_H, BOX_FRAME_TINT);
  DrawLabelled(TXT_name, BOX_CENTRE_X, y + BOX_LABEL_DROP, ALIGN_CENTRE);
  DrawText(&gFont[FONT_LARGE], gPlayer[p].Name, BOX_CENTRE_X, NAME_TEXT_Y, ALIGN_CENTRE, PlayerColour(p));
}

static void DrawChoiceLine(int line) {
  float y = float(CHOICE_LINE[line].Y);
  DrawTooltipFrame(float(BOX_LEFT), y, BOX_INNER_W, BOX_INNER_H, BOX_FRAME_TINT);
  DrawLabelled(CHOICE_LINE[line].Label, BOX_CENTRE_X, y + BOX_LABEL_DROP, ALIGN_CENTRE);
  // Only the planet type has a colour of its own; race and credo are written in white.
  uint32_t colour = line == LINE_PLANET_TYPE ? PlanetTypeColour(ChoiceValue(line)) : TINT_WHITE;
  DrawText(&gFont[FONT_LARGE], ChoiceText(line), BOX_CENTRE_X, y + BOX_VALUE_DROP, ALIGN_CENTRE, colour);
  DrawButton(&gRaceArrows[2 * line]);
  DrawButton(&gRaceArrows[2 * line + 1]);
}

static void DrawCredoDescription() {
  int credo = gPlayer[gConfiguredPlayer].Credo;
  DrawTooltipFrame(CREDO_BOX_X, CREDO_BOX_Y, CREDO_BOX_INNER, CREDO_BOX_INNER, BOX_FRAME_TINT);
  DrawLabelled(TXT_credo_descr, CREDO_TEXT_X, CREDO_LABEL_Y, ALIGN_LEFT);
  DrawTextLines(&gFont[FONT_SMALL], CredoDescription(credo), CREDO_TEXT_X, CREDO_TEXT_Y, ALIGN_LEFT,
                TINT_WHITE);
}

static void DrawPointsLeft() {
  int p = gConfiguredPlayer;
  DrawTooltipFrame(POINTS_BOX_X, POINTS_BOX_Y, POINTS_INNER_W, POINTS_INNER_H, HOVER_TINT);
  char text[LANG_TEXT_SIZE + 2];
  snprintf(text, sizeof text, "%s:", LangText(TXT_traitpointsleft));
  DrawText(&gFont[FONT_SMALL], text, POINTS_LABEL_X, POINTS_LABEL_Y, ALIGN_LEFT, TINT_WHITE);
  // A credo beyond the table counts as a budget of 0, which avoids reading past credotraitpoints.
  // With 3 points left of 10 the value reads "3 (10)".
  int budget = gPlayer[p].Credo < CREDOS ? gParam.credotraitpoints[gPlayer[p].Credo] : 0;
  snprintf(text, sizeof text, "%d (%d)", TraitPointsLeft[p], budget);
  DrawText(&gFont[FONT_LARGE], text, POINTS_VALUE_X, POINTS_VALUE_Y, ALIGN_RIGHT, TINT_WHITE);
}

void DrawRaceCreation() {
  DrawOpenPopupFrame();
  DrawTitle(TXT_configureplayer);
  // With no valid player to configure, only the frame and title appear, since everything below
  // reads that player's data.
  if (!HasConfiguredPlayer()) return;
  DrawPortrait(gConfiguredPlayer, PORTRAIT_X, PORTRAIT_Y, PORTRAIT_SIZE, false);
  DrawNameBox();
  for (int line = 0; line < CHOICE_LINES; line++) DrawChoiceLine(line);
  DrawCredoDescription();
  DrawTooltipFrame(TRAITS_BOX_X, TRAITS_BOX_Y, TRAITS_BOX_W, TRAITS_BOX_H, BOX_FRAME_TINT);
  DrawLabelled(TXT_selected_traits, BOX_CENTRE_X, TRAITS_TITLE_Y, ALIGN_CENTRE);
  for (int t = 0; t < TRAITS; t++) DrawTrait(t);
  DrawPointsLeft();
  for (const Button& b : RACE_BUTTONS) DrawButton(&b);
}

void HoverRaceCreation() {
  if (!HasConfiguredPlayer()) return;
  HoverRect(BOX_LEFT, NAME_TOP, BOX_RIGHT, NAME_BOTTOM, true, HOVER_RACE_NAME, true);
  // The race answers with its tooltip, silently, over its box and over the portrait.
  int32_t race = HOVER_RACE + gPlayer[gConfiguredPlayer].Race;
  int32_t raceTop = CHOICE_LINE[LINE_RACE].Y;
  // The race box has no bottom of its own: the name box's height is reused, so it runs from 90 to
  // 90 + 81 - 36 = 135.
  HoverRect(BOX_LEFT, raceTop, BOX_RIGHT, raceTop + NAME_BOTTOM - NAME_TOP, true, race, false);
  HoverRect(int32_t(PORTRAIT_X), int32_t(PORTRAIT_Y), PORTRAIT_RIGHT, PORTRAIT_BOTTOM, true, race, false);
  for (const Button& b : gRaceArrows) HoverButton(&b, true);
  for (int t = 0; t < TRAITS; t++) {
    int32_t x, y;
    TraitPlace(t, &x, &y);
    HoverRect(x, y, x + TRAIT_W - 1, y + TRAIT_H - 1, true, HOVER_TRAIT + t, true);
  }
  for (const Button& b : RACE_BUTTONS) HoverButton(&b, true);
}

static void ArrowCommand(int32_t id) {
  int line = (id - HOVER_RACE_ARROW) / 2;
  int direction = (id - HOVER_RACE_ARROW) % 2 == 0 ? -1 : 1;
  // The limit is tested again here rather than trusting the arrow's Enabled flag, because
  // SetChoice stores whatever it is given.
  if (!CanStep(line, direction)) {
    Refuse();
    return;
  }
  SetChoice(line, ChoiceValue(line) + direction);
  Click();
}

// Taken traits are given back, others taken while the points allow.
static void TraitCommand(int t) {
  int p = gConfiguredPlayer;
  // Giving back and taking have separate rules, so even a taken trait can be refused, with the
  // error sound and no change.
  bool allowed = gPlayer[p].Traits[t] ? CanDropTrait(p, t) : CanChooseTrait(p, t);
  if (!allowed) {
    Refuse();
    return;
  }
  ToggleTrait(p, t);
  Click();
}

void RaceCreationCommand() {
  // While the window fades out, commands are dropped, so the race, traits and name can no longer
  // be changed through it.
  if (!HasConfiguredPlayer() || PopupClosing()) return;
  int32_t id = gCommand;
  if (id >= HOVER_RACE_ARROW && id < HOVER_RACE_ARROW + 2 * CHOICE_LINES) ArrowCommand(id);
  if (id >= HOVER_TRAIT && id < HOVER_TRAIT + TRAITS) TraitCommand(id - HOVER_TRAIT);
  if (id == HOVER_RESET_TRAITS) ClearTraits(gConfiguredPlayer);
  if (id == HOVER_RANDOM_TRAITS) RandomTraits(gConfiguredPlayer);
  // Arrows and traits are missing from this list because their handlers choose between the click
  // and the error sound themselves.
  if (id == HOVER_RESET_TRAITS || id == HOVER_RANDOM_TRAITS || id == HOVER_RACE_OK) Click();
  if (id == HOVER_RACE_OK) ClosePopup();
  if (id == HOVER_RACE_NAME) {
    EditField field = RaceNameField();
    StartEdit(&field);
    Click();
  }
}
