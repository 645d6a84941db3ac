// The new-game setup screen driven by clicks and keys on the scene machine: adding and
// deleting players, the human and computer choices, colours, the race creation window with
// its arrows and trait points, the map size and density choices and sliders, name editing,
// and the start that generates the game set up.
#include "screens/setup/setup_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>

#include "audio/sound.h"
#include "audio/soundsystem.h"
#include "data/parameters.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "newgame/newgame.h"
#include "platform/audio.h"
#include "platform/fake_audio.h"
#include "rules/research.h"
#include "screens/core/controls.h"
#include "screens/core/editor.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "support/scene_rig.h"
#include "world/world.h"

namespace {

// Places on the screen, from the screen's layout.
Point InRow(int p, int x, int y) { return {PlayerRowX(p) + x, PlayerRowY(p) + y}; }
Point NameBox(int p) { return InRow(p, 153, 17); }
Point HumanChoice(int p) { return InRow(p, 150, 62); }
Point ComputerChoice(int p) { return InRow(p, 250, 62); }
Point SettingsButton(int p) { return InRow(p, 205, 91); }
Point ColourButton(int p) { return InRow(p, 156, 119); }
Point DeleteButton(int p) { return InRow(p, 253, 119); }
Point AddHuman() { return InRow(gNrPlayers, 153, 63); }
Point AddComputer() { return InRow(gNrPlayers, 153, 93); }
Point MapChoice(int k) { return {758 + 104 * (k % 2) + 50, 105 + 26 * (k / 2) + 11}; }
Point DensityChoice(int k) { return {758 + 104 * (k % 2) + 50, 327 + 26 * (k / 2) + 11}; }
Point SliderMinus(int nr) { return {gSlider[nr].X - 27, gSlider[nr].Y + 12}; }
Point SliderPlus(int nr) { return {gSlider[nr].X + gSlider[nr].Width + 26, gSlider[nr].Y + 12}; }
Point SliderKnob(int nr) { return {gSlider[nr].X + gSlider[nr].Knob, gSlider[nr].Y + 12}; }
constexpr Point RANDOM_ORDER_BOX = {848, 478}, TIP_BOX = {848, 522}, START = {892, 724};
// In the popups.
Point Swatch(int k) { return InPopup(27 + 36 * k, 49); }
Point DeleteYes() { return InPopup(64, 63); }
Point DeleteNo() { return InPopup(176, 63); }
Point Arrow(int line, int direction) { return InPopup(direction < 0 ? 244 : 593, 113 + 54 * line); }
Point Trait(int t) { return InPopup(24 + 267 * (t / 7) + 128, 276 + 42 * (t % 7) + 20); }
Point RaceName() { return InPopup(419, 58); }
Point ResetTraits() { return InPopup(152, 592); }
Point RandomTraitsButton() { return InPopup(686, 592); }
Point RaceOk() { return InPopup(419, 639); }
constexpr int LINE_RACE = 0, LINE_PLANET_TYPE = 1, LINE_CREDO = 2;

int ChosenCost(int p) {
  int sum = 0;
  for (int t = 0; t < TRAITS; t++) sum += gPlayer[p].Traits[t] ? gParam.traitcost[t] : 0;
  return sum;
}

// The player's traits hold together: points left as the credo's budget says, never below 0.
void ExpectValidTraits(int p) {
  EXPECT_EQ(TraitPointsLeft[p], gParam.credotraitpoints[gPlayer[p].Credo] - ChosenCost(p)) << p;
  EXPECT_GE(TraitPointsLeft[p], 0) << p;
}

std::string TraitsOf(int p) { return std::string(reinterpret_cast<const char*>(gPlayer[p].Traits), TRAITS); }

}  // namespace

// The setup screen with sound: every effect is heard through the pulled device, so a test can
// tell which sounds a command gave.
class SetupScreen : public SceneRig {
 protected:
  void SetUp() override {
    SceneRig::SetUp();
    // The scenes read their fonts and sounds from the archive in the working folder.
    ASSERT_EQ(symlink(ORBELUNE_GAME_DIR "/orbelune.pak", (Dir + "/orbelune.pak").c_str()), 0);
    InstallFakeAudio();
    ASSERT_TRUE(InitSound());
    ToMainMenu();
    Click(MenuButton(0));
    ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
  }
  void TearDown() override {
    ShutdownSound();
    RestoreAudio();
    SceneRig::TearDown();
  }
  static void Hush() {
    for (SoundEffect& s : gSoundEffect)
      if (s.Buffer != AUDIO_NO_BUFFER) gAudio.Stop(s.Buffer);
  }
  static bool Sounded(int effect) {
    return gSoundEffect[effect].Buffer != AUDIO_NO_BUFFER && gAudio.IsPlaying(gSoundEffect[effect].Buffer);
  }
  // A click after which only the given effect sounds (the hover sound aside).
  void ClickHearing(Point p, int effect) {
    MoveTo(p);
    Step();
    Hush();
    Click(p);
    EXPECT_TRUE(Sounded(effect)) << p.X << "," << p.Y;
    if (effect != SND_ERROR) {
      EXPECT_FALSE(Sounded(SND_ERROR)) << p.X << "," << p.Y;
    }
  }
  void OpenRaceCreationOf(int p) {
    Click(SettingsButton(p));
    WaitForPopup(POPUP_RACE_CREATION);
    ASSERT_EQ(gConfiguredPlayer, p);
  }
  void CloseWithOk() {
    Click(RaceOk());
    WaitUntilNoPopup();
  }
};

TEST_F(SetupScreen, StartsWithAHumanAndAComputer) {
  ASSERT_EQ(gNrPlayers, 2);
  EXPECT_EQ(gPlayer[0].IsHuman, 1);
  EXPECT_EQ(gPlayer[1].IsHuman, 0);
  EXPECT_NE(gPlayer[0].Colour, gPlayer[1].Colour);
  for (int p = 0; p < 2; p++) ExpectValidTraits(p);
  EXPECT_EQ(gSlider[SLIDER_MAP_WIDTH].Value, gMapWidth);
  EXPECT_EQ(gSlider[SLIDER_DENSITY].Value, gDensityPercent);
}

TEST_F(SetupScreen, PlayersAreAddedUpToEightAndDeletedDownToTwo) {
  for (int n = 2; n < MAX_PLAYERS; n++) {
    bool computer = n % 2 == 1;
    ClickHearing(computer ? AddComputer() : AddHuman(), SND_BUILD);
    ASSERT_EQ(gNrPlayers, n + 1);
    EXPECT_EQ(gPlayer[n].IsHuman, computer ? 0 : 1) << n;
    ExpectValidTraits(n);
  }
  std::set<int> colours;
  for (int p = 0; p < MAX_PLAYERS; p++) colours.insert(gPlayer[p].Colour);
  EXPECT_EQ(colours.size(), size_t(MAX_PLAYERS));
  // With eight players there is no add-player row to point at.
  MoveTo(InRow(MAX_PLAYERS, 153, 63));
  Step();
  EXPECT_NE(MouseOver, 538);

  // No keeps the player; yes deletes him and the rows after him move up.
  Click(DeleteButton(3));
  WaitForPopup(POPUP_DELETE_PLAYER);
  EXPECT_EQ(gDeleteRow, 3);
  Click(DeleteNo());
  WaitUntilNoPopup();
  EXPECT_EQ(gNrPlayers, MAX_PLAYERS);
  std::string fifth = gPlayer[4].Name;
  Click(DeleteButton(3));
  WaitForPopup(POPUP_DELETE_PLAYER);
  ClickHearing(DeleteYes(), SND_BUILDING_COLLAPSE);
  WaitUntilNoPopup();
  EXPECT_EQ(gNrPlayers, MAX_PLAYERS - 1);
  EXPECT_EQ(fifth, gPlayer[3].Name);

  while (gNrPlayers > MIN_PLAYERS) {
    int before = gNrPlayers;
    Click(DeleteButton(gNrPlayers - 1));
    WaitForPopup(POPUP_DELETE_PLAYER);
    Click(DeleteYes());
    WaitUntilNoPopup();
    ASSERT_EQ(gNrPlayers, before - 1);
  }
  // With two players deleting is refused.
  for (int p = 0; p < MIN_PLAYERS; p++) {
    ClickHearing(DeleteButton(p), SND_ERROR);
    Step(20);
    EXPECT_FALSE(gbPopup);
    EXPECT_EQ(gNrPlayers, MIN_PLAYERS);
  }
}

TEST_F(SetupScreen, AColourAlreadyTakenIsSwapped) {
  ClickHearing(AddHuman(), SND_BUILD);
  const struct {
    int Row, Colour;
  } cases[] = {{0, -1}, {2, -2}, {1, -1}, {0, 8}, {0, 7}};  // -1 / -2: the colour of row 1 / row 0
  for (const auto& c : cases) {
    int colour = c.Colour == -1 ? gPlayer[1].Colour : c.Colour == -2 ? gPlayer[0].Colour : c.Colour;
    uint8_t before[3] = {gPlayer[0].Colour, gPlayer[1].Colour, gPlayer[2].Colour};
    Click(ColourButton(c.Row));
    WaitForPopup(POPUP_CHOOSE_COLOR);
    EXPECT_EQ(gColourRow, c.Row);
    Click(Swatch(colour));
    WaitUntilNoPopup();
    EXPECT_EQ(gPlayer[c.Row].Colour, colour);
    for (int q = 0; q < 3; q++) {
      if (q == c.Row) continue;
      EXPECT_EQ(gPlayer[q].Colour, before[q] == colour ? before[c.Row] : before[q]) << q;
    }
    std::set<int> colours = {gPlayer[0].Colour, gPlayer[1].Colour, gPlayer[2].Colour};
    EXPECT_EQ(colours.size(), 3u);
  }
}

TEST_F(SetupScreen, HumanAndComputerChoicesRerollOnlyOnAChange) {
  // Player 0 is human: choosing human again changes nothing, computer draws a name of his race.
  std::string traits = TraitsOf(0);
  ClickHearing(HumanChoice(0), SND_CLICK_SELECTION);
  EXPECT_EQ(TraitsOf(0), traits);
  EXPECT_STREQ(gPlayer[0].Name, "Player 1");
  ClickHearing(ComputerChoice(0), SND_CLICK_SELECTION);
  EXPECT_EQ(gPlayer[0].IsHuman, 0);
  EXPECT_STRNE(gPlayer[0].Name, "Player 1");
  ExpectValidTraits(0);
  ClickHearing(HumanChoice(0), SND_CLICK_SELECTION);
  EXPECT_EQ(gPlayer[0].IsHuman, 1);
  EXPECT_STREQ(gPlayer[0].Name, "Player 1");
  ExpectValidTraits(0);

  // A computer's randomize button always gives him another race with its defaults.
  for (int i = 0; i < 20; i++) {
    int race = gPlayer[1].Race;
    Click(SettingsButton(1));
    ASSERT_NE(gPlayer[1].Race, race);
    ASSERT_GE(gPlayer[1].Race, 0);
    ASSERT_LT(gPlayer[1].Race, PLAYABLE_RACES);
    EXPECT_EQ(gPlayer[1].Credo, RACE_DEFAULT_CREDO[gPlayer[1].Race]);
    EXPECT_EQ(gPlayer[1].PlanetType, RACE_DEFAULT_PLANET_TYPE[gPlayer[1].Race]);
    ExpectValidTraits(1);
  }
  EXPECT_FALSE(gbPopup);
}

TEST_F(SetupScreen, RaceCreationArrowsStopAtTheirLimits) {
  OpenRaceCreationOf(0);
  const struct {
    int Line, Highest;
  } lines[] = {
      {LINE_RACE, PLAYABLE_RACES - 1}, {LINE_PLANET_TYPE, PLANET_TYPES - 1}, {LINE_CREDO, CREDOS - 1}};
  auto value = [](int line) -> int {
    const Player& pl = gPlayer[0];
    return line == LINE_RACE ? pl.Race : line == LINE_PLANET_TYPE ? pl.PlanetType : pl.Credo;
  };
  for (const auto& l : lines) {
    for (int direction : {-1, 1}) {
      int end = direction < 0 ? 0 : l.Highest;
      for (int guard = 0; value(l.Line) != end && guard < 10; guard++)
        ClickHearing(Arrow(l.Line, direction), SND_CLICK_BUTTON);
      ASSERT_EQ(value(l.Line), end);
      std::string traits = TraitsOf(0);
      uint8_t credo = gPlayer[0].Credo, type = gPlayer[0].PlanetType;
      ClickHearing(Arrow(l.Line, direction), SND_ERROR);  // one more is refused
      EXPECT_EQ(value(l.Line), end) << l.Line;
      EXPECT_EQ(TraitsOf(0), traits);
      EXPECT_EQ(gPlayer[0].Credo, credo);
      EXPECT_EQ(gPlayer[0].PlanetType, type);
    }
  }
  // A race brings its credo and planet type; a planet type alone keeps the traits.
  Click(Arrow(LINE_RACE, -1));
  EXPECT_EQ(gPlayer[0].Race, PLAYABLE_RACES - 2);
  EXPECT_EQ(gPlayer[0].Credo, RACE_DEFAULT_CREDO[PLAYABLE_RACES - 2]);
  EXPECT_EQ(gPlayer[0].PlanetType, RACE_DEFAULT_PLANET_TYPE[PLAYABLE_RACES - 2]);
  ExpectValidTraits(0);
  std::string traits = TraitsOf(0);
  int type = gPlayer[0].PlanetType;
  Click(Arrow(LINE_PLANET_TYPE, type == 0 ? 1 : -1));
  EXPECT_NE(gPlayer[0].PlanetType, type);
  EXPECT_EQ(TraitsOf(0), traits);
  CloseWithOk();
  EXPECT_EQ(gPlayer[0].Race, PLAYABLE_RACES - 2);  // closing keeps every change
}

TEST_F(SetupScreen, TraitPointsNeverGoBelowZero) {
  OpenRaceCreationOf(0);
  ClickHearing(ResetTraits(), SND_CLICK_BUTTON);
  EXPECT_EQ(TraitPointsLeft[0], gParam.credotraitpoints[gPlayer[0].Credo]);
  // Taking every trait in turn: each is taken while the points allow, else refused unchanged.
  for (int t = 0; t < TRAITS; t++) {
    bool allowed = CanChooseTrait(0, t);
    int left = TraitPointsLeft[0];
    ClickHearing(Trait(t), allowed ? SND_CLICK_BUTTON : SND_ERROR);
    EXPECT_EQ(gPlayer[0].Traits[t], allowed ? 1 : 0) << t;
    EXPECT_EQ(TraitPointsLeft[0], allowed ? left - gParam.traitcost[t] : left) << t;
    ExpectValidTraits(0);
  }
  // A taken trait is given back.
  int taken = 0;
  while (!gPlayer[0].Traits[taken]) taken++;
  int left = TraitPointsLeft[0];
  Click(Trait(taken));
  EXPECT_EQ(gPlayer[0].Traits[taken], 0);
  EXPECT_EQ(TraitPointsLeft[0], left + gParam.traitcost[taken]);
  for (int i = 0; i < 10; i++) {
    Click(RandomTraitsButton());
    ExpectValidTraits(0);
  }
  CloseWithOk();
}

TEST_F(SetupScreen, ATraitOfNegativeCostRaisesThePointsAndCannotLeaveThemOwed) {
  gParam.traitcost[TRAIT_BANZAI] = -3;
  OpenRaceCreationOf(0);
  Click(ResetTraits());
  int budget = TraitPointsLeft[0];
  ClickHearing(Trait(TRAIT_BANZAI), SND_CLICK_BUTTON);
  EXPECT_EQ(TraitPointsLeft[0], budget + 3);
  // Spend the extra points; giving banzai back would then owe them.
  for (int t = 0; t < TRAITS && TraitPointsLeft[0] > 2; t++)
    if (t != TRAIT_BANZAI && CanChooseTrait(0, t)) Click(Trait(t));
  ASSERT_LT(TraitPointsLeft[0], 3);
  ClickHearing(Trait(TRAIT_BANZAI), SND_ERROR);
  EXPECT_EQ(gPlayer[0].Traits[TRAIT_BANZAI], 1);
  ExpectValidTraits(0);
  for (int i = 0; i < 20; i++) {
    Click(RandomTraitsButton());
    ExpectValidTraits(0);
  }
  CloseWithOk();
}

TEST_F(SetupScreen, ChangingTheCredoRerollsTheTraits) {
  OpenRaceCreationOf(0);
  bool changed = false;
  for (int i = 0; i < 6; i++) {
    std::string traits = TraitsOf(0);
    int credo = gPlayer[0].Credo;
    Click(Arrow(LINE_CREDO, credo == CREDOS - 1 ? -1 : 1));
    ASSERT_NE(gPlayer[0].Credo, credo);
    ExpectValidTraits(0);
    changed |= TraitsOf(0) != traits;
  }
  EXPECT_TRUE(changed);
  CloseWithOk();
}

TEST_F(SetupScreen, MapSizeChoicesAndSlidersAtTheirLimits) {
  // A preset sets the sliders; a step off it makes the choice custom, and back on it keeps it.
  ClickHearing(MapChoice(2), SND_CLICK_SELECTION);
  EXPECT_EQ(gMapSize, 2);
  EXPECT_EQ(gMapWidth, gParam.mapsize[2][0]);
  EXPECT_EQ(gSlider[SLIDER_MAP_HEIGHT].Value, gParam.mapsize[2][1]);
  ClickHearing(SliderPlus(SLIDER_MAP_WIDTH), SND_CLICK_BUTTON);
  EXPECT_EQ(gMapSize, CHOICE_CUSTOM);
  EXPECT_EQ(gMapWidth, gParam.mapsize[2][0] + 1);
  Click(SliderMinus(SLIDER_MAP_WIDTH));
  EXPECT_EQ(gMapWidth, gParam.mapsize[2][0]);
  EXPECT_EQ(gMapSize, CHOICE_CUSTOM);
  ClickHearing(MapChoice(0), SND_CLICK_SELECTION);
  EXPECT_EQ(gMapWidth, gParam.mapsize[0][0]);
  ClickHearing(MapChoice(CHOICE_CUSTOM), SND_CLICK_SELECTION);  // custom keeps the size
  EXPECT_EQ(gMapSize, CHOICE_CUSTOM);
  EXPECT_EQ(gMapWidth, gParam.mapsize[0][0]);
  EXPECT_EQ(gMapHeight, gParam.mapsize[0][1]);

  // Each slider walks to both ends of its range, and one step more is refused.
  const struct {
    int SliderNr, Min, Max, Step;
    int16_t* Value;
  } sliders[] = {
      {SLIDER_MAP_WIDTH, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX, 1, &gMapWidth},
      {SLIDER_MAP_HEIGHT, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX, 1, &gMapHeight},
      {SLIDER_DENSITY, gParam.pdpmin, gParam.pdpmax, 5, &gDensityPercent},
  };
  for (const auto& s : sliders) {
    for (int guard = 0; *s.Value < s.Max && guard < 40; guard++) Click(SliderPlus(s.SliderNr));
    EXPECT_EQ(*s.Value, s.Max) << s.SliderNr;
    ClickHearing(SliderPlus(s.SliderNr), SND_ERROR);
    EXPECT_EQ(*s.Value, s.Max) << s.SliderNr;
    for (int guard = 0; *s.Value > s.Min && guard < 40; guard++) Click(SliderMinus(s.SliderNr));
    EXPECT_EQ(*s.Value, s.Min) << s.SliderNr;
    ClickHearing(SliderMinus(s.SliderNr), SND_ERROR);
    EXPECT_EQ(*s.Value, s.Min) << s.SliderNr;
  }
  EXPECT_EQ(gDensity, CHOICE_CUSTOM);

  // Density presets, and the knob dragged by the mouse off them.
  ClickHearing(DensityChoice(1), SND_CLICK_SELECTION);
  EXPECT_EQ(gDensityPercent, gParam.defpdp[1]);
  EXPECT_EQ(gDensity, 1);
  MoveTo(SliderKnob(SLIDER_DENSITY));
  Step();
  PressButton(MOUSE_LEFT);
  MoveTo({gSlider[SLIDER_DENSITY].X + 121, gSlider[SLIDER_DENSITY].Y + 12});
  Step();
  ReleaseButton(MOUSE_LEFT);
  Step();
  EXPECT_EQ(gDensityPercent, gParam.pdpmax);
  EXPECT_EQ(gDensity, CHOICE_CUSTOM);
}

TEST_F(SetupScreen, OptionBoxesToggle) {
  uint8_t order = gRandomOrder, tips = gShowTipOfTheDay;
  ClickHearing(RANDOM_ORDER_BOX, SND_CLICK_BUTTON);
  EXPECT_NE(gRandomOrder, order);
  ClickHearing(TIP_BOX, SND_CLICK_BUTTON);
  EXPECT_NE(gShowTipOfTheDay, tips);
  Click(RANDOM_ORDER_BOX);
  Click(TIP_BOX);
  EXPECT_EQ(gRandomOrder, order);
  EXPECT_EQ(gShowTipOfTheDay, tips);
}

TEST_F(SetupScreen, NamesAreTypedInPlaceUpToTwoHundredPixels) {
  // A row's name: typing stops at 200 pixels; an emptied name comes back as it was.
  Click(NameBox(0));
  ASSERT_TRUE(gbEditing);
  EXPECT_EQ(gEditField.Text, gPlayer[0].Name);
  for (int i = 0; i < 10; i++) PressKey(KEY_END), PressKey(KEY_BACK);
  for (int i = 0; i < 63; i++) TypeChar('W');
  const Font* font = &gFont[FONT_LARGE];
  int width = TextWidth(font, gPlayer[0].Name);
  EXPECT_GE(width, 200);
  EXPECT_LT(width, 200 + TextWidth(font, "W"));
  EXPECT_LT(strlen(gPlayer[0].Name), 63u);
  PressKey(KEY_RETURN);
  EXPECT_FALSE(gbEditing);
  std::string typed = gPlayer[0].Name;
  Click(NameBox(0));
  for (int i = 0; i < 70; i++) PressKey(KEY_BACK), PressKey(KEY_DELETE);
  EXPECT_STREQ(gPlayer[0].Name, "");
  Click({500, 700});  // a click elsewhere ends the edit
  EXPECT_FALSE(gbEditing);
  EXPECT_EQ(typed, gPlayer[0].Name);

  // The race creation window edits the same name, relative to the window.
  OpenRaceCreationOf(0);
  Click(RaceName());
  ASSERT_TRUE(gbEditing);
  EXPECT_TRUE(gEditField.Relative);
  PressKey(KEY_HOME);
  for (int i = 0; i < 70; i++) PressKey(KEY_DELETE);
  for (char c : std::string("Anna")) TypeChar(c);
  PressKey(KEY_RETURN);
  EXPECT_STREQ(gPlayer[0].Name, "Anna");
  EXPECT_TRUE(gbPopup);  // Enter ended the edit only
  CloseWithOk();
  EXPECT_STREQ(gPlayer[0].Name, "Anna");
}

TEST_F(SetupScreen, StartGeneratesTheGameSetUp) {
  Click(AddComputer());
  Click(MapChoice(0));
  Click(DensityChoice(2));
  Click(ColourButton(2));
  WaitForPopup(POPUP_CHOOSE_COLOR);
  Click(Swatch(gPlayer[0].Colour));
  WaitUntilNoPopup();
  uint8_t colours[3] = {gPlayer[0].Colour, gPlayer[1].Colour, gPlayer[2].Colour};
  int16_t races[3] = {gPlayer[0].Race, gPlayer[1].Race, gPlayer[2].Race};
  Click(START);
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_GAME; }));
  EXPECT_TRUE(gbFreshGame);
  EXPECT_EQ(gNrPlayers, 3);
  EXPECT_EQ(gMapWidth, gParam.mapsize[0][0]);
  EXPECT_EQ(gDensityPercent, gParam.defpdp[2]);
  for (int p = 0; p < 3; p++) {
    EXPECT_EQ(gPlayer[p].Colour, colours[p]);
    EXPECT_EQ(gPlayer[p].Race, races[p]);
    EXPECT_NE(gPlayer[p].HomePlanetNr, -1);
  }
}
