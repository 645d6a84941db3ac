// The setup screen's popups: the colour choice, the delete confirmation and the race creation
// window. Still to come: each shows only its frame.
#include "screens/layers.h"
#include "screens/setup_screen.h"
#include "screens/widgets.h"

void DrawColourPopup() { DrawOpenPopupFrame(); }
void HoverColourPopup() {}
void ColourPopupCommand() {}
void DrawDeletePopup() { DrawOpenPopupFrame(); }
void HoverDeletePopup() {}
void DeletePopupCommand() {}
void DrawRaceCreation() { DrawOpenPopupFrame(); }
void HoverRaceCreation() {}
void RaceCreationCommand() {}
void RaceCreationUpkeep() {}
