// The title screen's picture: the backdrop under its stripes, the logo dropping in, the shine
// running over its letters, the credits pages sliding in and out, and the version label.
#include <cmath>
#include <cstdio>

#include "app/version.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "screens/core/scene_flows.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
// Pieces of gfx\titlescreen.png: the backdrop, the logo, the logo's rim and the shine.
constexpr int32_t BACKDROP_W = 1024, BACKDROP_H = 768;
constexpr int32_t LOGO_TOP = 769, LOGO_BOTTOM = 852;
constexpr int32_t RIM_TOP = 854, RIM_BOTTOM = 937;
constexpr int32_t SHINE_TOP = 940, SHINE_RIGHT = 128, SHINE_BOTTOM = 1022;
// The logo drops from y -42 to y 48; the shine and the rim lie on the landed logo.
constexpr float LOGO_DROP = 90, LOGO_RISE = 42;
constexpr float SHINE_Y = 49, RIM_Y = 48;
constexpr uint32_t SHINE_TINT = 0x80FFFFFF;
// The credits pages of gfx\credits_*.png: 512 x 84 each, cut into two lines at row 37.
constexpr int32_t PAGE_W = 512, PAGE_H = 84, PAGE_CUT = 37;
constexpr float PAGE_X = 256, PAGE_SLIDE = 90, FIRST_LINE_Y = 350, SECOND_LINE_Y = 390;
constexpr float ALPHA_TO_DEGREES = 0.3529412f;  // 90 / 255
// The version label in the bottom right corner.
constexpr float VERSION_X = 1008, VERSION_Y = 744;
constexpr uint32_t VERSION_COLOUR = 0xFF808080;
constexpr float DEGREES = 3.14159265358979f / 180.0f;
// clang-format on

static uint32_t WhiteAt(int alpha) {
  alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
  return (uint32_t(alpha) << 24) | 0x00FFFFFF;
}

static void DrawTitlePiece(int32_t top, int32_t right, int32_t bottom, float x, float y, uint32_t colour) {
  DrawPiece(TEX_TITLESCREEN, 0, top, right, bottom, x, y, float(right), float(bottom - top), colour);
}

float LogoY(float t) { return std::sin(t * DEGREES) * LOGO_DROP - LOGO_RISE; }

static void DrawLogo() {
  float t = gTitleTween.Value;
  DrawTitlePiece(LOGO_TOP, BACKDROP_W, LOGO_BOTTOM, 0, LogoY(t), WhiteAt(int(std::sin(t * DEGREES) * 255)));
}

// The shine is added over the letters; the rim drawn over it hides it everywhere else.
static void DrawShine() {
  if (gShineState != 2) return;
  SetSpriteBlend(BLEND_ADDITIVE);
  DrawTitlePiece(SHINE_TOP, SHINE_RIGHT, SHINE_BOTTOM, gShineTween.Value, SHINE_Y, SHINE_TINT);
  SetSpriteBlend(BLEND_NORMAL);
  DrawTitlePiece(RIM_TOP, BACKDROP_W, RIM_BOTTOM, 0, RIM_Y, TINT_WHITE);
}

float CreditsLineSpread(float pageAlpha, bool leaving) {
  float s = std::cos((pageAlpha * ALPHA_TO_DEGREES + 90) * DEGREES) + 1;
  return leaving ? -s : s;
}

// A page comes in with its two lines sliding together from the left and the right, and
// leaves with them sliding on past each other.
static void DrawCreditsPage() {
  if (!gbCredits || gCreditsState < 2 || gCreditsState > 4) return;
  float p = gPageAlpha.Value;
  float s = CreditsLineSpread(p, gCreditsState == 4);
  int32_t top = PAGE_H * gCreditsPage;
  uint32_t colour = WhiteAt(int(p));
  DrawPiece(TEX_CREDITS, 0, top, PAGE_W, top + PAGE_CUT, PAGE_X - PAGE_SLIDE * s, FIRST_LINE_Y, float(PAGE_W),
            float(PAGE_CUT), colour);
  DrawPiece(TEX_CREDITS, 0, top + PAGE_CUT, PAGE_W, top + PAGE_H, PAGE_X + PAGE_SLIDE * s, SECOND_LINE_Y,
            float(PAGE_W), float(PAGE_H - PAGE_CUT), colour);
}

static void DrawVersionLabel() {
  char version[32];
  snprintf(version, sizeof version, " v%d.%.2d ", PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR);
  DrawLabel(&gFont[FONT_SMALL_BOLD], version, VERSION_X, VERSION_Y, ALIGN_RIGHT, VERSION_COLOUR);
}

void DrawTitleScreen() {
  DrawTitlePiece(0, BACKDROP_W, BACKDROP_H, 0, 0, TINT_WHITE);
  DrawStripes(0, 0, float(BACKDROP_W), float(BACKDROP_H), 1);
  DrawLogo();
  DrawShine();
  DrawCreditsPage();
  DrawVersionLabel();
}
