// The generator tasks that draw the interface art and the screens' pictures (gfx\), each
// writing one file or a small family of files into the data set.
#pragma once
#include "tools/datagen/dataset.h"

// art_widgets.cpp: cursor, black quad, frames, stripe, check boxes, slider parts, titled box,
// loading bar.
void GenerateCursor(const GenContext& ctx, DataSet& out);
void GenerateBlackQuad(const GenContext& ctx, DataSet& out);
void GenerateFrames(const GenContext& ctx, DataSet& out);
void GenerateChecks(const GenContext& ctx, DataSet& out);
void GenerateSlider(const GenContext& ctx, DataSet& out);
void GenerateRaceBox(const GenContext& ctx, DataSet& out);
void GenerateLoadingBar(const GenContext& ctx, DataSet& out);
// The stripe overlay's darkness on a screen row (the overlay repeats every 7 rows).
float StripeAlpha(int row);

// art_frames.cpp: the game screen frame with its buttons and bars, the menu panel sheet.
void GenerateUi(const GenContext& ctx, DataSet& out);
void GenerateTitleUi(const GenContext& ctx, DataSet& out);

// art_screens.cpp: title, loading, setup, end and victory pictures, credits, map backgrounds.
void GenerateTitleScreen(const GenContext& ctx, DataSet& out);
void GenerateLoadingPicture(const GenContext& ctx, DataSet& out);
void GenerateSetupBackground(const GenContext& ctx, DataSet& out);
void GenerateEndScreens(const GenContext& ctx, DataSet& out);
void GenerateCredits(const GenContext& ctx, DataSet& out);
void GenerateBackground1(const GenContext& ctx, DataSet& out);
void GenerateBackground2(const GenContext& ctx, DataSet& out);
void GenerateBackground3(const GenContext& ctx, DataSet& out);

// art_map.cpp: hex outline, fog, path arrow, marker, sign, shine, station aura, fighter
// silhouette, laser.
void GenerateMapMarks(const GenContext& ctx, DataSet& out);

// art_pictures.cpp: the planet, station and anomaly minipictures and the research pictures.
void GenerateMinipics(const GenContext& ctx, DataSet& out);
void GenerateAnomalyMinipics(const GenContext& ctx, DataSet& out);
void GenerateSciencePictures(const GenContext& ctx, DataSet& out);
