// The file table: every data file of the game (images, fonts, sounds, music, particle
// descriptions) with its use, its texture slot and its image's initial sprite frame, as plain
// data that any code may walk; the file streams and sprites made from it; and the residency of
// the textures of the slots.
#pragma once
#include <cstdint>

#include "data/filestream.h"
#include "gfx/texture.h"

// clang-format off
enum FileUse : uint8_t {
  USE_IMAGE,     // a picture with a texture slot
  USE_FONT,      // a font description (.fnt); its glyph picture is an image
  USE_SOUND,
  USE_MUSIC,
  USE_PARTICLE,  // a particle description (.prt)
};
// clang-format on

// Files that exist per language: one of them is in force, by the language of the settings.
enum FileVariant : uint8_t {
  VARIANT_ALWAYS,
  VARIANT_HUNGARIAN,  // only when Lang is "hun"
  VARIANT_NOT_HUNGARIAN,
};

struct FileRecord {
  const char* Name;  // game path with backslashes
  uint8_t Use;
  uint8_t Variant;
  int16_t Slot;  // texture slot of an image, -1 otherwise
  // The image's initial sprite: frame (0, 0)-(FrameWidth, FrameHeight), drawn DisplayWidth x
  // DisplayHeight when those are not 0, turning about the pivot.
  int16_t FrameWidth, FrameHeight;
  float DisplayWidth, DisplayHeight;
  float PivotX, PivotY;
};

// Texture slots. A family of files has consecutive slots from its first one, in the order of
// the table (colours: white, cyan, yellow, purple, red, green, blue, darkgreen, orange).
// clang-format off
enum TextureSlotNr : int16_t {
  TEX_KURZOR, TEX_WSC, TEX_TOOLTIP, TEX_WHITEBOX, TEX_LOADINGBAR, TEX_LOADINGSCREEN_PIC,
  TEX_TITLESCREEN, TEX_TITLESCREEN_UI, TEX_RACE_CREATION_BACKGROUND, TEX_RACECREATIONBOX,
  TEX_SLIDE, TEX_BORDER, TEX_CHECK, TEX_UNCHECK,
  TEX_BACKGROUND,  // 3: background01 .. background03
  TEX_STRIPE = TEX_BACKGROUND + 3, TEX_UI, TEX_POPUP, TEX_MINIPICS, TEX_MINIPICS_ANOMALIES,
  TEX_SCIENCE_MINIPIC,  // 2
  TEX_HEXA = TEX_SCIENCE_MINIPIC + 2, TEX_FOG_OF_WAR, TEX_ARROW, TEX_MARKER, TEX_SIGN, TEX_SHINE,
  TEX_SSTATION_AURA, TEX_FIGHT_UNIT_SIL, TEX_LASER, TEX_END_SCREEN, TEX_WIN_SCREEN, TEX_CREDITS,
  TEX_ANOMALY,  // 6, in the order of the anomaly kinds
  TEX_TRAIT_ICON = TEX_ANOMALY + 6,  // 17, in the order of the battle modifiers
  TEX_FONT = TEX_TRAIT_ICON + 17,    // 4: debug, promethean12, promethean12bs, promethean24
  TEX_PLANET = TEX_FONT + 4,         // 15: dead, lava, water, each plain and _v2 .. _v5
  TEX_MYSTIC_PLANET = TEX_PLANET + 15,
  TEX_BACKGROUND_PLANET,             // 3: desert, lava, water
  TEX_SPACETATION_PERSPECTIVE = TEX_BACKGROUND_PLANET + 3,
  TEX_COLONISER,                     // 9 colours
  TEX_FIGHTER = TEX_COLONISER + 9,   // 9 colours
  TEX_BOMBER = TEX_FIGHTER + 9,      // 9 colours
  TEX_SPACEMONSTER = TEX_BOMBER + 9,
  TEX_STATION_PART,                  // 7: base, basecolor, solarpanel, storage, gun, radar, reactor
  TEX_PLANET_ICON = TEX_STATION_PART + 7,  // 8, in the order of the planet traits
  TEX_FIGHT_UNIT = TEX_PLANET_ICON + 8,    // 9 colours, then the space monster
  TEX_PARTICLE = TEX_FIGHT_UNIT + 10,      // 5: debris_small, flame, smoke, flash, shockwave
  TEX_SMALLSQUARE = TEX_PARTICLE + 5,      // 7 races
  TEX_FULLPIC = TEX_SMALLSQUARE + 7,       // 7 races
  TEX_RACES_SMALL = TEX_FULLPIC + 7,
  TEX_PORTRAIT_BACKGROUND,                 // 3: desert, lava, water
  TEX_PANEL_LAYER = TEX_PORTRAIT_BACKGROUND + 3,
  TEX_OVERLAY_LAYER,
  TEX_SPLASH,                              // 10: the splash pictures, by their place in the list
  TEX_COUNT = TEX_SPLASH + 10,
};
// clang-format on

constexpr int LAYER_SIZE = 1024;
constexpr int SPLASH_PICTURES = 10;

extern const FileRecord gFileTable[];
extern const int FILE_COUNT;

extern FileStream gFileStream[];      // one per record of the table
extern Sprite gSprite[TEX_COUNT];     // the initial sprite of every slot
extern int16_t gSlotFile[TEX_COUNT];  // the record in force for an image slot, -1 none
// The splash pictures' files, named by the splash list; each has the slot TEX_SPLASH + its place.
extern FileStream gSplashStream[SPLASH_PICTURES];

bool FileInForce(const FileRecord* record, const char* lang);
int FindFileRecord(const char* name);  // index in the table, -1 when absent

// Streams, slots and initial sprites; the font and sound records come with their own modules.
void DefineFileTable();

// Residency: textures for the wanted image slots in table order, then the two layers, then the
// wanted splash pictures; ends by skipping the next logic update, as the creation may have
// taken long.
void CreateWantedTextures();
void ReleaseUnwantedTextures();
void ReleaseAllTextures();
void FreeImageBytes();  // the image bytes of every stream and splash picture (shutdown only)
