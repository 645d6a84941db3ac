// Tooltips: the text of the control under the cursor, composed once the old box has faded,
// and the framed box drawn near the cursor.
#pragma once

void TooltipPass();  // end of every hover pass
void DrawTooltip();  // frame skeleton, after the cursor
void HideTooltip();  // a scene's leave step: the composed text is no longer shown
