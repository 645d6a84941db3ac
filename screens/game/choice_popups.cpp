// The building and module choices: a column of buttons, one per building type or module, that
// start the chosen one in the remembered slot of the selected planet or on the selected station
// through the economy's own commands.
#include "audio/sound.h"
#include "data/language.h"
#include "game/orders.h"
#include "rules/economy.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/game/game_popups.h"
#include "screens/game/game_screen.h"
#include "world/world.h"

// clang-format off
constexpr int CHOICE_BUILDINGS = 6;  // five common ones and the credo's own
constexpr int CHOICE_SPECIAL = 5;
constexpr int32_t CHOICE_W = 160, CHOICE_H = 18, CHOICE_TOP = 36, CHOICE_STEP = 26;
// Building popup: centred above the bottom panel, higher with the credo's own building.
constexpr int32_t BUILDING_CENTRE_X = 260;
constexpr int32_t BUILDING_HEIGHT = 170, BUILDING_CENTRE_Y = 585;
constexpr int32_t BUILDING_HEIGHT_SPECIAL = 196, BUILDING_CENTRE_Y_SPECIAL = 572;
// Module popup: above the bottom panel as well.
constexpr int32_t MODULE_CENTRE_X = 260, MODULE_CENTRE_Y = 598;
constexpr int32_t ORIGIN_BELOW_BUTTON = 6;
static const Button MODULE_BUTTONS[STATION_MODULES - 1] = {
    {BUTTON_SMALL, 40, CHOICE_TOP + 0 * CHOICE_STEP, CHOICE_W, CHOICE_H, TXT_module_militarymodule, HOVER_MODULE_CHOICE + 0, true},
    {BUTTON_SMALL, 40, CHOICE_TOP + 1 * CHOICE_STEP, CHOICE_W, CHOICE_H, TXT_module_orbitalfoundry, HOVER_MODULE_CHOICE + 1, true},
    {BUTTON_SMALL, 40, CHOICE_TOP + 2 * CHOICE_STEP, CHOICE_W, CHOICE_H, TXT_module_logisticsmodule, HOVER_MODULE_CHOICE + 2, true},
    {BUTTON_SMALL, 40, CHOICE_TOP + 3 * CHOICE_STEP, CHOICE_W, CHOICE_H, TXT_module_workerdrones, HOVER_MODULE_CHOICE + 3, true},
};
// clang-format on

int32_t gBuildingChoiceSlot = -1;
// The building buttons: their x is fixed once the popup's width is known, the sixth one's label
// when the popup opens and its enabled flag every frame.
static Button gBuildingButton[CHOICE_BUILDINGS];

static Button BuildingButton(int k, int32_t x) {
  int32_t label = k < CHOICE_SPECIAL ? TXT_factory + k : -1;
  return Button{BUTTON_SMALL, x,     CHOICE_TOP + k * CHOICE_STEP, CHOICE_W,
                CHOICE_H,     label, HOVER_BUILDING_CHOICE + k,    true};
}

void PlaceBuildingChoiceButtons(int32_t popupWidth) {
  for (int k = 0; k < CHOICE_BUILDINGS; k++)
    gBuildingButton[k] = BuildingButton(k, (popupWidth - CHOICE_W) / 2);
}

static int PlayerInTurnSpecial() {
  return gAktPlayerNr >= 0 && gAktPlayerNr < MAX_PLAYERS ? SpecialBuilding(gPlayer[gAktPlayerNr].Credo)
                                                         : BUILDING_EMPTY;
}

static int16_t SelectedPlanet() {
  return gSelectedMapNr >= 0 && gSelectedMapNr < MAP_CELLS ? gMap[gSelectedMapNr].PlanetNr : -1;
}

static int16_t SelectedStation() {
  return gSelectedMapNr >= 0 && gSelectedMapNr < MAP_CELLS ? gMap[gSelectedMapNr].StationNr : -1;
}

static int ShownBuildingButtons() {
  return PlayerInTurnSpecial() != BUILDING_EMPTY ? CHOICE_BUILDINGS : CHOICE_SPECIAL;
}

// ---- Opening ------------------------------------------------------------------------------------

void OpenBuildingChoice(int slot, int32_t buttonY) {
  gBuildingChoiceSlot = slot;
  PopupPlace& place = gPopupPlace[POPUP_CHOOSE_BUILDING];
  int special = PlayerInTurnSpecial();
  bool six = special != BUILDING_EMPTY;
  if (six) gBuildingButton[CHOICE_SPECIAL].Label = TXT_factory + special - 1;
  place.Height = six ? BUILDING_HEIGHT_SPECIAL : BUILDING_HEIGHT;
  place.CentreX = BUILDING_CENTRE_X;
  place.CentreY = six ? BUILDING_CENTRE_Y_SPECIAL : BUILDING_CENTRE_Y;
  place.OriginY = buttonY + ORIGIN_BELOW_BUTTON;
  OpenPopup(POPUP_CHOOSE_BUILDING);
}

void OpenModuleChoice(int32_t buttonY) {
  PopupPlace& place = gPopupPlace[POPUP_CHOOSE_MODULE];
  place.CentreX = MODULE_CENTRE_X;
  place.CentreY = MODULE_CENTRE_Y;
  place.OriginY = buttonY + ORIGIN_BELOW_BUTTON;
  OpenPopup(POPUP_CHOOSE_MODULE);
}

// ---- Drawing and controls -------------------------------------------------------------------------

// The sacrifical temple takes population at once: it is offered only to a planet that has
// more (the economy's own rule, asked every frame while the popup is shown).
static bool SpecialChoiceUsable() {
  return CanStartBuilding(SelectedPlanet(), gBuildingChoiceSlot, PlayerInTurnSpecial());
}

void DrawChoicePopup() {
  DrawOpenPopupFrame();
  if (gPopupType == POPUP_CHOOSE_MODULE) {
    DrawPopupTitle(LangText(TXT_choose_module));
    for (const Button& b : MODULE_BUTTONS) DrawButton(&b);
    return;
  }
  DrawPopupTitle(LangText(TXT_choose_building));
  gBuildingButton[CHOICE_SPECIAL].Enabled = SpecialChoiceUsable();
  for (int k = 0; k < ShownBuildingButtons(); k++) DrawButton(&gBuildingButton[k]);
}

void HoverChoicePopup() {
  if (gPopupType == POPUP_CHOOSE_MODULE) {
    for (const Button& b : MODULE_BUTTONS) HoverButton(&b, true);
    return;
  }
  for (int k = 0; k < ShownBuildingButtons(); k++) HoverButton(&gBuildingButton[k], true);
}

// A choice the economy refuses answers with the error sound and leaves the popup open.
static void Chosen(bool started) {
  if (!started) {
    PlayGameSound(SND_ERROR);
    return;
  }
  PlayGameSound(SND_CLICK_BUTTON);
  PlayGameSound(SND_BUILD);
  ClosePopup();
}

void ChoicePopupCommand() {
  if (gPopupType == POPUP_CHOOSE_MODULE) {
    int m = gCommand - HOVER_MODULE_CHOICE;
    if (m >= 0 && m < STATION_MODULES - 1) Chosen(OrderModule(SelectedStation(), m + 1) == ORDER_DONE);
    return;
  }
  int k = gCommand - HOVER_BUILDING_CHOICE;
  if (k < 0 || k >= ShownBuildingButtons()) return;
  int type = k < CHOICE_SPECIAL ? k + 1 : PlayerInTurnSpecial();
  Chosen(OrderBuilding(SelectedPlanet(), gBuildingChoiceSlot, type) == ORDER_DONE);
}
