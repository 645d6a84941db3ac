#include "rules/messages.h"

#include <cstdio>
#include <cstring>

#include "data/language.h"

constexpr int FALLBACK_CHAR_WIDTH = 6;
static TextWidthFunction gMessageWidth = nullptr;

void SetMessageWidthFunction(TextWidthFunction width) { gMessageWidth = width; }

static int LineWidth(const char* text, int length) {
  if (gMessageWidth) return gMessageWidth(text, length);
  return length * FALLBACK_CHAR_WIDTH;
}

void ResetMessageLog(TextLog* log, int visibleLines, int width) {
  log->NrLines = 0;
  log->LineStart[0] = 0;
  log->WrapWidth = int16_t(width);
  log->VisibleLines = int16_t(visibleLines);
  log->FirstShown = 0;
  log->ScrollOffset = 0;
  log->TargetFirst = 0;
  SetTween(&log->ScrollTween, 0, 0, 0, 0, false);
}

// Marks the line breaks of `text` with '\n': '|' always breaks; at a space the line so far is
// measured, and the last space where it still fitted becomes the break. The last word is not
// measured, so the last line may run over.
static void WrapText(char* text, int wrapWidth) {
  int lineStart = 0;
  int lastBreak = -1;
  for (int i = 0; text[i]; i++) {
    if (text[i] == '|') {
      text[i] = '\n';
      lineStart = i + 1;
      lastBreak = -1;
      continue;
    }
    if (text[i] != ' ') continue;
    if (LineWidth(text + lineStart, i - lineStart) <= wrapWidth) {
      lastBreak = i;
      continue;
    }
    int cut = lastBreak >= 0 ? lastBreak : i;
    text[cut] = '\n';
    lineStart = cut + 1;
    lastBreak = -1;
    i = cut;  // the walk goes on after the break
  }
}

void AddMessage(TextLog* log, const char* text) {
  char wrapped[MESSAGE_MAX_TEXT + 1];
  snprintf(wrapped, sizeof wrapped, "%s", text);
  int length = int(strlen(wrapped));
  if (log->LineStart[log->NrLines] + length > MESSAGE_TEXT_SIZE - 1) {
    ResetMessageLog(log, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
  }
  WrapText(wrapped, log->WrapWidth);
  // A text of up to 4095 characters may add that many lines: keep the line table in bounds.
  int breaks = 0;
  for (int i = 0; i < length; i++) breaks += wrapped[i] == '\n';
  if (log->NrLines > 9990 || log->NrLines + breaks + 1 > MESSAGE_LINES) {
    ResetMessageLog(log, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
  }
  int32_t at = log->LineStart[log->NrLines];
  for (int i = 0; i <= length; i++) {
    char c = wrapped[i];
    if (c == '\n' || c == '\0') {
      log->Text[at++] = '\0';
      log->NrLines++;
      log->LineStart[log->NrLines] = at;
    } else {
      log->Text[at++] = c;
    }
  }
  int target = log->NrLines - log->VisibleLines;
  log->TargetFirst = int16_t(target > 0 ? target : 0);
  // The window scrolls on towards the newest lines from wherever it stands now, a pixel a step.
  if (log->TargetFirst != log->FirstShown) {
    float distance = float(MESSAGE_LINE_PIXELS * (log->TargetFirst - log->FirstShown));
    SetTween(&log->ScrollTween, 0, distance, float(log->ScrollOffset), 1, false);
  }
}

static void FormatTurnHeader(char* header, size_t size) {
  snprintf(header, size, "$2%s %d:$$", LangText(TXT_turn), gTurnNr + 1);
}

void AddTurnHeader(TextLog* log) {
  char header[128];
  FormatTurnHeader(header, sizeof header);
  AddMessage(log, header);
}

// The log's newest header (a line in the header's orange) is this one.
static bool LastHeaderIs(const TextLog* log, const char* header) {
  for (int line = log->NrLines - 1; line >= 0; line--) {
    const char* text = log->Text + log->LineStart[line];
    if (strncmp(text, "$2", 2) == 0) return strcmp(text, header) == 0;
  }
  return false;
}

const char* MessageLine(const TextLog* log, int line) {
  if (line < 0 || line >= log->NrLines) return "";
  return log->Text + log->LineStart[line];
}

// A turn's events stand under one header: it is written before the turn's first event only.
void AddPlayerMessage(int player, const char* text) {
  TextLog* log = &gPlayer[player].MessageLog;
  char header[128];
  FormatTurnHeader(header, sizeof header);
  if (!LastHeaderIs(log, header)) AddMessage(log, header);
  AddMessage(log, text);
}
