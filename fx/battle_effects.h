// The explosion of a ship picture in the battle window: debris, smoke and fire inside the
// battle view (drawn into the panel layer in view coordinates), and the larger flash and shock
// wave over the composed window (in screen coordinates).
#pragma once

// (viewX, viewY): the picture's centre in the battle view; (screenX, screenY): the same point on
// the screen while the window stands open.
void ShowBattleExplosion(int viewX, int viewY, int screenX, int screenY);
