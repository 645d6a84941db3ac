// The loading screen's picture: the loading picture, its title and the bar that follows the
// loading counter. Still to come: the scene draws nothing of its own yet.
#include "screens/menus.h"

void DrawLoadingScreen() {}
