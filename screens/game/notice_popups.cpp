// The game's notices: a planet colonised, a research level reached, a research trait unlocked,
// the next human's turn and a player's elimination. Each shows what it announces and an OK
// button (1700), which the click pass turns into closing the popup.
#include <cstdio>

#include "data/artlayout.h"
#include "data/language.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/widgets.h"
#include "screens/game/game_popups.h"
#include "screens/game/game_screen.h"
#include "world/world.h"

// clang-format off
constexpr int32_t OK_W = 140, OK_H = 18;
// Colonised: the planet's surface, the message, the trait's icon and name.
constexpr float COLONISED_PICTURE_Y = 36, COLONISED_TEXT_Y = 119, COLONISED_TRAIT_LABEL_Y = 149;
constexpr int32_t TRAIT_ICON_X = 124, TRAIT_ICON_Y = 163, TRAIT_ICON_SIZE = 32;
constexpr float COLONISED_TRAIT_NAME_Y = 199;
static const Button COLONISED_OK = {BUTTON_SMALL, 70, 219, OK_W, OK_H, TXT_ok, HOVER_POPUP_OK, true};
// Research level and research trait: the picture and the message.
constexpr float RESEARCH_PICTURE_Y = 12, RESEARCH_PICTURE_W = 155, RESEARCH_TEXT_Y = 94;
static const Button RESEARCH_OK = {BUTTON_SMALL, 60, 138, OK_W, OK_H, TXT_ok, HOVER_POPUP_OK, true};
// Hand-over and elimination: the player's portrait under the title.
constexpr float PORTRAIT_SIZE = 96, PORTRAIT_Y = 39;
constexpr float TITLE_NAME_W = 200;  // the most a name takes of the title, the rest is words
static const Button PLAYER_OK = {BUTTON_SMALL, 90, 150, OK_W, OK_H, TXT_ok, HOVER_POPUP_OK, true};
// clang-format on

static float Centre() { return float(gPopup.Width / 2); }

static int16_t ColonisedPlanet() {
  if (gSelectedMapNr < 0 || gSelectedMapNr >= MAP_CELLS) return -1;
  return gMap[gSelectedMapNr].PlanetNr;
}

static const Button* OkButton() {
  switch (gPopupType) {
    case POPUP_COLONISED: return &COLONISED_OK;
    case POPUP_RESEARCH_LEVELUP:
    case POPUP_RTRAIT_UNLOCKED: return &RESEARCH_OK;
    default: return &PLAYER_OK;
  }
}

// ---- Drawing ------------------------------------------------------------------------------------

static void DrawColonised() {
  DrawPopupTitle(LangText(TXT_planet_colonised));
  int16_t planet = ColonisedPlanet();
  if (planet < 0) return;
  const Planet& p = gPlanet[planet];
  ArtRect r = MinipicRect(p.Type % PLANET_TYPES, p.DetailPictureNr % 6);
  Sprite s;
  InitSprite(&s, TEX_MINIPICS, r.Left, r.Top, r.Right, r.Bottom);
  s.PosX = float((gPopup.Width - MINIPIC_W) / 2);
  s.PosY = COLONISED_PICTURE_Y;
  DrawSprite(&s);
  char text[LANG_TEXT_SIZE + 80];
  snprintf(text, sizeof text, LangText(TXT_successfully_colonised), p.Name);
  DrawCentredLines(text, Centre(), COLONISED_TEXT_Y);
  DrawCentredLines(LangText(TXT_planet_trait), Centre(), COLONISED_TRAIT_LABEL_Y);
  if (p.Trait <= PTRAIT_NONE || p.Trait >= PLANET_TRAITS) return;
  Sprite icon = gSprite[TEX_PLANET_ICON + p.Trait - 1];
  SetSpriteSize(&icon, TRAIT_ICON_SIZE, TRAIT_ICON_SIZE);
  icon.PosX = TRAIT_ICON_X;
  icon.PosY = TRAIT_ICON_Y;
  DrawSprite(&icon);
  DrawCentredLines(PlanetTraitName(p.Trait), Centre(), COLONISED_TRAIT_NAME_Y);
}

static void DrawResearchNotice() {
  char text[LANG_TEXT_SIZE + 80];
  float pictureX = (float(gPopup.Width) - RESEARCH_PICTURE_W) / 2;
  if (gPopupType == POPUP_RESEARCH_LEVELUP) {
    int level = gAktPlayerNr >= 0 ? gPlayer[gAktPlayerNr].ResLevel[gNoticeField % RESEARCH_FIELDS] : 0;
    DrawResearchPicture(gNoticeField, pictureX, RESEARCH_PICTURE_Y);
    snprintf(text, sizeof text, LangText(TXT_research_levelup), level, ResearchFieldName(gNoticeField));
  } else {
    DrawResearchPicture(RESEARCH_TRAIT_PICTURE, pictureX, RESEARCH_PICTURE_Y);
    snprintf(text, sizeof text, LangText(TXT_rtrait_unlocked), ResearchTraitName(gNoticeRTrait));
  }
  DrawCentredLines(text, Centre(), RESEARCH_TEXT_Y);
}

// The title names the player; a long name takes the small font rather than leave the popup.
static void DrawPlayerTitle(const char* title) {
  DrawFittingLine(title, Centre(), 8, float(gPopup.Width - 16), TEXT_WHITE);
}

static void DrawPlayerNotice() {
  int player = gPopupType == POPUP_PLAYERS_TURN ? gAktPlayerNr : gNoticePlayer;
  if (player < 0 || player >= PLAYER_RECORDS) return;
  char name[SHORT_NAME_SIZE], title[LANG_TEXT_SIZE + 80];
  ShortName(player, TITLE_NAME_W, name, sizeof name);
  if (gPopupType == POPUP_PLAYERS_TURN) {
    snprintf(title, sizeof title, LangText(TXT_playersturn), name);
  } else {
    snprintf(title, sizeof title, "$%c%s$$ %s", 'A' + player, name, LangText(TXT_died));
  }
  DrawPlayerTitle(title);
  DrawPortrait(player, (float(gPopup.Width) - PORTRAIT_SIZE) / 2, PORTRAIT_Y, PORTRAIT_SIZE);
}

void DrawNoticePopup() {
  DrawOpenPopupFrame();
  switch (gPopupType) {
    case POPUP_COLONISED: DrawColonised(); break;
    case POPUP_RESEARCH_LEVELUP:
    case POPUP_RTRAIT_UNLOCKED: DrawResearchNotice(); break;
    case POPUP_PLAYERS_TURN:
    case POPUP_PLAYER_DIED: DrawPlayerNotice(); break;
    default: break;
  }
  DrawButton(OkButton());
}

// ---- Controls -----------------------------------------------------------------------------------

void HoverNoticePopup() {
  if (gPopupType == POPUP_COLONISED) {
    int16_t planet = ColonisedPlanet();
    int trait = planet >= 0 ? gPlanet[planet].Trait : PTRAIT_NONE;
    HoverRect(TRAIT_ICON_X, TRAIT_ICON_Y, TRAIT_ICON_X + TRAIT_ICON_SIZE, TRAIT_ICON_Y + TRAIT_ICON_SIZE,
              true, HOVER_COLONISED_TRAIT + trait, false);
  }
  HoverButton(OkButton(), true);
}

// OK is the click pass's close action; a notice has no commands of its own.
void NoticePopupCommand() {}
