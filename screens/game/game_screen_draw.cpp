// The game screen's picture, drawn afresh every frame from the world and the screen's tweens:
// the map view (background, cells, planets, stations, anomalies, fog, the markers, effects, the
// fleets, then the planned path above them and the labels last, so that no picture hides a
// name), then the turn bar, the computer's-turn box, the
// interface frame, the bottom strip with the selected cell's details and the right-hand column.
// While a hot-seat hand-over is shown the map is drawn unexplored and the panels stay hidden,
// so that the next player sees nothing of the last one's view.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/artlayout.h"
#include "data/language.h"
#include "data/parameters.h"
#include "fx/particles.h"
#include "gfx/cursor.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/movement.h"
#include "rules/research.h"
#include "rules/turns.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/player_looks.h"
#include "screens/core/scene_flows.h"
#include "screens/core/widgets.h"
#include "screens/game/fleet_info.h"
#include "screens/game/game_popups.h"
#include "screens/game/game_screen.h"
#include "screens/game/map_labels.h"
#include "world/display_names.h"
#include "world/world.h"

// clang-format off
constexpr float PI_F = 3.14159265358979f;
constexpr float DEG = PI_F / 180;
// The map view and the cells' picture boxes.
constexpr int32_t VIEW_RIGHT = 857, VIEW_BOTTOM = 681, CELL_BOX = 64;
constexpr float BACKGROUND_TILE = 1024, PARALLAX = 0.5f;
// The hexagon inside a cell's box: the map's outline and the half-cell pieces at its edges.
constexpr int32_t HEX_LEFT = 5, HEX_RIGHT = 55, HEX_TOP = 3, HEX_BOTTOM = 60;
constexpr uint32_t REACHABLE_ALPHA = 0x20, FOG_TINT = 0xA0000000, EDGE_TINT = 0xE0000000;
// Planets: the map picture scaled by size, drawn 2 pixels up and left of the cell.
constexpr float PLANET_SHIFT = -2, SIZE_SHRINK = 0.25f, UNEXPLORED_SCALE = 0.75f;
constexpr int PLANET_PICTURES = 5;
static_assert(TEX_MYSTIC_PLANET == TEX_PLANET + PLANET_TYPES * PLANET_PICTURES, "the unexplored planet's slot");
// Stations and anomalies.
constexpr int STATION_BASE = 0, STATION_COLOUR = 1, STATION_PANEL = 2, STATION_PARTS = 7;
static const int MODULE_PART[STATION_MODULES] = {-1, 4, 6, 5, 3};  // gun, reactor, radar, storage
constexpr float AURA_NEAR = 1.1f, AURA_FAR = 1.55f;
constexpr float ANOMALY_SHIFT = 7;
// The planned path: arrow places and turns by direction (north-west, north-east, west, east,
// south-west, south-east), and its wave.
struct ArrowPlace { float X, Y, Degrees; };
static const ArrowPlace ARROW_PLACE[DIRECTIONS] = {
    {8, -2, 31}, {36, -2, -31}, {-6, 22, 90}, {50, 22, -90}, {8, 46, 149}, {36, 46, -149},
};
constexpr float WAVE_LOW = 96, WAVE_SPAN = 192, WAVE_STEP = 48;
constexpr float ARROW_ALPHA_LOW = 176, ARROW_ALPHA_SPAN = 79, BEYOND_REACH_SHARE = 0.6f;
// The arrows are drawn larger than their picture, about the same point, above the fleets; the
// path's last cell carries a marker turning the other way.
constexpr float ARROW_SCALE = 1.5f, TARGET_MARK_SCALE = 0.8f;
constexpr uint32_t TARGET_MARK_ALPHA = 0xD0;
// Markers and free-slot signs.
constexpr uint32_t MARKER_ALPHA = 0x80;
constexpr float SIGN_CENTRE = 24, SIGN_RADIUS = 16;
// Labels.
constexpr uint32_t GREY = 0xFF808080;
constexpr float LABEL_X = 30, LABEL_NAME_Y = 5, LABEL_POP_Y = 54;
constexpr uint32_t UNOWNED_LABEL = 0xFFB0B0B0;
static const int MAP_EFFECTS[] = {PT_MAP_DEBRIS, PT_MAP_SMOKE, PT_MAP_FLAME, PT_MAP_FLASH, PT_MAP_SHOCKWAVE};
// Fleets: the pictures of one to three ship types and their counts, relative to the cell.
constexpr uint32_t SHINE_ALPHA = 0x80;
constexpr float SHINE_CENTRE = 31, SHINE_SCALE = 0.7f, SHINE_PULSE = 0.125f, SHINE_SPEED = 3;
struct UnitPlace { float X, Y, CountX, CountY; };
static const float UNIT_SCALE[SHIP_TYPES] = {1, 0.7f, 0.56f};
static const UnitPlace UNIT_PLACE[SHIP_TYPES][SHIP_TYPES] = {
    {{-3, -1, 42, 28}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {{-4, -3, 38, 6}, {14, 17, 49, 32}, {0, 0, 0, 0}},
    {{-1, -4, 34, 1}, {15, 9, 50, 15}, {-1, 26, 34, 32}},
};
constexpr float MONSTER_X = -3, MONSTER_Y = -1, COUNT_X = 42, COUNT_Y = 28;
// A fleet over a planet stands smaller at the cell's right, so that the planet shows beside it.
struct FleetFrame { float X, Y, Scale; };
constexpr FleetFrame FLEET_ALONE = {0, 0, 1}, FLEET_BESIDE_PLANET = {20, 12, 0.66f};
// Turn bar and the computer's turn.
constexpr float TURN_BOX_AT = 2, TURN_BOX_H = 12, TURN_TEXT_Y = 6;
constexpr float TURN_MARKER_SCALE = 0.25f;
constexpr uint32_t MARK_ALPHA = 0xE0;
constexpr float AI_BOX_PADDING = 12, AI_NAME_W = 360;
constexpr float FRAME_BORDER = 8;  // a tooltip frame's border around its inner area
// The interface frame.
constexpr ArtRect FRAME_COLUMN = {857, 0, 1024, 682}, FRAME_STRIP = {0, 682, 1024, 768};
// The bottom strip.
constexpr float DETAIL_X = 27, DETAIL_Y = 688;
constexpr float NAME_X = 178, NAME_Y = 694, TYPE_Y = 711, OWNER_Y = 744, NAME_WIDTH = 146,
                OWNER_WIDTH = 110;
constexpr float TRAIT_ICON_X = 30, TRAIT_ICON_Y = 727, TRAIT_ICON_SIZE = 32;
constexpr float SLOT_BAR_X = 194, SLOT_BAR_W = 130;
constexpr float FIGURE_ROW_Y[3] = {694, 711, 728};
constexpr float POP_LABEL_X = 359, POP_VALUE_X = 504, OUTPUT_LABEL_X = 523, OUTPUT_VALUE_X = 668;
constexpr float DURATION_X = 196, DURATION_Y = 694, DURATION_VALUE_X = 340;
constexpr float ANOMALY_BAR_X = 194, ANOMALY_BAR_Y = 710, ANOMALY_BAR_W = 148;
// The fleet's section, in the outputs' column when they are not shown.
constexpr float FLEET_SECTION_Y = 689, FLEET_SECTION_STEP = 12;
// The right-hand column.
constexpr ArtRect MENU_HOVER = {555, 839, 720, 896}, MENU_PRESSED = {554, 898, 719, 956};
constexpr float MENU_HOVER_X = 859, MENU_HOVER_Y = 11, MENU_PRESSED_X = 858, MENU_PRESSED_Y = 10;
constexpr float MENU_TEXT_X = 942, MENU_TEXT_Y = 28;
constexpr float RESEARCH_TITLE_X = 943, RESEARCH_TITLE_Y = 79;
constexpr float RESEARCH_ROW_Y = 93, RESEARCH_ROW_STEP = 21;
constexpr uint32_t RESEARCH_HOVER_TINT = 0x40FFFFFF;
constexpr ArtRect BAR_TRACK = {170, 970, 270, 982}, BAR_LEFT_CAP = {166, 944, 170, 964};
constexpr ArtRect BAR_FILL = {170, 944, 170, 964}, BAR_RIGHT_CAP = {270, 944, 274, 964};
constexpr float BAR_STRETCH = 1.12f, BAR_X = 877, BAR_TRACK_DROP = 4, BAR_LEFT_CAP_X = 873, BAR_RIGHT_CAP_X = 989;
constexpr float FIELD_NAME_X = 933, FIELD_LEVEL_X = 1003, FIELD_TEXT_DROP = 5;
constexpr ArtRect RESEARCH_MARK = {700, 2, 846, 28};
constexpr float RESEARCH_MARK_X = 870, RESEARCH_MARK_Y = 90;
constexpr uint32_t RESEARCH_MARK_TINT = 0xFF86A2A4;
constexpr ArtRect LOG_WINDOW = {868, 302, 1017, 664};
// The end-turn button: its picture in the frame, greyed while the turn cannot be ended.
constexpr ArtRect END_TURN_PICTURE = {865, 697, 1019, 755};
constexpr ArtRect END_TURN_HOVER = {722, 839, 888, 915}, END_TURN_PRESSED = {721, 917, 891, 993};
constexpr float END_TURN_HOVER_X = 859, END_TURN_PRESSED_X = 858, END_TURN_PICTURE_Y = 688;
constexpr float END_TURN_TEXT_X = 942, END_TURN_TEXT_Y = 716, END_TURN_TWO_LINES_Y = 705;
constexpr uint32_t TEXT_BLACK = 0xFF000000;
// clang-format on

// ---- Helpers --------------------------------------------------------------------------------------

static float CellX(int32_t cell) { return float(gMap[cell].X - gCameraX); }
static float CellY(int32_t cell) { return float(gMap[cell].Y - gCameraY); }

// The cell's picture box lies at least partly inside the map view.
static bool CellInView(int32_t cell) {
  float x = CellX(cell), y = CellY(cell);
  return x >= -CELL_BOX && x <= VIEW_RIGHT && y >= -CELL_BOX && y <= VIEW_BOTTOM;
}

// The cell is drawn as seen: the last human's view, or everything once no human is left.
static bool CellSeen(int32_t cell) { return gNoHumanLeft || gMap[cell].Shown; }

static bool HumanInTurnOrNoneLeft() { return IsHumanInTurn() || gNoHumanLeft; }

static int ColourNr(int player) {
  int c = IsPlayer(player) ? gPlayer[player].Colour : 0;
  return c >= 0 && c < PLAYER_COLOURS ? c : 0;
}

static float Tween(int nr) { return gGameTween[nr].Value; }

// A picture of the file table whose unscaled picture has its top-left corner at (left, top),
// scaled and turned about its pivot, tinted.
static void DrawPictureAt(int slot, float left, float top, float scale, float degrees, uint32_t colour) {
  Sprite s = gSprite[slot];
  float pivotX = left + s.CentreX * s.ScaleX, pivotY = top + s.CentreY * s.ScaleY;
  s.ScaleX *= scale;
  s.ScaleY *= scale;
  s.Rotation = degrees * DEG;
  s.PosX = pivotX - s.CentreX * s.ScaleX;
  s.PosY = pivotY - s.CentreY * s.ScaleY;
  s.Colour = colour;
  DrawSprite(&s);
}

// A picture of the file table with its pivot at (x, y).
static void DrawPictureCentred(int slot, float x, float y, float scale, float degrees, uint32_t colour) {
  const Sprite& s = gSprite[slot];
  DrawPictureAt(slot, x - s.CentreX * s.ScaleX, y - s.CentreY * s.ScaleY, scale, degrees, colour);
}

static void DrawUi(const ArtRect& r, float x, float y, uint32_t colour) {
  DrawPiece(TEX_UI, r.Left, r.Top, r.Right, r.Bottom, x, y, float(r.Right - r.Left), float(r.Bottom - r.Top),
            colour);
}

static void DrawSmall(const char* text, float x, float y, int align, uint32_t colour) {
  DrawText(&gFont[FONT_SMALL], text, x, y, align, colour);
}

// ---- What the screen counts -----------------------------------------------------------------------

int FreeSlotSigns(int32_t cell) {
  if (!IsMapCell(cell) || gAktPlayerNr < 0) return 0;
  const MapCell& c = gMap[cell];
  if (c.PlanetNr >= 0) {
    const Planet& p = gPlanet[c.PlanetNr];
    if (p.Owner != gAktPlayerNr) return 0;
    int free = 0;
    for (int k = 0; k < p.NrSlots && k < BUILDING_SLOTS; k++) free += p.Building[k] == BUILDING_EMPTY;
    return free;
  }
  if (c.StationNr >= 0) {
    const Station& s = gStation[c.StationNr];
    return s.Owner == gAktPlayerNr && s.Module == MODULE_NONE ? 1 : 0;
  }
  return 0;
}

int ResearchBarPercent(int player, int field) {
  if (!IsPlayer(player) || field < 0 || field >= RESEARCH_FIELDS) return 0;
  const Player& p = gPlayer[player];
  int level = ResearchLevel(player, field);
  if (level >= MAX_RESEARCH_LEVEL) return 100;
  int32_t low = gParam.reslvl[field][level], high = gParam.reslvl[field][level + 1];
  if (high <= low) return 0;
  int64_t percent = int64_t(p.ResPoints[field] - low) * 100 / (high - low);
  return percent < 0 ? 0 : percent > 100 ? 100 : int(percent);
}

// ---- 1-3: background, reachable cells, hex grid ---------------------------------------------------

// One tile's offset, brought into -1024 < b <= 0.
static float TileOffset(int32_t camera) {
  float b = std::fmod(-float(camera) * PARALLAX, BACKGROUND_TILE);
  if (b > 0) b -= BACKGROUND_TILE;
  if (b <= -BACKGROUND_TILE) b += BACKGROUND_TILE;
  return b;
}

// The tiles are opaque pictures: drawn without blending.
static void DrawBackground() {
  int cls = gMapClass < 0 ? 0 : gMapClass > 2 ? 2 : gMapClass;
  float bx = TileOffset(gCameraX), by = TileOffset(gCameraY);
  SetSpriteBlend(BLEND_OPAQUE);
  for (int row = 0; row < 2; row++)
    for (int col = 0; col < 2; col++)
      DrawPiece(int16_t(TEX_BACKGROUND + cls), 0, 0, int32_t(BACKGROUND_TILE), int32_t(BACKGROUND_TILE),
                bx + BACKGROUND_TILE * float(col), by + BACKGROUND_TILE * float(row), BACKGROUND_TILE,
                BACKGROUND_TILE, TINT_WHITE);
  SetSpriteBlend(BLEND_NORMAL);
}

static void DrawCellPicture(int slot, int32_t cell, uint32_t colour) {
  Sprite s = gSprite[slot];
  s.PosX = CellX(cell);
  s.PosY = CellY(cell);
  s.Colour = colour;
  DrawSprite(&s);
}

static void DrawReachableCells() {
  if (gShowHandover || !HumanInTurnOrNoneLeft()) return;
  uint32_t tint = PlayerColour(gAktPlayerNr, REACHABLE_ALPHA);
  for (int32_t cell = 0; cell < gListMap.NrElem; cell++)
    if (gMap[cell].Reachable && CellInView(cell)) DrawCellPicture(TEX_FOG_OF_WAR, cell, tint);
}

static void DrawHexGrid() {
  for (int32_t cell = 0; cell < gListMap.NrElem; cell++)
    if (CellInView(cell)) DrawCellPicture(TEX_HEXA, cell, TINT_WHITE);
}

// ---- 4-5: planets, stations, anomalies -----------------------------------------------------------

static bool PlanetsKnown() {
  return gNoHumanLeft || (gLastHumanNr >= 0 && gLastHumanNr < MAX_PLAYERS &&
                          gPlayer[gLastHumanNr].Traits[TRAIT_ETERNAL_RACE]);
}

// The planets of the view by picture: each known planet's own, the unexplored planet's for
// the rest (the slot after the planets' pictures).
static int16_t gViewPlanet[MAX_PLANETS];
static uint8_t gViewPlanetPicture[MAX_PLANETS];
constexpr int UNEXPLORED_PICTURE = TEX_MYSTIC_PLANET - TEX_PLANET;

static void DrawPlanet(int16_t planet, int picture) {
  const Planet& p = gPlanet[planet];
  float x = CellX(p.MapNr) + PLANET_SHIFT, y = CellY(p.MapNr) + PLANET_SHIFT;
  float scale =
      picture == UNEXPLORED_PICTURE ? UNEXPLORED_SCALE : 1 - SIZE_SHRINK * float(p.Size % PLANET_SIZES);
  DrawPictureAt(TEX_PLANET + picture, x, y, scale, 0, TINT_WHITE);
}

// Picture by picture, which the renderer draws far faster than pictures taking turns.
static void DrawPlanets() {
  bool known = PlanetsKnown();
  int count = 0;
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    const Planet& p = gPlanet[n];
    if (!IsMapCell(p.MapNr) || !CellInView(p.MapNr)) continue;
    bool seen = !gShowHandover && (known || gMap[p.MapNr].Shown);
    gViewPlanet[count] = n;
    gViewPlanetPicture[count++] =
        uint8_t(seen ? (p.Type % PLANET_TYPES) * PLANET_PICTURES + p.PictureNr % PLANET_PICTURES
                     : UNEXPLORED_PICTURE);
  }
  for (int picture = 0; picture <= UNEXPLORED_PICTURE; picture++)
    for (int i = 0; i < count; i++)
      if (gViewPlanetPicture[i] == picture) DrawPlanet(gViewPlanet[i], picture);
}

static void DrawStationAura(int32_t cell) {
  const Station& s = gStation[gMap[cell].StationNr];
  bool far = IsPlayer(s.Owner) && HoldsResearchTrait(s.Owner, RTRAIT_LONG_RANGE_STATIONS);
  const Sprite& part = gSprite[TEX_STATION_PART];
  float cx = CellX(cell) + part.CentreX * part.ScaleX, cy = CellY(cell) + part.CentreY * part.ScaleY;
  for (int i = 0; i < 2; i++)
    DrawPictureCentred(TEX_SSTATION_AURA, cx, cy, far ? AURA_FAR : AURA_NEAR, 0, TINT_WHITE);
}

// One part of a station, turning at its own speed.
static void DrawStationPart(int32_t cell, int part) {
  const Station& s = gStation[gMap[cell].StationNr];
  float x = CellX(cell), y = CellY(cell);
  switch (part) {
    case STATION_BASE:
      DrawPictureAt(TEX_STATION_PART + STATION_BASE, x, y, 1, Tween(TWEEN_STATION_A) + s.Angle, TINT_WHITE);
      break;
    case STATION_COLOUR:
      DrawPictureAt(TEX_STATION_PART + STATION_COLOUR, x, y, 1, Tween(TWEEN_STATION_A) + s.Angle,
                    PlayerColour(s.Owner));
      break;
    case STATION_PANEL:
      DrawPictureAt(TEX_STATION_PART + STATION_PANEL, x, y, 1, Tween(TWEEN_STATION_B) + s.Angle, TINT_WHITE);
      break;
    default:
      if (s.ModuleDone && s.Module > MODULE_NONE && s.Module < STATION_MODULES &&
          MODULE_PART[s.Module] == part)
        DrawPictureAt(TEX_STATION_PART + part, x, y, 1, Tween(TWEEN_STATION_C) + s.Angle, TINT_WHITE);
      break;
  }
}

static void DrawAnomaly(int32_t cell) {
  const Anomaly& a = gAnomaly[gMap[cell].AnomalyNr];
  DrawPictureAt(TEX_ANOMALY + a.Kind, CellX(cell) + ANOMALY_SHIFT, CellY(cell) + ANOMALY_SHIFT, 1,
                Tween(TWEEN_STATION_A) + a.Angle, TINT_WHITE);
}

// The cells of the view that show a station or an anomaly, gathered once a frame.
static int16_t gStationCell[MAP_CELLS], gAnomalyCell[MAP_CELLS];

// Picture by picture rather than station by station: the renderer draws long runs of one
// picture far faster than pictures taking turns. The selected station's aura goes under all.
static void DrawStationsAndAnomalies() {
  if (gShowHandover) return;
  int stations = 0, anomalies = 0;
  for (int32_t cell = 0; cell < gListMap.NrElem; cell++) {
    if (!CellInView(cell) || !CellSeen(cell)) continue;
    if (gMap[cell].StationNr >= 0) gStationCell[stations++] = int16_t(cell);
    int16_t a = gMap[cell].AnomalyNr;
    if (a >= 0 && gAnomaly[a].Kind >= 0 && gAnomaly[a].Kind < ANOMALY_KINDS)
      gAnomalyCell[anomalies++] = int16_t(cell);
  }
  if (IsMapCell(gSelectedMapNr) && gMap[gSelectedMapNr].StationNr >= 0 && CellInView(gSelectedMapNr) &&
      CellSeen(gSelectedMapNr))
    DrawStationAura(gSelectedMapNr);
  for (int part = 0; part < STATION_PARTS; part++)
    for (int i = 0; i < stations; i++) DrawStationPart(gStationCell[i], part);
  for (int kind = 0; kind < ANOMALY_KINDS; kind++)
    for (int i = 0; i < anomalies; i++)
      if (gAnomaly[gMap[gAnomalyCell[i]].AnomalyNr].Kind == kind) DrawAnomaly(gAnomalyCell[i]);
}

// ---- 6: fog and the map's edge ---------------------------------------------------------------------

static void DrawFog() {
  for (int32_t cell = 0; cell < gListMap.NrElem; cell++)
    if (CellInView(cell) && (gShowHandover || !CellSeen(cell)))
      DrawCellPicture(TEX_FOG_OF_WAR, cell, FOG_TINT);
}

// The map's bounding box in map pixels: the hexagons of the outermost cells.
struct MapBox {
  float Left, Top, Right, Bottom;
};

static MapBox MapBounds() {
  MapBox box = {1e9f, 1e9f, -1e9f, -1e9f};
  for (int32_t cell = 0; cell < gListMap.NrElem; cell++) {
    float x = float(gMap[cell].X), y = float(gMap[cell].Y);
    box.Left = std::fmin(box.Left, x + HEX_LEFT);
    box.Right = std::fmax(box.Right, x + HEX_RIGHT);
    box.Top = std::fmin(box.Top, y + HEX_TOP);
    box.Bottom = std::fmax(box.Bottom, y + HEX_BOTTOM);
  }
  return box;
}

// The fog of a cell that lies just outside the map, at (mapX, mapY) in map pixels, cut to the
// map's box: what shows of it are the half cells that close the ragged edges.
static void DrawEdgeCell(const MapBox& box, float mapX, float mapY) {
  float l = std::fmax(mapX, box.Left), t = std::fmax(mapY, box.Top);
  float r = std::fmin(mapX + CELL_BOX, box.Right), b = std::fmin(mapY + CELL_BOX, box.Bottom);
  if (r <= l || b <= t) return;
  DrawPiece(TEX_FOG_OF_WAR, int32_t(l - mapX), int32_t(t - mapY), int32_t(r - mapX), int32_t(b - mapY),
            l - float(gCameraX), t - float(gCameraY), r - l, b - t, EDGE_TINT);
}

// West of each row's first cell and east of its last; above the first row and below the last,
// between the pointed ends of the cells (one piece left of each cell, one right of the last).
static void DrawRowEnds(const MapBox& box) {
  const float half = CELL_SPACING_X / 2;
  for (int32_t cell = 0; cell < gListMap.NrElem; cell++) {
    const MapCell& c = gMap[cell];
    float x = float(c.X), y = float(c.Y);
    if (c.Neighbour[DIR_WEST] < 0) DrawEdgeCell(box, x - CELL_SPACING_X, y);
    if (c.Neighbour[DIR_EAST] < 0) DrawEdgeCell(box, x + CELL_SPACING_X, y);
    float rows[2] = {0, 0};
    int n = 0;
    if (c.Row == 0) rows[n++] = y - CELL_SPACING_Y;
    if (c.Row == gMapHeight - 1) rows[n++] = y + CELL_SPACING_Y;
    for (int i = 0; i < n; i++) {
      DrawEdgeCell(box, x - half, rows[i]);
      if (c.Neighbour[DIR_EAST] < 0) DrawEdgeCell(box, x + half, rows[i]);
    }
  }
}

static void DrawBlackBand(float l, float t, float r, float b) {
  l = std::fmax(l, 0);
  t = std::fmax(t, 0);
  r = std::fmin(r, float(VIEW_RIGHT));
  b = std::fmin(b, float(VIEW_BOTTOM));
  if (r > l && b > t) DrawPiece(TEX_WSC, 0, 0, 16, 16, l, t, r - l, b - t, EDGE_TINT);
}

static void DrawMapEdge() {
  if (gListMap.NrElem <= 0) return;
  MapBox box = MapBounds();
  DrawRowEnds(box);
  float l = box.Left - float(gCameraX), r = box.Right - float(gCameraX);
  float t = box.Top - float(gCameraY), b = box.Bottom - float(gCameraY);
  DrawBlackBand(0, 0, float(VIEW_RIGHT), t);
  DrawBlackBand(0, b, float(VIEW_RIGHT), float(VIEW_BOTTOM));
  DrawBlackBand(0, t, l, b);
  DrawBlackBand(r, t, float(VIEW_RIGHT), b);
}

// ---- 7: the planned path ----------------------------------------------------------------------------

// A wave runs along the path: each step lags 48 behind the one before; the steps beyond this
// turn's reach are fainter.
static uint32_t ArrowAlpha(int step, bool beyondReach) {
  float phase = std::fmod(Tween(TWEEN_PATH_WAVE) - WAVE_LOW - WAVE_STEP * float(step), WAVE_SPAN);
  if (phase < 0) phase += WAVE_SPAN;
  float crest = 1 - std::fabs(2 * phase / WAVE_SPAN - 1);
  float alpha = ARROW_ALPHA_LOW + ARROW_ALPHA_SPAN * crest;
  if (beyondReach) alpha *= BEYOND_REACH_SHARE;
  return uint32_t(alpha);
}

// The arrow's picture box is scaled about its own middle, so a larger arrow keeps its place.
static void DrawArrow(int32_t cell, int dir, uint32_t colour) {
  const ArrowPlace& at = ARROW_PLACE[dir];
  const Sprite& s = gSprite[TEX_ARROW];
  float cx = CellX(cell) + at.X + s.CentreX * s.ScaleX, cy = CellY(cell) + at.Y + s.CentreY * s.ScaleY;
  DrawPictureCentred(TEX_ARROW, cx, cy, ARROW_SCALE, at.Degrees, colour);
}

// Drawn above the fleets, in the light variant of the player's colour, with the last cell
// marked: a one-step path to a fleet or a monster shows as well as a long one.
static void DrawPlannedPath() {
  if (gShowHandover || !IsHumanInTurn() || !IsMapCell(gSelectedMapNr)) return;
  int16_t fleet = gMap[gSelectedMapNr].FleetNr;
  if (fleet < 0 || gFleet[fleet].ListDirection.NrElem == 0) return;
  const Fleet& f = gFleet[fleet];
  int32_t cell = f.MapNr;
  int step = 0;
  for (int16_t n = FirstInList(f.ListDirection); n != -1 && IsMapCell(cell);
       n = NextInList(f.ListDirection, n)) {
    int dir = f.Direction[n];
    if (dir < 0 || dir >= DIRECTIONS) break;
    DrawArrow(cell, dir, PlayerTextColour(f.Owner, ArrowAlpha(step, step >= f.MovesLeft)));
    cell = gMap[cell].Neighbour[dir];
    step++;
  }
  if (IsMapCell(cell) && cell != f.MapNr && CellInView(cell))
    DrawPictureAt(TEX_MARKER, CellX(cell), CellY(cell), TARGET_MARK_SCALE, -Tween(TWEEN_ANGLE),
                  PlayerTextColour(f.Owner, TARGET_MARK_ALPHA));
}

// ---- 8: markers and free-slot signs -------------------------------------------------------------

// Some of the fleet's ships are marked to stay and some are not.
static bool FleetDivided(int16_t fleet) {
  const Fleet& f = gFleet[fleet];
  int marked = 0, total = 0;
  for (int t = 0; t < SHIP_TYPES; t++) {
    int ships = f.NrShips[t] > 0 ? f.NrShips[t] : 0;
    int m = f.NrMarked[t] < 0 ? 0 : f.NrMarked[t] > ships ? ships : f.NrMarked[t];
    marked += m;
    total += ships;
  }
  return marked > 0 && marked < total;
}

static void DrawSelectionMarker() {
  if (!IsMapCell(gSelectedMapNr)) return;
  float x = CellX(gSelectedMapNr), y = CellY(gSelectedMapNr), angle = Tween(TWEEN_ANGLE);
  uint32_t colour = PlayerColour(gAktPlayerNr, MARKER_ALPHA);
  DrawPictureAt(TEX_MARKER, x, y, 1, angle, colour);
  int16_t fleet = gMap[gSelectedMapNr].FleetNr;
  if (fleet >= 0 && gFleet[fleet].Owner == gAktPlayerNr && FleetDivided(fleet))
    DrawPictureAt(TEX_MARKER, x, y, 1, -angle, colour);
}

static void DrawFreeSlotSigns(int32_t cell) {
  int signs = FreeSlotSigns(cell);
  if (signs <= 0 || !CellInView(cell)) return;
  uint32_t colour = PlayerColour(gAktPlayerNr, uint32_t(Tween(TWEEN_PULSE)));
  float cx = CellX(cell) + SIGN_CENTRE, cy = CellY(cell) + SIGN_CENTRE;
  for (int i = 0; i < signs; i++) {
    float a = (Tween(TWEEN_ANGLE) + 360.0f * float(i) / float(signs)) * DEG;
    DrawPictureCentred(TEX_SIGN, cx + SIGN_RADIUS * std::cos(a), cy - SIGN_RADIUS * std::sin(a), 1, 0,
                       colour);
  }
}

static void DrawMarkers() {
  if (gShowHandover || !HumanInTurnOrNoneLeft()) return;
  SetSpriteBlend(BLEND_ADDITIVE);
  DrawSelectionMarker();
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n))
    if (gPlanet[n].Owner == gAktPlayerNr && IsMapCell(gPlanet[n].MapNr)) DrawFreeSlotSigns(gPlanet[n].MapNr);
  for (int16_t n = FirstInList(gListStation); n != -1; n = NextInList(gListStation, n))
    if (gStation[n].Owner == gAktPlayerNr && IsMapCell(gStation[n].MapNr))
      DrawFreeSlotSigns(gStation[n].MapNr);
  SetSpriteBlend(BLEND_NORMAL);
}

// ---- 9-10: planet labels, effects ---------------------------------------------------------------

// Hundredths as "%d.%.2d"; below zero with a leading minus.
static void FormatHundredths(int32_t value, char* out, size_t size) {
  int32_t v = value < 0 ? -value : value;
  snprintf(out, size, "%s%d.%.2d", value < 0 ? "-" : "", v / 100, v % 100);
}

// Drawn after the fleets, each line on its dark backing: a name stays readable whatever lies
// under it. Unowned planets in a light grey, owned ones in the light variant of the owner's
// colour.
static void DrawPlanetLabels() {
  if (gShowHandover) return;
  char name[80], population[80];
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    const Planet& p = gPlanet[n];
    if (!IsMapCell(p.MapNr) || !CellInView(p.MapNr) || !CellSeen(p.MapNr)) continue;
    float x = CellX(p.MapNr) + LABEL_X, y = CellY(p.MapNr);
    float size = float(p.Size);
    uint32_t colour = IsPlayer(p.Owner) ? PlayerTextColour(p.Owner) : UNOWNED_LABEL;
    PlanetLabelTexts(n, name, population, sizeof name);
    DrawBackedText(name, x, y + LABEL_NAME_Y * size, ALIGN_CENTRE, colour);
    if (population[0])
      DrawBackedText(population, x, y - LABEL_NAME_Y * size + LABEL_POP_Y, ALIGN_CENTRE, colour);
  }
}

static void DrawMapEffects() {
  for (int type : MAP_EFFECTS) DrawParticles(type);
}

// ---- 11: fleets ---------------------------------------------------------------------------------

static void DrawShine(int32_t cell, int owner) {
  float pulse = SHINE_SCALE + SHINE_PULSE * std::sin(SHINE_SPEED * Tween(TWEEN_ANGLE) * DEG);
  DrawPictureCentred(TEX_SHINE, CellX(cell) + SHINE_CENTRE, CellY(cell) + SHINE_CENTRE, pulse, 0,
                     PlayerColour(owner, SHINE_ALPHA));
}

static const int UNIT_SLOT[SHIP_TYPES] = {TEX_COLONISER, TEX_FIGHTER, TEX_BOMBER};

static int ShipTypes(const Fleet& f) {
  int types = 0;
  for (int t = 0; t < SHIP_TYPES; t++) types += f.NrShips[t] > 0;
  return types;
}

// Where the fleet's pictures stand: over a seen planet smaller, at the cell's right.
static FleetFrame FrameOf(const Fleet& f) {
  int16_t planet = gMap[f.MapNr].PlanetNr;
  return planet >= 0 ? FLEET_BESIDE_PLANET : FLEET_ALONE;
}

// A picture placed as at (left, top) in a cell's box, with that box shrunk by the frame's
// scale towards the frame's corner (the picture turns about its own middle).
static void DrawInFrame(int slot, float originX, float originY, const FleetFrame& at, float left, float top,
                        float scale) {
  const Sprite& s = gSprite[slot];
  float cx = s.CentreX * s.ScaleX, cy = s.CentreY * s.ScaleY, k = at.Scale;
  DrawPictureAt(slot, originX + (left + cx) * k - cx, originY + (top + cy) * k - cy, scale * k, 0,
                TINT_WHITE);
}

// One picture per ship type the fleet holds, or the space monster's; with counts set, the
// counts on their badges instead.
static void DrawFleet(const Fleet& f, bool counts) {
  FleetFrame at = FrameOf(f);
  float x = CellX(f.MapNr) + at.X, y = CellY(f.MapNr) + at.Y, k = at.Scale;
  if (f.Owner == MONSTER_PLAYER) {
    if (counts)
      DrawCountBadge(f.NrShips[SHIP_COLONISER] + f.NrShips[SHIP_FIGHTER] + f.NrShips[SHIP_BOMBER],
                     x + COUNT_X * k, y + COUNT_Y * k, UNOWNED_LABEL);
    else
      DrawInFrame(TEX_SPACEMONSTER, x, y, at, MONSTER_X, MONSTER_Y, 1);
    return;
  }
  int types = ShipTypes(f), nr = 0;
  for (int t = 0; t < SHIP_TYPES && types > 0; t++) {
    if (f.NrShips[t] <= 0) continue;
    const UnitPlace& u = UNIT_PLACE[types - 1][nr++];
    if (counts)
      DrawCountBadge(f.NrShips[t], x + u.CountX * k, y + u.CountY * k, PlayerTextColour(f.Owner));
    else
      DrawInFrame(UNIT_SLOT[t] + ColourNr(f.Owner), x, y, at, u.X, u.Y, UNIT_SCALE[types - 1]);
  }
}

static bool FleetShown(const Fleet& f) {
  return IsMapCell(f.MapNr) && CellInView(f.MapNr) && CellSeen(f.MapNr);
}

// In three passes, each of one kind of picture, which the renderer draws far faster than
// pictures and texts taking turns: the shines of the human's fleets that may still move, the
// ships, their counts.
static void DrawFleets() {
  if (gShowHandover) return;
  SetSpriteBlend(BLEND_ADDITIVE);
  for (int16_t n = FirstInList(gListFleet); n != -1; n = NextInList(gListFleet, n)) {
    const Fleet& f = gFleet[n];
    if (FleetShown(f) && f.Owner == gAktPlayerNr && IsHumanInTurn() && f.MovesLeft > 0)
      DrawShine(f.MapNr, f.Owner);
  }
  SetSpriteBlend(BLEND_NORMAL);
  for (int pass = 0; pass < 2; pass++)
    for (int16_t n = FirstInList(gListFleet); n != -1; n = NextInList(gListFleet, n))
      if (FleetShown(gFleet[n])) DrawFleet(gFleet[n], pass == 1);
}

// ---- 12-14: turn bar, computer's turn, interface frame --------------------------------------------

// The marks in the light variants of the players' colours; hovering one names its player.
static void DrawTurnBar() {
  char text[LANG_TEXT_SIZE + 16];
  snprintf(text, sizeof text, "%s: %d", LangText(TXT_turn), gTurnNr + 1);
  int marks = TurnMarks();
  float right = TurnMarkX(marks > 0 ? marks - 1 : 0) + TURN_MARK_GAP;
  DrawTooltipFrame(TURN_BOX_AT, TURN_BOX_AT, right - TURN_BOX_AT - 2 * FRAME_BORDER, TURN_BOX_H, TINT_WHITE);
  DrawText(&gFont[FONT_LARGE], text, TURN_TEXT_X, TURN_TEXT_Y, ALIGN_LEFT, TINT_WHITE);
  for (int k = 0; k < marks; k++) {
    int player = TurnMarkPlayer(k);
    float x = TurnMarkX(k);
    DrawPictureCentred(TEX_SIGN, x, TURN_MARK_Y, 1, 0, PlayerTextColour(player, MARK_ALPHA));
    if (player == gAktPlayerNr)
      DrawPictureCentred(TEX_MARKER, x, TURN_MARK_Y, TURN_MARKER_SCALE, 2 * Tween(TWEEN_ANGLE),
                         PlayerTextColour(player, MARK_ALPHA));
  }
}

static void DrawComputersTurn() {
  if (gAktPlayerNr < 0 || gAktPlayerNr >= MAX_PLAYERS || gPlayer[gAktPlayerNr].IsHuman) return;
  char name[SHORT_NAME_SIZE], text[LANG_TEXT_SIZE + SHORT_NAME_SIZE];
  ShortName(gAktPlayerNr, AI_NAME_W, name, sizeof name);
  snprintf(text, sizeof text, LangText(TXT_aisturn), name);
  const Font* font = &gFont[FONT_LARGE];
  float w = float(TextWidth(font, text)) + 2 * AI_BOX_PADDING, h = float(LineHeight(font));
  float x = (float(VIEW_RIGHT) - w) / 2, y = (float(VIEW_BOTTOM) - h) / 2;
  DrawTooltipFrame(x - FRAME_BORDER, y - FRAME_BORDER, w, h, TINT_WHITE);
  DrawText(font, text, float(VIEW_RIGHT) / 2, y, ALIGN_CENTRE, TINT_WHITE);
}

static void DrawInterfaceFrame() {
  DrawUi(FRAME_COLUMN, float(FRAME_COLUMN.Left), float(FRAME_COLUMN.Top), TINT_WHITE);
  DrawUi(FRAME_STRIP, float(FRAME_STRIP.Left), float(FRAME_STRIP.Top), TINT_WHITE);
}

// ---- 15: the bottom strip -----------------------------------------------------------------------

static void DrawMinipic(int slot, const ArtRect& r) {
  DrawPiece(int16_t(slot), r.Left, r.Top, r.Right, r.Bottom, DETAIL_X, DETAIL_Y, float(r.Right - r.Left),
            float(r.Bottom - r.Top), TINT_WHITE);
}

// The names lie on the detail picture, ending at its right edge, on the dark backing that keeps
// them readable over a bright picture; a long one is cut short (the holder's, on the bottom
// line, before the planet's trait icon).
static void DrawPanelName(const char* name, float y, float width, uint32_t colour) {
  char text[LANG_TEXT_SIZE];
  CutToWidth(name, width, text, sizeof text);
  DrawBackedText(text, NAME_X, y, ALIGN_RIGHT, colour);
}

// The holder's name in his colour, or the text for nobody in grey.
static void DrawHolder(int player, TextId nobody) {
  if (IsPlayer(player))
    DrawPanelName(gPlayer[player].Name, OWNER_Y, OWNER_WIDTH, PlayerTextColour(player));
  else
    DrawPanelName(LangText(nobody), OWNER_Y, OWNER_WIDTH, UNOWNED_LABEL);
}

static void DrawDeleteButton(const DeleteButton& d) {
  int look = 0;
  if (MouseOver == d.Hit.Id) look = gMouseButton[MOUSE_LEFT].Down ? 2 : 1;
  int32_t x = DELETE_PICTURE_X[look];
  DrawPiece(TEX_UI, x, DELETE_PICTURE_TOP, x + DELETE_PICTURE_SIZE, DELETE_PICTURE_TOP + DELETE_PICTURE_SIZE,
            float(d.DrawX), float(d.DrawY), DELETE_PICTURE_SIZE, DELETE_PICTURE_SIZE,
            d.Enabled ? TINT_WHITE : TINT_DISABLED);
}

static void DrawPlanetType(const Planet& p) {
  int type = p.Type % PLANET_TYPES;
  const char* word = LangText(TXT_planet);
  const char* name = PlanetTypeName(type);
  char line[2 * LANG_TEXT_SIZE + 2];
  if (gPlanetTypeOrder == PLANET_WORD_FIRST)
    snprintf(line, sizeof line, "%s %s", word, name);
  else
    snprintf(line, sizeof line, "%s %s", name, word);
  DrawBackedTextIn(FONT_SMALL, line, NAME_X, TYPE_Y, ALIGN_RIGHT, PlanetTypeLineColour(type));
}

// A bar's label: the name, and while it is unfinished the turns it still takes, "Factory (3)".
static void BarLabel(const char* name, int turnsLeft, char* out, size_t size) {
  if (turnsLeft > 0)
    snprintf(out, size, "%s (%d)", name, turnsLeft);
  else
    snprintf(out, size, "%s", name);
}

static void DrawBuildingSlots(int16_t planet) {
  const Planet& p = gPlanet[planet];
  char label[LANG_TEXT_SIZE + 16];
  for (int k = 0; k < p.NrSlots && k < BUILDING_SLOTS; k++) {
    if (p.Building[k] != BUILDING_EMPTY) {
      Button b = BuildingSlotButton(k);
      int turns = p.BuildingDone[k] ? 0 : ConstructionTurns(planet, k, p.BuildCost[k] - p.BuildProgress[k]);
      BarLabel(BuildingName(p.Building[k]), turns, label, sizeof label);
      DrawProgressBar(SLOT_BAR_X, float(b.Y), SLOT_BAR_W, p.BuildProgress[k], p.BuildCost[k], label);
    } else {
      Button b = BuildingSlotButton(k);
      DrawButton(&b);
    }
    DrawDeleteButton(DeleteBuildingButton(k));
  }
}

// A figure of hundredths, right-aligned: "- " in grey when it is 0.
static void DrawHundredths(int32_t value, float x, float y) {
  if (value == 0) {
    DrawSmall("- ", x, y, ALIGN_RIGHT, GREY);
    return;
  }
  char text[32];
  FormatHundredths(value, text, sizeof text);
  DrawSmall(text, x, y, ALIGN_RIGHT, TINT_WHITE);
}

static void DrawLabelAt(TextId id, float x, float y, uint32_t colour) {
  char text[LANG_TEXT_SIZE + 2];
  snprintf(text, sizeof text, "%s:", LangText(id));
  DrawSmall(text, x, y, ALIGN_LEFT, colour);
}

static void DrawPopulation(const Planet& p) {
  uint32_t label = p.Population == 0 ? GREY : TINT_WHITE;
  const TextId labels[3] = {TXT_population, TXT_growth, TXT_maxpopulation};
  const int32_t values[3] = {p.Population, p.Growth, p.MaxPopulation};
  for (int row = 0; row < 3; row++) {
    DrawLabelAt(labels[row], POP_LABEL_X, FIGURE_ROW_Y[row], label);
    DrawHundredths(values[row], POP_VALUE_X, FIGURE_ROW_Y[row]);
  }
}

// One output per turn: "- " below 1, the siege in red, or "+1.5 (2)" with the ships next turn.
static void DrawOutput(const Planet& p, int32_t output, int next, bool ships, float y) {
  char text[48];
  if (output < 1) {
    DrawSmall("- ", OUTPUT_VALUE_X, y, ALIGN_RIGHT, GREY);
    return;
  }
  if (p.Besieged) {
    DrawSmall(LangText(TXT_siege), OUTPUT_VALUE_X, y, ALIGN_RIGHT, TEXT_RED);
    return;
  }
  if (ships)
    snprintf(text, sizeof text, "%+d.%d (%d)", output / 100, (output % 100) / 10, next);
  else
    snprintf(text, sizeof text, "%+d.%d", output / 100, (output % 100) / 10);
  DrawSmall(text, OUTPUT_VALUE_X, y, ALIGN_RIGHT, TINT_WHITE);
}

static void DrawOutputs(const Planet& p) {
  const TextId labels[3] = {TXT_fighters_pt, TXT_bombers_pt, TXT_research_pt};
  for (int row = 0; row < 3; row++) DrawLabelAt(labels[row], OUTPUT_LABEL_X, FIGURE_ROW_Y[row], TINT_WHITE);
  DrawOutput(p, p.FighterOutput, p.FightersNext, true, FIGURE_ROW_Y[0]);
  DrawOutput(p, p.BomberOutput, p.BombersNext, true, FIGURE_ROW_Y[1]);
  DrawOutput(p, p.ResearchOutput, 0, false, FIGURE_ROW_Y[2]);
}

static void DrawPlanetPanel(int16_t planet) {
  const Planet& p = gPlanet[planet];
  bool own = p.Owner == gAktPlayerNr;
  DrawMinipic(TEX_MINIPICS, MinipicRect(p.Type % PLANET_TYPES, p.DetailPictureNr % 6));
  DrawPanelName(p.Name, NAME_Y, NAME_WIDTH, IsPlayer(p.Owner) ? PlayerTextColour(p.Owner) : UNOWNED_LABEL);
  DrawPlanetType(p);
  DrawHolder(p.Owner, TXT_unoccupied);
  if (own && p.Trait > PTRAIT_NONE && p.Trait < PLANET_TRAITS) {
    Sprite icon = gSprite[TEX_PLANET_ICON + p.Trait - 1];
    SetSpriteSize(&icon, TRAIT_ICON_SIZE, TRAIT_ICON_SIZE);
    icon.PosX = TRAIT_ICON_X;
    icon.PosY = TRAIT_ICON_Y;
    DrawSprite(&icon);
  }
  DrawBuildingSlots(planet);
  if (IsPlayer(p.Owner)) DrawPopulation(p);
  if (own) DrawOutputs(p);
}

static void DrawStationPanel(int16_t station) {
  const Station& s = gStation[station];
  DrawMinipic(TEX_MINIPICS_ANOMALIES, MINIPIC_STATION);
  DrawHolder(s.Owner, TXT_unoccupied);
  Button b = ModuleSlotButton();
  char label[LANG_TEXT_SIZE + 16];
  BarLabel(ModuleName(s.Module), s.ModuleDone ? 0 : s.ModuleCost - s.ModuleProgress, label, sizeof label);
  if (s.Module != MODULE_NONE)
    DrawProgressBar(float(b.X), float(b.Y), float(b.Width), s.ModuleProgress, s.ModuleCost, label);
  else
    DrawButton(&b);
  DrawDeleteButton(DeleteModuleButton());
}

static void DrawAnomalyPanel(int16_t anomaly) {
  const Anomaly& a = gAnomaly[anomaly];
  if (a.Kind < 0 || a.Kind >= ANOMALY_KINDS) return;
  DrawMinipic(TEX_MINIPICS_ANOMALIES, AnomalyMinipicRect(a.Kind));
  DrawHolder(a.Owner, TXT_unoccupied_anomaly);
  DrawSmall(LangText(TXT_duration), DURATION_X, DURATION_Y, ALIGN_LEFT, TINT_WHITE);
  char text[LANG_TEXT_SIZE + 16];
  snprintf(text, sizeof text, "%d %s", a.Life, LangText(TXT_turn));
  DrawSmall(text, DURATION_VALUE_X, DURATION_Y, ALIGN_RIGHT, TINT_WHITE);
  int needed = gParam.anomalyminship[a.Kind];
  int strength = a.Strength < needed ? a.Strength : needed;
  snprintf(text, sizeof text, "%d / %d", strength, needed);
  DrawProgressBar(ANOMALY_BAR_X, ANOMALY_BAR_Y, ANOMALY_BAR_W, strength, needed, text);
}

static void DrawBottomPanel() {
  if (gShowHandover || !HumanInTurnOrNoneLeft() || !IsMapCell(gSelectedMapNr)) return;
  const MapCell& c = gMap[gSelectedMapNr];
  if (c.PlanetNr >= 0)
    DrawPlanetPanel(c.PlanetNr);
  else if (c.StationNr >= 0)
    DrawStationPanel(c.StationNr);
  else if (c.AnomalyNr >= 0)
    DrawAnomalyPanel(c.AnomalyNr);
  bool outputsShown = c.PlanetNr >= 0 && gPlanet[c.PlanetNr].Owner == gAktPlayerNr;
  if (c.FleetNr >= 0 && CellSeen(gSelectedMapNr) && !outputsShown)
    DrawFleetSection(gSelectedMapNr, OUTPUT_LABEL_X, FLEET_SECTION_Y, FLEET_SECTION_STEP);
}

// ---- 16-20: the action buttons and the right-hand column -----------------------------------------

static void DrawActionButtons() {
  for (const Button& action : gActionButton) {
    Button b = action;
    if (gShowHandover) b.Enabled = false;
    DrawButton(&b);
  }
  Button divide = DivideFleetButton();
  DrawButton(&divide);
}

static bool Pressed() { return gMouseButton[MOUSE_LEFT].Down; }

static void DrawMenuButton() {
  bool hovered = MouseOver == HOVER_MENU && !gbPopup;
  if (hovered && Pressed())
    DrawUi(MENU_PRESSED, MENU_PRESSED_X, MENU_PRESSED_Y, TINT_WHITE);
  else if (hovered)
    DrawUi(MENU_HOVER, MENU_HOVER_X, MENU_HOVER_Y, TINT_WHITE);
  DrawText(&gFont[FONT_LARGE], LangText(TXT_menu), MENU_TEXT_X, MENU_TEXT_Y, ALIGN_CENTRE,
           hovered ? TEXT_BLACK : TINT_WHITE);
}

static void DrawResearchRow(int player, int field) {
  float y = RESEARCH_ROW_Y + RESEARCH_ROW_STEP * float(field);
  if (MouseOver == HOVER_RESEARCH_FIELD + field) {
    AreaRect a = ResearchFieldArea(field);
    DrawWhiteBox(float(a.Left), float(a.Top), float(a.Right - a.Left + 1) - 2 * FRAME_BORDER,
                 float(a.Bottom - a.Top + 1) - 2 * FRAME_BORDER, RESEARCH_HOVER_TINT);
  }
  float capH = float(BAR_LEFT_CAP.Bottom - BAR_LEFT_CAP.Top);
  DrawPiece(TEX_UI, BAR_TRACK.Left, BAR_TRACK.Top, BAR_TRACK.Right, BAR_TRACK.Bottom, BAR_X,
            y + BAR_TRACK_DROP, float(BAR_TRACK.Right - BAR_TRACK.Left) * BAR_STRETCH,
            float(BAR_TRACK.Bottom - BAR_TRACK.Top), TINT_WHITE);
  int p = ResearchBarPercent(player, field);
  if (p >= 1) {
    DrawUi(BAR_LEFT_CAP, BAR_LEFT_CAP_X, y, TINT_WHITE);
    DrawPiece(TEX_UI, BAR_FILL.Left, BAR_FILL.Top, BAR_FILL.Left + p, BAR_FILL.Bottom, BAR_X, y,
              float(p) * BAR_STRETCH, capH, TINT_WHITE);
    if (p == 100) DrawUi(BAR_RIGHT_CAP, BAR_RIGHT_CAP_X, y, TINT_WHITE);
  }
  DrawSmall(ResearchFieldName(field), FIELD_NAME_X, y + FIELD_TEXT_DROP, ALIGN_CENTRE, TEXT_BLACK);
  char level[8];
  snprintf(level, sizeof level, "%d", ResearchLevel(player, field));
  DrawSmall(level, FIELD_LEVEL_X, y + FIELD_TEXT_DROP, ALIGN_CENTRE, TINT_WHITE);
}

static void DrawResearchPanel() {
  char title[LANG_TEXT_SIZE + 2];
  snprintf(title, sizeof title, "%s:", LangText(TXT_research));
  DrawSmall(title, RESEARCH_TITLE_X, RESEARCH_TITLE_Y, ALIGN_CENTRE, TINT_WHITE);
  if (gLastHumanNr < 0 || gLastHumanNr >= MAX_PLAYERS || gShowHandover) return;
  for (int field = 0; field < RESEARCH_FIELDS; field++) DrawResearchRow(gLastHumanNr, field);
  int chosen = gPlayer[gLastHumanNr].ResField;
  if (chosen < RESEARCH_FIELDS)
    DrawUi(RESEARCH_MARK, RESEARCH_MARK_X, RESEARCH_MARK_Y + RESEARCH_ROW_STEP * float(chosen),
           RESEARCH_MARK_TINT);
  // The log, drawn into the panel layer, shows through its window.
  DrawPiece(TEX_PANEL_LAYER, LOG_WINDOW.Left, LOG_WINDOW.Top, LOG_WINDOW.Right, LOG_WINDOW.Bottom,
            float(LOG_WINDOW.Left), float(LOG_WINDOW.Top), float(LOG_WINDOW.Right - LOG_WINDOW.Left),
            float(LOG_WINDOW.Bottom - LOG_WINDOW.Top), TINT_WHITE);
}

static void DrawEmpireDetailsButton() {
  Button b = EmpireDetailsButton();
  DrawButton(&b);
}

static void DrawEndTurnButton() {
  bool human = IsHumanInTurn();
  bool usable = human && !gbBattle && !gbMoving;
  uint32_t tint = usable ? TINT_WHITE : TINT_DISABLED;
  bool hovered = MouseOver == HOVER_END_TURN;
  if (hovered && Pressed())
    DrawUi(END_TURN_PRESSED, END_TURN_PRESSED_X, END_TURN_PICTURE_Y, tint);
  else if (hovered)
    DrawUi(END_TURN_HOVER, END_TURN_HOVER_X, END_TURN_PICTURE_Y, tint);
  else if (!usable)
    DrawUi(END_TURN_PICTURE, float(END_TURN_PICTURE.Left), float(END_TURN_PICTURE.Top), tint);
  const char* text = LangText(TXT_endturn);
  float y = strchr(text, '|') ? END_TURN_TWO_LINES_Y : END_TURN_TEXT_Y;
  DrawTextLines(&gFont[FONT_LARGE], text, END_TURN_TEXT_X, y, ALIGN_CENTRE,
                hovered || !human ? TEXT_BLACK : TINT_WHITE);
}

// ---- The whole picture ----------------------------------------------------------------------------

void DrawGameScreen() {
  DrawBackground();
  DrawReachableCells();
  DrawHexGrid();
  DrawPlanets();
  DrawStationsAndAnomalies();
  DrawFog();
  DrawMapEdge();
  DrawMarkers();
  DrawMapEffects();
  DrawFleets();
  DrawPlannedPath();
  DrawPlanetLabels();
  DrawTurnBar();
  DrawComputersTurn();
  DrawInterfaceFrame();
  DrawBottomPanel();
  DrawActionButtons();
  DrawMenuButton();
  DrawResearchPanel();
  DrawEmpireDetailsButton();
  DrawEndTurnButton();
}
