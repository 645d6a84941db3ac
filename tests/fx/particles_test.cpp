// Live systems and particles: emission over time, motion and the start-to-end blends, the
// limits, the effects' own generator, and the map effects.
#include "fx/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <set>

#include "app/clock.h"
#include "app/random.h"
#include "fx/map_effects.h"
#include "world/world.h"

// Every allocation of the test program is counted, so that a test can show that the effects
// allocate nothing while they run.
static long gAllocations = 0;
// Replaces the global allocator for the whole program; the default array form of new ends up here
// too. A request for 0 bytes is raised to 1, because malloc(0) may return null and would be taken
// for a failure.
void* operator new(size_t size) {
  gAllocations++;
  if (void* p = malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the replaced new comes from malloc, so both forms of delete must hand it to free;
// the compiler may choose the sized one.
void operator delete(void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }

namespace {

// Seconds per step: 100 steps make one second in the tests that keep this length.
constexpr float STEP = 0.01f;

// A prototype that is visible and predictable: no spread, no ranges.
ParticleSystem Plain(int type) {
  ParticleSystem p;
  // The defaults must come first, as the read sets the whole prototype and would overwrite the
  // values below.
  ReadParticleFile(&p, nullptr, type);
  p.ParticleLifeMin = p.ParticleLifeMax = 1.0f;
  // The default sizes are 0. Start and end differ so that a test can read a particle's progress
  // from its size.
  p.SizeStart = 1;
  p.SizeEnd = 3;
  p.AlphaStart = 1;
  p.AlphaEnd = 0;
  return p;
}

struct Particles : testing::Test {
  void SetUp() override {
    InitParticles();
    // Each type gets the defaults, so that a prototype changed by one test does not reach the
    // next.
    for (int t = 0; t < PARTICLE_TYPE_LIMIT; t++) ReadParticleFile(&gParticlePrototype[t], nullptr, t);
    fStepFraction = 1;
    // UpdateParticles takes no arguments; the step length reaches it through these globals, so
    // they are set before any step.
    fStepTime = STEP;
  }
  void Steps(int n) {
    for (int i = 0; i < n; i++) UpdateParticles();
  }
  // The only particle alive (the test starts one system that emits one).
  const Particle& Only() { return gParticle[gListParticle.FirstElem]; }
};

TEST_F(Particles, TenPerSecondForOneSecond) {
  gParticlePrototype[PT_FLAME] = Plain(PT_FLAME);
  gParticlePrototype[PT_FLAME].ParticleLifeMin = gParticlePrototype[PT_FLAME].ParticleLifeMax = 0.5f;
  const int s = StartEffect(PT_FLAME);
  ASSERT_GE(s, 0);
  SetEffectPoint(s, 100, 100);
  // One particle per 0.1 s of age, give or take the rounding of the step sums.
  for (int tenth = 1; tenth <= 10; tenth++) {
    Steps(10);
    EXPECT_NEAR(gParticleSystem[s].Emitted, tenth, 1) << tenth;
  }
  Steps(1);  // the age passes 1.0 in this step or the one before
  EXPECT_EQ(gParticleSystem[s].Emitted, 10);
  // Finished means that emission has ended. The system keeps its slot until its particles are
  // gone.
  EXPECT_TRUE(gParticleSystem[s].Finished);
  EXPECT_EQ(LiveSystemCount(), 1);  // its last particles still live
  int steps = 0;
  // The limit of 100 steps turns a particle that never dies into a failed check and not an endless
  // loop.
  while (LiveParticleCount() > 0 && steps < 100) {
    Steps(1);
    steps++;
  }
  // The last particle lives 0.5 s, which is 50 steps, plus one for rounding in the summed age.
  EXPECT_LE(steps, 51);
  EXPECT_EQ(LiveSystemCount(), 1);  // removed by the next step's look at the systems
  Steps(1);
  EXPECT_EQ(LiveSystemCount(), 0);
}

TEST_F(Particles, EmissionDoesNotDependOnStepLength) {
  gParticlePrototype[PT_FLAME] = Plain(PT_FLAME);
  gParticlePrototype[PT_FLAME].Emission = 250;
  // A life of 10 s outlasts the emission, so no particle dies and the live count can be compared
  // with Emitted.
  gParticlePrototype[PT_FLAME].ParticleLifeMin = gParticlePrototype[PT_FLAME].ParticleLifeMax = 10;
  const float lengths[] = {0.01f, 0.0037f, 0.0091f};
  for (float length : lengths) {
    // Resets the live systems and particles but leaves the prototypes alone: the one set up before
    // the loop is used for each length.
    InitParticles();
    fStepTime = length;
    const int s = StartEffect(PT_FLAME);
    while (!gParticleSystem[s].Finished) UpdateParticles();
    // 250 per second for one second. A step of 0.0091 s adds about 2.3 particles, so the end of
    // emission can miss the exact count by a few.
    EXPECT_NEAR(gParticleSystem[s].Emitted, 250, 3) << length;
    EXPECT_EQ(LiveParticleCount(), gParticleSystem[s].Emitted) << length;
  }
}

TEST_F(Particles, BlendsFromBirthToDeath) {
  ParticleSystem& proto = gParticlePrototype[PT_SMOKE];
  proto = Plain(PT_SMOKE);
  // Shorter than one step, so the system stops after its first. 150 per second times 0.01 s is
  // 1.5, of which one whole particle is born.
  proto.SystemLifetime = 0.001f;
  proto.Emission = 150;  // one particle in the first step
  proto.SpinStart = 0;
  proto.SpinEnd = 2;
  proto.ColourStart[0] = 200;
  proto.ColourStart[1] = 100;
  proto.ColourStart[2] = 0;
  proto.ColourEnd[0] = 0;
  proto.ColourEnd[1] = 100;
  proto.ColourEnd[2] = 200;
  SetEffectPoint(StartEffect(PT_SMOKE), 10, 10);
  Steps(1);
  ASSERT_EQ(LiveParticleCount(), 1);
  struct Stage {
    // Values run linearly with age over lifetime. After one step of 0.01 s in a life of 1 s, size
    // is 1 + 2 * 0.01 = 1.02 and red is 200 - 200 * 0.01 = 198.
    int StepsTo;  // total steps since the start
    float Size, Spin, Alpha, R, G, B;
  } stages[] = {
      {1, 1.02f, 0.02f, 0.99f, 198, 100, 2},  // born and aged one step
      {50, 2.0f, 1.0f, 0.5f, 100, 100, 100},  // half its life
      {100, 3.0f, 2.0f, 0.0f, 0, 100, 200},   // its last step
  };
  int done = 1;
  for (const Stage& st : stages) {
    // Stages give totals, so only the difference is run: 0, then 49, then 50 steps.
    Steps(st.StepsTo - done);
    done = st.StepsTo;
    ASSERT_EQ(LiveParticleCount(), 1) << st.StepsTo;
    const Particle& p = Only();
    EXPECT_NEAR(p.Size, st.Size, 0.01) << st.StepsTo;
    EXPECT_NEAR(p.Spin, st.Spin, 0.01) << st.StepsTo;
    EXPECT_NEAR(p.Alpha, st.Alpha, 0.01) << st.StepsTo;
    EXPECT_NEAR(p.R, st.R, 1) << st.StepsTo;
    EXPECT_NEAR(p.G, st.G, 1) << st.StepsTo;
    EXPECT_NEAR(p.B, st.B, 1) << st.StepsTo;
  }
  // At step 100 the particle is still alive with its end values; step 101 removes it.
  Steps(1);
  EXPECT_EQ(LiveParticleCount(), 0);
}

TEST_F(Particles, RangesDirectionsAndFrames) {
  struct Case {
    const char* What;
    float LifeMin, LifeMax, Angle, Spread, Speed;
    int16_t Sprites;
  } cases[] = {
      {"life min above max", 2, 1, 0, 0, 0, 1},
      {"straight up", 5, 5, 3.14159265f / 2, 0, 100, 1},
      {"to the right", 5, 5, 0, 0, 100, 4},
      {"spread about up", 5, 5, 3.14159265f / 2, 1, 100, 16},
  };
  for (const Case& c : cases) {
    InitParticles();
    ParticleSystem& proto = gParticlePrototype[PT_DEBRIS];
    proto = Plain(PT_DEBRIS);
    proto.Emission = 100;
    // The first row has min 2 above max 1. The check on Lifetime below expects the minimum to win,
    // so its particles live 2 s.
    proto.ParticleLifeMin = c.LifeMin;
    proto.ParticleLifeMax = c.LifeMax;
    proto.Angle = c.Angle;
    proto.Spread = c.Spread;
    proto.SpeedMin = proto.SpeedMax = c.Speed;
    proto.NrSprites = c.Sprites;
    SetEffectPoint(StartEffect(PT_DEBRIS), 300, 300);
    Steps(100);
    // About 100 are emitted in this second, and each life is longer than that, so none has died
    // yet.
    ASSERT_GT(LiveParticleCount(), 90) << c.What;
    std::set<int> frames;
    for (int16_t i = gListParticle.FirstElem; i != -1; i = gListParticle.Slot[i].Next) {
      const Particle& p = gParticle[i];
      EXPECT_FLOAT_EQ(p.Lifetime, c.LifeMin) << c.What;
      const float travelled = float(p.Age) * c.Speed;
      const float dx = p.X - 300, dy = 300 - p.Y;  // up is minus y on the screen
      // The distance holds for any direction, so it also covers the row with a spread, where the
      // single angle is not known.
      EXPECT_NEAR(std::hypot(dx, dy), travelled, 0.5) << c.What;
      if (c.Spread == 0 && travelled > 0) {
        EXPECT_NEAR(dx, travelled * std::cos(c.Angle), 0.5) << c.What;
        EXPECT_NEAR(dy, travelled * std::sin(c.Angle), 0.5) << c.What;
      }
      // Spread is the full width of the fan, centred on Angle: 1 radian allows half a radian to
      // each side. With 0 the angle must be exact.
      EXPECT_GE(p.Angle, c.Angle - c.Spread / 2) << c.What;
      EXPECT_LE(p.Angle, c.Angle + c.Spread / 2) << c.What;
      EXPECT_GE(p.Frame, 0);
      EXPECT_LT(p.Frame, c.Sprites) << c.What;
      frames.insert(p.Frame);
    }
    EXPECT_EQ(int(frames.size()), c.Sprites) << c.What;  // every frame turns up
  }
}

TEST_F(Particles, GravityAddsItsFallEveryStep) {
  ParticleSystem& proto = gParticlePrototype[PT_DEBRIS];
  proto = Plain(PT_DEBRIS);
  proto.SystemLifetime = 0.001f;
  proto.Emission = 150;
  proto.ParticleLifeMin = proto.ParticleLifeMax = 5;
  proto.GravityMin = proto.GravityMax = 2;
  SetEffectPoint(StartEffect(PT_DEBRIS), 0, 0);
  float want = 0;
  for (int step = 1; step <= 20; step++) {
    Steps(1);
    const float age = float(step) * STEP;
    // Y is the sum of the falls of all steps so far, not a closed formula. Fall is 2 * 0.01² =
    // 0.0002 after the first step and 0.0008 after the second, which puts Y at 0.001.
    want += 2 * age * age;
    EXPECT_NEAR(Only().Fall, 2 * age * age, 1e-5) << step;
    EXPECT_NEAR(Only().Y, want, 1e-4) << step;
  }
}

TEST_F(Particles, SpinVariationNarrowsEachParticlesRange) {
  ParticleSystem& proto = gParticlePrototype[PT_FLAME];
  proto = Plain(PT_FLAME);
  proto.Emission = 200;
  proto.SpinStart = 0;
  proto.SpinEnd = 10;
  // Each particle draws its own start from the first 30 % of the range and its end from the last
  // 30 %: 0 to 3 and 7 to 10 here.
  proto.SpinVariation = 0.3f;
  StartEffect(PT_FLAME);
  Steps(50);
  bool narrowed = false;
  for (int16_t i = gListParticle.FirstElem; i != -1; i = gListParticle.Slot[i].Next) {
    const Particle& p = gParticle[i];
    EXPECT_GE(p.SpinStart, 0);
    EXPECT_LE(p.SpinStart, 3.0001f);
    EXPECT_GE(p.SpinEnd, 6.9999f);
    EXPECT_LE(p.SpinEnd, 10);
    // Without this, particles that simply kept the full range of 0 to 10 would pass the bounds
    // above.
    narrowed = narrowed || p.SpinStart > 0.5f || p.SpinEnd < 9.5f;
  }
  EXPECT_TRUE(narrowed);
}

TEST_F(Particles, RectangleAndPointPlaces) {
  gParticlePrototype[PT_SMOKE] = Plain(PT_SMOKE);
  gParticlePrototype[PT_SMOKE].Emission = 300;
  // The arguments are left, top, right and bottom. Equal top and bottom leave one possible y, and
  // with no speed set the particles stay where they were born.
  SetEffectRect(StartEffect(PT_SMOKE), 40, 60, 80, 60);  // a flat rectangle: y is fixed
  Steps(20);
  ASSERT_GT(LiveParticleCount(), 50);
  for (int16_t i = gListParticle.FirstElem; i != -1; i = gListParticle.Slot[i].Next) {
    EXPECT_GE(gParticle[i].X, 40);
    EXPECT_LE(gParticle[i].X, 80);
    EXPECT_FLOAT_EQ(gParticle[i].Y, 60);
  }
}

TEST_F(Particles, LimitsReachedWithoutCrashOrAllocation) {
  ParticleSystem& proto = gParticlePrototype[PT_FLASH];
  proto = Plain(PT_FLASH);
  // 100 attempts per system in each 0.01 s step, far more than the pool can hold; the long life
  // keeps places from being freed.
  proto.Emission = 10000;
  proto.ParticleLifeMin = proto.ParticleLifeMax = 100;
  proto.Continuous = 1;
  static int slots[MAX_PARTICLE_SYSTEMS + 3];
  const long before = gAllocations;
  for (int i = 0; i < MAX_PARTICLE_SYSTEMS; i++) slots[i] = StartEffect(PT_FLASH);
  // One start too many and two types outside the valid range: each must return -1.
  slots[MAX_PARTICLE_SYSTEMS] = StartEffect(PT_FLASH);
  slots[MAX_PARTICLE_SYSTEMS + 1] = StartEffect(-1);
  slots[MAX_PARTICLE_SYSTEMS + 2] = StartEffect(PARTICLE_TYPE_LIMIT);
  SetEffectPoint(-1, 0, 0);  // the caller of a failed start may pass its -1 on
  Steps(10);
  // Results are stored and the difference taken before the first check, because the test library
  // may allocate and would spoil the count.
  const long allocations = gAllocations - before;
  EXPECT_EQ(allocations, 0);
  // After InitParticles the slots are handed out in rising order from 0.
  for (int i = 0; i < MAX_PARTICLE_SYSTEMS; i++) ASSERT_EQ(slots[i], i);
  for (int i = MAX_PARTICLE_SYSTEMS; i < MAX_PARTICLE_SYSTEMS + 3; i++) EXPECT_EQ(slots[i], -1);
  EXPECT_EQ(LiveParticleCount(), MAX_PARTICLES);
  // Every attempt counted, only what fitted alive.
  long emitted = 0, alive = 0;
  for (int s = 0; s < MAX_PARTICLE_SYSTEMS; s++) {
    emitted += gParticleSystem[s].Emitted;
    alive += gParticleSystem[s].Alive;
  }
  EXPECT_EQ(alive, MAX_PARTICLES);
  // Ten steps of 100 attempts come to about 1000 per system; the bound asks for a tenth of that,
  // less a margin.
  EXPECT_GT(emitted, 100 * MAX_PARTICLE_SYSTEMS - 1000);
  ClearParticles();
  EXPECT_EQ(LiveParticleCount(), 0);
  EXPECT_EQ(LiveSystemCount(), 0);
}

TEST_F(Particles, ContinuousSystemsOnlyEndAsBursts) {
  ParticleSystem& proto = gParticlePrototype[PT_SMOKE];
  proto = Plain(PT_SMOKE);
  proto.Continuous = 1;
  proto.ParticleLifeMin = proto.ParticleLifeMax = 0.2f;
  const int endless = StartEffect(PT_SMOKE);
  // Both start from the same continuous prototype; the burst ignores that setting and ends after
  // the system lifetime.
  const int burst = StartBurst(PT_SMOKE, 5, 5);
  ASSERT_GE(burst, 0);
  EXPECT_EQ(gParticleSystem[burst].PosMode, POSMODE_POINT);
  // 3 s is well past the burst's 1 s of emission and its particles' 0.2 s, so just the endless
  // system is left in the list.
  Steps(300);
  EXPECT_EQ(LiveSystemCount(), 1);
  EXPECT_EQ(gListParticleSystem.FirstElem, endless);
  EXPECT_FALSE(gParticleSystem[endless].Finished);
}

// The effects draw from their own generator: a game shown on a screen runs exactly like the same
// game without one.
TEST_F(Particles, GameGeneratorUntouched) {
  gParticlePrototype[PT_DEBRIS] = Plain(PT_DEBRIS);
  // Spread, spin, frames and lifetime are all given ranges, so that the effects really have random
  // values to draw.
  gParticlePrototype[PT_DEBRIS].Spread = 6;
  gParticlePrototype[PT_DEBRIS].SpinVariation = 0.5f;
  gParticlePrototype[PT_DEBRIS].NrSprites = 16;
  gParticlePrototype[PT_DEBRIS].ParticleLifeMax = 3;
  SRand(77);
  const uint32_t state = RandState();
  SetEffectRect(StartEffect(PT_DEBRIS), 0, 0, 100, 100);
  Steps(200);
  // Guards against an empty run: the unchanged state proves something only if particles were made.
  EXPECT_GT(LiveParticleCount(), 0);
  EXPECT_EQ(RandState(), state);
}

TEST_F(Particles, MapEffectsOnlyWithAScreen) {
  gMap[40].X = 500;
  gMap[40].Y = 300;
  const auto starts = {ShowExplosionAtCell, ShowStationExplosionAtCell, ShowHitMarkerAtCell};
  for (auto show : starts) show(40);
  // The defaults filled in by the fixture do not count as loaded; the map effects wait for
  // LoadParticlePrototypes.
  EXPECT_EQ(LiveSystemCount(), 0);  // no prototypes: nothing is shown (the headless games)
  LoadParticlePrototypes();
  ASSERT_TRUE(ParticlesReady());
  for (auto show : starts) {
    ClearParticles();
    show(40);
    // Cells outside the map, one below and one past the end, are passed on purpose. A system
    // started for them away from cell 40 would fail the centre check below.
    show(-1);
    show(int16_t(MAP_CELLS));
    ASSERT_GT(LiveSystemCount(), 2);
    // Every system is a map type, centred on the cell's picture in map pixels.
    for (int16_t s = gListParticleSystem.FirstElem; s != -1; s = gListParticleSystem.Slot[s].Next) {
      const ParticleSystem& ps = gParticleSystem[s];
      EXPECT_GE(ps.Type, PT_MAP_DEBRIS);
      EXPECT_LE(ps.Type, PT_MAP_SHOCKWAVE);
      EXPECT_FALSE(ps.Continuous);
      // A system is placed either at a point or in a rectangle, whose middle is taken. Both must
      // give the cell's position plus 31: 500 becomes 531 and 300 becomes 331.
      const int x = ps.PosMode == POSMODE_POINT ? ps.PosX : (ps.RectLeft + ps.RectRight) / 2;
      const int y = ps.PosMode == POSMODE_POINT ? ps.PosY : (ps.RectTop + ps.RectBottom) / 2;
      EXPECT_EQ(x, 531);
      EXPECT_EQ(y, 331);
    }
  }
}

}  // namespace
