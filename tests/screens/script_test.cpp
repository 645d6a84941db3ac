// The script reader: every word with its arguments, comments and blank lines, and the lines it
// refuses.
#include "screens/script.h"

#include <gtest/gtest.h>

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
      {"expect slot 3\nexpect fullscreen 0\nprint savedhash\nprint savename\nprint volume\n", true},
      {"expect savename Mentés ő 2\nexpect savename\nexpect volume 50 100\n", true},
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
      {"expect scene many\n", false},
      {"print everything\n", false},
      {"Wait 5\n", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseScript(c.Text, "test"), c.Ok) << c.Text;
    StopScript();
  }
}
