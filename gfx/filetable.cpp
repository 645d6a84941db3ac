/*
 * Holds the list of the game's data files as constant records and builds three arrays from it: a
 * stream per record, a starting sprite per image slot, and the map from slot to record.
 * DefineFileTable has to run first, with the language already in gSettings.Lang, since it decides
 * which records take part. CreateWantedTextures then goes from slot to record to stream, and adds
 * the two render layers and the splash pictures. Releasing textures works on slots and
 * FreeImageBytes on streams, so the two are given up separately.
 */
#include "gfx/filetable.h"

#include <cstring>

#include "app/clock.h"
#include "app/settings.h"
#include "data/keyvalue.h"

// Builds the record of a picture used in every language. Arguments left out stay 0: the pivot is
// then the frame's corner, and InitRecordSprite sets no display size. So the tooltip row gives
// just a 32 x 32 frame, while the arrow row gives a 64 x 64 frame, pivot 32, 32 and a drawn size
// of 18 x 18. The credits rows are written out in braces because this helper fixes the variant.
static constexpr FileRecord Image(const char* name, int slot, int width, int height, float pivotX = 0,
                                  float pivotY = 0, float displayWidth = 0, float displayHeight = 0) {
  return FileRecord{name,           USE_IMAGE,       VARIANT_ALWAYS, int16_t(slot),
                    int16_t(width), int16_t(height), displayWidth,   displayHeight,
                    pivotX,         pivotY};
}

// Builds a record without a picture. Its slot of -1 is no valid index, so code that walks the
// table must test Use before it uses Slot, as DefineFileTable does.
static constexpr FileRecord Other(const char* name, FileUse use) {
  return FileRecord{name, uint8_t(use), VARIANT_ALWAYS, -1, 0, 0, 0, 0, 0, 0};
}

// clang-format off
const FileRecord gFileTable[] = {
    // interface images
    Image("gfx\\kurzor.png", TEX_KURZOR, 16, 16, 3, 0),
    Image("gfx\\wsc.png", TEX_WSC, 16, 16, 0, 0, 102.4f, 768),
    Image("gfx\\tooltip.png", TEX_TOOLTIP, 32, 32),
    Image("gfx\\whitebox.png", TEX_WHITEBOX, 32, 32),
    Image("gfx\\loadingbar.png", TEX_LOADINGBAR, 32, 32),
    Image("gfx\\loadingscreen_pic.jpg", TEX_LOADINGSCREEN_PIC, 512, 512),
    Image("gfx\\titlescreen.png", TEX_TITLESCREEN, 1024, 768),
    Image("gfx\\titlescreen_ui.png", TEX_TITLESCREEN_UI, 512, 512),
    Image("gfx\\race_creation_background.jpg", TEX_RACE_CREATION_BACKGROUND, 1024, 768),
    Image("gfx\\racecreationbox.png", TEX_RACECREATIONBOX, 64, 64),
    Image("gfx\\slide.png", TEX_SLIDE, 128, 128),
    Image("gfx\\border.png", TEX_BORDER, 16, 16),
    Image("gfx\\check.png", TEX_CHECK, 32, 32),
    Image("gfx\\uncheck.png", TEX_UNCHECK, 32, 32),
    Image("gfx\\background01.jpg", TEX_BACKGROUND, 1024, 1024),
    Image("gfx\\background02.jpg", TEX_BACKGROUND + 1, 1024, 1024),
    Image("gfx\\background03.jpg", TEX_BACKGROUND + 2, 1024, 1024),
    Image("gfx\\stripe.png", TEX_STRIPE, 16, 16),
    Image("gfx\\ui.png", TEX_UI, 1024, 768),
    Image("gfx\\popup.png", TEX_POPUP, 16, 16),
    Image("gfx\\minipics.jpg", TEX_MINIPICS, 512, 512),
    Image("gfx\\minipics_anomalies.jpg", TEX_MINIPICS_ANOMALIES, 512, 512),
    Image("gfx\\science_minipic_01.jpg", TEX_SCIENCE_MINIPIC, 256, 256),
    Image("gfx\\science_minipic_02.jpg", TEX_SCIENCE_MINIPIC + 1, 256, 256),
    Image("gfx\\hexa.png", TEX_HEXA, 64, 64),
    Image("gfx\\fog_of_war.png", TEX_FOG_OF_WAR, 64, 64),
    Image("gfx\\arrow.png", TEX_ARROW, 64, 64, 32, 32, 18, 18),
    Image("gfx\\marker.png", TEX_MARKER, 64, 64, 32.5f, 32.5f),
    Image("gfx\\sign.png", TEX_SIGN, 16, 16, 8, 8),
    Image("gfx\\shine.png", TEX_SHINE, 128, 128, 64, 64),
    Image("gfx\\sstation_aura.png", TEX_SSTATION_AURA, 256, 256, 130, 128),
    Image("gfx\\fight_unit_sil.png", TEX_FIGHT_UNIT_SIL, 64, 64),
    Image("gfx\\laser.png", TEX_LASER, 32, 32, 32, 15),
    Image("gfx\\end_screen.jpg", TEX_END_SCREEN, 1024, 768),
    Image("gfx\\win_screen.jpg", TEX_WIN_SCREEN, 1024, 768),
    {"gfx\\credits_hun.png", USE_IMAGE, VARIANT_HUNGARIAN, TEX_CREDITS, 512, 512, 0, 0, 0, 0},
    {"gfx\\credits_eng.png", USE_IMAGE, VARIANT_NOT_HUNGARIAN, TEX_CREDITS, 512, 512, 0, 0, 0, 0},
    // anomalies, in the order of the anomaly kinds
    Image("gfx\\anomaly_bigasteroids.png", TEX_ANOMALY, 128, 128, 64, 64, 48, 48),
    Image("gfx\\anomaly_bigcloud.png", TEX_ANOMALY + 1, 128, 128, 64, 64, 48, 48),
    Image("gfx\\anomaly_bigwreck.png", TEX_ANOMALY + 2, 128, 128, 64, 64, 48, 48),
    Image("gfx\\anomaly_smallasteroids.png", TEX_ANOMALY + 3, 128, 128, 64, 64, 48, 48),
    Image("gfx\\anomaly_smallcloud.png", TEX_ANOMALY + 4, 128, 128, 64, 64, 48, 48),
    Image("gfx\\anomaly_smallwreck.png", TEX_ANOMALY + 5, 128, 128, 64, 64, 48, 48),
    // trait icons, in the order of the battle modifiers
    Image("gfx\\modicon_warmonger.png", TEX_TRAIT_ICON, 32, 32),
    Image("gfx\\modicon_initiative.png", TEX_TRAIT_ICON + 1, 32, 32),
    Image("gfx\\modicon_friendlyplanet.png", TEX_TRAIT_ICON + 2, 32, 32),
    Image("gfx\\modicon_overwhelm.png", TEX_TRAIT_ICON + 3, 32, 32),
    Image("gfx\\modicon_warfaretech.png", TEX_TRAIT_ICON + 4, 32, 32),
    Image("gfx\\modicon_ferocity.png", TEX_TRAIT_ICON + 5, 32, 32),
    Image("gfx\\modicon_naturalarmor.png", TEX_TRAIT_ICON + 6, 32, 32),
    Image("gfx\\modicon_banzai.png", TEX_TRAIT_ICON + 7, 32, 32),
    Image("gfx\\modicon_monsterhunter.png", TEX_TRAIT_ICON + 8, 32, 32),
    Image("gfx\\modicon_planetassault.png", TEX_TRAIT_ICON + 9, 32, 32),
    Image("gfx\\modicon_spaceaces.png", TEX_TRAIT_ICON + 10, 32, 32),
    Image("gfx\\modicon_armada.png", TEX_TRAIT_ICON + 11, 32, 32),
    Image("gfx\\modicon_heavytorpedoes.png", TEX_TRAIT_ICON + 12, 32, 32),
    Image("gfx\\modicon_armedcolonisers.png", TEX_TRAIT_ICON + 13, 32, 32),
    Image("gfx\\modicon_ancientdefenses.png", TEX_TRAIT_ICON + 14, 32, 32),
    Image("gfx\\modicon_friendlyspacestation.png", TEX_TRAIT_ICON + 15, 32, 32),
    Image("gfx\\modicon_militarymodule.png", TEX_TRAIT_ICON + 16, 32, 32),
    // fonts: glyph picture and description
    Image("fonts\\debug.png", TEX_FONT, 256, 256),
    Other("fonts\\debug.fnt", USE_FONT),
    Image("fonts\\promethean12.png", TEX_FONT + 1, 256, 256),
    Other("fonts\\promethean12.fnt", USE_FONT),
    Image("fonts\\promethean12bs.png", TEX_FONT + 2, 256, 256),
    Other("fonts\\promethean12bs.fnt", USE_FONT),
    Image("fonts\\promethean24.png", TEX_FONT + 3, 512, 512),
    Other("fonts\\promethean24.fnt", USE_FONT),
    // planets
    Image("gfx\\planets\\planet_dead.png", TEX_PLANET, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_dead_v2.png", TEX_PLANET + 1, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_dead_v3.png", TEX_PLANET + 2, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_dead_v4.png", TEX_PLANET + 3, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_dead_v5.png", TEX_PLANET + 4, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_lava.png", TEX_PLANET + 5, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_lava_v2.png", TEX_PLANET + 6, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_lava_v3.png", TEX_PLANET + 7, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_lava_v4.png", TEX_PLANET + 8, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_lava_v5.png", TEX_PLANET + 9, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_water.png", TEX_PLANET + 10, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_water_v2.png", TEX_PLANET + 11, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_water_v3.png", TEX_PLANET + 12, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_water_v4.png", TEX_PLANET + 13, 64, 64, 34, 34),
    Image("gfx\\planets\\planet_water_v5.png", TEX_PLANET + 14, 64, 64, 34, 34),
    Image("gfx\\planets\\mystic_planet.png", TEX_MYSTIC_PLANET, 64, 64, 33.5f, 33.5f),
    Image("gfx\\planets\\background_planet_desert.png", TEX_BACKGROUND_PLANET, 256, 256, 128, 128),
    Image("gfx\\planets\\background_planet_lava.png", TEX_BACKGROUND_PLANET + 1, 256, 256, 128, 128),
    Image("gfx\\planets\\background_planet_water.png", TEX_BACKGROUND_PLANET + 2, 256, 256, 128, 128),
    Image("gfx\\planets\\spacetation_perspective.png", TEX_SPACETATION_PERSPECTIVE, 256, 256, 128, 128),
    // units
    Image("gfx\\units\\coloniser_white.png", TEX_COLONISER, 64, 64),
    Image("gfx\\units\\coloniser_cyan.png", TEX_COLONISER + 1, 64, 64),
    Image("gfx\\units\\coloniser_yellow.png", TEX_COLONISER + 2, 64, 64),
    Image("gfx\\units\\coloniser_purple.png", TEX_COLONISER + 3, 64, 64),
    Image("gfx\\units\\coloniser_red.png", TEX_COLONISER + 4, 64, 64),
    Image("gfx\\units\\coloniser_green.png", TEX_COLONISER + 5, 64, 64),
    Image("gfx\\units\\coloniser_blue.png", TEX_COLONISER + 6, 64, 64),
    Image("gfx\\units\\coloniser_darkgreen.png", TEX_COLONISER + 7, 64, 64),
    Image("gfx\\units\\coloniser_orange.png", TEX_COLONISER + 8, 64, 64),
    Image("gfx\\units\\fighter_white.png", TEX_FIGHTER, 64, 64),
    Image("gfx\\units\\fighter_cyan.png", TEX_FIGHTER + 1, 64, 64),
    Image("gfx\\units\\fighter_yellow.png", TEX_FIGHTER + 2, 64, 64),
    Image("gfx\\units\\fighter_purple.png", TEX_FIGHTER + 3, 64, 64),
    Image("gfx\\units\\fighter_red.png", TEX_FIGHTER + 4, 64, 64),
    Image("gfx\\units\\fighter_green.png", TEX_FIGHTER + 5, 64, 64),
    Image("gfx\\units\\fighter_blue.png", TEX_FIGHTER + 6, 64, 64),
    Image("gfx\\units\\fighter_darkgreen.png", TEX_FIGHTER + 7, 64, 64),
    Image("gfx\\units\\fighter_orange.png", TEX_FIGHTER + 8, 64, 64),
    Image("gfx\\units\\bomber_white.png", TEX_BOMBER, 64, 64),
    Image("gfx\\units\\bomber_cyan.png", TEX_BOMBER + 1, 64, 64),
    Image("gfx\\units\\bomber_yellow.png", TEX_BOMBER + 2, 64, 64),
    Image("gfx\\units\\bomber_purple.png", TEX_BOMBER + 3, 64, 64),
    Image("gfx\\units\\bomber_red.png", TEX_BOMBER + 4, 64, 64),
    Image("gfx\\units\\bomber_green.png", TEX_BOMBER + 5, 64, 64),
    Image("gfx\\units\\bomber_blue.png", TEX_BOMBER + 6, 64, 64),
    Image("gfx\\units\\bomber_darkgreen.png", TEX_BOMBER + 7, 64, 64),
    Image("gfx\\units\\bomber_orange.png", TEX_BOMBER + 8, 64, 64),
    Image("gfx\\units\\spacemonster.png", TEX_SPACEMONSTER, 64, 64),
    Image("gfx\\units\\sstation_large_base.png", TEX_STATION_PART, 128, 128, 64, 64, 64, 64),
    Image("gfx\\units\\sstation_large_basecolor.png", TEX_STATION_PART + 1, 128, 128, 64, 64, 64, 64),
    Image("gfx\\units\\sstation_large_solarpanel.png", TEX_STATION_PART + 2, 128, 128, 64, 64, 64, 64),
    Image("gfx\\units\\spacebase_storage.png", TEX_STATION_PART + 3, 128, 128, 64, 64, 64, 64),
    Image("gfx\\units\\spacebase_gun.png", TEX_STATION_PART + 4, 128, 128, 64, 64, 64, 64),
    Image("gfx\\units\\spacebase_radar.png", TEX_STATION_PART + 5, 128, 128, 64, 64, 64, 64),
    Image("gfx\\units\\spacebase_reactor.png", TEX_STATION_PART + 6, 128, 128, 64, 64, 64, 64),
    // planet icons, in the order of the planet traits
    Image("gfx\\planeticons\\planeticon_ancient_science.png", TEX_PLANET_ICON, 32, 32),
    Image("gfx\\planeticons\\planeticon_ancient_factory.png", TEX_PLANET_ICON + 1, 32, 32),
    Image("gfx\\planeticons\\planeticon_ancient_defense.png", TEX_PLANET_ICON + 2, 32, 32),
    Image("gfx\\planeticons\\planeticon_pop_growth.png", TEX_PLANET_ICON + 3, 32, 32),
    Image("gfx\\planeticons\\planeticon_huge_planet.png", TEX_PLANET_ICON + 4, 32, 32),
    Image("gfx\\planeticons\\planeticon_material.png", TEX_PLANET_ICON + 5, 32, 32),
    Image("gfx\\planeticons\\planeticon_cheap_fuel.png", TEX_PLANET_ICON + 6, 32, 32),
    Image("gfx\\planeticons\\planeticon_loyal.png", TEX_PLANET_ICON + 7, 32, 32),
    // battle units
    Image("gfx\\fight_units\\fight_unit_nor_left_white.png", TEX_FIGHT_UNIT, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_cyan.png", TEX_FIGHT_UNIT + 1, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_yellow.png", TEX_FIGHT_UNIT + 2, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_purple.png", TEX_FIGHT_UNIT + 3, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_red.png", TEX_FIGHT_UNIT + 4, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_green.png", TEX_FIGHT_UNIT + 5, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_blue.png", TEX_FIGHT_UNIT + 6, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_darkgreen.png", TEX_FIGHT_UNIT + 7, 64, 64, 32, 32),
    Image("gfx\\fight_units\\fight_unit_nor_left_orange.png", TEX_FIGHT_UNIT + 8, 64, 64, 32, 32),
    Image("gfx\\fight_units\\spacemonster_nor_left.png", TEX_FIGHT_UNIT + 9, 64, 64, 32, 32),
    // particle pictures
    Image("gfx\\particles\\debris_small.png", TEX_PARTICLE, 64, 64, 8, 8),
    Image("gfx\\particles\\flame.png", TEX_PARTICLE + 1, 256, 256, 64, 64),
    Image("gfx\\particles\\smoke.png", TEX_PARTICLE + 2, 128, 128, 64, 64),
    Image("gfx\\particles\\flash.png", TEX_PARTICLE + 3, 256, 256, 64, 64),
    Image("gfx\\particles\\shockwave.png", TEX_PARTICLE + 4, 128, 128, 64, 64),
    // races
    Image("gfx\\races\\smallsquare_human.png", TEX_SMALLSQUARE, 256, 256),
    Image("gfx\\races\\smallsquare_amazon.png", TEX_SMALLSQUARE + 1, 256, 256),
    Image("gfx\\races\\smallsquare_insectoid.png", TEX_SMALLSQUARE + 2, 256, 256),
    Image("gfx\\races\\smallsquare_tentacle.png", TEX_SMALLSQUARE + 3, 256, 256),
    Image("gfx\\races\\smallsquare_siliconitis.png", TEX_SMALLSQUARE + 4, 256, 256),
    Image("gfx\\races\\smallsquare_mechanized_menace.png", TEX_SMALLSQUARE + 5, 256, 256),
    Image("gfx\\races\\smallsquare_spacemonster.png", TEX_SMALLSQUARE + 6, 256, 256),
    Image("gfx\\races\\fullpic_human.png", TEX_FULLPIC, 512, 1024, 0, 0, 384, 768),
    Image("gfx\\races\\fullpic_amazon.png", TEX_FULLPIC + 1, 512, 1024, 0, 0, 384, 768),
    Image("gfx\\races\\fullpic_insectoid.png", TEX_FULLPIC + 2, 512, 1024, 0, 0, 384, 768),
    Image("gfx\\races\\fullpic_tentacle.png", TEX_FULLPIC + 3, 512, 1024, 0, 0, 384, 768),
    Image("gfx\\races\\fullpic_siliconitis.png", TEX_FULLPIC + 4, 512, 1024, 0, 0, 384, 768),
    Image("gfx\\races\\fullpic_mechanized_menace.png", TEX_FULLPIC + 5, 512, 1024, 0, 0, 384, 768),
    Image("gfx\\races\\fullpic_spacemonster.png", TEX_FULLPIC + 6, 512, 1024, 0, 0, 384, 768),
    Image("gfx\\races\\races_small.png", TEX_RACES_SMALL, 512, 512),
    Image("gfx\\races\\smallportraitbackground_desert.jpg", TEX_PORTRAIT_BACKGROUND, 256, 256),
    Image("gfx\\races\\smallportraitbackground_lava.jpg", TEX_PORTRAIT_BACKGROUND + 1, 256, 256),
    Image("gfx\\races\\smallportraitbackground_water.jpg", TEX_PORTRAIT_BACKGROUND + 2, 256, 256),
    // sound effects
    Other("sfx\\build.ogg", USE_SOUND),
    Other("sfx\\building_collapse.ogg", USE_SOUND),
    Other("sfx\\click_button.ogg", USE_SOUND),
    Other("sfx\\click_selection.ogg", USE_SOUND),
    Other("sfx\\colonize.ogg", USE_SOUND),
    Other("sfx\\error.ogg", USE_SOUND),
    Other("sfx\\end_turn.ogg", USE_SOUND),
    Other("sfx\\fleet_arrive.ogg", USE_SOUND),
    Other("sfx\\fleet_select.ogg", USE_SOUND),
    Other("sfx\\launch_coloniser.ogg", USE_SOUND),
    Other("sfx\\menu_in.ogg", USE_SOUND),
    Other("sfx\\menu_out.ogg", USE_SOUND),
    Other("sfx\\mouseover.ogg", USE_SOUND),
    Other("sfx\\planet_select.ogg", USE_SOUND),
    Other("sfx\\research_complete.ogg", USE_SOUND),
    Other("sfx\\spaceship_move.ogg", USE_SOUND),
    Other("sfx\\laser_01.ogg", USE_SOUND),
    Other("sfx\\laser_02.ogg", USE_SOUND),
    Other("sfx\\laser_03.ogg", USE_SOUND),
    Other("sfx\\laser_04.ogg", USE_SOUND),
    Other("sfx\\human_explo_01.ogg", USE_SOUND),
    Other("sfx\\human_explo_02.ogg", USE_SOUND),
    Other("sfx\\human_explo_03.ogg", USE_SOUND),
    Other("sfx\\human_explo_04.ogg", USE_SOUND),
    Other("sfx\\alien_explo_01.ogg", USE_SOUND),
    Other("sfx\\alien_explo_02.ogg", USE_SOUND),
    Other("sfx\\alien_explo_03.ogg", USE_SOUND),
    Other("sfx\\alien_explo_04.ogg", USE_SOUND),
    Other("sfx\\type.ogg", USE_SOUND),
    // music
    Other("music\\05_Quillmar_-_Enter_HyperSpace.ogg", USE_MUSIC),
    Other("music\\01_Quillmar_-_Fade_to_Black.ogg", USE_MUSIC),
    Other("music\\02_Quillmar_-_Minus_Emptyness.ogg", USE_MUSIC),
    Other("music\\03_Quillmar_-_Terrible_End.ogg", USE_MUSIC),
    Other("music\\04_Quillmar_-_Glorious_Victory.ogg", USE_MUSIC),
    // particle descriptions
    Other("particles\\debris.prt", USE_PARTICLE),
    Other("particles\\flame.prt", USE_PARTICLE),
    Other("particles\\smoke.prt", USE_PARTICLE),
    Other("particles\\flash.prt", USE_PARTICLE),
    Other("particles\\shockwave.prt", USE_PARTICLE),
};
// clang-format on
const int FILE_COUNT = int(sizeof gFileTable / sizeof gFileTable[0]);

// Takes its length from the table, so stream i belongs to record i and a new row needs no change
// here.
FileStream gFileStream[sizeof gFileTable / sizeof gFileTable[0]];
// Indexed by slot, not by record. An entry is a starting point to copy, as DrawBlackQuad does;
// changing it in place would alter later copies too.
Sprite gSprite[TEX_COUNT];
// Static storage starts at 0, which is a valid record, so until DefineFileTable writes the -1
// marks each slot seems to belong to record 0.
int16_t gSlotFile[TEX_COUNT];
FileStream gSplashStream[SPLASH_PICTURES];

// Takes the language as an argument, so it can be asked about one that is not in the settings. For
// "hun" the two credits rows answer true and false, otherwise false and true, so exactly one of
// the pair is in force. A Variant outside the enum counts as in force.
bool FileInForce(const FileRecord* record, const char* lang) {
  bool hungarian = KeyIs(lang, "hun");
  if (record->Variant == VARIANT_HUNGARIAN) return hungarian;
  if (record->Variant == VARIANT_NOT_HUNGARIAN) return !hungarian;
  return true;
}

int FindFileRecord(const char* name) {
  for (int i = 0; i < FILE_COUNT; i++)
    if (strcmp(gFileTable[i].Name, name) == 0) return i;
  return -1;
}

static void InitRecordSprite(const FileRecord& r) {
  Sprite* s = &gSprite[r.Slot];
  InitSprite(s, r.Slot, 0, 0, r.FrameWidth, r.FrameHeight);
  // DisplayWidth alone decides, so a row must give both display sizes or neither. gfx\wsc.png
  // stretches its 16 x 16 frame to 102.4 x 768, and the fullpic rows shrink 512 x 1024 to 384 x
  // 768, which is three quarters.
  if (r.DisplayWidth > 0) SetSpriteSize(s, r.DisplayWidth, r.DisplayHeight);
  SetSpriteCentre(s, r.PivotX, r.PivotY);
}

// Fills the streams, the map and the sprites in one pass over the table. The settings must be
// loaded before, because the language is read here; changing gSettings.Lang later leaves all three
// as they are until this runs again.
void DefineFileTable() {
  for (int slot = 0; slot < MAX_TEXTURE_SLOTS; slot++) InitTextureSlot(&gTextureSlot[slot]);
  // Cleared before the pass, because the pass writes only slots that have an image in force. The
  // two layers and the splash slots keep -1, which keeps them out of the file loop in
  // CreateWantedTextures.
  for (int slot = 0; slot < TEX_COUNT; slot++) gSlotFile[slot] = -1;
  for (int i = 0; i < FILE_COUNT; i++) {
    const FileRecord& r = gFileTable[i];
    // A file of another language keeps an empty stream that is never loaded.
    if (!FileInForce(&r, gSettings.Lang)) {
      // Initialised all the same, so that FreeImageBytes can walk the streams without asking about
      // the language.
      InitFileStream(&gFileStream[i], "");
      // The skip also protects the slot that a language pair shares. TEX_CREDITS is slot 35 and
      // its rows are records 35 and 36: for "hun" the map gets 35 and the second row is passed
      // over; for other languages the first row is passed over and the map gets 36. Without the
      // skip the later row would win each time.
      continue;
    }
    InitFileStream(&gFileStream[i], r.Name);
    // Must come before the next two steps: fonts, sounds, music and particle files have slot -1
    // and would write in front of the arrays.
    if (r.Use != USE_IMAGE) continue;
    // A slot holds one record, so of two rows in force with the same slot only the later would be
    // reachable. Slot and record numbers are not interchangeable: TEX_ANOMALY is slot 36 but
    // record 37, because both credits rows share slot 35.
    gSlotFile[r.Slot] = int16_t(i);
    InitRecordSprite(r);
  }
  // The layers have no file and so no row in the table. Their frames have to match the render
  // textures made in CreateWantedTextures, which is why both places use LAYER_SIZE.
  InitSprite(&gSprite[TEX_PANEL_LAYER], TEX_PANEL_LAYER, 0, 0, LAYER_SIZE, LAYER_SIZE);
  InitSprite(&gSprite[TEX_OVERLAY_LAYER], TEX_OVERLAY_LAYER, 0, 0, LAYER_SIZE, LAYER_SIZE);
}

// Depends on the map and the streams set up by DefineFileTable. Nothing here tests the Wanted flag
// itself; each slot with a record is handed to CreateTextureFromStream.
void CreateWantedTextures() {
  for (int slot = 0; slot < TEX_COUNT; slot++) {
    // A slot without a record would index gFileStream at -1. This passes over the layers and the
    // splash slots, which are dealt with below.
    if (gSlotFile[slot] < 0) continue;
    CreateTextureFromStream(&gFileStream[gSlotFile[slot]], int16_t(slot));
  }
  // The panel layer's format has no usable alpha, so it is opaque; the overlay layer carries
  // alpha, so what lies under it can show through.
  CreateRenderTexture(TEX_PANEL_LAYER, LAYER_SIZE, LAYER_SIZE, FORMAT_X8R8G8B8);
  CreateRenderTexture(TEX_OVERLAY_LAYER, LAYER_SIZE, LAYER_SIZE, FORMAT_A8R8G8B8);
  // The enum reserves the splash slots with a literal 10, so SPLASH_PICTURES cannot grow alone: an
  // eleventh picture would land on TEX_COUNT, past the last slot number.
  for (int i = 0; i < SPLASH_PICTURES; i++)
    CreateTextureFromStream(&gSplashStream[i], int16_t(TEX_SPLASH + i));
  gbSkipNextLogic = true;
}

// The Wanted flags alone decide, so they have to be up to date before the call; the layers and the
// splash slots are judged by them like the rest.
void ReleaseUnwantedTextures() {
  for (int slot = 0; slot < MAX_TEXTURE_SLOTS; slot++)
    if (!gTextureSlot[slot].Wanted) ReleaseSlotTexture(int16_t(slot));
}

// Ignores Wanted, so it also takes the slots that ReleaseUnwantedTextures would keep. The loop
// does not touch the file streams, which FreeImageBytes gives up.
void ReleaseAllTextures() {
  for (int slot = 0; slot < MAX_TEXTURE_SLOTS; slot++) ReleaseSlotTexture(int16_t(slot));
}

// Wider than its name: the first loop goes over every record, so font, sound, music and particle
// streams are freed along with the pictures. Textures already made are left to ReleaseAllTextures.
void FreeImageBytes() {
  for (int i = 0; i < FILE_COUNT; i++) FreeFileStream(&gFileStream[i]);
  for (FileStream& fs : gSplashStream) FreeFileStream(&fs);
}
