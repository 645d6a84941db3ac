#include "gfx/font.h"

#include <cstring>

#include "app/log.h"
#include "data/keyvalue.h"
#include "gfx/filetable.h"

Font gFont[FONTS];

static const char* const FONT_FILES[FONTS] = {
    "fonts\\debug.fnt",
    "fonts\\promethean12.fnt",
    "fonts\\promethean12bs.fnt",
    "fonts\\promethean24.fnt",
};

constexpr int GLYPH_FIELDS = 6;  // x, y, width, height, offset, advance
// Offsets and advances beyond this are nonsense from a broken file; refusing them also keeps
// the sum over the longest text far from overflowing.
constexpr int32_t MAX_GLYPH_SHIFT = 1024;
// A glyph picture of unknown size still bounds the rectangles by this.
constexpr int32_t MAX_PICTURE_SIZE = 4096;

// One glyph's six numbers, in the order of the .fnt fields.
struct GlyphFields {
  int32_t Value[GLYPH_FIELDS];
};

void InitFont(Font* font, int16_t glyphSprite) {
  *font = Font{};
  font->GlyphSprite = glyphSprite >= 0 && glyphSprite < TEX_COUNT ? glyphSprite : int16_t(-1);
}

void InitFonts() {
  for (int i = 0; i < FONTS; i++) InitFont(&gFont[i], int16_t(TEX_FONT + i));
}

static GlyphFields GetGlyph(const Font* font, int c) {
  return GlyphFields{{font->GlyphX[c], font->GlyphY[c], font->GlyphW[c], font->GlyphH[c], font->OffsetX[c],
                      font->AdvanceX[c]}};
}

static void PutGlyph(Font* font, int c, const GlyphFields& g) {
  font->Defined[c] = true;
  font->GlyphX[c] = g.Value[0];
  font->GlyphY[c] = g.Value[1];
  font->GlyphW[c] = g.Value[2];
  font->GlyphH[c] = g.Value[3];
  font->OffsetX[c] = g.Value[4];
  font->AdvanceX[c] = g.Value[5];
}

// The glyph picture's size: the texture's once it exists, else the frame of the file table.
static void PictureSize(const Font* font, int32_t* width, int32_t* height) {
  *width = *height = MAX_PICTURE_SIZE;
  int16_t slot = font->GlyphSprite;
  if (slot < 0) return;
  if (gTextureSlot[slot].Texture) {
    *width = gTextureSlot[slot].TexWidth;
    *height = gTextureSlot[slot].TexHeight;
  } else if (gSlotFile[slot] >= 0) {
    *width = gFileTable[gSlotFile[slot]].FrameWidth;
    *height = gFileTable[gSlotFile[slot]].FrameHeight;
  }
}

static bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

static bool GlyphFits(const GlyphFields& g, int32_t pictureW, int32_t pictureH) {
  const int32_t* v = g.Value;
  return Within(v[0], 0, pictureW) && Within(v[2], 0, pictureW - v[0]) && Within(v[1], 0, pictureH) &&
         Within(v[3], 0, pictureH - v[1]) && Within(v[4], -MAX_GLYPH_SHIFT, MAX_GLYPH_SHIFT) &&
         Within(v[5], -MAX_GLYPH_SHIFT, MAX_GLYPH_SHIFT);
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

static void DropFront(char* text, size_t count) {
  size_t length = strlen(text);
  if (count > length) count = length;
  memmove(text, text + count, length - count + 1);
}

// The character a "Char" line describes, cut off the front of the rest: the byte after a
// double quote ("A",...) or two hexadecimal digits (41,...). -1 when there is neither.
static int TakeCharCode(char* rest) {
  if (rest[0] == '"') {
    if (!rest[1]) return -1;
    int code = uint8_t(rest[1]);
    DropFront(rest, 4);
    return code;
  }
  int high = HexDigit(rest[0]);
  int low = high < 0 ? -1 : HexDigit(rest[1]);
  if (low < 0) return -1;
  DropFront(rest, 3);
  return high * 16 + low;
}

// "Char=41,0,0,8,12,0,1": the character, then up to six comma-separated numbers. Returns the
// number of fields read, -1 without a character.
static int ReadCharLine(char* rest, int* code, GlyphFields* g) {
  *code = TakeCharCode(rest);
  if (*code < 0) return -1;
  char token[LINE_BUFFER_SIZE];
  int fields = 0;
  while (fields < GLYPH_FIELDS && SplitToken(rest, token, ",")) g->Value[fields++] = ReadInt(token);
  return fields;
}

// Cuts the next attribute value: the name up to "=" is dropped, the quoted value taken.
static bool TakeAttribute(char* rest, char* token) {
  if (!SplitToken(rest, token, "=") || !SplitToken(rest, token, " ")) return false;
  StripQuotes(token);
  return true;
}

// "<Image Name="65" x="0" y="0" w="8" h="12" a="9" ...": the decimal character code, four
// attributes for the rectangle, and one more whose value less 1 is the extra advance. Returns
// the number of fields read (the offset counts with the advance), -1 without a character.
static int ReadImageLine(char* rest, int* code, GlyphFields* g) {
  char token[LINE_BUFFER_SIZE];
  if (!SplitToken(rest, token, " ")) return -1;
  StripQuotes(token);
  *code = uint8_t(ReadInt(token));  // modulo 256
  int fields = 0;
  while (fields < 4 && TakeAttribute(rest, token)) g->Value[fields++] = ReadInt(token);
  if (fields < 4) return fields;
  if (!SplitToken(rest, token, "\"") || !SplitToken(rest, token, "\"")) return fields;
  g->Value[4] = 0;
  g->Value[5] = ReadInt(token) - 1;
  return GLYPH_FIELDS;
}

// One line of the description; the line number is for the log.
static void ReadFontLine(Font* font, const FileStream* fs, char* line, int lineNr, int32_t pictureW,
                         int32_t pictureH) {
  char key[LINE_BUFFER_SIZE];
  SplitToken(line, key, "=");
  bool charLine = KeyIs(key, "Char");
  if (!charLine && !KeyIs(key, "<Image Name")) return;
  int code = -1;
  GlyphFields g{};
  // Fields missing from the line keep the values the glyph had.
  int fields = charLine ? ReadCharLine(line, &code, &g) : ReadImageLine(line, &code, &g);
  if (fields < 0) {
    WriteLogF(true, "* '%s' %d. sor: hiányzó karakterkód, a sor kimarad.\n", fs->Name, lineNr);
    return;
  }
  GlyphFields merged = GetGlyph(font, code);
  for (int i = 0; i < fields; i++) merged.Value[i] = g.Value[i];
  if (!GlyphFits(merged, pictureW, pictureH)) {
    WriteLogF(true,
              "* '%s' %d. sor: a(z) %d. karakter téglalapja (%d,%d %dx%d) kilóg a %dx%d "
              "méretű képből, a karakter kimarad.\n",
              fs->Name, lineNr, code, merged.Value[0], merged.Value[1], merged.Value[2], merged.Value[3],
              pictureW, pictureH);
    return;
  }
  if (fields < GLYPH_FIELDS) {
    WriteLogF(true, "* '%s' %d. sor: hiányos karakterleírás (%d adat a %d-ból).\n", fs->Name, lineNr, fields,
              GLYPH_FIELDS);
  }
  PutGlyph(font, code, merged);
}

bool ReadFontFile(Font* font, FileStream* fs) {
  if (!fs->Data) return false;
  int32_t pictureW, pictureH;
  PictureSize(font, &pictureW, &pictureH);
  fs->Pos = 0;
  char line[LINE_BUFFER_SIZE];
  int lineNr = 0;
  while (ReadLine(fs, line)) {
    lineNr++;
    if (!line[0]) continue;
    // A full buffer means the line may have lost its end.
    if (strlen(line) == size_t(LINE_BUFFER_SIZE - 1)) {
      WriteLogF(true, "* '%s' %d. sor: túl hosszú, a vége elveszhetett.\n", fs->Name, lineNr);
    }
    ReadFontLine(font, fs, line, lineNr, pictureW, pictureH);
  }
  int defined = 0;
  for (int c = 0; c < FONT_CHARS; c++) defined += font->Defined[c];
  if (defined == 0) WriteLogF(true, "* '%s': egyetlen karakter sincs benne!\n", fs->Name);
  return true;
}

void LoadFonts() {
  for (int i = 0; i < FONTS; i++) {
    InitFont(&gFont[i], int16_t(TEX_FONT + i));
    int record = FindFileRecord(FONT_FILES[i]);
    if (record < 0) continue;
    FileStream* fs = &gFileStream[record];
    // Bytes freed by an earlier reading (or never read) are read again.
    if (!fs->Data) InitFileStream(fs, gFileTable[record].Name);
    LoadFileNow(fs);
    if (!ReadFontFile(&gFont[i], fs)) {
      WriteLogF(true, "* '%s' betűkészletet nem lehet beolvasni!\n", FONT_FILES[i]);
    }
    FreeFileStream(fs);
  }
}
