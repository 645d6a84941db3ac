// The menus and system dialogs driven through the scene machine with the shipped rules, texts
// and sounds on a silent device: what each control of the options, load, save and tip dialogs
// does, the error sound of every disabled one, the save name editing, a save that cannot be
// written, and the geometry the loading, title and end screens are drawn with.
#include "screens/menus/menus.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/settings.h"
#include "audio/sound.h"
#include "audio/soundsystem.h"
#include "data/language.h"
#include "gfx/display.h"
#include "newgame/newgame.h"
#include "platform/fake_audio.h"
#include "rules/battle.h"
#include "rules/movement.h"
#include "save/savegame.h"
#include "screens/core/controls.h"
#include "screens/core/editor.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "support/scene_rig.h"
#include "world/world.h"
#include "world/world_hash.h"

constexpr Point SETUP_START = {892, 724};

// Places inside the dialogs.
static Point LoadSaveRow(int i) { return InPopup(200, 54 + 44 * i + 20); }
static Point LoadSaveButton() { return InPopup(120, 422); }
static Point CancelButton() { return InPopup(270, 422); }

// The scene machine with sounds prepared on a device that plays nothing: a sound that was
// asked for stays "playing" until the test quiets it again. The archive is at hand, so that
// the loading scene reads the sounds.
struct Menus : SceneRig {
  void SetUp() override {
    SceneRig::SetUp();
    ASSERT_EQ(symlink(ORBELUNE_GAME_DIR "/orbelune.pak", "orbelune.pak"), 0);
    InstallFakeAudio();
    ASSERT_TRUE(InitSound());
  }
  void TearDown() override {
    ShutdownSound();
    RestoreAudio();
    SceneRig::TearDown();
  }
  static void Quiet() {
    for (SoundEffect& s : gSoundEffect)
      if (s.Buffer != AUDIO_NO_BUFFER) gAudio.Stop(s.Buffer);
  }
  static bool Sounded(int id) {
    int buffer = gSoundEffect[id].Buffer;
    return buffer != AUDIO_NO_BUFFER && gAudio.IsPlaying(buffer);
  }
  // A click that must give the click sound or the error sound.
  void ClickHears(Point p, int sound) {
    Quiet();
    Click(p);
    EXPECT_TRUE(Sounded(sound)) << p.X << "," << p.Y << " sound " << sound;
    EXPECT_FALSE(Sounded(sound == SND_ERROR ? SND_CLICK_BUTTON : SND_ERROR)) << p.X << "," << p.Y;
  }
  void ToGame() {
    ToMainMenu();
    Click(MenuButton(0));
    ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
    Click(SETUP_START);
    ToHumansTurn();
  }
  void OpenGameMenu() {
    Key(KEY_ESCAPE);
    ASSERT_TRUE(StepUntil([] { return gbMenuPanelShown; }, 100));
  }
  void OpenSaveDialog() {
    OpenGameMenu();
    Click(MenuButton(2));
    WaitForPopup(POPUP_SAVE);
  }
};

TEST_F(Menus, LoadButtonsWithoutSavesAnswerWithTheErrorSound) {
  ToMainMenu();
  EXPECT_FALSE(gbMenuButtonEnabled[MENU_PANEL_MAIN][MENU_BUTTON_LOAD]);
  ClickHears(MenuButton(1), SND_ERROR);
  Step(20);
  EXPECT_FALSE(gbPopup);

  ToGame();
  OpenGameMenu();
  EXPECT_FALSE(gbMenuButtonEnabled[MENU_PANEL_GAME][MENU_BUTTON_LOAD]);
  ClickHears(MenuButton(1), SND_ERROR);
  Step(20);
  EXPECT_FALSE(gbPopup);
  EXPECT_TRUE(gbMenuPanelShown);
}

// An empty row keeps the previous choice and the load button stays disabled until a used row
// is chosen; the loaded game is the world that was saved.
TEST_F(Menus, LoadDialogTakesOnlyUsedSlotsAndLoadsTheSavedWorld) {
  mkdir("savegame", 0755);
  snprintf(gSaveName, sizeof gSaveName, "%s", "Second");
  SaveHeadlessGame("savegame/save03.dat");
  uint64_t saved = SavedWorldHash();
  ToMainMenu();
  ASSERT_TRUE(gbMenuButtonEnabled[MENU_PANEL_MAIN][MENU_BUTTON_LOAD]);
  ClickHears(MenuButton(1), SND_CLICK_BUTTON);
  WaitForPopup(POPUP_LOAD);
  EXPECT_STREQ(gSaveSlotInfo[2].Name, "Second");

  const struct {
    Point Where;
    int Sound;
    int WantSlot;
  } steps[] = {
      {LoadSaveRow(0), SND_ERROR, -1},        // empty: nothing chosen yet
      {LoadSaveButton(), SND_ERROR, -1},      // the load button without a choice
      {LoadSaveRow(2), SND_CLICK_BUTTON, 2},  // the save
      {LoadSaveRow(7), SND_ERROR, 2},         // empty: the choice stays
  };
  for (const auto& s : steps) {
    ClickHears(s.Where, s.Sound);
    EXPECT_EQ(gLoadSlot, s.WantSlot) << s.Where.Y;
    EXPECT_TRUE(gbPopupShown);
  }
  ClickHears(LoadSaveButton(), SND_CLICK_BUTTON);
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_GAME; }));
  EXPECT_FALSE(gbFreshGame);
  EXPECT_EQ(SavedWorldHash(), saved);
}

// Choosing a used slot offers its name, an empty one nothing; choosing the chosen slot again
// keeps what was typed. Saving writes the typed name (Hungarian letters too) and closes.
TEST_F(Menus, SaveDialogFillsEmptiesOrKeepsTheName) {
  ToGame();
  snprintf(gSaveName, sizeof gSaveName, "%s", "Old save");
  ASSERT_TRUE(SaveSlot(1));
  OpenSaveDialog();
  EXPECT_EQ(gSaveSlot, -1);
  EXPECT_FALSE(gbEditing);

  const struct {
    int Row;
    const char* Typed;
    const char* Want;
  } steps[] = {
      {1, "", "Old save"},    // a used slot: its name
      {1, "!", "Old save!"},  // typed at the caret, which went to the end
      {1, "", "Old save!"},   // the same slot again keeps the typing
      {4, "", ""},            // an empty slot: no name
      {4, "Mentés ő", "Mentés ő"},
      {1, "", "Old save"},  // back to the used slot: its name again
      {4, "Új ű", "Új ű"},
  };
  for (const auto& s : steps) {
    Point row = LoadSaveRow(s.Row);
    ClickHears({row.X + 170, row.Y}, SND_CLICK_BUTTON);  // right of any name: the caret at its end
    EXPECT_EQ(gSaveSlot, s.Row);
    EXPECT_TRUE(gbEditing);
    for (const char* c = s.Typed; *c; c++) TypeChar(static_cast<unsigned char>(*c));
    EXPECT_STREQ(gSaveName, s.Want) << s.Row << " " << s.Typed;
  }
  ClickHears(LoadSaveButton(), SND_CLICK_BUTTON);
  EXPECT_FALSE(gbEditing);
  WaitUntilNoPopup();
  ASSERT_FALSE(gSaveSlotInfo[4].Empty);
  EXPECT_STREQ(gSaveSlotInfo[4].Name, "Új ű");
  EXPECT_STREQ(gSaveSlotInfo[1].Name, "Old save");
}

// Escape while typing gives the old name back and clears the choice; the dialog stays open
// and its save button is disabled again; cancel closes it back to the menu.
TEST_F(Menus, EscapeWhileTypingClearsTheChoice) {
  ToGame();
  OpenSaveDialog();
  Click(LoadSaveRow(0));
  for (char c : std::string("Temp")) TypeChar(c);
  Key(KEY_ESCAPE);
  EXPECT_FALSE(gbEditing);
  EXPECT_EQ(gSaveSlot, -1);
  EXPECT_STREQ(gSaveName, "");
  Step(20);
  EXPECT_TRUE(gbPopupShown);
  ClickHears(LoadSaveButton(), SND_ERROR);
  EXPECT_TRUE(gbPopupShown);
  ClickHears(CancelButton(), SND_CLICK_BUTTON);
  WaitUntilNoPopup();
  EXPECT_TRUE(gbMenuPanelShown);  // the dialog's panel stays
}

// A save that cannot be written plays the error sound, keeps the dialog open with its choice,
// logs why, and leaves the slot's old file as it was.
TEST_F(Menus, ASaveThatCannotBeWrittenKeepsTheDialogAndTheOldFile) {
  ToGame();
  snprintf(gSaveName, sizeof gSaveName, "%s", "Kept");
  ASSERT_TRUE(SaveSlot(2));
  const std::string old = ReadFile("savegame/save03.dat");
  mkdir("savegame/save04.dat", 0755);  // a folder where slot 3's file would go
  const struct {
    int Row;
    const char* Why;
  } cases[] = {
      {2, "hibás gSelectedMapNr"},  // a world the save code refuses to write
      {3, "save04.dat"},            // a file that cannot be put in place
  };
  OpenSaveDialog();
  int16_t selected = gSelectedMapNr;
  for (const auto& c : cases) {
    gSelectedMapNr = c.Row == 2 ? int16_t(MAP_CELLS + 5) : selected;
    Click(LoadSaveRow(c.Row));
    ClickHears(LoadSaveButton(), SND_ERROR);
    Step(20);
    EXPECT_TRUE(gbPopupShown) << c.Row;
    EXPECT_EQ(gSaveSlot, c.Row);
    EXPECT_NE(LogText().find(c.Why), std::string::npos) << c.Why;
  }
  gSelectedMapNr = selected;
  EXPECT_EQ(ReadFile("savegame/save03.dat"), old);
  EXPECT_STREQ(gSaveSlotInfo[2].Name, "Kept");
}

// While a fleet is on its way or a battle is fought the game cannot be saved: the menu opened
// then has its save button disabled, which answers with the error sound.
TEST_F(Menus, NoSaveWhileAFleetMovesOrABattleRuns) {
  ToGame();
  uint8_t* const busy[] = {&gbMoving, &gbBattle};
  for (uint8_t* flag : busy) {
    *flag = 1;
    EXPECT_FALSE(GameCanBeSavedNow());
    OpenMenuPanel(MENU_PANEL_GAME);  // as Escape does; the panel holds the game at once
    *flag = 0;                       // nothing really moves or fights here, so no step may see the flag
    EXPECT_FALSE(gbMenuButtonEnabled[MENU_PANEL_GAME][MENU_BUTTON_SAVE_OR_OPTIONS]);
    ASSERT_TRUE(StepUntil([] { return gbMenuPanelShown; }, 100));
    ClickHears(MenuButton(2), SND_ERROR);
    Step(20);
    EXPECT_FALSE(gbPopup);
    Click(MenuButton(0));  // continue
    ASSERT_TRUE(StepUntil([] { return !gbMenuPanel; }, 100));
  }
  EXPECT_TRUE(GameCanBeSavedNow());
}

// The arrows step by ten within 0..100 and refuse beyond; the settings follow at once.
TEST_F(Menus, VolumeArrowsStepByTenAndStopAtTheEnds) {
  gSettings.MusicVolume = 95;
  gSettings.SoundVolume = 0;
  ToMainMenu();
  Click(MenuButton(2));
  WaitForPopup(POPUP_OPTIONS);
  const Point musicDown = InPopup(36, 104), musicUp = InPopup(329, 104);
  const Point soundDown = InPopup(36, 165), soundUp = InPopup(329, 165);
  const struct {
    Point Where;
    int Sound, Music, Effects;
  } steps[] = {
      {musicUp, SND_CLICK_BUTTON, 100, 0},  // clamped at the top
      {musicUp, SND_ERROR, 100, 0},        {musicDown, SND_CLICK_BUTTON, 90, 0},
      {soundDown, SND_ERROR, 90, 0},       {soundUp, SND_CLICK_BUTTON, 90, 10},
  };
  for (const auto& s : steps) {
    ClickHears(s.Where, s.Sound);
    Step();  // the dialog's upkeep passes the sliders on
    EXPECT_EQ(gSettings.MusicVolume, s.Music) << s.Where.X << "," << s.Where.Y;
    EXPECT_EQ(gSettings.SoundVolume, s.Effects) << s.Where.X << "," << s.Where.Y;
  }
}

// In a window the widescreen box refuses; switching to full screen makes it usable at once,
// and the player's choice is then kept by the settings file.
TEST_F(Menus, WidescreenBoxWorksOnlyInFullScreen) {
  gSettings.FullScreen = false;
  gSettings.WideScreenCorrection = false;
  gbWscExplicit = false;
  gbFullScreenModeFound = gbWindowedPossible = true;
  ToMainMenu();
  Click(MenuButton(2));
  WaitForPopup(POPUP_OPTIONS);
  const Point fullScreen = InPopup(150, 215), wideScreen = InPopup(150, 265);
  const struct {
    Point Where;
    int Sound;
    bool FullScreen, WideScreen;
  } steps[] = {
      {wideScreen, SND_ERROR, false, false},      {fullScreen, SND_CLICK_BUTTON, true, false},
      {wideScreen, SND_CLICK_BUTTON, true, true}, {fullScreen, SND_CLICK_BUTTON, false, true},
      {wideScreen, SND_ERROR, false, true},
  };
  for (const auto& s : steps) {
    ClickHears(s.Where, s.Sound);
    EXPECT_EQ(gSettings.FullScreen, s.FullScreen) << s.Where.Y;
    EXPECT_EQ(gSettings.WideScreenCorrection, s.WideScreen) << s.Where.Y;
  }
  EXPECT_TRUE(gbWscExplicit);
  EXPECT_FALSE(WideScreenCorrectionOn());  // never in a window
  // A display without a full-screen mode refuses the switch.
  gbFullScreenModeFound = false;
  ClickHears(fullScreen, SND_ERROR);
  EXPECT_FALSE(gSettings.FullScreen);
}

// Alt+Enter as the window sends it: the switch of the options' box in every scene, popup and
// editor, and nothing else: no Enter answers a question or ends the typing; held down, it
// switches once.
TEST_F(Menus, AltEnterSwitchesTheScreenModeAndIsNoEnter) {
  gSettings.FullScreen = false;
  gbFullScreenModeFound = gbWindowedPossible = true;
  auto altEnter = [this](bool repeat, int sound) {
    Quiet();
    bool before = gSettings.FullScreen;
    WindowMessage msg{MSG_SYSKEYDOWN, KEY_RETURN, repeat ? 1 : 0, 0, 0};
    InputMessage(&msg);
    Step();
    EXPECT_EQ(gSettings.FullScreen, repeat || sound == SND_ERROR ? before : !before);
    if (sound) {
      EXPECT_TRUE(Sounded(sound));
    }
    for (int other : {SND_CLICK_BUTTON, SND_ERROR}) EXPECT_TRUE(other == sound || !Sounded(other)) << other;
  };
  ToMainMenu();
  altEnter(false, SND_CLICK_BUTTON);  // the title screen with its panel
  EXPECT_TRUE(gbMenuPanelShown);
  EXPECT_FALSE(gbPopup);
  altEnter(true, 0);
  Click(MenuButton(4));
  WaitForPopup(POPUP_QUIT_MENU);
  altEnter(false, SND_CLICK_BUTTON);  // an Enter here would end the program
  Step(60);
  EXPECT_EQ(Scene, SCENE_MAIN_MENU);
  EXPECT_TRUE(gbPopupShown);
  EXPECT_EQ(gPopupType, POPUP_QUIT_MENU);
  Click(InPopup(216, 62));  // no
  WaitUntilNoPopup();

  ToGame();
  OpenSaveDialog();
  Click(LoadSaveRow(2));
  for (char c : std::string("Ab")) TypeChar(c);
  altEnter(false, SND_CLICK_BUTTON);  // an Enter here would save
  EXPECT_TRUE(gbEditing);
  EXPECT_STREQ(gSaveName, "Ab");
  EXPECT_TRUE(gbPopupShown);
  EXPECT_TRUE(gSaveSlotInfo[2].Empty);
  // A display without the other mode refuses, as the box does.
  (gSettings.FullScreen ? gbWindowedPossible : gbFullScreenModeFound) = false;
  altEnter(false, SND_ERROR);
  EXPECT_TRUE(gbEditing);
}

// The box keeps tips coming in new games (the profile's option); OK closes.
TEST_F(Menus, TipOfTheDayTogglesTheOptionAndCloses) {
  ToGame();
  gShowTipOfTheDay = 1;
  gNoticeTip = 0;
  OpenPopup(POPUP_TIP_OF_THE_DAY);
  WaitForPopup(POPUP_TIP_OF_THE_DAY);
  const int want[] = {0, 1, 0};
  for (int w : want) {
    ClickHears(InPopup(100, 125), SND_CLICK_BUTTON);
    EXPECT_EQ(gShowTipOfTheDay, w);
  }
  ClickHears(InPopup(180, 165), SND_CLICK_BUTTON);
  WaitUntilNoPopup();
  EXPECT_EQ(gShowTipOfTheDay, 0);
}

// ---- Geometry of the pictures ------------------------------------------------------------------

TEST(MenuGeometry, LoadingBarFollowsTheListFromEmptyToFull) {
  const struct {
    int Counter, Percent;
  } cases[] = {{0, 0},    {1, 0},    {2, 1},    {37, 20},   {74, 40},
               {111, 60}, {148, 80}, {184, 99}, {185, 100}, {999, 100}};
  for (const auto& c : cases) EXPECT_EQ(LoadingPercent(c.Counter), c.Percent) << c.Counter;
  EXPECT_EQ(LoadingFraction(0), 0.0f);
  EXPECT_EQ(LoadingFraction(LOADING_FILES), 1.0f);
}

TEST(MenuGeometry, QuestionsAndTipsStayCentred) {
  const struct {
    float Middle;
    const char* Text;
    float Top;
  } cases[] = {
      {28, "Are you sure?", 22},
      {28, "Are you sure?|The game is lost.", 16},
      {68, "one|two|three", 50},
  };
  for (const auto& c : cases) EXPECT_EQ(CentredLinesTop(c.Middle, c.Text), c.Top) << c.Text;
}

TEST(MenuGeometry, LogoCreditsAndRaceMoveBetweenTheirEnds) {
  EXPECT_NEAR(LogoY(0), -42, 0.01);
  EXPECT_NEAR(LogoY(90), 48, 0.01);
  const struct {
    float Alpha;
    bool Leaving;
    float Spread;
  } pages[] = {{0, false, 1}, {255, false, 0}, {255, true, 0}, {0, true, -1}};
  for (const auto& p : pages) EXPECT_NEAR(CreditsLineSpread(p.Alpha, p.Leaving), p.Spread, 0.001) << p.Alpha;
  EXPECT_NEAR(RaceRightEdge(0), 1536, 0.01);
  EXPECT_NEAR(RaceRightEdge(90), 1024, 0.01);
}

TEST(MenuGeometry, SaveTimeInTheLanguagesDateOrder) {
  const SaveTime t = {2024, 3, 2, 5, 9, 7, 30, 0};
  const struct {
    int8_t Order[3];
    const char* Want;
  } cases[] = {
      {{DATE_DAY, DATE_MONTH, DATE_YEAR}, "09:07|05.03.2024."},
      {{DATE_YEAR, DATE_MONTH, DATE_DAY}, "09:07|2024.03.05."},
      {{DATE_MONTH, DATE_DAY, DATE_YEAR}, "09:07|03.05.2024."},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 3; i++) gDateOrder[i] = c.Order[i];
    char text[64];
    FormatSaveTime(t, text, sizeof text);
    EXPECT_STREQ(text, c.Want);
  }
  ResetLanguage();
}
