// The empire details of the player in turn: portrait, name, race, preferred planet and credo,
// the credo's description, the race traits (those bought with points above those that gave
// points), the research traits offered with the research they wait for, the totals against
// their limits, the anomaly bonuses and the outputs per turn.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/language.h"
#include "data/parameters.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/economy.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/widgets.h"
#include "screens/game/game_popups.h"
#include "screens/game/game_screen.h"
#include "world/world.h"

// clang-format off
constexpr uint32_t BOX_TINT = 0x80FFFFFF, GREEN_TINT = 0x4000FF00, RED_TINT = 0x40FF0000;
// The portrait covers 15 to 216 across and 39 to 240 down, which PORTRAIT_AREA repeats as
// inclusive corners for the tooltip: 15 + 202 - 1 = 216. Move or resize both together.
constexpr float PORTRAIT_X = 15, PORTRAIT_Y = 39, PORTRAIT_SIZE = 202;
// The four boxes right of the portrait: name, race, preferred planet type, credo.
constexpr float IDENTITY_X = 228, IDENTITY_W = 298, IDENTITY_H = 30, IDENTITY_CENTRE = 385;
// Indexed by the k that DrawIdentity passes, so the order name, race, planet type, credo is fixed
// here.
constexpr float IDENTITY_Y[4] = {36, 90, 144, 198};
constexpr float LABEL_DY = 8, VALUE_DY = 20;
// The race box, entry 1 of IDENTITY_Y, as inclusive corners. A frame reaches 16 pixels past its
// inner size: 228 + 298 + 16 - 1 = 541 and 90 + 30 + 16 - 1 = 135.
constexpr int32_t RACE_BOX[4] = {228, 90, 541, 135};
constexpr int32_t PORTRAIT_AREA[4] = {15, 39, 216, 240};
// The credo box.
constexpr float CREDO_X = 550, CREDO_Y = 36, CREDO_SIZE = 192, CREDO_TEXT_X = 560;
constexpr float CREDO_LABEL_Y = 44, CREDO_TEXT_Y = 56;
// The race traits: those bought with points on green, those that gave points on red.
constexpr float TRAITS_X = 521, TRAITS_Y = 252, TRAITS_W = 221, TRAITS_H = 170, TRAITS_CENTRE = 639;
constexpr float TRAITS_LABEL_Y = 260;
// TRAIT_ROW is the height of a row and also the gap between the two groups, so changing it moves
// both the text and the hover strips.
constexpr float TRAIT_BOX_X = 531, TRAIT_BOX_W = 201, TRAIT_TOP = 276, TRAIT_ROW = 12, TRAIT_TEXT_DY = 6;
constexpr int32_t TRAIT_HOVER_LEFT = 531, TRAIT_HOVER_RIGHT = 747, TRAIT_HOVER_DY = 5;
// The research traits: one entry per group offered, with a bar per condition.
constexpr float RTRAITS_X = 257, RTRAITS_Y = 252, RTRAITS_W = 240, RTRAITS_H = 232, RTRAITS_CENTRE = 385;
constexpr float RTRAITS_LABEL_Y = 262;
constexpr float RTRAIT_BOX_X = 267, RTRAIT_BOX_W = 220, RTRAIT_BOX_H = 18, RTRAIT_TOP = 276, RTRAIT_ROW = 36;
constexpr float RTRAIT_NAME_X = 387, RTRAIT_NAME_DY = 4, RTRAIT_BAR_DY = 16, RTRAIT_BAR_W = 110;
// The first index is the number of conditions less one. A single bar starts at 330 and so centres
// on 385; two bars start at 273 and 387, leaving 4 pixels between them.
constexpr float RTRAIT_BARS_X[2][2] = {{330, 330}, {273, 387}};  // by the number of conditions
constexpr int32_t RTRAIT_HOVER_LEFT = 263, RTRAIT_HOVER_RIGHT = 507, RTRAIT_HOVER_H = 32;
// The totals column, a picture at the left of each box.
constexpr float TOTALS_X = 12, TOTALS_W = 221, TOTALS_H = 30, TOTALS_CENTRE = 150;
// The order matters beyond the layout: the three anomaly rows must stay together and last, since
// their distance from ROW_ASTEROIDS picks both the picture and the bonus.
enum TotalRow { ROW_PLANETS, ROW_STATIONS, ROW_FIGHTERS, ROW_ASTEROIDS, ROW_CLOUDS, ROW_WRECKS, TOTAL_ROWS };
// TextDY shifts label and value together within the box; the picture has its own position and is
// not moved by it.
struct TotalPlace { float Y; int32_t Label; float PictureX, PictureY; float TextDY; };
// One entry per TotalRow, in the order of the enum, because the row number is the index.
static const TotalPlace TOTAL_PLACES[TOTAL_ROWS] = {
    {252, TXT_total_planets_controlled, 14, 252, 0},
    {300, TXT_total_spacestations_controlled, 22, 307, 1},
    {348, TXT_total_fighters_controlled, 5, 338, 0},
    {396, TXT_asteroid_fields, 22, 404, 0},
    {444, TXT_gas_clouds, 22, 452, 0},
    {492, TXT_alien_wrecks, 22, 500, 0},
};
constexpr float HOME_PLANET_SCALE = 0.7f, SMALL_PICTURE = 32;
// The outputs box: label at the left, value at the right of each row.
constexpr float OUTPUTS_X = 521, OUTPUTS_Y = 446, OUTPUTS_W = 221, OUTPUTS_H = 76;
constexpr float OUTPUT_LABEL_X = 531, OUTPUT_VALUE_X = 749;
// Label and value are drawn in different fonts, so each has its own height within the same row.
struct OutputPlace { int32_t Label; float LabelY, ValueY; };
// The index into OUTPUT_PLACES; OutputAmount and OutputValue must both follow it when a row is
// added, as their default case is research.
enum OutputRow { OUT_FIGHTERS, OUT_BOMBERS, OUT_POPULATION, OUT_RESEARCH, OUTPUT_ROWS };
static const OutputPlace OUTPUT_PLACES[OUTPUT_ROWS] = {
    {TXT_fighters_pt, 457, 450}, {TXT_bombers_pt, 477, 472}, {TXT_population_pt, 497, 492}, {TXT_research_pt, 517, 512},
};
static const Button EMPIRE_OK = {BUTTON_SMALL, 315, 550, 140, 18, TXT_ok, HOVER_POPUP_OK, true};
constexpr float PI_F = 3.14159265358979f;
// clang-format on

static const Player* Shown() {
  // Null when no valid player is in turn; drawing and hovering both test for it and then show only
  // the frame, title and OK button, or only hover the button.
  return gAktPlayerNr >= 0 && gAktPlayerNr < PLAYER_RECORDS ? &gPlayer[gAktPlayerNr] : nullptr;
}

static const Font* Small() { return &gFont[FONT_SMALL]; }
static const Font* Large() { return &gFont[FONT_LARGE]; }

// A box's label: the text in grey-blue with a colon.
static void DrawBoxLabel(int32_t text, float x, float y, int align) {
  // The 8 spare characters hold the colour code, the colon and the closing zero. The code $1
  // inside the text gives the grey-blue, although white is passed as the base colour.
  char label[LANG_TEXT_SIZE + 8];
  snprintf(label, sizeof label, "$1%s:", LangText(TextId(text)));
  DrawText(Small(), label, x, y, align, TEXT_WHITE);
}

// ---- Identity, credo --------------------------------------------------------------------------

static void DrawIdentityBox(int k, int32_t label, const char* value, uint32_t colour) {
  float y = IDENTITY_Y[k];
  DrawTooltipFrame(IDENTITY_X, y, IDENTITY_W, IDENTITY_H, BOX_TINT);
  DrawBoxLabel(label, IDENTITY_CENTRE, y + LABEL_DY, ALIGN_CENTRE);
  DrawText(Large(), value, IDENTITY_CENTRE, y + VALUE_DY, ALIGN_CENTRE, colour);
}

static void DrawIdentity(const Player& p) {
  // The player number is worked out from the address, so p must refer to an entry of gPlayer
  // itself; a copy of the record would give a meaningless number.
  int player = int(&p - gPlayer);
  // The remainder brings a value at or above the table's size back into range before it is used to
  // look up names and colours.
  int type = p.PlanetType % PLANET_TYPES, credo = p.Credo % CREDOS;
  DrawIdentityBox(0, TXT_name, p.Name, PlayerTextColour(player));
  DrawIdentityBox(1, TXT_race, RaceName(p.Race % (RACE_SPACE_MONSTER + 1)), TEXT_WHITE);
  DrawIdentityBox(2, TXT_preferredplanettype, PlanetTypeName(type), PlanetTypeColour(type));
  DrawIdentityBox(3, TXT_credo, CredoName(credo), TEXT_WHITE);
  DrawTooltipFrame(CREDO_X, CREDO_Y, CREDO_SIZE, CREDO_SIZE, BOX_TINT);
  DrawBoxLabel(TXT_credo_descr, CREDO_TEXT_X, CREDO_LABEL_Y, ALIGN_LEFT);
  DrawTextLines(Small(), CredoDescription(credo), CREDO_TEXT_X, CREDO_TEXT_Y, ALIGN_LEFT, TEXT_WHITE);
}

// ---- Race traits ------------------------------------------------------------------------------

// The player's traits in showing order: those with a positive cost (or none), then the others.
// Returns how many there are; *positive tells how many of them come first.
static int EmpireTraitOrder(int player, int order[TRAITS], int* positive) {
  // Pass 0 takes owned traits costing zero or more, pass 1 those with a negative cost, each in
  // ascending trait number. If traits 2, 5 and 7 are owned and cost -1, 3 and 0, the order is 5,
  // 7, 2 with *positive = 2 and a result of 3. Each trait fits exactly one pass, so TRAITS entries
  // are enough.
  int n = 0;
  for (int pass = 0; pass < 2; pass++) {
    for (int t = 0; t < TRAITS; t++) {
      if (!gPlayer[player].Traits[t] || (gParam.traitcost[t] < 0) != (pass == 1)) continue;
      order[n++] = t;
    }
    // Taken between the passes, while n still counts only the first group.
    if (pass == 0) *positive = n;
  }
  return n;
}

// Top of trait row k: the rows that gave points follow 12 pixels lower when others came first.
static float TraitRowTop(int k, int positive) {
  // With two traits in the first group the tops are 276 and 288, and the third row starts at 276 +
  // 24 + 12 = 312. With an empty first group there is no gap and the red rows begin at 276.
  float gap = k >= positive && positive > 0 ? TRAIT_ROW : 0;
  return TRAIT_TOP + TRAIT_ROW * float(k) + gap;
}

static void DrawTraitBox(float y, int rows, uint32_t tint) {
  // The frame adds 16 pixels to this inner height. Two rows give 18, so the box ends 34 below its
  // top at 276, just short of the next group at 312.
  float h = TRAIT_ROW * float(rows) - TRAIT_TEXT_DY;
  DrawWhiteBox(TRAIT_BOX_X, y, TRAIT_BOX_W, h, tint);
  DrawTooltipFrame(TRAIT_BOX_X, y, TRAIT_BOX_W, h, tint);
}

static void DrawTraits(int player) {
  DrawTooltipFrame(TRAITS_X, TRAITS_Y, TRAITS_W, TRAITS_H, BOX_TINT);
  DrawBoxLabel(TXT_traits, TRAITS_CENTRE, TRAITS_LABEL_Y, ALIGN_CENTRE);
  int order[TRAITS], positive = 0;
  int n = EmpireTraitOrder(player, order, &positive);
  if (positive > 0) DrawTraitBox(TraitRowTop(0, positive), positive, GREEN_TINT);
  // Row number positive is the first of the second group, so this top already includes the gap.
  if (n > positive) DrawTraitBox(TraitRowTop(positive, positive), n - positive, RED_TINT);
  for (int k = 0; k < n; k++) {
    char name[LANG_TEXT_SIZE];
    // Works on a copy because the separators are overwritten below; a row has room for a single
    // line, so each '|' in the name becomes a space.
    snprintf(name, sizeof name, "%s", TraitName(order[k]));
    for (char* c = strchr(name, '|'); c; c = strchr(c, '|')) *c = ' ';
    DrawText(Small(), name, TRAITS_CENTRE, TraitRowTop(k, positive) + TRAIT_TEXT_DY, ALIGN_CENTRE,
             TEXT_WHITE);
  }
}

// ---- Research traits ----------------------------------------------------------------------------

static int ConditionCount(int rtrait) {
  int n = 0;
  // Each comparison adds 1 for a condition that is set, giving 0, 1 or 2.
  for (int c = 0; c < 2; c++) n += gParam.cond[rtrait][c] != NO_CONDITION;
  return n;
}

static void DrawConditionBar(const Player& p, int16_t condition, float x, float y) {
  // A condition packs field and level into one number: 312 means field 3, level 12. Values outside
  // the tables draw no bar.
  int field = condition / 100, level = condition % 100;
  if (field < 0 || field >= RESEARCH_FIELDS || level < 0 || level >= RESEARCH_LEVELS) return;
  char label[LANG_TEXT_SIZE + 16];
  snprintf(label, sizeof label, "%s %d", ResearchFieldName(field), level);
  DrawProgressBar(x, y, RTRAIT_BAR_W, p.ResPoints[field], gParam.reslvl[field][level], label);
}

static void DrawResearchTrait(const Player& p, int group, float y) {
  int rtrait = p.RTrait[group];
  // A number outside the table draws nothing, but its row stays taken because the caller has
  // already counted it.
  if (rtrait < 0 || rtrait >= RTRAITS) return;
  uint32_t tint = p.RTraitUnlocked[group] ? GREEN_TINT : RED_TINT;
  DrawWhiteBox(RTRAIT_BOX_X, y, RTRAIT_BOX_W, RTRAIT_BOX_H, tint);
  DrawTooltipFrame(RTRAIT_BOX_X, y, RTRAIT_BOX_W, RTRAIT_BOX_H, tint);
  DrawText(Small(), ResearchTraitName(rtrait), RTRAIT_NAME_X, y + RTRAIT_NAME_DY, ALIGN_CENTRE, TEXT_WHITE);
  // bar counts the bars drawn, not the condition slots, so a lone condition in the second slot
  // still gets the centred place. The index conditions - 1 cannot be negative, since it is used
  // only after a set condition was found.
  int conditions = ConditionCount(rtrait), bar = 0;
  for (int c = 0; c < 2; c++) {
    int16_t condition = gParam.cond[rtrait][c];
    if (condition == NO_CONDITION) continue;
    DrawConditionBar(p, condition, RTRAIT_BARS_X[conditions - 1][bar++], y + RTRAIT_BAR_DY);
  }
}

static void DrawResearchTraits(const Player& p) {
  DrawTooltipFrame(RTRAITS_X, RTRAITS_Y, RTRAITS_W, RTRAITS_H, BOX_TINT);
  DrawBoxLabel(TXT_research_traits, RTRAITS_CENTRE, RTRAITS_LABEL_Y, ALIGN_CENTRE);
  int k = 0;
  for (int g = 0; g < RTRAIT_GROUPS; g++) {
    // Groups without an offer take no row. If only groups 0 and 2 have one, they are drawn at 276
    // and 312. HoverEmpireDetails counts the same way, and the two must agree or tooltips would
    // name the wrong trait.
    if (p.RTrait[g] == -1) continue;
    DrawResearchTrait(p, g, RTRAIT_TOP + RTRAIT_ROW * float(k++));
  }
}

// ---- Totals ---------------------------------------------------------------------------------------

static void DrawTurned(int slot, float x, float y, float size, float degrees, uint32_t colour) {
  // Size, turn, place and colour are set on a copy, so the shared sprite keeps its own values for
  // other users.
  Sprite s = gSprite[slot];
  SetSpriteSize(&s, size, size);
  s.Rotation = degrees * PI_F / 180;
  s.PosX = x;
  s.PosY = y;
  s.Colour = colour;
  DrawSprite(&s);
}

// The tween's value is in degrees, as DrawTurned converts it to radians.
static float GameAngle(int tween) { return gGameTween[tween].Value; }

static void DrawTotalPicture(int row, const Player& p) {
  const TotalPlace& at = TOTAL_PLACES[row];
  int player = int(&p - gPlayer);
  switch (row) {
    case ROW_PLANETS: {
      // Without a valid home planet only the picture is left out; DrawTotals still draws the label
      // and the count.
      if (p.HomePlanetNr < 0 || p.HomePlanetNr >= MAX_PLANETS) return;
      const Planet& home = gPlanet[p.HomePlanetNr];
      // Each planet type has five pictures in a row: type 2 with picture 3 is TEX_PLANET + 13.
      Sprite s = gSprite[TEX_PLANET + (home.Type % PLANET_TYPES) * 5 + home.PictureNr % 5];
      s.ScaleX = s.ScaleY = HOME_PLANET_SCALE;
      s.PosX = at.PictureX;
      s.PosY = at.PictureY;
      DrawSprite(&s);
      return;
    }
    case ROW_STATIONS:
      // The station is four parts laid over each other at one place. The first two turn together,
      // the second in the player's colour, while the other two follow their own tweens.
      DrawTurned(TEX_STATION_PART, at.PictureX, at.PictureY, SMALL_PICTURE, GameAngle(TWEEN_STATION_A),
                 TEXT_WHITE);
      DrawTurned(TEX_STATION_PART + 1, at.PictureX, at.PictureY, SMALL_PICTURE, GameAngle(TWEEN_STATION_A),
                 PlayerColour(player));
      DrawTurned(TEX_STATION_PART + 2, at.PictureX, at.PictureY, SMALL_PICTURE, GameAngle(TWEEN_STATION_B),
                 TEXT_WHITE);
      DrawTurned(TEX_STATION_PART + 3, at.PictureX, at.PictureY, SMALL_PICTURE, GameAngle(TWEEN_STATION_C),
                 TEXT_WHITE);
      return;
    case ROW_FIGHTERS: {
      Sprite s = gSprite[TEX_FIGHTER + p.Colour % PLAYER_COLOURS];
      s.PosX = at.PictureX;
      s.PosY = at.PictureY;
      DrawSprite(&s);
      return;
    }
    default:
      // Rows ROW_ASTEROIDS to ROW_WRECKS become offsets 0 to 2 from the first anomaly picture.
      DrawTurned(TEX_ANOMALY + row - ROW_ASTEROIDS, at.PictureX, at.PictureY, SMALL_PICTURE,
                 GameAngle(TWEEN_STATION_A), TEXT_WHITE);
      return;
  }
}

// "n / limit", red once the limit is reached.
static uint32_t CountAgainstLimit(char* text, size_t size, int32_t n, int32_t limit) {
  snprintf(text, size, "%d / %d", n, limit);
  // Reaching the limit is enough: 4 / 5 is white, 5 / 5 is red.
  return n >= limit ? TEXT_RED : TEXT_WHITE;
}

// The bonus of the big and the small anomalies of a kind, grey when there is none.
static uint32_t AnomalyBonus(char* text, size_t size, const Player& p, int kind) {
  // The two sizes of a kind lie three entries apart, so kind 1 adds entries 1 and 4; strengths of
  // 10 and 5 show as +15%.
  int bonus = p.AnomalyStrength[kind] + p.AnomalyStrength[kind + 3];
  if (bonus <= 0) {
    snprintf(text, size, "+0%%");
    return TEXT_GREY;
  }
  snprintf(text, size, "+%d%%", bonus);
  return TEXT_WHITE;
}

// Writes the row's value into text and returns the colour to draw it in, so the two are decided in
// one place.
static uint32_t TotalValue(int row, const Player& p, char* text, size_t size) {
  int player = int(&p - gPlayer);
  switch (row) {
    case ROW_PLANETS: return CountAgainstLimit(text, size, p.NrPlanets, p.MaxPlanets);
    case ROW_STATIONS: return CountAgainstLimit(text, size, p.NrStations, StationLimit(player));
    case ROW_FIGHTERS: return CountAgainstLimit(text, size, p.NrShips[SHIP_FIGHTER], p.MaxShips);
    default: return AnomalyBonus(text, size, p, row - ROW_ASTEROIDS);
  }
}

static void DrawTotals(const Player& p) {
  for (int row = 0; row < TOTAL_ROWS; row++) {
    const TotalPlace& at = TOTAL_PLACES[row];
    DrawTooltipFrame(TOTALS_X, at.Y, TOTALS_W, TOTALS_H, BOX_TINT);
    DrawTotalPicture(row, p);
    DrawBoxLabel(at.Label, TOTALS_CENTRE, at.Y + LABEL_DY + at.TextDY, ALIGN_CENTRE);
    char text[64];
    uint32_t colour = TotalValue(row, p, text, sizeof text);
    DrawText(Large(), text, TOTALS_CENTRE, at.Y + VALUE_DY + at.TextDY, ALIGN_CENTRE, colour);
  }
}

// ---- Outputs ----------------------------------------------------------------------------------

// Ships or research per turn in tenths; "- " in grey below one hundredth.
static uint32_t TenthsValue(char* text, size_t size, int32_t output, int32_t next, bool withNext) {
  // This also keeps negative amounts away from the division and remainder below.
  if (output < 1) {
    snprintf(text, size, "- ");
    return TEXT_GREY;
  }
  if (withNext) {
    // The amount is in hundredths and the last digit is cut, not rounded: 257 with next 3 gives
    // "+2.5 (3)", and 5 gives "+0.0".
    snprintf(text, size, "%+d.%d (%d)", output / 100, output % 100 / 10, next);
  } else {
    snprintf(text, size, "%+d.%d", output / 100, output % 100 / 10);
  }
  return TEXT_WHITE;
}

// Growth in hundredths: red when the empire shrinks.
static uint32_t GrowthValue(char* text, size_t size, int32_t growth) {
  if (growth == 0) {
    snprintf(text, size, "- ");
    return TEXT_GREY;
  }
  if (growth < 0) {
    // The minus sign is written by hand and the amount negated first, since -5 / 100 is 0 and
    // would lose its sign. So -5 gives "-0.05" and -205 gives "-2.05".
    snprintf(text, size, "-%d.%.2d", -growth / 100, -growth % 100);
    return TEXT_RED;
  }
  snprintf(text, size, "%+d.%.2d", growth / 100, growth % 100);
  return TEXT_WHITE;
}

// The raw amount behind each row, used only to choose the label's colour; it must read the same
// field as OutputValue does.
static int32_t OutputAmount(int row, const Player& p) {
  switch (row) {
    case OUT_FIGHTERS: return p.TotalFighterOutput;
    case OUT_BOMBERS: return p.TotalBomberOutput;
    case OUT_POPULATION: return p.TotalGrowth;
    default: return p.TotalResearch;
  }
}

static uint32_t OutputValue(int row, const Player& p, char* text, size_t size) {
  switch (row) {
    case OUT_FIGHTERS: return TenthsValue(text, size, p.TotalFighterOutput, p.TotalFightersNext, true);
    case OUT_BOMBERS: return TenthsValue(text, size, p.TotalBomberOutput, p.TotalBombersNext, true);
    case OUT_POPULATION: return GrowthValue(text, size, p.TotalGrowth);
    default: return TenthsValue(text, size, p.TotalResearch, 0, false);
  }
}

// A row whose value is below one shows its label in plain grey instead of grey-blue.
static void DrawOutputs(const Player& p) {
  DrawTooltipFrame(OUTPUTS_X, OUTPUTS_Y, OUTPUTS_W, OUTPUTS_H, BOX_TINT);
  for (int row = 0; row < OUTPUT_ROWS; row++) {
    const OutputPlace& at = OUTPUT_PLACES[row];
    // The label's colour is independent of the value's: a shrinking population has a grey label
    // beside a red number.
    if (OutputAmount(row, p) < 1) {
      char label[LANG_TEXT_SIZE + 4];
      snprintf(label, sizeof label, "%s:", LangText(TextId(at.Label)));
      DrawText(Small(), label, OUTPUT_LABEL_X, at.LabelY, ALIGN_LEFT, TEXT_GREY);
    } else {
      DrawBoxLabel(at.Label, OUTPUT_LABEL_X, at.LabelY, ALIGN_LEFT);
    }
    char text[64];
    uint32_t colour = OutputValue(row, p, text, sizeof text);
    DrawText(Large(), text, OUTPUT_VALUE_X, at.ValueY, ALIGN_RIGHT, colour);
  }
}

// ---- The popup --------------------------------------------------------------------------------

void DrawEmpireDetails() {
  // The frame comes first because everything after it is drawn on top.
  DrawOpenPopupFrame();
  DrawPopupTitle(LangText(TXT_empiredetails));
  if (const Player* p = Shown()) {
    DrawPortrait(int(p - gPlayer), PORTRAIT_X, PORTRAIT_Y, PORTRAIT_SIZE);
    DrawIdentity(*p);
    DrawTraits(int(p - gPlayer));
    DrawResearchTraits(*p);
    DrawTotals(*p);
    DrawOutputs(*p);
  }
  DrawButton(&EMPIRE_OK);
}

// The areas only name what lies under the cursor for the tooltips: they make no sound.
void HoverEmpireDetails() {
  const Player* p = Shown();
  if (p) {
    // The race box and the portrait share one hover id, so both lead to the same race tooltip.
    int32_t race = HOVER_RACE + p->Race;
    HoverRect(RACE_BOX[0], RACE_BOX[1], RACE_BOX[2], RACE_BOX[3], true, race, false);
    HoverRect(PORTRAIT_AREA[0], PORTRAIT_AREA[1], PORTRAIT_AREA[2], PORTRAIT_AREA[3], true, race, false);
    int order[TRAITS], positive = 0;
    // Built by the same function as the drawn list, so strip k always lies over the name in row k,
    // gap included.
    int n = EmpireTraitOrder(int(p - gPlayer), order, &positive);
    for (int k = 0; k < n; k++) {
      // The strip starts 5 pixels below the row's top, just above the text drawn at 6: row 0
      // begins at 281.
      int32_t top = int32_t(TraitRowTop(k, positive)) + TRAIT_HOVER_DY;
      HoverRect(TRAIT_HOVER_LEFT, top, TRAIT_HOVER_RIGHT, top + int32_t(TRAIT_ROW), true,
                HOVER_EMPIRE_TRAIT + order[k], false);
    }
    int k = 0;
    for (int g = 0; g < RTRAIT_GROUPS; g++) {
      if (p->RTrait[g] == -1) continue;
      int32_t top = int32_t(RTRAIT_TOP + RTRAIT_ROW * float(k++));
      HoverRect(RTRAIT_HOVER_LEFT, top, RTRAIT_HOVER_RIGHT, top + RTRAIT_HOVER_H, true,
                HOVER_RESEARCH_TRAIT + p->RTrait[g], false);
    }
  }
  HoverButton(&EMPIRE_OK, true);
}

// OK is the click pass's close action; the popup has no commands of its own.
void EmpireDetailsCommand() {}
