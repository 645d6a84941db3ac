// The splash pictures shown before the loading screen: read from splash\splash.cfg with their
// show times, loaded and freed together, and drawn one at a time.
#pragma once

// Reads the list and loads every picture with its texture. The number of pictures.
int ReadSplashConfig();
void FreeSplash();  // textures released and picture bytes freed
int SplashCount();
float SplashShowTime(int position);  // seconds the picture stays fully shown
// Black over the design screen, then the picture at the position (-1: none), centred at its
// natural size or stretched over the screen.
void DrawSplash(int position);
