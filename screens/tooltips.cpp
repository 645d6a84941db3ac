// Tooltips. Still to come: nothing is shown yet.
#include "screens/tooltips.h"

void TooltipPass() {}
void DrawTooltip() {}
void HideTooltip() {}
