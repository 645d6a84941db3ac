/*
 * Reads a list of pictures from a configuration text, loads them as textures and draws one at a
 * time, centred or stretched, over black. ReadSplashConfig comes first: it empties the list,
 * applies the text line by line, then loads the named files and creates their textures. One index
 * ties a picture's settings, its file stream and its texture slot (TEX_SPLASH plus the index)
 * together, and callers use it as the position. FreeSplash gives back textures and file bytes but
 * leaves the list and its count standing.
 */
#include "fx/splash.h"

#include <cstring>

#include "app/log.h"
#include "data/keyvalue.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"

Splash gSplash[SPLASH_PICTURES];
IndexList gListSplash;

namespace {

const char* const SPLASH_CONFIG = "splash\\splash.cfg";
const char* const SPLASH_FOLDER = "splash\\";

// Positions serve directly as slots, which holds because entries are only appended to a freshly
// emptied list.
bool ValidPosition(int position) { return position >= 0 && position < gListSplash.NrElem; }

void ResetPicture(int16_t slot) {
  Splash& s = gSplash[slot];
  s.ImageSlot = int16_t(TEX_SPLASH + slot);
  InitSprite(&s.ImageSprite, s.ImageSlot, 0, 0, int(DESIGN_WIDTH), int(DESIGN_HEIGHT));
  s.Stretch = 0;
  s.ShowTime = SPLASH_DEFAULT_SHOW_TIME;
  FreeFileStream(&gSplashStream[slot]);
  InitFileStream(&gSplashStream[slot], "");
}

// A picture lies in the splash folder: its name may not climb out of it or start elsewhere.
bool SafePictureName(const char* name) {
  // An empty name is refused too, as are a drive letter and a leading slash; a subfolder such as
  // "a\b" passes.
  return name[0] && !strstr(name, "..") && !strchr(name, ':') && name[0] != '\\' && name[0] != '/';
}

void SetPictureFile(int16_t slot, const char* name, int lineNr) {
  if (!SafePictureName(name)) {
    WriteLogF(true, "* '%s' %d. sor: a kép neve ('%s') nem a splash mappába mutat, a kép üres marad.\n",
              SPLASH_CONFIG, lineNr, name);
    return;
  }
  const size_t folder = strlen(SPLASH_FOLDER), length = strlen(name);
  // Equality is refused as well, to leave room for the closing zero that the second memcpy brings
  // along with length + 1.
  if (folder + length >= FILE_NAME_SIZE) {
    WriteLogF(true, "* '%s' %d. sor: a kép neve túl hosszú, a kép üres marad.\n", SPLASH_CONFIG, lineNr);
    return;
  }
  char path[FILE_NAME_SIZE];
  memcpy(path, SPLASH_FOLDER, folder);
  memcpy(path + folder, name, length + 1);
  InitFileStream(&gSplashStream[slot], path);
}

// One line of the list; `current` is the picture that keys change, -1 before the first section.
void ApplyLine(char* line, int lineNr, int16_t* current) {
  char key[LINE_BUFFER_SIZE];
  char value[LINE_BUFFER_SIZE];
  StripComment(line);
  if (!SplitToken(line, key, "=")) return;
  SplitToken(line, value, "");
  if (KeyIs(key, "[splash]")) {
    // A full list keeps changing its last picture.
    if (AddElem(gListSplash, ADD_BACK)) {
      *current = GetNextElem(gListSplash);
      // Only a newly added slot is reset, so values from an earlier reading do not show through.
      ResetPicture(*current);
    }
    return;
  }
  // Keys before the first section have no picture to change and are dropped without a log entry.
  if (*current < 0) return;
  Splash& s = gSplash[*current];
  if (KeyIs(key, "image")) {
    SetPictureFile(*current, value, lineNr);
  } else if (KeyIs(key, "stretch")) {
    if (strcmp(value, "0") == 0 || strcmp(value, "1") == 0) {
      s.Stretch = uint8_t(value[0] - '0');
    } else {
      WriteLogF(true, "* '%s' %d. sor: a stretch értéke ('%s') nem 0 vagy 1, marad %d.\n", SPLASH_CONFIG,
                lineNr, value, s.Stretch);
    }
  } else if (KeyIs(key, "showtime")) {
    float v;
    if (!ReadNumber(value, &v) || v < 0) {
      WriteLogF(true, "* '%s' %d. sor: hibás megjelenítési idő ('%s'), %.1f mp marad.\n", SPLASH_CONFIG,
                lineNr, value, double(s.ShowTime));
    } else {
      s.ShowTime = v;
    }
  }
}

void ReadSplashList() {
  FileStream fs;
  InitFileStream(&fs, SPLASH_CONFIG);
  if (LoadFileNow(&fs)) {
    fs.Pos = 0;
    char line[LINE_BUFFER_SIZE];
    int lineNr = 0;
    // Kept across the lines, so that keys reach the section opened last.
    int16_t current = -1;
    while (ReadLine(&fs, line)) ApplyLine(line, ++lineNr, &current);
  }
  FreeFileStream(&fs);
}

}  // namespace

void InitSplashList() { InitList(gListSplash, SPLASH_PICTURES); }

int ReadSplashConfig() {
  InitSplashList();
  ReadSplashList();
  for (int i = 0; i < gListSplash.NrElem; i++) {
    // A picture without an accepted name stays in the list and is shown as plain black for its
    // time.
    if (!gSplashStream[i].Name[0]) continue;
    gTextureSlot[TEX_SPLASH + i].Wanted = true;
    LoadFileNow(&gSplashStream[i]);
  }
  CreateWantedTextures();
  return gListSplash.NrElem;
}

void FreeSplash() {
  // Covers all slots, not just the listed ones; the marks must be gone before the release below.
  for (int i = 0; i < SPLASH_PICTURES; i++) gTextureSlot[TEX_SPLASH + i].Wanted = false;
  ReleaseUnwantedTextures();
  for (FileStream& fs : gSplashStream) FreeFileStream(&fs);
}

int SplashCount() { return gListSplash.NrElem; }

float SplashShowTime(int position) { return ValidPosition(position) ? gSplash[position].ShowTime : 0.0f; }

void DrawSplash(int position) {
  // Drawn first, so that the margins of a small picture, or a missing one, do not show what was
  // there before.
  DrawBlackQuad(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT, 255);
  if (!ValidPosition(position)) return;
  Splash& s = gSplash[position];
  const TextureSlot& t = gTextureSlot[s.ImageSlot];
  if (!t.Texture) return;
  // Set up anew at each draw with the texture's real size, which also clears the placing of the
  // draw before.
  InitSprite(&s.ImageSprite, s.ImageSlot, 0, 0, t.TexWidth, t.TexHeight);
  if (s.Stretch) {
    SetSpriteSize(&s.ImageSprite, DESIGN_WIDTH, DESIGN_HEIGHT);
  } else {
    // A picture 200 narrower than the design starts at 100; a wider one starts below 0 and
    // overhangs equally on both sides.
    s.ImageSprite.PosX = (DESIGN_WIDTH - float(t.TexWidth)) * 0.5f;
    s.ImageSprite.PosY = (DESIGN_HEIGHT - float(t.TexHeight)) * 0.5f;
  }
  DrawSprite(&s.ImageSprite);
}
