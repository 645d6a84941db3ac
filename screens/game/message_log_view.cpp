// The message log on the game screen: its smooth scroll towards the newest lines, one pixel a
// step, and its lines drawn into the panel layer, whose copy on the screen cuts off whatever
// lies outside the log's window.
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/messages.h"
#include "screens/core/widgets.h"
#include "screens/game/game_screen.h"
#include "world/world.h"

// clang-format off
// The log's window in the panel layer (the screen shows the part of it inside the frame).
constexpr int32_t LOG_WINDOW_LEFT = 867, LOG_WINDOW_TOP = 301, LOG_WINDOW_RIGHT = 1018, LOG_WINDOW_BOTTOM = 665;
// clang-format on

void AdvanceMessageLog(int player) {
  if (player < 0 || player >= MAX_PLAYERS) return;
  TextLog& log = gPlayer[player].MessageLog;
  if (log.TargetFirst == log.FirstShown && log.ScrollOffset == 0) return;
  if (UpdateTween(&log.ScrollTween)) {
    log.ScrollOffset = 0;
    log.FirstShown = log.TargetFirst;
    return;
  }
  // What is left of the way, in pixels, decides the first line and how far it is pushed up.
  int left = int(log.ScrollTween.End - log.ScrollTween.Value);
  log.FirstShown = int16_t(log.TargetFirst - left / MESSAGE_LINE_PIXELS - 1);
  log.ScrollOffset = int16_t(MESSAGE_LINE_PIXELS - left % MESSAGE_LINE_PIXELS);
}

// Lines from the first one on show down to the window's bottom edge; a line goes on in the
// colour in which the line above it ended, so that a wrapped coloured message stays coloured.
static void DrawLogLines(const TextLog& log, float x, float y) {
  const Font* font = &gFont[FONT_SMALL];
  uint32_t colour = TINT_WHITE;
  float lineY = y - float(log.ScrollOffset);
  for (int line = log.FirstShown < 0 ? 0 : log.FirstShown; line < log.NrLines; line++) {
    if (lineY >= float(LOG_WINDOW_BOTTOM)) break;
    colour = DrawText(font, MessageLine(&log, line), x, lineY, ALIGN_LEFT, colour);
    lineY += float(MESSAGE_LINE_PIXELS);
  }
}

// The layer is not cleared between frames: the window's own background goes under the lines.
void DrawMessageLogLayer() {
  if (gLastHumanNr < 0 || gLastHumanNr >= MAX_PLAYERS) return;
  DrawPiece(TEX_UI, LOG_WINDOW_LEFT, LOG_WINDOW_TOP, LOG_WINDOW_RIGHT, LOG_WINDOW_BOTTOM,
            float(LOG_WINDOW_LEFT), float(LOG_WINDOW_TOP), float(LOG_WINDOW_RIGHT - LOG_WINDOW_LEFT),
            float(LOG_WINDOW_BOTTOM - LOG_WINDOW_TOP), TINT_WHITE);
  DrawLogLines(gPlayer[gLastHumanNr].MessageLog, float(LOG_WINDOW_LEFT), float(LOG_WINDOW_TOP));
}
