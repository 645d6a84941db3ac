/*
 * Builds the picture of the menu panel and the popup in stages that feed one another.
 * DrawPanelLayer draws their bare contents, DrawOverlayLayer copies these out of the panel layer
 * and adds the window frames, and DrawScreenFrame places the framed copies over the scene, so the
 * three have to run in that order. The layers hold the windows at full size; the opening and
 * closing motion comes from each window's Alpha tween when the copies are drawn. With no scene
 * shown, the screen gets just the cursor, the tooltip and the side bars.
 */
#include "screens/core/frame_draw.h"

#include <cmath>

#include "data/language.h"
#include "gfx/cursor.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "screens/core/controls.h"
#include "screens/core/editor.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/screen_hooks.h"
#include "screens/core/widgets.h"
#include "screens/tooltips/tooltips.h"

// clang-format off
// Where the panel layer keeps the menu panel's content and the overlay layer its frame.
constexpr float PANEL_CONTENT_X = 512, OVERLAY_PANEL_X = 522, OVERLAY_PANEL_Y = 10;
constexpr float OVERLAY_POPUP_AT = 10;  // the popup's framed copy in the overlay layer
constexpr float PANEL_SLIDE = 120, PANEL_TRAIL = 90;
constexpr float PANEL_TRAIL_FACTORS[3] = {1.1f, 1.21f, 1.4641f};
// The opening glow: one additive copy of the popup, fading from this alpha to nothing while the
// popup's own alpha rises to it, a short flash rather than a wash of white.
constexpr float GLOW_FLASH = 128;
// The battle window: the upper part (236 high) and the rest below it, framed apart.
constexpr float BATTLE_UPPER_HEIGHT = 236, BATTLE_LOWER_TOP = 258, BATTLE_LOWER_SOURCE = 248;
// The source inset of 12 plus the overlay margin of 10 gives the 22 at which the upper part is
// placed, and its source ends 12 short of the height of 236.
constexpr float BATTLE_UPPER_SOURCE_INSET = 12, BATTLE_UPPER_SOURCE_BOTTOM = 224, BATTLE_UPPER_AT = 22;
constexpr float WSC_BAR_WIDTH = 102.4f;
constexpr float CARET_WIDTH = 2;
constexpr float DIM_MAX = 128;
constexpr float PI_F = 3.14159265358979f;
// clang-format on

static bool SceneShown() { return SubScene != 0 && SubScene != SUB_LEAVE; }

static bool LayerReady(int slot) { return gTextureSlot[slot].Wanted && gTextureSlot[slot].Texture; }

// A region of a layer texture drawn at a place with a scale and a colour.
static void DrawLayerRegion(int16_t slot, float l, float t, float r, float b, float x, float y,
                            uint32_t colour, float scaleX = 1, float scaleY = 1) {
  Sprite s;
  InitSprite(&s, slot, int32_t(l), int32_t(t), int32_t(r), int32_t(b));
  s.ScaleX = scaleX;
  s.ScaleY = scaleY;
  s.PosX = x;
  s.PosY = y;
  s.Colour = colour;
  DrawSprite(&s);
}

static uint32_t WhiteAt(int alpha) {
  // Clamped before the shift: an alpha of 256 would otherwise wrap to 0 and a negative one would
  // turn opaque or arbitrary.
  alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
  return (uint32_t(alpha) << 24) | 0x00FFFFFF;
}

// ---- Panel layer ------------------------------------------------------------------------------

void DrawMenuPanelButtons(float x, float y) {
  for (int k = 0; k < MENU_PANEL_BUTTONS; k++) {
    // A negative row means the current panel type lacks this button.
    if (MenuButtonRow(k) < 0) continue;
    Button b = MenuPanelButton(k, int32_t(x), int32_t(y));
    DrawButton(&b);
  }
}

void DrawPanelLayer() {
  if (!SceneShown()) return;
  // The panel's contents start at x = 512, which leaves the left part of the same texture to the
  // popup, whose copy is taken from 0, 0.
  if (gbMenuPanel) {
    DrawMenuPanelFrame(PANEL_CONTENT_X, 0, float(gMenuPanel.Width), float(gMenuPanel.Height));
    DrawMenuPanelButtons(PANEL_CONTENT_X, 0);
  }
  const PopupHooks* hooks = OpenPopupHooks();
  if (gbPopup && hooks && hooks->Draw) hooks->Draw();
  const SceneHooks* scene = FindScene(Scene);
  if (scene && scene->DrawPanel) scene->DrawPanel();
}

// ---- Overlay layer ----------------------------------------------------------------------------

void FrameSplitWindow(float w, float h) {
  float at = OVERLAY_POPUP_AT;
  DrawWindowFrame(at, at, w, BATTLE_UPPER_HEIGHT);
  DrawPopupFrame(at, at, w, BATTLE_UPPER_HEIGHT);
  // The content is copied after the frames and 12 pixels in from each side, so it leaves the
  // border of the upper frame uncovered.
  DrawLayerRegion(TEX_PANEL_LAYER, BATTLE_UPPER_SOURCE_INSET, BATTLE_UPPER_SOURCE_INSET,
                  w - BATTLE_UPPER_SOURCE_INSET, BATTLE_UPPER_SOURCE_BOTTOM, BATTLE_UPPER_AT, BATTLE_UPPER_AT,
                  TINT_WHITE);
  DrawWindowFrame(at, BATTLE_LOWER_TOP, w, h - BATTLE_LOWER_SOURCE);
  // Source row 248 lands on 258, the same shift of 10 as in the upper part, so the contents of
  // both parts keep their places relative to each other.
  DrawLayerRegion(TEX_PANEL_LAYER, 0, BATTLE_LOWER_SOURCE, w, h, at, BATTLE_LOWER_TOP, TINT_WHITE);
}

void DrawOverlayLayer() {
  if (!SceneShown() || !LayerReady(TEX_PANEL_LAYER)) return;
  if (gbMenuPanel) {
    float w = float(gMenuPanel.Width), h = float(gMenuPanel.Height);
    // Moves the content from 512, 0 to 522, 10, which leaves a margin of 10 around it for the
    // frame drawn next.
    DrawLayerRegion(TEX_PANEL_LAYER, PANEL_CONTENT_X, 0, PANEL_CONTENT_X + w, h, OVERLAY_PANEL_X,
                    OVERLAY_PANEL_Y, TINT_WHITE);
    DrawWindowFrame(OVERLAY_PANEL_X, OVERLAY_PANEL_Y, w, h);
  }
  if (!gbPopup) return;
  float w = float(gPopup.Width), h = float(gPopup.Height);
  const PopupHooks* hooks = OpenPopupHooks();
  if (hooks && hooks->Frame) {
    // A Frame hook replaces the default completely: it has to copy the popup's content from the
    // panel layer as well as frame it, as FrameSplitWindow does.
    hooks->Frame(w, h);
    return;
  }
  DrawLayerRegion(TEX_PANEL_LAYER, 0, 0, w, h, OVERLAY_POPUP_AT, OVERLAY_POPUP_AT, TINT_WHITE);
  DrawWindowFrame(OVERLAY_POPUP_AT, OVERLAY_POPUP_AT, w, h);
}

// ---- Screen -----------------------------------------------------------------------------------

float PanelSlide(float alpha, bool opening) {
  // u runs from 1 at alpha 0 to 0 at alpha 255, along a cosine. At half alpha it is about 0.29, so
  // an opening panel is then about 35 of its 120 pixels above its place. Closing uses the other
  // sign, and the panel leaves downwards.
  float u = std::cos((alpha / 255.0f + 1.0f) * PI_F / 2) + 1.0f;
  return opening ? -u : u;
}

void PopupPlacement(float alpha, float* x, float* y, float* scaleX, float* scaleY) {
  // Both scales are 0 at alpha 0 and 1 at alpha 255, but they differ on the way: at half alpha the
  // popup is 1.5 times as wide as normal and about 0.29 times as high. The width thus overshoots
  // before it settles.
  float a = alpha / 255.0f;
  *scaleX = std::sin(a * PI_F) + a;
  *scaleY = std::sin((a * 90.0f - 90.0f) * PI_F / 180.0f) + 1.0f;
  // The unscaled picture's corner moves from the origin to the popup's place.
  float cornerX = float(gPopup.X) + float(gPopup.OriginX - gPopup.X) * (1 - a) - OVERLAY_POPUP_AT;
  // The margin is subtracted because the picture taken from the overlay layer begins 10 pixels
  // outside the popup's own corner.
  float cornerY = float(gPopup.Y) + float(gPopup.OriginY - gPopup.Y) * (1 - a) - OVERLAY_POPUP_AT;
  // Scaled about the picture's centre.
  float cx = float(gPopup.Width) / 2 + OVERLAY_POPUP_AT, cy = float(gPopup.Height) / 2 + OVERLAY_POPUP_AT;
  *x = cornerX + cx * (1 - *scaleX);
  *y = cornerY + cy * (1 - *scaleY);
}

static void ComposeMenuPanel() {
  float a = gMenuPanel.Alpha.Value;
  float w = float(gMenuPanel.Width), h = float(gMenuPanel.Height);
  if (gMenuPanelType == MENU_PANEL_GAME) {
    // Drawn before the layer test, so the screen darkens behind the in-game menu even while the
    // overlay texture is not ready. The alpha of the black reaches 127 at most.
    DrawBlackQuad(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT, int(a * 0.5f));
    DrawStripes(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT, a / 255.0f);
  }
  if (!LayerReady(TEX_OVERLAY_LAYER)) return;
  float u = PanelSlide(a, gMenuPanel.Alpha.Speed > 0);
  uint32_t colour = WhiteAt(int(a));
  // This copy includes the 10 pixel margin with the frame, from 512, 0 to w + 532, h + 20, and is
  // therefore placed 10 left of and above the panel.
  DrawLayerRegion(TEX_OVERLAY_LAYER, PANEL_CONTENT_X, 0, w + 532, h + 20, float(gMenuPanel.X) - 10,
                  float(gMenuPanel.Y) - 10 + PANEL_SLIDE * u, colour);
  if (a >= 255) return;
  // Three fainter-looking echoes would be wrong to expect here: the copies share the panel's alpha
  // and differ in distance. At the start of opening they lie 99, 108.9 and about 131.8 pixels
  // above the panel's place; as u nears 0 they close up on it, and at full alpha they are left
  // out.
  for (float f : PANEL_TRAIL_FACTORS)
    DrawLayerRegion(TEX_OVERLAY_LAYER, OVERLAY_PANEL_X, OVERLAY_PANEL_Y, w + OVERLAY_PANEL_X,
                    h + OVERLAY_PANEL_Y, float(gMenuPanel.X), float(gMenuPanel.Y) + PANEL_TRAIL * u * f,
                    colour);
}

static void ComposePopup() {
  float v = gPopup.Alpha.Value;
  if (LayerReady(TEX_OVERLAY_LAYER)) {
    float x, y, sx, sy;
    PopupPlacement(v, &x, &y, &sx, &sy);
    float w = float(gPopup.Width) + 2 * OVERLAY_POPUP_AT, h = float(gPopup.Height) + 2 * OVERLAY_POPUP_AT;
    uint32_t colour = WhiteAt(int(v));
    DrawLayerRegion(TEX_OVERLAY_LAYER, 0, 0, w, h, x, y, colour, sx, sy);
    // At alpha 32 the popup itself is drawn with 32 and the additive copy with 96; from 128 on
    // there is no glow.
    if (v < GLOW_FLASH) {
      SetSpriteBlend(BLEND_ADDITIVE);
      DrawLayerRegion(TEX_OVERLAY_LAYER, 0, 0, w, h, x, y, WhiteAt(int(GLOW_FLASH - v)), sx, sy);
      // The blend mode outlives the call, so without this the sprites drawn afterwards would be
      // additive too.
      SetSpriteBlend(BLEND_NORMAL);
    }
  }
  const PopupHooks* hooks = OpenPopupHooks();
  if (hooks && hooks->DrawOver) hooks->DrawOver();
}

// Nothing to draw while nothing is dimmed (the usual case): the full-screen quads cost time.
static void DrawDimming() {
  float dim = gDimTween.Value;
  if (dim <= 0) return;
  DrawBlackQuad(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT, int(dim));
  DrawStripes(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT, dim / DIM_MAX);
}

static void DrawCaret() {
  if (!gbEditing || !gbCaretBlink) return;
  const Font* font = &gFont[gEditField.FontNr];
  float height = font->Defined[' '] ? float(font->GlyphH[' ']) : 0;
  // A copy, so that the caret's size, place and colour do not stick to the shared sprite.
  Sprite bar = gSprite[TEX_WSC];
  SetSpriteSize(&bar, CARET_WIDTH, height);
  bar.PosX = CaretScreenX();
  bar.PosY = CaretScreenY();
  bar.Colour = gEditField.Colour;
  DrawSprite(&bar);
}

static void DrawSideBars() {
  if (!WideScreenCorrectionOn()) return;
  DrawBlackQuad(-WSC_BAR_WIDTH, 0, WSC_BAR_WIDTH, DESIGN_HEIGHT, 255);
  DrawBlackQuad(DESIGN_WIDTH, 0, WSC_BAR_WIDTH, DESIGN_HEIGHT, 255);
}

void DrawScreenFrame() {
  if (SubScene == SUB_LEAVE) HideTooltip();
  if (SceneShown()) {
    const SceneHooks* scene = FindScene(Scene);
    if (scene && scene->Draw) scene->Draw();
    if (gbMenuPanel) ComposeMenuPanel();
    // The dimming lies over the menu panel and under the popup, so a popup opened from the panel
    // darkens it. The fade then covers popup and caret, while the cursor is drawn on top of it.
    if (!scene || scene->Dims) DrawDimming();
    if (gbPopup) ComposePopup();
    DrawCaret();
    DrawFade();
  }
  DrawOwnCursor();
  DrawTooltip();
  DrawSideBars();
}
