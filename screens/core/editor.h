// The one-line text editor of the name fields: where the edited text lies and how it is
// drawn and bounded, the caret, and the keys and characters that edit it.
#pragma once
#include <cstdint>

struct EditField {
  int32_t FontNr;  // font to draw and measure with
  char* Text;      // the edited text; holds at least MaxLength + 1 bytes
  float X, Y;      // anchor of the text
  int32_t Align;   // ALIGN_LEFT, ALIGN_RIGHT or ALIGN_CENTRE
  uint32_t Colour;
  int32_t MaxWidth;   // no character is added once the text is this wide
  int32_t MaxLength;  // no character is added once the text is this long
  bool Relative;      // X and Y are relative to the popup's corner
};

constexpr int EDIT_TEXT_MAX = 256;

extern bool gbEditing;
extern EditField gEditField;
extern int32_t gCaret;  // characters before the caret

// Starts editing the field; the caret goes to the character boundary nearest to the cursor.
void StartEdit(const EditField* field);
// Stops editing; a cancelled edit, or one that left the text empty, gets the old text back.
void EndEdit(bool accept);
void EditorKey(int key);
void EditorChar(int code);
// The caret's place on the screen (popup offset included) and its height.
float CaretScreenX();
float CaretScreenY();
