// The title screen's picture: the background, the logo dropping in, its shine, the credits
// pages and the version label. Still to come: the scene draws nothing of its own yet.
#include "screens/menus.h"

void DrawTitleScreen() {}
