// The game's popups: notices (colonised, research level, research trait, hand-over, player
// died), the building and module choices, dividing a fleet and the empire details. Still to
// come: each shows only its frame; OK (1700) closes a notice through the popup upkeep.
#include "screens/game_screen.h"
#include "screens/input.h"
#include "screens/layers.h"
#include "screens/widgets.h"

void DrawNoticePopup() { DrawOpenPopupFrame(); }
void HoverNoticePopup() {}
void NoticePopupCommand() {}
void DrawChoicePopup() { DrawOpenPopupFrame(); }
void HoverChoicePopup() {}
void ChoicePopupCommand() {}
void DrawDivideFleet() { DrawOpenPopupFrame(); }
void HoverDivideFleet() {}
void DivideFleetCommand() {}
void DivideFleetUpkeep() {}
void DivideFleetClosing() {}
void DrawEmpireDetails() { DrawOpenPopupFrame(); }
void HoverEmpireDetails() {}
void EmpireDetailsCommand() {}
