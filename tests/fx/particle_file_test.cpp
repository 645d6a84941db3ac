// The .prt reader: defaults, every key, degrees, clamps and broken values with their log lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fx/particles.h"
#include "support/test_support.h"

namespace {

// Descriptions are parsed from strings in memory, and both the resulting ParticleSystem and the
// captured log are checked. The reader starts from defaults and changes a field when its line is
// usable, so a broken line shows up as an unchanged value plus a complaint. Numbers outside their
// range are clamped and also logged. Angles are written in degrees and stored in radians, which is
// why expected values are given as parts of PI_F.
constexpr float PI_F = 3.14159265f;

ParticleSystem Read(const std::string& text, int type = PT_FLAME) {
  // The name given here is what the reader quotes in its log lines, and a later test searches for
  // it.
  FileStream fs = StreamOver(text, "particles\\test.prt");
  ParticleSystem p;
  ReadParticleFile(&p, &fs, type);
  return p;
}

TEST(ParticleFile, DefaultsWithoutAFile) {
  ParticleSystem p;
  // A null stream is a valid input: the system gets its type and the defaults, and nothing is
  // parsed.
  ReadParticleFile(&p, nullptr, PT_SMOKE);
  EXPECT_EQ(p.Type, PT_SMOKE);
  EXPECT_FLOAT_EQ(p.SystemLifetime, 1.0f);
  EXPECT_EQ(p.Continuous, 0);
  EXPECT_EQ(p.Emission, 10);
  EXPECT_EQ(p.Blend, PARTICLE_BLEND_ALPHA);
  EXPECT_EQ(p.NrSprites, 1);
  EXPECT_FLOAT_EQ(p.SizeStart, 0);  // invisible until a file says otherwise
  EXPECT_FLOAT_EQ(p.SizeEnd, 0);
  for (int i = 0; i < 3; i++) {
    EXPECT_FLOAT_EQ(p.ColourStart[i], 255);
    EXPECT_FLOAT_EQ(p.ColourEnd[i], 255);
  }
}

TEST(ParticleFile, EveryKeyReachesItsField) {
  // Mixed case in the first key is deliberate input: the same key is written in lower case in a
  // later test and must reach the same field. Blanks around "=" and after the commas of a colour
  // are accepted, as is a trailing comment.
  const ParticleSystem p = Read(
      "// a complete description\r\n"
      "SystemLifetime=2.5\r\n"
      "continuous=1\r\n"
      "emission=80\r\n"
      "particlelifemin=0.5\r\n"
      "particlelifemax = 1.5 // with blanks and a comment\r\n"
      "blend=additive\r\n"
      "direction=90\r\n"
      "spread=180\r\n"
      "speedmin=10\r\n"
      "speedmax=20\r\n"
      "gravitymin=-1\r\n"
      "gravitymax=2\r\n"
      "wind=3\r\n"
      "sizestart=0.25\r\n"
      "sizeend=0.75\r\n"
      "spinstart=-45\r\n"
      "spinend=360\r\n"
      "spinvariation=0.5\r\n"
      "alphastart=0.8\r\n"
      "alphaend=0.1\r\n"
      "colorstartrgb=255,128,0\r\n"
      "colorendrgb=10, 20, 30\r\n"
      "nrsprites=4\r\n");
  EXPECT_EQ(p.Type, PT_FLAME);
  EXPECT_FLOAT_EQ(p.SystemLifetime, 2.5f);
  EXPECT_EQ(p.Continuous, 1);
  EXPECT_EQ(p.Emission, 80);
  EXPECT_FLOAT_EQ(p.ParticleLifeMin, 0.5f);
  EXPECT_FLOAT_EQ(p.ParticleLifeMax, 1.5f);
  EXPECT_EQ(p.Blend, PARTICLE_BLEND_ADDITIVE);
  EXPECT_NEAR(p.Angle, PI_F / 2, 1e-5);
  EXPECT_NEAR(p.Spread, PI_F, 1e-5);
  EXPECT_FLOAT_EQ(p.SpeedMin, 10);
  EXPECT_FLOAT_EQ(p.SpeedMax, 20);
  EXPECT_FLOAT_EQ(p.GravityMin, -1);
  EXPECT_FLOAT_EQ(p.GravityMax, 2);
  EXPECT_FLOAT_EQ(p.Wind, 3);
  EXPECT_FLOAT_EQ(p.SizeStart, 0.25f);
  EXPECT_FLOAT_EQ(p.SizeEnd, 0.75f);
  EXPECT_NEAR(p.SpinStart, -PI_F / 4, 1e-5);
  // 360 degrees stays a full turn, 2 * PI_F, and is not wrapped to 0; the tolerance is wider
  // because the value is larger.
  EXPECT_NEAR(p.SpinEnd, 2 * PI_F, 1e-4);
  EXPECT_FLOAT_EQ(p.SpinVariation, 0.5f);  // a fraction, not degrees
  EXPECT_FLOAT_EQ(p.AlphaStart, 0.8f);
  EXPECT_FLOAT_EQ(p.AlphaEnd, 0.1f);
  EXPECT_FLOAT_EQ(p.ColourStart[0], 255);
  EXPECT_FLOAT_EQ(p.ColourStart[1], 128);
  EXPECT_FLOAT_EQ(p.ColourStart[2], 0);
  EXPECT_FLOAT_EQ(p.ColourEnd[0], 10);
  EXPECT_FLOAT_EQ(p.ColourEnd[1], 20);
  EXPECT_FLOAT_EQ(p.ColourEnd[2], 30);
  EXPECT_EQ(p.NrSprites, 4);
}

// One line each: what the field holds afterwards and what the log says about it ("" nothing).
struct BadLine {
  const char* Line;
  // A pointer to member lets one loop check a different float field in each row.
  float ParticleSystem::*Field;
  // The default when the text is not a finite number (systemlifetime=inf stays 1), otherwise the
  // clamped value: spread=720 ends at 360 degrees, 2 * PI_F.
  float Want;
  const char* Logged;
};

TEST(ParticleFile, BrokenAndOutOfRangeValues) {
  const BadLine cases[] = {
      {"sizestart=abc", &ParticleSystem::SizeStart, 0, "nem sz\xE1m"},
      {"sizestart=", &ParticleSystem::SizeStart, 0, "nem sz\xE1m"},
      {"alphastart=nan", &ParticleSystem::AlphaStart, 0, "nem sz\xE1m"},
      {"systemlifetime=inf", &ParticleSystem::SystemLifetime, 1, "nem sz\xE1m"},
      {"alphastart=1.5", &ParticleSystem::AlphaStart, 1, "tartom\xE1nyon"},
      {"alphaend=-0.5", &ParticleSystem::AlphaEnd, 0, "tartom\xE1nyon"},
      {"sizeend=-2", &ParticleSystem::SizeEnd, 0, "tartom\xE1nyon"},
      {"particlelifemin=-1", &ParticleSystem::ParticleLifeMin, 0, "tartom\xE1nyon"},
      {"spinvariation=3", &ParticleSystem::SpinVariation, 1, "tartom\xE1nyon"},
      {"spread=720", &ParticleSystem::Spread, 2 * PI_F, "tartom\xE1nyon"},
      {"sizestart=0.5xyz", &ParticleSystem::SizeStart, 0.5f, ""},  // the number's prefix counts
  };
  for (const BadLine& c : cases) {
    // A new log for each row keeps one row's complaint from satisfying the next.
    CapturedLog log;
    const ParticleSystem p = Read(std::string(c.Line) + "\r\n");
    EXPECT_NEAR(p.*c.Field, c.Want, 1e-4) << c.Line;
    const std::string text = log.Text();
    if (c.Logged[0]) {
      EXPECT_NE(text.find(c.Logged), std::string::npos) << c.Line;
      // The complaint must name the file and the line, counted from 1.
      EXPECT_NE(text.find("particles\\test.prt' 1. sor"), std::string::npos) << c.Line;
    } else {
      // The row expects silence, so the opening of a complaint must not occur anywhere in the log.
      EXPECT_EQ(text.find("* '"), std::string::npos) << c.Line;
    }
  }
}

TEST(ParticleFile, WordsIntegersAndColours) {
  struct Case {
    const char* Text;
    // Blend is given as a number: 6 is the alpha default and 2 is additive. Emission drops its
    // fraction (12.7 becomes 12) and is held between 0 and 10000.
    int32_t Emission, Blend;
    // An unknown word keeps the value already read, not the default: continuous=1 followed by
    // continuous=2 leaves 1, and blend=additive followed by blend=glow leaves additive.
    uint8_t Continuous;
    // Clamped from 1 to 32767, the largest int16_t, so 99999 cannot wrap to a negative count.
    int16_t Sprites;
    // The three parts are judged separately: in "10,x,30" green keeps 255 while red and blue are
    // taken, and "300,-1,7" is clamped to 255, 0, 7.
    float Red, Green, Blue;
    const char* Logged;
  } cases[] = {
      {"emission=-5", 0, 6, 0, 1, 255, 255, 255, "tartom\xE1nyon"},
      {"emission=12.7", 12, 6, 0, 1, 255, 255, 255, ""},
      {"emission=1e9", 10000, 6, 0, 1, 255, 255, 255, "tartom\xE1nyon"},
      {"emission=lots", 10, 6, 0, 1, 255, 255, 255, "nem sz\xE1m"},
      {"blend=ADDITIVE", 10, 2, 0, 1, 255, 255, 255, ""},
      {"blend=additive\nblend=glow", 10, 2, 0, 1, 255, 255, 255, "ismeretlen"},
      {"continuous=yes", 10, 6, 0, 1, 255, 255, 255, "ismeretlen"},
      {"continuous=1\ncontinuous=2", 10, 6, 1, 1, 255, 255, 255, "ismeretlen"},
      {"nrsprites=0", 10, 6, 0, 1, 255, 255, 255, "tartom\xE1nyon"},
      {"nrsprites=99999", 10, 6, 0, 32767, 255, 255, 255, "tartom\xE1nyon"},
      {"colorstartrgb=10,20", 10, 6, 0, 1, 10, 20, 255, ""},  // a missing part stays
      {"colorstartrgb=10,x,30", 10, 6, 0, 1, 10, 255, 30, "nem sz\xE1m"},
      {"colorstartrgb=300,-1,7", 10, 6, 0, 1, 255, 0, 7, "tartom\xE1nyon"},
      {"flicker=1", 10, 6, 0, 1, 255, 255, 255, "ismeretlen kulcs"},
      {"[flame]", 10, 6, 0, 1, 255, 255, 255, "ismeretlen kulcs"},
      {"// emission=99\n\n   \n", 10, 6, 0, 1, 255, 255, 255, ""},
  };
  for (const auto& c : cases) {
    CapturedLog log;
    // These rows have bare newlines or no line end at all, so the reader must accept both besides
    // the "\r\n" of the other tests.
    const ParticleSystem p = Read(c.Text);
    EXPECT_EQ(p.Emission, c.Emission) << c.Text;
    EXPECT_EQ(p.Blend, c.Blend) << c.Text;
    EXPECT_EQ(p.Continuous, c.Continuous) << c.Text;
    EXPECT_EQ(p.NrSprites, c.Sprites) << c.Text;
    EXPECT_FLOAT_EQ(p.ColourStart[0], c.Red) << c.Text;
    EXPECT_FLOAT_EQ(p.ColourStart[1], c.Green) << c.Text;
    EXPECT_FLOAT_EQ(p.ColourStart[2], c.Blue) << c.Text;
    const std::string text = log.Text();
    if (c.Logged[0]) {
      EXPECT_NE(text.find(c.Logged), std::string::npos) << c.Text;
    } else {
      EXPECT_EQ(text.find("* '"), std::string::npos) << c.Text;
    }
  }
}

}  // namespace
