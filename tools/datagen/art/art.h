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

// art_screens.cpp: title, loading, setup, end and victory pictures, credits, map backgrounds;
// the game's chrome lettered name (also on the splash title card).
struct Logo {
  Canvas Picture;  // 1024 x 83, transparent around the lettering
  Mask Face;       // the letters' faces (where the shine may show), one value per pixel
};
Logo MakeLogo(const GenContext& ctx);
void GenerateTitleScreen(const GenContext& ctx, DataSet& out);
void GenerateLoadingPicture(const GenContext& ctx, DataSet& out);
void GenerateLauncherPicture(const GenContext& ctx, DataSet& out);  // the configuration tool's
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

// art_planets.cpp: the fifteen map planets and the unexplored planet; the battle backdrop
// planets.
void GeneratePlanets(const GenContext& ctx, DataSet& out);
void GenerateBackgroundPlanets(const GenContext& ctx, DataSet& out);

// art_units.cpp: the coloniser, fighter and bomber pictures in the nine player colours; the
// space monster; the battle view's ships.
void GenerateShips(const GenContext& ctx, DataSet& out);

// art_stations.cpp: the seven station parts of the map.
void GenerateStationParts(const GenContext& ctx, DataSet& out);

// art_anomalies.cpp: asteroid fields, gas clouds and alien wrecks of the map.
void GenerateAnomalies(const GenContext& ctx, DataSet& out);

// art_races.cpp, art_aliens.cpp: the races' portraits and full-length pictures, the battle
// window's race squares; art_portraits.cpp: the portrait backgrounds.
void GenerateHumanRaces(const GenContext& ctx, DataSet& out);
void GenerateInsectoidRace(const GenContext& ctx, DataSet& out);
void GenerateTentacledRace(const GenContext& ctx, DataSet& out);
void GenerateSiliconiteRace(const GenContext& ctx, DataSet& out);
void GenerateMechanisedRace(const GenContext& ctx, DataSet& out);
void GenerateMonsterRace(const GenContext& ctx, DataSet& out);
void GenerateRacesSmall(const GenContext& ctx, DataSet& out);
void GeneratePortraitBackgrounds(const GenContext& ctx, DataSet& out);

// art_icons.cpp: the battle modifier icons and the planet trait icons.
void GenerateIcons(const GenContext& ctx, DataSet& out);

// art_particles.cpp: the particle images; particle_files.cpp: the particle descriptions
// (particles\*.prt); art_splash.cpp: the splash pictures and splash\splash.cfg.
void GenerateParticleImages(const GenContext& ctx, DataSet& out);
void GenerateParticleFiles(const GenContext& ctx, DataSet& out);
void GenerateSplash(const GenContext& ctx, DataSet& out);

// art_emblems.cpp: the desktop icons of the game ("orbelune") and of the configuration tool
// ("orbelune-config") at every size of the icon theme, named
// "hicolor\SIZExSIZE\apps\NAME.png" as they lie below share/icons.
constexpr int ICON_SIZE_COUNT = 7;
extern const int kIconSizes[ICON_SIZE_COUNT];
void GenerateDesktopIcons(DataSet& out);
