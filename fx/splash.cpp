// Until the splash sequence has its pictures, the list is empty.
#include "fx/splash.h"

int ReadSplashConfig() { return 0; }
void FreeSplash() {}
int SplashCount() { return 0; }
float SplashShowTime(int) { return 0.0f; }
void DrawSplash(int) {}
