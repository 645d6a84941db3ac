// The .prt reader: one effect description of key=value lines into a prototype.
#include <cfloat>
#include <cstring>

#include "app/log.h"
#include "data/keyvalue.h"
#include "fx/particles.h"

namespace {

constexpr float DEGREES = 0.017453292f;  // radians per degree

// A number key: the field it sets, its range (values outside are clamped) and whether the file
// gives it in degrees.
struct NumberKey {
  const char* Name;
  // A pointer to member, so that one loop can fill any plain float field.
  float ParticleSystem::*Field;
  float Min, Max;
  bool Degrees;
};

// clang-format off
const NumberKey NUMBER_KEYS[] = {
    {"systemlifetime",  &ParticleSystem::SystemLifetime,  0, 3600, false},
    {"particlelifemin", &ParticleSystem::ParticleLifeMin, 0, 600, false},
    {"particlelifemax", &ParticleSystem::ParticleLifeMax, 0, 600, false},
    {"direction",       &ParticleSystem::Angle,           -FLT_MAX, FLT_MAX, true},
    {"spread",          &ParticleSystem::Spread,          0, 360, true},
    {"speedmin",        &ParticleSystem::SpeedMin,        -10000, 10000, false},
    {"speedmax",        &ParticleSystem::SpeedMax,        -10000, 10000, false},
    {"gravitymin",      &ParticleSystem::GravityMin,      -1000, 1000, false},
    {"gravitymax",      &ParticleSystem::GravityMax,      -1000, 1000, false},
    {"wind",            &ParticleSystem::Wind,            -FLT_MAX, FLT_MAX, false},
    {"sizestart",       &ParticleSystem::SizeStart,       0, 16, false},
    {"sizeend",         &ParticleSystem::SizeEnd,         0, 16, false},
    {"spinstart",       &ParticleSystem::SpinStart,       -FLT_MAX, FLT_MAX, true},
    {"spinend",         &ParticleSystem::SpinEnd,         -FLT_MAX, FLT_MAX, true},
    {"spinvariation",   &ParticleSystem::SpinVariation,   0, 1, false},
    {"alphastart",      &ParticleSystem::AlphaStart,      0, 1, false},
    {"alphaend",        &ParticleSystem::AlphaEnd,        0, 1, false},
};
// clang-format on

constexpr float MAX_EMISSION = 10000;  // particles per second: the whole list in a second
constexpr float MAX_SPRITES = 32767;
constexpr float MAX_COLOUR = 255;

// Where a value came from, for the log.
struct LineRef {
  const char* File;
  int Nr;
  const char* Key;
};

// The wipe comes first and zeroes what is not named below. Sizes and alphas thus start at 0, and
// nothing is drawn until a description gives them.
void SetDefaults(ParticleSystem* p, int type) {
  *p = ParticleSystem{};
  p->Type = type;
  p->SystemLifetime = 1.0f;
  p->Emission = 10;
  p->Blend = PARTICLE_BLEND_ALPHA;
  for (int i = 0; i < 3; i++) p->ColourStart[i] = p->ColourEnd[i] = 255;
  p->NrSprites = 1;
}

// The value as a number within its range; false (logged) when it is none.
bool ReadValue(const LineRef& at, const char* text, float min, float max, float* value) {
  float v;
  if (!ReadNumber(text, &v)) {
    WriteLogF(true, "* '%s' %d. sor: a(z) '%s' értéke ('%s') nem szám, a korábbi érték marad.\n", at.File,
              at.Nr, at.Key, text);
    return false;
  }
  // An alphastart of 1.5 becomes 1. The test below holds only when this changed the number, so
  // values in range are not logged.
  float clamped = v < min ? min : v > max ? max : v;
  if (clamped != v) {
    WriteLogF(true, "* '%s' %d. sor: a(z) '%s' értéke (%g) kívül esik a(z) %g..%g tartományon, %g lesz.\n",
              at.File, at.Nr, at.Key, double(v), double(min), double(max), double(clamped));
  }
  *value = clamped;
  return true;
}

void LogUnknownWord(const LineRef& at, const char* text) {
  WriteLogF(true, "* '%s' %d. sor: a(z) '%s' értéke ('%s') ismeretlen, a korábbi érték marad.\n", at.File,
            at.Nr, at.Key, text);
}

// True means that the key was known, even when its value was no number; otherwise ReadKey would go
// on and log it as an unknown key.
bool ReadNumberKey(ParticleSystem* p, const LineRef& at, const char* text) {
  for (const NumberKey& k : NUMBER_KEYS) {
    if (!KeyIs(at.Key, k.Name)) continue;
    float v;
    // The range is in the file's unit, so the clamp comes before the conversion: a spread of 400
    // becomes 360 and is stored as about 6.283 radians.
    if (ReadValue(at, text, k.Min, k.Max, &v)) p->*k.Field = k.Degrees ? v * DEGREES : v;
    return true;
  }
  return false;
}

// "r,g,b": each part read on its own; a missing or broken part leaves its channel alone.
void ReadColour(float colour[3], const LineRef& at, char* text) {
  char part[LINE_BUFFER_SIZE];
  // Each call takes one part off the front of the text. With "10,x,30" red becomes 10, green is
  // logged and kept, and blue becomes 30.
  for (int i = 0; i < 3 && SplitToken(text, part, ","); i++) {
    float v;
    if (ReadValue(at, part, 0, MAX_COLOUR, &v)) colour[i] = v;
  }
}

// Tries the table of plain numbers first, then the keys that fill integers, flags or colours. A
// value that cannot be read changes nothing, so one wrong line does not spoil the rest.
void ReadKey(ParticleSystem* p, const LineRef& at, char* text) {
  float v;
  if (ReadNumberKey(p, at, text)) return;
  if (KeyIs(at.Key, "continuous")) {
    // Compared as text, so "01" or "1.0" is refused.
    if (strcmp(text, "0") == 0 || strcmp(text, "1") == 0) {
      p->Continuous = uint8_t(text[0] - '0');
    } else {
      LogUnknownWord(at, text);
    }
  } else if (KeyIs(at.Key, "blend")) {
    if (KeyIs(text, "alpha")) {
      p->Blend = PARTICLE_BLEND_ALPHA;
    } else if (KeyIs(text, "additive")) {
      p->Blend = PARTICLE_BLEND_ADDITIVE;
    } else {
      LogUnknownWord(at, text);
    }
  } else if (KeyIs(at.Key, "emission")) {
    // The cast drops the fraction: 12.9 gives 12, and 0.5 gives 0, which emits nothing.
    if (ReadValue(at, text, 0, MAX_EMISSION, &v)) p->Emission = int32_t(v);
  } else if (KeyIs(at.Key, "nrsprites")) {
    // The upper limit keeps the cast within int16_t; LimitFrames later lowers the count to the
    // frames the image has.
    if (ReadValue(at, text, 1, MAX_SPRITES, &v)) p->NrSprites = int16_t(v);
  } else if (KeyIs(at.Key, "colorstartrgb")) {
    ReadColour(p->ColourStart, at, text);
  } else if (KeyIs(at.Key, "colorendrgb")) {
    ReadColour(p->ColourEnd, at, text);
  } else {
    WriteLogF(true, "* '%s' %d. sor: ismeretlen kulcs ('%s'), a sor kimarad.\n", at.File, at.Nr, at.Key);
  }
}

}  // namespace

// When a key stands twice, the later line wins. Minimum and maximum are not compared here;
// FromRange takes the minimum when they are reversed.
void ReadParticleFile(ParticleSystem* prototype, FileStream* fs, int type) {
  SetDefaults(prototype, type);
  if (!fs || !fs->Data) return;
  // Several types read the same stream, smoke.prt for one. Without the rewind the second of them
  // would find no lines and keep its defaults.
  fs->Pos = 0;
  char line[LINE_BUFFER_SIZE];
  char key[LINE_BUFFER_SIZE];
  char value[LINE_BUFFER_SIZE];
  int lineNr = 0;
  while (ReadLine(fs, line)) {
    // Counted before anything is skipped, so that passed-over lines still count in the logged
    // numbers.
    lineNr++;
    StripComment(line);
    if (!SplitToken(line, key, "=") || !key[0]) continue;
    SplitToken(line, value, "");
    ReadKey(prototype, LineRef{fs->Name, lineNr, key}, value);
  }
}
