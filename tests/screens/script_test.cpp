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
      // Scripts are UTF-8.
      {"expect tooltip $1M\xC3\xA9ret:$$ Nagy|$1T\xC3\xADpus:$$ V\xC3\xADzi\nexpect tooltip\nprint tooltip\n",
       true},
      {"expect tooltip \xCE\xA9\n", false},  // a letter the game's texts cannot hold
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
