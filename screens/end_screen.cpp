// The end screen's picture: the victory or defeat picture, the winner's race sliding in, his
// name, and the back button. The pictures are still to come; the back button works.
#include "data/language.h"
#include "screens/input.h"
#include "screens/menus.h"
#include "screens/widgets.h"

static const Button BACK_BUTTON = {BUTTON_LARGE, 33, 708, 189, 33, TXT_back, 132, true};

void DrawEndScreen() { DrawButton(&BACK_BUTTON); }

void HoverEndScreen() { HoverButton(&BACK_BUTTON, false); }
