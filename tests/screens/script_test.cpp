// The script reader: every word with its arguments, comments and blank lines, and the lines it
// refuses.
#include "script/script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fx/particles.h"
#include "platform/fake_platform.h"
#include "screens/game/fleet_info.h"
#include "support/world_fixture.h"
#include "world/world.h"

TEST(ScriptReader, TakesEveryWordAndRefusesWhatItDoesNotKnow) {
  const struct {
    const char* Text;
    bool Ok;
  } cases[] = {
      {"wait 5\nuntil scene 100\nuntil scene 1000 40\n", true},
      {"move 10 20\npress left\nrelease right\nclick 5 6\nclick 5 6 right\n", true},
      {"key Enter\nkey F12\nkey A\nkey 7\ntype Árvíztűrő tükörfúrógép\nseed 4294967295\n", true},
      {"shot a.png\nexpect scene 100\nexpect panel none\nexpect popup -1\nprint hash\nprint turn\n", true},
      {"# only a comment\n\n   \nload saves/one.dat   # and a comment after it\n", true},
      {"expect players 4\nexpect density 75\nexpect human 0 1\nexpect race 1 5\nexpect colour 2 8\n", true},
      {u8"expect credo 3 0\nexpect trait 0 19 1\nexpect mapsize 24 20\nexpect name 0 Árvíztűrő Anna\n", true},
      {"print race 2\nprint mapsize\nprint name 7\nprint players\n", true},
      // Scripts are UTF-8.
      {"expect tooltip $1M\xC3\xA9ret:$$ Nagy|$1T\xC3\xADpus:$$ V\xC3\xADzi\nexpect tooltip\nprint tooltip\n",
       true},
      {"expect tooltip \xCE\xA9\n", false},  // a letter the game's texts cannot hold
      {"expect slot 3\nexpect fullscreen 0\nprint savedhash\nprint savename\nprint volume\n", true},
      {u8"expect savename Mentés ő 2\nexpect volume 50 100\n", true},
      {"key Alt+Enter\nkey Alt+F4\n", true},
      {"key Alt+\n", false},
      {"key Alt+Alt+Enter\n", false},
      {"expect slot\n", false},
      {"expect hash 5\n", false},
      {"wait\n", false},
      {"wait -1\n", false},
      {"wait 5 6\n", false},
      {"until scene\n", false},
      {"until level 100\n", false},
      {"click 5\n", false},
      {"click 5 6 middle\n", false},
      {"key Enter Escape\n", false},
      {"key F13\n", false},
      {"key a\n", false},
      {"type\n", false},
      {"seed -3\n", false},
      {"expect colour 3\n", false},
      {"expect trait 0 3\n", false},
      {"expect trait 0 3 1 2\n", false},
      {"expect mapsize 24\n", false},
      {"expect name 0\n", false},
      {u8"expect name 0 日本\n", false},  // not a Windows-1250 text
      {"print race\n", false},
      {"print mapsize 3\n", false},
      {"expect scene many\n", false},
      {"print everything\n", false},
      {"Wait 5\n", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseScript(c.Text, "test"), c.Ok) << c.Text;
    StopScript();
  }
}

// The values picked by numbers, read from the world as a script runs them: a whole script of
// expectations that hold ends well, one that fails ends the run with 1. Script files are UTF-8
// (hence u8), names in the game Windows-1250.
// Live particles: none once the lists are empty.
TEST(ScriptValues, ParticlesCountTheLiveOnes) {
  InstallFakePlatform();
  InitParticles();
  const struct {
    const char* Text;
    int Code;
  } cases[] = {{"expect particles 0\n", SCRIPT_OK}, {"expect particles 1\n", SCRIPT_FAILED}};
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseScript(c.Text, "test")) << c.Text;
    EXPECT_FALSE(ScriptBeforeFrame()) << c.Text;
    EXPECT_EQ(ScriptExitCode(), c.Code) << c.Text;
    StopScript();
  }
}

TEST(ScriptValues, PlayersAndMapAreReadByNumber) {
  InstallFakePlatform();
  gNrPlayers = 3;
  gPlayer[1].IsHuman = 1;
  gPlayer[1].Race = 4;
  gPlayer[1].Colour = 7;
  gPlayer[1].Credo = 2;
  memset(gPlayer[1].Traits, 0, sizeof gPlayer[1].Traits);
  gPlayer[1].Traits[TRAIT_ESCAPE] = 1;
  snprintf(gPlayer[1].Name, sizeof gPlayer[1].Name, "Zoé Öt");
  gMapWidth = 20;
  gMapHeight = 18;
  gDensityPercent = 35;
  const struct {
    const char* Text;
    int Code;
  } cases[] = {
      {"expect players 3\nexpect human 1 1\nexpect race 1 4\nexpect colour 1 7\nexpect credo 1 2\n",
       SCRIPT_OK},
      {"expect trait 1 19 1\nexpect trait 1 0 0\nexpect mapsize 20 18\nexpect density 35\n", SCRIPT_OK},
      {u8"expect name 1 Zoé Öt\nexpect race 9 -1\nexpect trait 1 20 -1\n", SCRIPT_OK},
      {u8"expect name 1 Zoé\n", SCRIPT_FAILED},
      {"expect mapsize 18 20\n", SCRIPT_FAILED},
      {"expect trait 1 19 0\n", SCRIPT_FAILED},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseScript(c.Text, "test")) << c.Text;
    EXPECT_FALSE(ScriptBeforeFrame()) << c.Text;  // only expectations: the run ends at once
    EXPECT_EQ(ScriptExitCode(), c.Code) << c.Text;
    StopScript();
  }
  RestorePlatform();
}

// A scripted run draws only the frames that a shot or F12 looks at: the last frame of the line
// before it, however many lines without a frame lie between.
TEST(ScriptDrawing, OnlyTheFramesAShotLooksAtAreDrawn) {
  InstallFakePlatform();
  const struct {
    const char* Text;
    const char* Drawn;  // one letter a frame: D drawn, - not
  } cases[] = {
      {"wait 4\nshot a.png\n", "---D"},
      {"wait 2\nwait 0\nprint turn\nexpect scene 0\nshot a.png\n", "-D"},
      {"wait 2\nkey F12\n", "-D"},
      {"wait 2\nwait 3\nshot a.png\n", "----D"},  // the shot looks at the second wait's last frame
      {"wait 3\nwait 2\n", "-----"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseScript(c.Text, "test")) << c.Text;
    std::string drawn;
    for (size_t frame = 0; frame < strlen(c.Drawn); frame++) {
      ASSERT_TRUE(ScriptBeforeFrame()) << c.Text;
      drawn += ScriptDrawsFrame() ? 'D' : '-';
      ScriptAfterFrame();
    }
    EXPECT_EQ(drawn, c.Drawn) << c.Text;
    StopScript();
  }
}

// The label as the map draws it (the name alone for an unowned planet) and the bottom strip's
// fleet text, by cell.
TEST(ScriptValues, LabelAndFleetInfoByCell) {
  InstallFakePlatform();
  MakeTestMap(6, 6);
  SetupTestPlayers(2);
  snprintf(gPlanet[PutPlanet(8, PLANET_WATER, SIZE_LARGE, 0, 125)].Name, sizeof gPlanet[0].Name, "Vesta");
  snprintf(gPlanet[PutPlanet(9, PLANET_LAVA, SIZE_SMALL, -1)].Name, sizeof gPlanet[0].Name, "Hot Rock");
  gFleet[PutFleet(8, 0, 0, 3, 0)].TargetMapNr = 9;
  gMap[9].Shown = 1;
  char fleet[400], script[600];
  ComposeCellFleetInfo(8, fleet, sizeof fleet);
  ASSERT_NE(strstr(fleet, ": 3|"), nullptr);      // the fighters' count
  ASSERT_NE(strstr(fleet, "Hot Rock"), nullptr);  // and the planet it is bound for
  snprintf(script, sizeof script, "expect fleetinfo 8 %s\n", fleet);
  const struct {
    const char* Text;
    int Code;
  } cases[] = {
      {"expect label 8 Vesta|Pop: 1.25\nexpect label 9 Hot Rock\n", SCRIPT_OK},
      {"expect label 8 Vesta\n", SCRIPT_FAILED},
      {script, SCRIPT_OK},
      {"expect fleetinfo 9 nothing\n", SCRIPT_FAILED},  // no fleet there
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseScript(c.Text, "test")) << c.Text;
    EXPECT_FALSE(ScriptBeforeFrame()) << c.Text;
    EXPECT_EQ(ScriptExitCode(), c.Code) << c.Text;
    StopScript();
  }
  ResetTestWorld();
  RestorePlatform();
}
