// The splash pictures shown before the loading screen: read from splash\splash.cfg with their
// show times, loaded and freed together, and drawn one at a time.
#pragma once
#include <cstdint>

#include "app/indexlist.h"
#include "gfx/texture.h"

constexpr float SPLASH_DEFAULT_SHOW_TIME = 5.0f;

struct Splash {
  int16_t ImageSlot;   // texture slot: TEX_SPLASH + the picture's place; its file is gSplashStream
  Sprite ImageSprite;  // (0, 0, 1024, 768) on the slot until drawn
  uint8_t Stretch;     // 1: stretched over the design screen; 0: natural size, centred
  float ShowTime;      // seconds fully shown
};

extern Splash gSplash[];
extern IndexList gListSplash;

void InitSplashList();  // start-up: an empty list
// Reads the list and loads every picture with its texture. The number of pictures.
int ReadSplashConfig();
void FreeSplash();  // textures released and picture bytes freed
int SplashCount();
float SplashShowTime(int position);  // seconds the picture stays fully shown
// Black over the design screen, then the picture at the position (-1: none), centred at its
// natural size or stretched over the screen.
void DrawSplash(int position);
