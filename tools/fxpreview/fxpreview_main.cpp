// orbelune-fxpreview: runs the game's explosions for a while on SDL's offscreen driver, with
// the game's data, sprites and blend states, and writes one PNG sheet per effect with a frame
// every few logic steps: the battle window's picture explosion, and a fleet explosion, a
// station explosion and a hit marker on the map; and a sheet of the splash pictures. For tuning the .prt
// files by eye: loose particles\*.prt files in the data folder override the archived ones.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/log.h"
#include "data/pak.h"
#include "fx/battle_effects.h"
#include "fx/map_effects.h"
#include "fx/particles.h"
#include "fx/splash.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "gfx/texture.h"
#include "tools/datagen/imageio.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t BACKDROP_TINT = 0xFF808080;

// The battle window: its view stands at (WINDOW_X, WINDOW_Y) on the screen; a frame shows the
// view with a margin, where the effects over the window may spill.
constexpr int WINDOW_X = 48, WINDOW_Y = 48;
constexpr int VIEW_W = 544, VIEW_H = 224;
constexpr int BATTLE_FRAME_W = VIEW_W + 2 * WINDOW_X, BATTLE_FRAME_H = VIEW_H + 2 * WINDOW_Y;
constexpr float SHIP_X[2][3] = {{214, 164, 114}, {330, 380, 430}};
constexpr float SHIP_Y[3] = {112, 70, 150};
constexpr int EXPLODING_SIDE = 1, EXPLODING_SHIP = 0;  // gone from the view as it explodes

// The map: a patch of cells with the effect's cell in the middle.
constexpr int MAP_COLUMNS = 7, MAP_ROWS = 6;
constexpr int CELL_W = 50, CELL_H = 43, ODD_SHIFT = 25;
constexpr int MAP_FRAME_W = 300, MAP_FRAME_H = 240;
constexpr int EFFECT_COL = 3, EFFECT_ROW = 2;

struct Options {
  std::string DataDir = ".";
  std::string OutDir;
  int Frames = 16;
  int StepsPerFrame = 10;
  int Columns = 4;
};

struct Sheet {
  int FrameW, FrameH, Columns;
  Image8 Image;
};

bool ParseArgs(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--data" && i + 1 < argc) {
      o->DataDir = argv[++i];
    } else if (a == "--frames" && i + 1 < argc) {
      o->Frames = atoi(argv[++i]);
    } else if (a == "--steps" && i + 1 < argc) {
      o->StepsPerFrame = atoi(argv[++i]);
    } else if (a == "--columns" && i + 1 < argc) {
      o->Columns = atoi(argv[++i]);
    } else if (a[0] != '-' && o->OutDir.empty()) {
      o->OutDir = a;
    } else {
      return false;
    }
  }
  return !o->OutDir.empty() && o->Frames > 0 && o->Frames <= 400 && o->StepsPerFrame > 0 && o->Columns > 0 &&
         o->Columns <= 16;
}

bool StartDisplay() {
  if (!StartOffscreenDisplay()) return false;
  const int16_t wanted[] = {TEX_BACKGROUND, TEX_HEXA, TEX_FIGHTER + 4, TEX_PLANET + 5, TEX_PANEL_LAYER};
  for (int16_t slot : wanted) gTextureSlot[slot].Wanted = true;
  for (int i = 0; i < 5; i++) gTextureSlot[TEX_PARTICLE + i].Wanted = true;
  for (int i = 0; i < 2; i++) gTextureSlot[TEX_FIGHT_UNIT + 4 + i].Wanted = true;
  CreateWantedTextures();
  return gTextureSlot[TEX_PARTICLE].Texture != nullptr;
}

void DrawAt(int16_t slot, float x, float y, float scale = 1, uint32_t tint = TINT_WHITE) {
  Sprite s = gSprite[slot];
  s.PosX = x;
  s.PosY = y;
  s.ScaleX *= scale;
  s.ScaleY *= scale;
  s.Colour = tint;
  DrawSprite(&s);
}

// The view into the panel layer as the battle window draws it, then the layer onto the screen
// and the effects over the window.
void DrawBattle() {
  gPlatform.SetRenderTarget(gTextureSlot[TEX_PANEL_LAYER].Texture);
  gPlatform.Clear(0xFF000000);
  BeginSprites(true);
  Sprite back = gSprite[TEX_BACKGROUND];
  back.SrcLeft = 200;
  back.SrcTop = 300;
  back.SrcRight = 200 + 512;
  back.SrcBottom = 300 + VIEW_H;
  back.ScaleX = back.ScaleY = 1.2f;
  back.Colour = BACKDROP_TINT;
  DrawSprite(&back);
  DrawParticles(PT_DEBRIS);
  for (int side = 0; side < 2; side++) {
    for (int i = 0; i < 3; i++) {
      if (side == EXPLODING_SIDE && i == EXPLODING_SHIP) continue;
      Sprite s = gSprite[TEX_FIGHT_UNIT + 4 + side];
      s.PosX = SHIP_X[side][i] - 32;
      s.PosY = SHIP_Y[i] - 32;
      if (side == 1) {
        s.ScaleX = -1;
        s.PosX += 64;
      }
      DrawSprite(&s);
    }
  }
  const int order[] = {PT_SMOKE, PT_FLAME, PT_FLASH, PT_SHOCKWAVE};
  for (int type : order) DrawParticles(type);
  EndSprites();
  gPlatform.SetRenderTarget(nullptr);
  gPlatform.Clear(0xFF202020);
  BeginSprites(false);
  Sprite layer = gSprite[TEX_PANEL_LAYER];
  layer.SrcRight = VIEW_W;
  layer.SrcBottom = VIEW_H;
  layer.PosX = WINDOW_X;
  layer.PosY = WINDOW_Y;
  DrawSprite(&layer);
  const int over[] = {PT_BATTLE_SMOKE, PT_BATTLE_FLAME, PT_BATTLE_FLASH, PT_BATTLE_SHOCKWAVE};
  for (int type : over) DrawParticles(type);
  EndSprites();
}

int16_t CellNr(int col, int row) { return int16_t(row * MAP_COLUMNS + col); }

void PlaceMapCells() {
  for (int row = 0; row < MAP_ROWS; row++) {
    for (int col = 0; col < MAP_COLUMNS; col++) {
      MapCell& c = gMap[CellNr(col, row)];
      c.X = int16_t(col * CELL_W + (row % 2 == 0 ? ODD_SHIFT : 0));
      c.Y = int16_t(row * CELL_H);
    }
  }
  // The patch's middle cell stands in the middle of the frame.
  const MapCell& mid = gMap[CellNr(EFFECT_COL, EFFECT_ROW)];
  gCameraX = mid.X + 31 - MAP_FRAME_W / 2;
  gCameraY = mid.Y + 31 - MAP_FRAME_H / 2;
}

void DrawFleet(const MapCell& c) {
  DrawAt(TEX_FIGHTER + 4, float(c.X - gCameraX - 3), float(c.Y - gCameraY - 1));
}
void DrawPlanet(const MapCell& c) {
  DrawAt(TEX_PLANET + 5, float(c.X - gCameraX - 2), float(c.Y - gCameraY - 2));
}

// Background, hex grid, planets and fleets around the effect's cell (the destroyed fleet or
// station is gone; a hit fleet stays on its planet), then the effects in the game screen's
// order and the fleets over them.
void DrawMap(bool hit) {
  gPlatform.Clear(0xFF000000);
  BeginSprites(false);
  DrawAt(TEX_BACKGROUND, float(-gCameraX) * 0.5f - 100, float(-gCameraY) * 0.5f - 100);
  for (int n = 0; n < MAP_COLUMNS * MAP_ROWS; n++) {
    DrawAt(TEX_HEXA, float(gMap[n].X - gCameraX), float(gMap[n].Y - gCameraY));
  }
  const MapCell& mid = gMap[CellNr(EFFECT_COL, EFFECT_ROW)];
  const MapCell& left = gMap[CellNr(EFFECT_COL - 1, EFFECT_ROW)];
  const MapCell& right = gMap[CellNr(EFFECT_COL + 1, EFFECT_ROW)];
  DrawPlanet(hit ? mid : left);
  const int order[] = {PT_MAP_DEBRIS, PT_MAP_SMOKE, PT_MAP_FLAME, PT_MAP_FLASH, PT_MAP_SHOCKWAVE};
  for (int type : order) DrawParticles(type);
  DrawFleet(right);
  if (hit) DrawFleet(mid);
  EndSprites();
}

Sheet NewSheet(int frameW, int frameH, int frames, int columns) {
  Sheet s{frameW, frameH, columns, {}};
  const int rows = (frames + columns - 1) / columns;
  s.Image.Width = frameW * columns;
  s.Image.Height = frameH * rows;
  s.Image.Rgba.assign(size_t(s.Image.Width) * size_t(s.Image.Height) * 4, 0);
  return s;
}

// The back buffer's top-left frame into the sheet's cell, with a thin grid line.
void CopyFrame(Sheet* sheet, int index) {
  std::vector<uint32_t> argb(size_t(sheet->FrameW) * size_t(sheet->FrameH));
  gPlatform.ReadPixels(nullptr, 0, 0, sheet->FrameW, sheet->FrameH, argb.data());
  const int ox = index % sheet->Columns * sheet->FrameW, oy = index / sheet->Columns * sheet->FrameH;
  for (int y = 0; y < sheet->FrameH; y++) {
    for (int x = 0; x < sheet->FrameW; x++) {
      uint32_t p = argb[size_t(y) * size_t(sheet->FrameW) + size_t(x)];
      if (x == sheet->FrameW - 1 || y == sheet->FrameH - 1) p = 0xFF606060;
      uint8_t* d = &sheet->Image.Rgba[(size_t(oy + y) * size_t(sheet->Image.Width) + size_t(ox + x)) * 4];
      d[0] = uint8_t(p >> 16);
      d[1] = uint8_t(p >> 8);
      d[2] = uint8_t(p);
      d[3] = 255;
    }
  }
}

bool WriteSheet(const Sheet& sheet, const std::string& path) {
  std::vector<uint8_t> png;
  if (!EncodePng(sheet.Image, false, &png)) return false;
  std::ofstream o(path, std::ios::binary | std::ios::trunc);
  o.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(o);
}

// Runs the effect from its start: a frame at the start and after every StepsPerFrame steps.
bool Record(const Options& o, const char* name, int frameW, int frameH, void (*start)(), void (*draw)()) {
  ClearParticles();
  SeedParticleRandom(1);
  start();
  Sheet sheet = NewSheet(frameW, frameH, o.Frames, o.Columns);
  int peak = 0;
  for (int f = 0; f < o.Frames; f++) {
    draw();
    CopyFrame(&sheet, f);
    for (int s = 0; s < o.StepsPerFrame; s++) {
      UpdateParticles();
      if (LiveParticleCount() > peak) peak = LiveParticleCount();
    }
  }
  std::string path = (fs::path(o.OutDir) / (std::string(name) + ".png")).string();
  printf("%s: %d frames, %d steps apart, peak %d particles, %d left -> %s\n", name, o.Frames, o.StepsPerFrame,
         peak, LiveParticleCount(), path.c_str());
  return WriteSheet(sheet, path);
}

// Every splash picture as the splash scene draws it, one frame each at the full design size.
bool RecordSplash(const Options& o) {
  const int n = ReadSplashConfig();
  const int frameW = int(DESIGN_WIDTH), frameH = int(DESIGN_HEIGHT);
  Sheet sheet = NewSheet(frameW, frameH, n > 0 ? n : 1, n > 1 ? 2 : 1);
  for (int position = 0; position < n; position++) {
    gPlatform.Clear(0xFF000000);
    BeginSprites(false);
    DrawSplash(position);
    EndSprites();
    CopyFrame(&sheet, position);
  }
  FreeSplash();
  std::string path = (fs::path(o.OutDir) / "splash.png").string();
  printf("splash: %d pictures -> %s\n", n, path.c_str());
  return WriteSheet(sheet, path);
}

void StartBattle() {
  const int x = int(SHIP_X[EXPLODING_SIDE][EXPLODING_SHIP]), y = int(SHIP_Y[EXPLODING_SHIP]);
  ShowBattleExplosion(x, y, WINDOW_X + x, WINDOW_Y + y);
}
int16_t EffectCell() { return CellNr(EFFECT_COL, EFFECT_ROW); }
void StartFleet() { ShowExplosionAtCell(EffectCell()); }
void StartStation() { ShowStationExplosionAtCell(EffectCell()); }
void StartHit() { ShowHitMarkerAtCell(EffectCell()); }
void DrawMapEmpty() { DrawMap(false); }
void DrawMapHit() { DrawMap(true); }

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, &o)) {
    fprintf(stderr, "usage: orbelune-fxpreview [--data DIR] [--frames N] [--steps N] [--columns N] OUTDIR\n");
    return 2;
  }
  std::error_code ec;
  fs::create_directories(o.OutDir, ec);
  o.OutDir = fs::absolute(o.OutDir).string();
  fs::current_path(o.DataDir, ec);
  if (ec) {
    fprintf(stderr, "orbelune-fxpreview: no data folder %s\n", o.DataDir.c_str());
    return 2;
  }
  OpenLogAt((fs::path(o.OutDir) / "fxpreview.log").string().c_str());
  ReadPakIndex();
  if (!StartDisplay()) {
    fprintf(stderr, "orbelune-fxpreview: no display or no particle pictures\n");
    return 2;
  }
  InitParticles();
  LoadParticlePrototypes();
  fStepFraction = 1;
  fStepTime = float(LOGIC_STEP_LENGTH);
  PlaceMapCells();
  bool ok = Record(o, "battle", BATTLE_FRAME_W, BATTLE_FRAME_H, StartBattle, DrawBattle) &&
            Record(o, "map_fleet", MAP_FRAME_W, MAP_FRAME_H, StartFleet, DrawMapEmpty) &&
            Record(o, "map_station", MAP_FRAME_W, MAP_FRAME_H, StartStation, DrawMapEmpty) &&
            Record(o, "map_hit", MAP_FRAME_W, MAP_FRAME_H, StartHit, DrawMapHit) && RecordSplash(o);
  StopOffscreenDisplay();
  CloseLog();
  return ok ? 0 : 1;
}
