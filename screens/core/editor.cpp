/*
 * Edits one line of text in place, in a buffer owned by the caller. StartEdit copies the field's
 * description, but Text still points to the caller's bytes, so that buffer has to outlive the
 * edit; a backup of the old text is kept for EndEdit. While gbEditing is set, EditorKey and
 * EditorChar change the text and keep gCaret between 0 and its length. The caret's screen place is
 * worked out afresh from font, alignment and popup offset, so it follows a popup that moves.
 */
#include "screens/core/editor.h"

#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "save/savegame.h"
#include "screens/core/layers.h"

bool gbEditing = false;
EditField gEditField;
int32_t gCaret = 0;
static char gEditBackup[EDIT_TEXT_MAX];

static const Font* FieldFont() { return &gFont[gEditField.FontNr]; }
static int32_t TextLength() { return int32_t(strlen(gEditField.Text)); }
static float FieldLeftOffset() { return gEditField.Relative ? float(gPopup.X) : 0.0f; }
static float FieldTopOffset() { return gEditField.Relative ? float(gPopup.Y) : 0.0f; }

// Where the text begins on the screen, by its alignment.
static float TextStartX() {
  int32_t width = TextWidth(FieldFont(), gEditField.Text);
  float x = gEditField.X + FieldLeftOffset();
  if (gEditField.Align == ALIGN_RIGHT) return x - float(width);
  if (gEditField.Align == ALIGN_CENTRE) return x - float(width / 2);
  return x;
}

static float Advance(const Font* font, unsigned char c) {
  if (!font->Defined[c]) return 0;
  return float(font->OffsetX[c] + font->GlyphW[c] + font->AdvanceX[c] + font->Spacing);
}

// The first boundary whose next character's middle lies right of the cursor.
static int32_t CaretAtCursor() {
  const Font* font = FieldFont();
  float start = TextStartX();
  int32_t length = TextLength();
  for (int32_t k = 1; k <= length; k++) {
    // pk is the middle of character k - 1. With characters 10 wide and the text starting at 100, a
    // cursor at 114 is not left of 105 but is left of 115, so the caret goes to 1.
    float pk = start + float(TextWidthOf(font, gEditField.Text, k - 1)) +
               Advance(font, static_cast<unsigned char>(gEditField.Text[k - 1])) / 2;
    if (float(gMouseX) < pk) return k - 1;
  }
  return length;
}

void StartEdit(const EditField* field) {
  gEditField = *field;
  gbEditing = true;
  snprintf(gEditBackup, sizeof gEditBackup, "%s", gEditField.Text);
  // Measured last, because CaretAtCursor reads the field just copied into gEditField.
  gCaret = CaretAtCursor();
}

void EndEdit(bool accept) {
  if (!gbEditing) return;
  gbEditing = false;
  if (!accept || gEditField.Text[0] == '\0') {
    strncpy(gEditField.Text, gEditBackup, size_t(gEditField.MaxLength));
    // strncpy writes no terminator when the backup fills MaxLength, hence this one in the buffer's
    // extra byte.
    gEditField.Text[gEditField.MaxLength] = '\0';
  }
}

static void DeleteAt(int32_t position) {
  char* text = gEditField.Text;
  // The count takes the terminator along: deleting position 1 of "abc" moves two bytes, the "c"
  // and the zero. The position must lie below the text's length.
  memmove(text + position, text + position + 1, strlen(text + position));
}

static void MoveCaret(int32_t to) {
  if (to == gCaret) return;
  gCaret = to;
  PlayGameSound(SND_TYPE);
}

void EditorKey(int key) {
  int32_t length = TextLength();
  switch (key) {
    case KEY_BACK:
      if (gCaret == 0) break;
      DeleteAt(--gCaret);
      PlayGameSound(SND_TYPE);
      break;
    case KEY_RETURN:
      EndEdit(true);
      PlayGameSound(SND_TYPE);
      break;
    case KEY_ESCAPE:
      EndEdit(false);
      PlayGameSound(SND_TYPE);
      gSaveSlot = -1;
      break;
    case KEY_END: MoveCaret(length); break;
    case KEY_HOME: MoveCaret(0); break;
    case KEY_LEFT:
      if (gCaret > 0) MoveCaret(gCaret - 1);
      break;
    case KEY_RIGHT:
      if (gCaret < length) MoveCaret(gCaret + 1);
      break;
    case KEY_DELETE:
      if (gCaret >= length) break;
      DeleteAt(gCaret);
      PlayGameSound(SND_TYPE);
      break;
  }
}

void EditorChar(int code) {
  if (!gbEditing || code < 32 || code > 255) return;
  const Font* font = FieldFont();
  int32_t length = TextLength();
  if (!font->Defined[code] || length >= gEditField.MaxLength) return;
  // Tested before the character goes in, so the text may end up wider than MaxWidth by that last
  // character.
  if (TextWidth(font, gEditField.Text) >= gEditField.MaxWidth) return;
  PlayGameSound(SND_TYPE);
  char* text = gEditField.Text;
  memmove(text + gCaret + 1, text + gCaret, size_t(length - gCaret + 1));
  text[gCaret++] = char(code);
}

float CaretScreenX() { return TextStartX() + float(TextWidthOf(FieldFont(), gEditField.Text, gCaret)); }
float CaretScreenY() { return gEditField.Y + FieldTopOffset(); }
