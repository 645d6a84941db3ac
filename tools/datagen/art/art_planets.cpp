// The planets of the map (five pictures per planet type), the unexplored planet, the large
// planets behind battles and the station seen in perspective in the battle view.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const int SS = 4;

Rgba Ramp(const Rgba* tones, int n, float t) {
  t = Clamp01(t) * float(n - 1);
  int i = std::min(int(t), n - 2);
  return Mix(tones[i], tones[i + 1], t - float(i));
}

// Surface coordinates of a point: longitude and latitude scaled so that `features` noise cells
// span the visible face, bent by a large-scale warp so that shapes flow instead of repeating.
struct Ground {
  float X, Y;
};
Ground GroundAt(float lon, float lat, float features, float warp, uint32_t seed) {
  float x = lon * features / PI, y = lat * features / PI * 1.2f;
  float wx = Fbm(x * 0.8f, y * 0.8f, 3, seed + 101);
  float wy = Fbm(x * 0.8f + 5.2f, y * 0.8f + 1.3f, 3, seed + 102);
  return {x + wx * warp, y + wy * warp};
}

// Desert worlds: bright sand seas and dark rocky ground, craters, canyons and frost caps.
struct DesertStyle {
  Rgba Tones[4];     // dark rock .. bright sand
  float Features;    // size of the light and dark regions (cells across the face)
  float Streaks;     // wind streaks
  float Craters;     // 0..1
  float CraterSize;  // lattice cell of the craters
  float Canyons;     // dark rifts
  float Caps;        // polar frost
};

Rgba DesertGround(const DesertStyle& s, uint32_t seed, float lon, float lat) {
  Ground g = GroundAt(lon, lat, s.Features, 0.35f, seed);
  float h = Clamp01(Fbm(g.X, g.Y, 6, seed) * 1.3f + 0.5f);
  float rough = Ridged(g.X * 2.5f, g.Y * 2.5f, 4, seed + 7);
  float streak = Fbm(g.X * 1.2f, g.Y * 7.0f, 3, seed + 5);
  float grain = Fbm(g.X * 9.0f, g.Y * 9.0f, 2, seed + 21);
  float t = Smoothstep(0.2f, 0.8f, h) + streak * 0.2f * s.Streaks + grain * 0.06f - rough * rough * 0.25f;
  Rgba col = Ramp(s.Tones, 4, t);
  if (s.Canyons > 0.0f) {
    float rift = CellBorder(g.X * 1.3f, g.Y * 1.3f, seed + 9);
    float cut = (1.0f - Smoothstep(0.02f, 0.13f, rift)) * Smoothstep(0.2f, 0.45f, h) * s.Canyons;
    float lip = (1.0f - Smoothstep(0.09f, 0.2f, rift)) * s.Canyons;
    col = Scaled(col, (1.0f - 0.7f * cut) * (1.0f + 0.12f * lip * (1.0f - cut)));
  }
  if (s.Craters > 0.0f) {
    col = Scaled(col, CraterShade(g.X, g.Y, s.CraterSize, s.Craters, seed + 31));
    col = Scaled(col, CraterShade(g.X, g.Y, s.CraterSize * 0.45f, s.Craters, seed + 32));
  }
  float cap = Smoothstep(0.74f, 0.8f, std::fabs(lat) / 1.5708f + (h - 0.5f) * 0.15f) * s.Caps;
  return Mix(col, Hex(0xF4EFE8), cap);
}

// Lava worlds: plates of dark crust between glowing cracks, molten seas and volcanoes.
struct LavaStyle {
  Rgba Crust[3];
  Rgba Hot[3];      // dim glow .. hottest
  float Plates;     // plates across the face
  float Cracks;     // width of the cracks
  float Seas;       // extent of the molten lowlands (0..1)
  float Volcanoes;  // glowing hot spots
  float Craters;
};

Rgba LavaGround(const LavaStyle& s, uint32_t seed, float lon, float lat, Rgba* emit) {
  Ground g = GroundAt(lon, lat, s.Plates, 0.5f, seed);
  float h = Clamp01(Fbm(g.X * 0.7f, g.Y * 0.7f, 5, seed) * 1.4f + 0.5f);
  float rock = Fbm(g.X * 4.0f, g.Y * 4.0f, 3, seed + 7) * 0.5f + 0.5f;
  Rgba col = Ramp(s.Crust, 3, h * 0.6f + rock * 0.5f);
  // Big plates with wide cracks, split again by fine ones.
  float wobble = Fbm(g.X * 3.0f, g.Y * 3.0f, 2, seed + 12) * 0.5f + 0.5f;
  float big = CellBorder(g.X, g.Y, seed + 3);
  float fine = CellBorder(g.X * 2.6f, g.Y * 2.6f, seed + 4);
  float w = s.Cracks * (0.5f + wobble);
  float crack = 1.0f - Smoothstep(w * 0.3f, w, big);
  float fineCrack = (1.0f - Smoothstep(w * 0.1f, w * 0.45f, fine)) * 0.6f;
  float halo = std::exp(-big / (w * 2.5f)) * 0.35f;
  float sea = Smoothstep(0.62f - s.Seas * 0.35f, 0.52f - s.Seas * 0.35f, h) * (s.Seas > 0.0f ? 1.0f : 0.0f);
  float spot = 0.0f;
  if (s.Volcanoes > 0.0f) {
    CellPoint v = NearestCellPoint(g.X * 1.2f, g.Y * 1.2f, seed + 41);
    if (float(v.Id & 0xFF) / 255.0f < s.Volcanoes) {
      spot = std::exp(-v.Distance * v.Distance / 0.006f);
      col = Mix(col, Scaled(s.Crust[2], 1.2f), std::exp(-v.Distance * v.Distance / 0.015f) * 0.5f);
      halo += std::exp(-v.Distance / 0.06f) * 0.5f;
    }
  }
  if (s.Craters > 0.0f) col = Scaled(col, CraterShade(g.X, g.Y, 0.4f, s.Craters, seed + 31));
  float heat = Fbm(g.X * 5.0f, g.Y * 5.0f, 3, seed + 11) * 0.5f + 0.5f;
  float core = Clamp01(std::max({crack, fineCrack * (1.0f - sea), sea * (0.7f + 0.3f * heat), spot}));
  float e = Clamp01(core + halo * (1.0f - core));
  *emit = core > 0.02f ? Ramp(s.Hot, 3, Clamp01(core * (0.6f + 0.6f * heat))) : s.Hot[0];
  emit->A = e;
  return Mix(col, Hex(0x1A0603), core);
}

// Ocean worlds: deep and shallow seas, continents or islands with forests, dry lands,
// mountains with snow, and polar ice.
struct WaterStyle {
  Rgba Deep, Shallow;
  Rgba Green, Dry;
  float SeaLevel;  // 0..1: more land the lower
  float Features;  // land masses across the face (high: archipelagos)
  float Ice;       // polar ice reach (0..1)
};

Rgba WaterGround(const WaterStyle& s, uint32_t seed, float lon, float lat, float* wet) {
  Ground g = GroundAt(lon, lat, s.Features, 0.8f, seed);
  float h = Clamp01(Fbm(g.X, g.Y, 7, seed) * 1.5f + 0.5f);
  float land = Smoothstep(s.SeaLevel, s.SeaLevel + 0.012f, h);
  Rgba sea = Mix(s.Deep, s.Shallow, Smoothstep(s.SeaLevel - 0.14f, s.SeaLevel, h));
  float dryness = Fbm(g.X * 1.7f, g.Y * 1.7f, 4, seed + 17) * 0.9f + 0.5f - std::fabs(lat) * 0.25f;
  Rgba ground = Mix(s.Green, s.Dry, Smoothstep(0.45f, 0.75f, dryness));
  float above = h - s.SeaLevel;
  float mount = Ridged(g.X * 3.0f, g.Y * 3.0f, 4, seed + 13);
  ground = Mix(ground, Hex(0x7A6A56), Smoothstep(0.6f, 0.9f, mount) * Smoothstep(0.04f, 0.15f, above));
  ground = Mix(ground, Hex(0xF2F6FA), Smoothstep(0.82f, 0.95f, mount) * Smoothstep(0.12f, 0.25f, above));
  Rgba col = Mix(sea, ground, land);
  float ice = Smoothstep(1.0f - s.Ice, 1.06f - s.Ice, std::fabs(lat) / 1.5708f + (h - 0.5f) * 0.25f);
  *wet = (1.0f - land) * (1.0f - ice);
  return Mix(col, Hex(0xEEF6FF), ice);
}

struct MapPlanet {
  const char* Name;
  int Type;  // 0 desert, 1 lava, 2 water
  int Style;
  uint32_t Seed;
  float Rotation, Tilt;
  float Clouds;
  Rgba CloudColour;
  Rgba Air;
  float Storm;
};

const DesertStyle kDesert[5] = {
    // golden sand seas and dark rock
    {{Hex(0x5A3418), Hex(0xA66A34), Hex(0xD8A860), Hex(0xF2D69A)}, 2.4f, 1.0f, 0.3f, 0.9f, 0.0f, 0.0f},
    // rust-red world with dark lowlands and a frost cap
    {{Hex(0x2E1410), Hex(0x7A3018), Hex(0xB85A32), Hex(0xD88A5C)}, 2.0f, 0.3f, 0.5f, 0.8f, 0.0f, 1.0f},
    // grey-beige plain, heavily cratered
    {{Hex(0x4A443C), Hex(0x8A8070), Hex(0xB8AE98), Hex(0xD8D0BC)}, 2.2f, 0.0f, 0.95f, 0.95f, 0.0f, 0.0f},
    // ochre canyon lands
    {{Hex(0x4A260E), Hex(0x8E5A22), Hex(0xC48A40), Hex(0xE2BC78)}, 1.8f, 0.4f, 0.15f, 0.9f, 1.0f, 0.0f},
    // bleached salt flats between brown highlands
    {{Hex(0x4E3A28), Hex(0x8E7456), Hex(0xD8CCAE), Hex(0xFAF6EA)}, 2.8f, 0.8f, 0.3f, 0.8f, 0.4f, 0.3f},
};

// clang-format off
const LavaStyle kLava[5] = {
    // black crust plates between glowing cracks
    {{Hex(0x0A0808), Hex(0x221C1A), Hex(0x4A3E38)}, {Hex(0x5A0A02), Hex(0xF04A0A), Hex(0xFFE07A)}, 2.6f, 0.08f, 0.0f, 0.0f, 0.0f},
    // molten seas with floating crust
    {{Hex(0x100C0C), Hex(0x302622), Hex(0x5A4A44)}, {Hex(0x7A1002), Hex(0xFF6A14), Hex(0xFFF0A0)}, 2.2f, 0.06f, 0.75f, 0.0f, 0.0f},
    // grey ash plains with volcanoes, under ash clouds
    {{Hex(0x1A1816), Hex(0x3C3834), Hex(0x6E6860)}, {Hex(0x6A0C02), Hex(0xFF5A14), Hex(0xFFD070)}, 2.0f, 0.04f, 0.0f, 0.7f, 0.0f},
    // red-brown cooled crust with craters and a few rifts
    {{Hex(0x24100A), Hex(0x55281A), Hex(0x8A4A30)}, {Hex(0x6A0C02), Hex(0xFF4A08), Hex(0xFFC050)}, 1.6f, 0.045f, 0.0f, 0.3f, 0.7f},
    // sulphur world: yellow and ochre crust with dark vents
    {{Hex(0x3A2A08), Hex(0xA88A28), Hex(0xE6D070)}, {Hex(0x5A1602), Hex(0xFF7A10), Hex(0xFFF0A0)}, 2.4f, 0.05f, 0.0f, 0.9f, 0.0f},
};
// clang-format on

const WaterStyle kWater[5] = {
    // blue oceans and green continents
    {Hex(0x03163C), Hex(0x1A6AA0), Hex(0x2E6A26), Hex(0xA89058), 0.56f, 1.7f, 0.1f},
    // turquoise shallows with a scatter of islands
    {Hex(0x05305C), Hex(0x2AB0C0), Hex(0x3A8A2A), Hex(0xD8C48A), 0.6f, 4.0f, 0.0f},
    // storm-wrapped deep ocean with small continents
    {Hex(0x020E2A), Hex(0x12467C), Hex(0x2A5A2A), Hex(0x7A7250), 0.64f, 1.6f, 0.08f},
    // cold ocean under wide ice caps
    {Hex(0x0A2240), Hex(0x2A6A8A), Hex(0x4A6048), Hex(0x8A8A74), 0.58f, 2.0f, 0.38f},
    // jungle world with inland seas
    {Hex(0x062A48), Hex(0x1A8090), Hex(0x1E6418), Hex(0x5A8A2A), 0.4f, 1.8f, 0.05f},
};

const MapPlanet kMapPlanets[15] = {
    {"planet_dead", 0, 0, 11001, 0.3f, -0.2f, 0.1f, Hex(0xF0D8B0), Hex(0xFFC890, 0.55f), 0.0f},
    {"planet_dead_v2", 0, 1, 11002, 1.4f, -0.3f, 0.06f, Hex(0xF0C8A8), Hex(0xFF9A70, 0.45f), 0.0f},
    {"planet_dead_v3", 0, 2, 11003, 2.1f, -0.1f, 0.0f, Hex(0xFFFFFF), Hex(0xE0E0D8, 0.12f), 0.0f},
    {"planet_dead_v4", 0, 3, 11004, 0.9f, -0.25f, 0.2f, Hex(0xE0B880), Hex(0xFFB060, 0.6f), 0.0f},
    {"planet_dead_v5", 0, 4, 11005, 2.8f, -0.15f, 0.15f, Hex(0xF8F0E0), Hex(0xFFE8C0, 0.5f), 0.0f},
    {"planet_lava", 1, 0, 12001, 0.2f, -0.2f, 0.0f, Hex(0x403830), Hex(0xFF6030, 0.6f), 0.0f},
    {"planet_lava_v2", 1, 1, 12002, 1.7f, -0.3f, 0.0f, Hex(0x403830), Hex(0xFF8040, 0.75f), 0.0f},
    {"planet_lava_v3", 1, 2, 12003, 2.4f, -0.2f, 0.62f, Hex(0x9A928C), Hex(0xB08070, 0.5f), 0.0f},
    {"planet_lava_v4", 1, 3, 12014, 0.6f, -0.1f, 0.0f, Hex(0x403830), Hex(0xFF5020, 0.4f), 0.0f},
    {"planet_lava_v5", 1, 4, 12005, 3.0f, -0.25f, 0.1f, Hex(0xE8D890), Hex(0xFFE070, 0.5f), 0.0f},
    {"planet_water", 2, 0, 13001, 1.2f, -0.3f, 0.62f, Hex(0xF4F8FF), Hex(0x7FB8FF, 0.8f), 0.0f},
    {"planet_water_v2", 2, 1, 13002, 1.9f, -0.2f, 0.45f, Hex(0xF4F8FF), Hex(0x8FE0FF, 0.8f), 0.0f},
    {"planet_water_v3", 2, 2, 13003, 2.6f, -0.35f, 0.85f, Hex(0xE8F0FA), Hex(0x7FA8FF, 0.9f), 0.8f},
    {"planet_water_v4", 2, 3, 13004, 1.1f, -0.45f, 0.55f, Hex(0xF0F8FF), Hex(0xB0E0FF, 0.8f), 0.0f},
    {"planet_water_v5", 2, 4, 13005, 0.0f, -0.25f, 0.6f, Hex(0xF4FFF4), Hex(0x90FFC8, 0.75f), 0.0f},
};

PlanetSurface SurfaceOf(int type, int style, uint32_t seed) {
  switch (type) {
    case 0:
      return [=](float lon, float lat, Rgba* emit, float* wet) {
        *emit = {0, 0, 0, 0};
        *wet = 0.0f;
        return DesertGround(kDesert[style], seed, lon, lat);
      };
    case 1:
      return [=](float lon, float lat, Rgba* emit, float* wet) {
        *wet = 0.0f;
        return LavaGround(kLava[style], seed, lon, lat, emit);
      };
    default:
      return [=](float lon, float lat, Rgba* emit, float* wet) {
        *emit = {0, 0, 0, 0};
        return WaterGround(kWater[style], seed, lon, lat, wet);
      };
  }
}

PlanetLook LookOf(const MapPlanet& p) {
  PlanetLook look;
  look.Seed = p.Seed;
  look.Rotation = p.Rotation;
  look.Tilt = p.Tilt;
  look.Clouds = p.Clouds;
  look.CloudColour = p.CloudColour;
  look.Atmosphere = p.Air;
  look.Storm = p.Storm;
  look.StormAt = {p.Rotation + 0.35f, 0.25f};
  look.CloudWarp = 0.9f;
  look.Glint = 0.3f;
  if (p.Type == 1 && p.Style == 2) look.CloudScale = 0.7f;  // ash clouds in broad sheets
  if (p.Type == 2 && p.Storm == 0.0f) look.CloudScale = 0.7f;
  return look;
}

// The map picture: the disc centred on the pivot (34, 34) with room for the atmosphere.
void GenerateMapPlanet(DataSet& out, const MapPlanet& p) {
  Canvas c = NewCanvas(64, 64, SS);
  PaintGlobe(c, {34.0f, 34.0f}, 24.5f, LookOf(p), SurfaceOf(p.Type, p.Style, p.Seed));
  AddPng(out, std::string("gfx\\planets\\") + p.Name + ".png", Downsample(c));
}

// The unexplored planet: a dark globe veiled in glowing mist, only its rim catching light.
void GenerateMysticPlanet(DataSet& out) {
  Canvas c = NewCanvas(64, 64, SS);
  const Vec2 ctr = {33.5f, 33.5f};
  const float R = 23.0f;
  // Mist around the globe, drawn first so that the globe's dark face hides its middle.
  PaintArea(
      c, {0, 0, 64, 64},
      [&](float x, float y) {
        float dx = x - ctr.X, dy = y - ctr.Y;
        float r = std::hypot(dx, dy);
        float a = std::atan2(dy, dx);
        float swirl =
            Fbm(std::cos(a + r * 0.08f) * 2.0f + 3.0f, std::sin(a + r * 0.08f) * 2.0f + r * 0.05f, 4, 14001) *
                0.5f +
            0.5f;
        float band = std::exp(-(r - R - 2.0f) * (r - R - 2.0f) / 30.0f);
        float fade = 1.0f - Smoothstep(R + 4.0f, 31.0f, r);
        float k = Clamp01(band * (0.35f + 0.9f * swirl) * fade);
        Rgba col = Mix(Hex(0x5A3AC8), Hex(0x6FE0FF), Clamp01(swirl * 1.4f - 0.3f));
        return WithAlpha(col, k * 0.9f);
      },
      BLEND_ADD);
  PlanetLook look = Planet(PLANET_BARREN, 14002, 0.0f, Hex(0x8A70FF, 0.9f));
  look.Ambient = 0.0f;
  look.Light = {0.1f, -0.9f};  // a thin crescent from above: the rest lies in shadow
  PaintGlobe(c, ctr, R, look, [](float lon, float lat, Rgba* emit, float* wet) {
    *wet = 0.0f;
    float n = Fbm(lon * 3.0f, lat * 3.0f, 4, 14003) * 0.5f + 0.5f;
    *emit = WithAlpha(Hex(0x4A3AA0), 0.10f + 0.18f * Smoothstep(0.5f, 0.8f, n));
    return Mix(Hex(0x181830), Hex(0x48487A), n);
  });
  // A few specks of light in the veil, and a soft glow in front of the globe's lower half.
  Rng rng = NewRng(14004);
  for (int i = 0; i < 7; i++) {
    float a = NextRange(rng, 0.0f, 2.0f * PI), r = NextRange(rng, R - 3.0f, R + 4.0f);
    PaintStar(c, ctr.X + std::cos(a) * r, ctr.Y + std::sin(a) * r, 0.7f, Hex(0xCFF0FF, 0.9f), 0.0f);
  }
  PaintArea(
      c, {0, 0, 64, 64},
      [&](float x, float y) {
        float u = (x - ctr.X) / R, v = (y - ctr.Y) / R;
        float veil = Fbm(u * 2.5f + v * 0.8f, v * 4.0f, 4, 14005) * 0.5f + 0.5f;
        float inside = 1.0f - Smoothstep(0.9f, 1.02f, std::hypot(u, v));
        return WithAlpha(Hex(0x7A8CFF), Clamp01(inside * Smoothstep(0.45f, 0.8f, veil) * 0.35f));
      },
      BLEND_ADD);
  AddPng(out, "gfx\\planets\\mystic_planet.png", Downsample(c));
}
}  // namespace

void GeneratePlanets(const GenContext&, DataSet& out) {
  for (const MapPlanet& p : kMapPlanets) GenerateMapPlanet(out, p);
  GenerateMysticPlanet(out);
}

namespace {
// The battle backdrops: one large world per planet type. The game turns them slowly and tints
// them to half brightness, so they are bright and lit almost from the front.
void GenerateBackgroundPlanet(DataSet& out, const char* name, const MapPlanet& p) {
  Canvas c = NewCanvas(256, 256, 2);
  PlanetLook look = LookOf(p);
  look.Light = {-0.35f, -0.3f};
  look.Ambient = 0.08f;
  look.CloudWarp = 0.35f;
  look.CloudScale = 1.0f;
  PaintGlobe(c, {128.0f, 128.0f}, 112.0f, look, SurfaceOf(p.Type, p.Style, p.Seed + 500));
  AddPng(out, std::string("gfx\\planets\\") + name, Downsample(c));
}
}  // namespace

void GenerateBackgroundPlanets(const GenContext&, DataSet& out) {
  GenerateBackgroundPlanet(out, "background_planet_desert.png", kMapPlanets[0]);
  GenerateBackgroundPlanet(out, "background_planet_lava.png", kMapPlanets[5]);
  GenerateBackgroundPlanet(out, "background_planet_water.png", kMapPlanets[10]);
}
