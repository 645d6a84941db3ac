// The icons of the battle modifiers (gfx\modicon_*) and of the planet traits
// (gfx\planeticons\planeticon_*): 32 x 32 pictograms on one badge.
//
// Every glyph is designed in a 32 x 32 box centred on (16, 16) and reaching about 4..28. The
// battle window writes the modifier's value over the lower part of its icon, so the modifier
// glyphs sit smaller in the upper part above a dark plate; the planet trait glyphs fill the
// badge.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
// Icons are drawn with 4 x 4 samples to a pixel and averaged by Downsample before saving.
// Coordinates below stay in icon pixels, 0..32, whatever this factor is.
const int SS = 4;
const Rgba BATTLE_GLYPH = Hex(0xFFC24A);
const Rgba PLANET_GLYPH = Hex(0x8AE8FF);

// The badge: a bevelled dark steel tile with a faint cyan rim; `plate` darkens the lower part.
void PaintBadge(Canvas& c, bool plate) {
  // Half a pixel is left free on each side, so the badge is 31 wide and still centred on (16, 16).
  Box b = {0.5f, 0.5f, 31.5f, 31.5f};
  auto shape = [&](float x, float y) { return SdRoundBox(x, y, b, 5.0f); };
  PanelLook look = Rimmed(Face(Hex(0x34465E), Hex(0x121A26), 2.0f, 0.55f, Hex(0x02050A), 1.0f),
                          WithAlpha(CYAN, 0.35f), 2.0f, 0.7f);
  PaintPanel(c, b, shape, look);
  if (!plate) return;
  // The larger of the two distances keeps only what lies in both shapes: the badge shrunk by 1.5
  // and the half-plane below y = 19.5. At (16, 25) they give -5 and -5.5, so the point is inside
  // by 5.
  FillSdf(
      c, b, [&](float x, float y) { return std::max(shape(x, y) + 1.5f, 19.5f - y); },
      [](float, float y) {
        return Mix(Hex(0x05080E, 0.75f), Hex(0x0A1018, 0.6f), Clamp01((y - 19.5f) / 11.0f));
      });
  // A hairline 0.7 high, from 19.25 to 19.95, painted after the plate so that it covers the
  // plate's upper edge. Its ends stop 2 units inside the badge, short of the rim.
  FillSdf(
      c, {2, 19, 30, 20.5f},
      [&](float x, float y) { return std::max(shape(x, y) + 2.0f, std::fabs(y - 19.6f) - 0.35f); },
      [](float, float) { return Hex(0x6FD8FF, 0.35f); });
}

// Glyphs are lit solids with a soft shadow, in the family's colour (accents may differ).
SolidLook GlyphLook() {
  // Glyph and PlanetBall both start from this look, so a change here relights both families of
  // icons together.
  SolidLook look = Solid(1.6f, 0.55f, 18.0f, 0.9f);
  look.Ambient = 0.45f;
  look.OutlineColour = Hex(0x05080C, 0.9f);
  return look;
}

// What a glyph function needs to draw: the canvas, the placement that maps the 32 x 32 design box
// onto it, and the family's colour. The canvas is borrowed and must outlive the pen;
// HeavyTorpedoes makes a second, turned pen on the same one.
struct GlyphPen {
  Canvas* C;
  Placement P;
  Rgba Colour;
};

// Draws one part of a glyph: its shadow first, then the lit solid over it, so later calls lie on
// top of earlier ones. `sdf` takes design coordinates and returns a distance in design units,
// negative inside. `area` is in the same units and bounds the painting; a pen whose origin is not
// the box's corner must pass its own.
template <class Sdf>
void Glyph(GlyphPen& g, Sdf sdf, Rgba colour, Box area = {0, 0, 32, 32}) {
  Box canvasArea = CanvasBox(g.P, area);
  DropShadow(
      *g.C, canvasArea,
      [&](float x, float y) {
        // DropShadow works in canvas pixels, so the point is taken back to design units and the
        // distance is scaled up again. At scale 0.72 a point 5 units outside the shape is 3.6
        // pixels away; unscaled, the shadow would have the wrong softness.
        Vec2 l = ToLocal(g.P, {x, y});
        return sdf(l.X, l.Y) * g.P.Scale;
      },
      0.7f, 0.8f, 0.6f, BLEND_OVER);
  PaintSolidPlaced(
      *g.C, g.P, area, sdf,
      [&](float, float y) {
        // Shades from a quarter white at y = 4 down to 80 % of the colour at y = 28, the span the
        // glyphs are designed for.
        return Mix(Mix(colour, WHITE, 0.25f), Scaled(colour, 0.8f), Clamp01((y - 4.0f) / 24.0f));
      },
      GlyphLook());
}
template <class Sdf>
void Glyph(GlyphPen& g, Sdf sdf) {
  Glyph(g, sdf, g.Colour);
}

// Helpers for the glyph shapes.
float Poly(float x, float y, std::initializer_list<Vec2> pts) {
  // The outline closes itself from the last point to the first, so callers do not repeat it.
  // Subtracting a small number from the result grows the shape by that much and rounds its
  // corners.
  std::vector<Vec2> v(pts);
  return SdPolygon(x, y, v);
}
// `w` is the full width, and the round ends reach half of it past `a` and `b`: with w = 3 the
// stroke is 1.5 to each side and 3 longer than the segment.
float Stroke(float x, float y, Vec2 a, Vec2 b, float w) { return SdSegment(x, y, a, b) - w * 0.5f; }
// The absolute value folds the disc's distance about its edge, leaving a band centred on `r`: r =
// 12 and w = 2.2 cover radii 10.9 to 13.1.
float Ring(float x, float y, Vec2 c, float r, float w) {
  return std::fabs(SdCircle(x, y, c.X, c.Y, r)) - w * 0.5f;
}
// Even corners lie on `outer` and odd ones on `inner`, half a point's angle apart. `turn` is the
// direction of the first tip; y runs downwards, so -PI / 2 stands a star upright, with that tip at
// (c.X, c.Y - outer).
float Star(float x, float y, Vec2 c, float outer, float inner, int points, float turn) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; i++) {
    float a = turn + float(i) * PI / float(points);
    float r = (i % 2) ? inner : outer;
    v.push_back({c.X + std::cos(a) * r, c.Y + std::sin(a) * r});
  }
  return SdPolygon(x, y, v);
}

// A sphere for planet glyphs: blue sea with a lighter land patch, lit.
void PlanetBall(GlyphPen& g, Vec2 c, float r) {
  // One unit of margin, so that the ball's edge is not cut off by the painted area.
  Box area = {c.X - r - 1, c.Y - r - 1, c.X + r + 1, c.Y + r + 1};
  Box canvasArea = CanvasBox(g.P, area);
  // Glyph takes one flat colour and the ball needs a pattern, so its two steps are repeated here.
  // Keep the shadow's numbers equal to those in Glyph, or planets will seem to float at another
  // height.
  DropShadow(
      *g.C, canvasArea,
      [&](float x, float y) {
        Vec2 l = ToLocal(g.P, {x, y});
        return (std::hypot(l.X - c.X, l.Y - c.Y) - r) * g.P.Scale;
      },
      0.7f, 0.8f, 0.6f, BLEND_OVER);
  SolidLook look = GlyphLook();
  // Rounding as deep as the radius carries the shading to the middle, giving a ball instead of a
  // disc with a bevelled edge.
  look.Round = r;
  PaintSolidPlaced(
      *g.C, g.P, area, [=](float x, float y) { return SdCircle(x, y, c.X, c.Y, r); },
      [=](float x, float y) {
        // Measured from the centre in radii, with a fixed seed, so the same land appears on every
        // ball whatever its place or size.
        float land = Noise((x - c.X) / r * 1.6f + 3.0f, (y - c.Y) / r * 1.6f, 21001);
        return land > 0.1f ? Hex(0x6ACB5A) : Hex(0x3A8AE0);
      },
      look);
}

// ---------------------------------------------------------------------------------------------
// The battle modifier glyphs.

void Warmonger(GlyphPen& g) {  // crossed swords
  // Mirrored about x = 16: the first sword runs from (8, 23) up to (27, 4), the second from (24,
  // 23) up to (5, 4) and lies over the first.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    Vec2 tip = {16.0f - s * 11.0f, 4.0f}, hilt = {16.0f + s * 8.0f, 23.0f};
    float len = std::hypot(tip.X - hilt.X, tip.Y - hilt.Y);
    // `d` points from hilt to tip and `n` square to it, both of length 1, so the offsets below are
    // plain design units.
    Vec2 d = {(tip.X - hilt.X) / len, (tip.Y - hilt.Y) / len}, n = {-d.Y, d.X};
    Glyph(
        g, [=](float x, float y) { return SdTaperedCapsule(x, y, hilt, tip, 3.2f, 0.8f); }, Hex(0xE8EEF4));
    // The cross-guard, square to the blade, and the grip.
    Vec2 gc = {hilt.X + d.X, hilt.Y + d.Y};
    Glyph(g, [=](float x, float y) {
      // The guard sits one unit up the blade; its segment is 10 long and the round ends make it
      // 13.2.
      return Stroke(x, y, {gc.X - n.X * 5.0f, gc.Y - n.Y * 5.0f}, {gc.X + n.X * 5.0f, gc.Y + n.Y * 5.0f},
                    3.2f);
    });
    Glyph(
        g,
        [=](float x, float y) {
          return Stroke(x, y, hilt, {hilt.X - d.X * 5.5f, hilt.Y - d.Y * 5.5f}, 3.0f);
        },
        Hex(0x8A4A20));
  }
}

void Initiative(GlyphPen& g) {  // a lightning bolt
  Glyph(g, [](float x, float y) {
    return Poly(x, y, {{19, 3}, {9, 17}, {15, 17}, {12, 29}, {24, 13}, {17.5f, 13}, {22, 3}}) - 0.6f;
  });
}

void FriendlyPlanet(GlyphPen& g) {  // a planet with a shield before it
  PlanetBall(g, {13.0f, 13.0f}, 9.5f);
  Glyph(g, [](float x, float y) {
    return Poly(x, y, {{16, 15}, {28, 15}, {28, 21}, {22, 28}, {16, 21}}) - 0.8f;
  });
}

void Overwhelm(GlyphPen& g) {  // three chevrons driving forward
  for (int k = 0; k < 3; k++) {
    float x0 = 5.0f + float(k) * 7.0f;
    Glyph(g, [=](float x, float y) {
      // Each chevron is 12 wide and they start 7 apart, at x = 5, 12 and 19. The last tip
      // therefore reaches 31, just within the 32 unit area.
      return Poly(x, y, {{x0, 6}, {x0 + 5, 6}, {x0 + 12, 16}, {x0 + 5, 26}, {x0, 26}, {x0 + 7, 16}}) - 0.3f;
    });
  }
}

void WarfareTech(GlyphPen& g) {  // a cog round a crosshair
  Glyph(g, [](float x, float y) {
    float r = std::hypot(x - 16.0f, y - 16.0f), a = std::atan2(y - 16.0f, x - 16.0f);
    // The remainder is the angle to the nearest multiple of 45 degrees, giving eight teeth, each
    // 0.44 radians wide. The radius is 12.5 on a tooth and 10 between teeth; the next line cuts
    // out a hole of radius 6 for the crosshair.
    float teeth = std::fabs(std::remainder(a, PI / 4.0f)) < 0.22f ? 12.5f : 10.0f;
    return std::max(r - teeth, 6.0f - r);
  });
  Glyph(
      g,
      [](float x, float y) {
        return std::min({Ring(x, y, {16, 16}, 3.0f, 1.6f), Stroke(x, y, {16, 10}, {16, 12.5f}, 1.4f),
                         Stroke(x, y, {16, 19.5f}, {16, 22}, 1.4f)});
      },
      Hex(0xFF6A4A));
}

void Ferocity(GlyphPen& g) {  // three claw slashes
  for (int k = 0; k < 3; k++) {
    float dx = (float(k) - 1.0f) * 7.0f;
    // The three slashes start at x = 3, 10 and 17 and are otherwise alike.
    Limb slash = CurlLimb({10.0f + dx, 4.0f}, -1.2f, 26.0f, 6, 0.08f, 0.0f, 0.0f, 2.6f, 0.5f);
    Glyph(
        g, [&](float x, float y) { return SdLimb(x, y, slash); }, Hex(0xFF6A4A));
  }
}

void NaturalArmor(GlyphPen& g) {  // a shield of scales
  auto shield = [](float x, float y) {
    return Poly(x, y, {{5, 5}, {27, 5}, {27, 16}, {16, 29}, {5, 16}}) - 0.8f;
  };
  Glyph(g, shield);
  // Painted flat onto the finished shield, so the scales read as engraved lines and cast no
  // shadow.
  FillPlaced(
      *g.C, g.P, {0, 0, 32, 32},
      [&](float x, float y) {
        // In rows 5 high, a zigzag lies where the height within the row equals 0.9 times the
        // distance to the nearest scale's middle. Odd rows move by 3, half the spacing of 6: at x
        // = 9 the line is at 12.7 in the row from y = 10, but at 15 in the next. Adding 100, a
        // multiple of 5, keeps fmod's argument positive without moving the rows.
        float scale =
            std::fabs(std::fmod(y + 100.0f, 5.0f) -
                      std::fabs(std::remainder(x + (int(std::floor(y / 5.0f)) % 2) * 3.0f, 6.0f)) * 0.9f);
        // The scales stay 2 units inside the shield's edge, leaving its bevel clear.
        return std::max(shield(x, y) + 2.0f, scale - 0.6f);
      },
      [](float, float) { return Hex(0x6A3A10, 0.85f); });
}

void Banzai(GlyphPen& g) {  // a burst with a mark of exclamation
  Glyph(
      g,
      [](float x, float y) {
        return Star(x, y, {16, 16}, 13.0f, 7.0f, 8, 0.2f);
      },
      Hex(0xFF7A3A));
  Glyph(
      g,
      [](float x, float y) {
        return std::min(SdTaperedCapsule(x, y, {16, 9}, {16, 17}, 2.2f, 1.4f),
                        SdCircle(x, y, 16, 21.5f, 1.8f));
      },
      Hex(0xFFF4D0));
}

void MonsterHunter(GlyphPen& g) {  // a monster's eye in the sights
  Glyph(
      g, [](float x, float y) { return SdEllipse(x, y, 16, 16, 9.0f, 6.0f); }, Hex(0x9AFF5A));
  Glyph(
      g,
      [](float x, float y) {
        return SdRoundBox(x, y, {15, 11, 17, 21}, 1.0f);
      },
      Hex(0x10200A));
  // The sights come last so that they lie over the eye. The upper and lower ticks end at y = 9 and
  // 23 with their round caps, one unit clear of the eye, which spans 10 to 22.
  Glyph(g, [](float x, float y) {
    float ring = Ring(x, y, {16, 16}, 12.0f, 2.2f);
    float ticks = std::min({Stroke(x, y, {16, 2}, {16, 8}, 2.0f), Stroke(x, y, {16, 24}, {16, 30}, 2.0f),
                            Stroke(x, y, {2, 16}, {8, 16}, 2.0f), Stroke(x, y, {24, 16}, {30, 16}, 2.0f)});
    return std::min(ring, ticks);
  });
}

void PlanetAssault(GlyphPen& g) {  // an arrow striking a planet
  PlanetBall(g, {18.0f, 19.0f}, 9.5f);
  // Drawn after the planet, so the head, whose point is at (16, 16), shows against the ball.
  Glyph(
      g,
      [](float x, float y) {
        return std::min(Stroke(x, y, {4, 4}, {12, 12}, 3.0f),
                        Poly(x, y, {{8, 15}, {15, 8}, {16, 16}}) - 0.5f);
      },
      Hex(0xFF6A4A));
}

void SpaceAces(GlyphPen& g) {  // a winged star
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // The feathers shorten from 11 to 8.5 to 6 units across and rise 4, 3 and 2, fanning out from
    // the star, which is painted afterwards over their roots.
    for (int k = 0; k < 3; k++) {
      float y0 = 12.0f + float(k) * 4.0f;
      float len = 11.0f - float(k) * 2.5f;
      Glyph(g, [=](float x, float y) {
        return SdTaperedCapsule(x, y, {16.0f + s * 6.0f, y0},
                                {16.0f + s * (6.0f + len), y0 - 4.0f + float(k)}, 2.0f, 0.8f);
      });
    }
  }
  Glyph(
      g,
      [](float x, float y) {
        return Star(x, y, {16, 15}, 7.5f, 3.2f, 5, -PI * 0.5f);
      },
      Hex(0xFFF4D0));
}

void Armada(GlyphPen& g) {  // a fleet in formation
  const Vec2 ships[5] = {{16, 6}, {9.5f, 15}, {22.5f, 15}, {4.5f, 24}, {27.5f, 24}};
  for (const Vec2& s : ships) {
    Glyph(g, [=](float x, float y) {
      // A dart with a notched tail: for the ship at (16, 6) the nose is at y = 1, the tail's
      // corners at 11 and the notch at 9.
      return Poly(
                 x, y,
                 {{s.X, s.Y - 5.0f}, {s.X + 4.8f, s.Y + 5.0f}, {s.X, s.Y + 3.0f}, {s.X - 4.8f, s.Y + 5.0f}}) -
             0.5f;
    });
  }
}

void HeavyTorpedoes(GlyphPen& g) {  // a torpedo with fins
  // A turned placement whose origin is the middle of the design box, so the torpedo can be drawn
  // lying along the x axis. Its parts pass an area of -16..16; the default 0..32 would cover only
  // one quarter around this origin.
  Placement t = Place(ToCanvas(g.P, {16.0f, 16.0f}), g.P.Scale, PI * 0.25f);
  GlyphPen pen = {g.C, t, g.Colour};
  Glyph(pen,
        [](float x, float y) {
          return SdTaperedCapsule(x, y, {-9, 0}, {9, 0}, 4.0f, 3.4f);
        },
        Hex(0xD8DEE6), {-16, -16, 16, 16});
  Glyph(pen,
        [](float x, float y) {
          return Poly(x, y, {{-8, -3}, {-13, -8}, {-14, -8}, {-12, 0}, {-14, 8}, {-13, 8}, {-8, 3}});
        },
        g.Colour, {-16, -16, 16, 16});
  Glyph(pen, [](float x, float y) { return SdCircle(x, y, 10.5f, 0.0f, 3.0f); }, Hex(0xFF5A3A),
        {-16, -16, 16, 16});
}

void ArmedColonisers(GlyphPen& g) {  // a colony ship with a gun on its back
  // The gun is drawn first, so that the hull covers its lower end.
  Glyph(
      g,
      [](float x, float y) {
        return Stroke(x, y, {13, 15}, {24, 6}, 3.0f);
      },
      Hex(0xD8DEE6));
  Glyph(
      g,
      [](float x, float y) {
        return SdTaperedCapsule(x, y, {4, 21}, {20, 21}, 5.5f, 5.0f);
      },
      Hex(0xB8C4D2));
  Glyph(
      g, [](float x, float y) { return SdCircle(x, y, 23.0f, 21.0f, 6.5f); }, Hex(0x7ACB5A));
  Glyph(g, [](float x, float y) { return SdRoundBox(x, y, {9, 15, 12, 27}, 1.0f); });
}

// A row of battlements: `count` rounded blocks like `first`, 6 px apart.
float Merlons(float x, float y, int count, Box first, float radius) {
  // The start value is larger than any distance in the box, so the first block replaces it; a
  // count of 0 gives an empty shape. Blocks must be narrower than 6 to leave gaps: 8..12 is
  // followed by 14..18 and 20..24.
  float d = 1e9f;
  for (int k = 0; k < count; k++) {
    const float dx = float(k) * 6.0f;
    d = std::min(d, SdRoundBox(x, y, {first.X0 + dx, first.Y0, first.X1 + dx, first.Y1}, radius));
  }
  return d;
}

void AncientDefenses(GlyphPen& g) {  // an old tower with a glowing rune
  Glyph(
      g,
      [](float x, float y) {
        float tower = SdRoundBox(x, y, {9, 8, 23, 29}, 1.0f);
        // The battlements reach down to y = 9 and the tower starts at 8. Joined before lighting,
        // they overlap and are shaded as one solid without a seam.
        return std::min(tower, Merlons(x, y, 3, {8, 3, 12, 9}, 0.8f));
      },
      Hex(0xC8B89A));
  Glyph(
      g,
      [](float x, float y) {
        return Ring(x, y, {16, 19}, 4.0f, 2.0f);
      },
      Hex(0x6AFFD0));
  Glyph(
      g, [](float x, float y) { return SdCircle(x, y, 16, 19, 1.3f); }, Hex(0x6AFFD0));
}

void FriendlySpaceStation(GlyphPen& g) {  // a station ring
  Glyph(
      g,
      [](float x, float y) {
        // Ring and spokes are merged into one distance, so they share one bevel and no spoke casts
        // a shadow on the ring. The hub then covers the crossing.
        float ring = Ring(x, y, {16, 16}, 10.5f, 3.6f);
        float spokes = std::min(Stroke(x, y, {16, 6}, {16, 26}, 2.2f), Stroke(x, y, {6, 16}, {26, 16}, 2.2f));
        return std::min(ring, spokes);
      },
      Hex(0xD8E2EC));
  Glyph(g, [](float x, float y) { return SdCircle(x, y, 16, 16, 4.0f); });
}

void MilitaryModule(GlyphPen& g) {  // a turret with twin barrels on a station's ring
  Glyph(
      g,
      [](float x, float y) {
        // The ring's centre lies near the bottom of the box, so only an arch shows, its top
        // between y = 16.5 and 19.5; the second term cuts it off below 27.
        return std::max(Ring(x, y, {16, 31}, 13.0f, 3.0f), y - 27.0f);
      },
      Hex(0xD8E2EC));
  Glyph(
      g,
      [](float x, float y) {
        return std::min(Stroke(x, y, {17, 10}, {29, 4}, 2.4f), Stroke(x, y, {17, 14}, {29, 8}, 2.4f));
      },
      Hex(0xD8DEE6));
  // A disc cut flat at y = 18.5 makes the dome. The base, drawn last over 17..21, hides the cut
  // and the join.
  Glyph(g, [](float x, float y) { return std::max(SdCircle(x, y, 15, 18, 8.5f), y - 18.5f); });
  Glyph(
      g,
      [](float x, float y) {
        return SdRoundBox(x, y, {5, 17, 25, 21}, 1.5f);
      },
      Hex(0x9AA8B8));
}

// ---------------------------------------------------------------------------------------------
// The planet trait glyphs.

void AncientScience(GlyphPen& g) {  // a tablet of glowing runes
  Glyph(
      g,
      [](float x, float y) {
        // The circle is as wide as the slab, 7 to 25, and its centre lies 2 units below the slab's
        // top, so the tablet gets a round head reaching y = 2.
        return std::min(SdRoundBox(x, y, {7, 9, 25, 29}, 1.5f), SdCircle(x, y, 16, 11, 9.0f));
      },
      Hex(0xC8B89A));
  // Filled flat instead of through Glyph: without bevel or shadow the runes look like light, not
  // like raised strokes.
  FillPlaced(
      *g.C, g.P, {0, 0, 32, 32},
      [](float x, float y) {
        float runes =
            std::min({Stroke(x, y, {12, 8}, {20, 8}, 1.4f), Stroke(x, y, {11, 13}, {15, 17}, 1.4f),
                      Stroke(x, y, {15, 17}, {21, 12}, 1.4f), Stroke(x, y, {11, 21}, {21, 21}, 1.4f),
                      Stroke(x, y, {14, 25}, {18, 25}, 1.4f)});
        return runes;
      },
      [](float, float) { return Hex(0x6AFFD0); });
  // PaintStar is given canvas coordinates, so both the centre and the size have to be converted
  // through the placement here.
  Vec2 q = ToCanvas(g.P, {16.0f, 15.0f});
  PaintStar(*g.C, q.X, q.Y, 4.0f * g.P.Scale, Hex(0x6AFFD0, 0.35f), 0.0f);
}

void AncientFactory(GlyphPen& g) {  // a fighter rising from a cog
  Glyph(
      g,
      [](float x, float y) {
        // The cog is centred low, at (16, 26), and cut off at y = 29.5, which leaves the upper
        // part of the icon to the fighter. A tooth every 36 degrees makes ten around the full
        // circle.
        float r = std::hypot(x - 16.0f, y - 26.0f), a = std::atan2(y - 26.0f, x - 16.0f);
        float teeth = std::fabs(std::remainder(a, PI / 5.0f)) < 0.2f ? 12.0f : 9.5f;
        return std::max({r - teeth, 4.5f - r, y - 29.5f});
      },
      Hex(0xC8B89A));
  Glyph(g, [](float x, float y) {
    return Poly(x, y,
                {{16, 2}, {19, 9}, {26, 13}, {19, 14}, {18, 18}, {14, 18}, {13, 14}, {6, 13}, {13, 9}}) -
           0.3f;
  });
}

void AncientDefense(GlyphPen& g) {  // a shield under battlements
  Glyph(
      g,
      [](float x, float y) {
        float shield = Poly(x, y, {{6, 9}, {26, 9}, {26, 18}, {16, 29}, {6, 18}}) - 0.6f;
        // Four blocks from 5.5 to 26.5 match the shield's grown width of 5.4 to 26.6, and they
        // overlap its top edge so that both form one solid.
        return std::min(shield, Merlons(x, y, 4, {5.5f, 3, 8.5f, 10}, 0.6f));
      },
      Hex(0xC8B89A));
  Glyph(g, [](float x, float y) { return Star(x, y, {16, 17}, 5.5f, 2.4f, 5, -PI * 0.5f); });
}

void PopGrowth(GlyphPen& g) {  // a sprouting seedling
  Glyph(
      g,
      [](float x, float y) {
        return SdTaperedCapsule(x, y, {16, 29}, {16, 12}, 1.8f, 1.2f);
      },
      Hex(0x6ACB5A));
  Glyph(
      g,
      [](float x, float y) {
        float left = SdEllipse(x, y, 10.0f, 12.0f, 7.0f, 3.6f);
        float right = SdEllipse(x, y, 22.0f, 8.0f, 7.5f, 3.8f);
        return std::min(left, right);
      },
      Hex(0x8AF06A));
  // The soil is painted last and hides the foot of the stem.
  Glyph(
      g,
      [](float x, float y) {
        return SdRoundBox(x, y, {8, 25, 24, 30}, 2.0f);
      },
      Hex(0x8A5A3A));
}

void HugePlanet(GlyphPen& g) {  // a planet growing outwards
  PlanetBall(g, {16.0f, 16.0f}, 8.0f);
  for (int k = 0; k < 4; k++) {
    float a = PI * 0.25f + float(k) * PI * 0.5f;
    Vec2 d = {std::cos(a), std::sin(a)};
    // The arrows point along the diagonals with their tips 14 units from the centre; the first
    // ends near (25.9, 25.9). Their shafts begin at 9, just clear of the ball's radius of 8.
    Vec2 tip = {16.0f + d.X * 14.0f, 16.0f + d.Y * 14.0f};
    Vec2 n = {-d.Y, d.X};
    Glyph(g, [=](float x, float y) {
      Vec2 b0 = {tip.X - d.X * 5.0f + n.X * 3.5f, tip.Y - d.Y * 5.0f + n.Y * 3.5f};
      Vec2 b1 = {tip.X - d.X * 5.0f - n.X * 3.5f, tip.Y - d.Y * 5.0f - n.Y * 3.5f};
      const Vec2 head[3] = {tip, b0, b1};
      return std::min(SdPolygon(x, y, head, 3) - 0.3f,
                      Stroke(x, y, {16.0f + d.X * 9.0f, 16.0f + d.Y * 9.0f}, tip, 1.8f));
    });
  }
}

void Material(GlyphPen& g) {  // a cluster of crystals
  // Painted in this order, so the tall middle crystal overlaps the two beside it.
  const struct {
    Vec2 Base, Tip;
    float W;
    Rgba Col;
  } crystals[3] = {{{10, 28}, {6, 12}, 3.5f, Hex(0x8AE8FF)},
                   {{22, 28}, {26, 13}, 3.5f, Hex(0xB89AFF)},
                   {{16, 28}, {16, 4}, 4.5f, Hex(0xD8F4FF)}};
  for (const auto& cr : crystals) {
    Vec2 d = {cr.Tip.X - cr.Base.X, cr.Tip.Y - cr.Base.Y};
    float len = std::hypot(d.X, d.Y);
    Vec2 u = {d.X / len, d.Y / len}, n = {-u.Y, u.X};
    // The sides stay parallel up to 1.3 half-widths below the tip, then run together. For the
    // middle crystal that is 5.85 below y = 4, so its shoulders are at (11.5, 9.85) and (20.5,
    // 9.85). A crystal must be longer than this, or its outline would fold over.
    Vec2 shoulder = {cr.Tip.X - u.X * cr.W * 1.3f, cr.Tip.Y - u.Y * cr.W * 1.3f};
    Glyph(
        g,
        [=](float x, float y) {
          const Vec2 v[5] = {{cr.Base.X + n.X * cr.W, cr.Base.Y + n.Y * cr.W},
                             {shoulder.X + n.X * cr.W, shoulder.Y + n.Y * cr.W},
                             cr.Tip,
                             {shoulder.X - n.X * cr.W, shoulder.Y - n.Y * cr.W},
                             {cr.Base.X - n.X * cr.W, cr.Base.Y - n.Y * cr.W}};
          return SdPolygon(x, y, v, 5);
        },
        cr.Col);
  }
  // The slab of rock covers the crystals' square lower ends at y = 28.
  Glyph(
      g,
      [](float x, float y) {
        return SdRoundBox(x, y, {4, 26, 28, 30}, 1.5f);
      },
      Hex(0x8A7A6A));
}

void CheapFuel(GlyphPen& g) {  // a drop of fuel
  Glyph(
      g,
      [](float x, float y) {
        float drop = SdCircle(x, y, 16, 19, 9.0f);
        // The triangle's lower corners are 8.76 from the circle's centre, just inside its radius
        // of 9, so the straight sides run into the round part without a step.
        float top = Poly(x, y, {{16, 2}, {24.4f, 16.5f}, {7.6f, 16.5f}});
        return std::min(drop, top);
      },
      Hex(0xFFB040));
  Glyph(
      g, [](float x, float y) { return SdEllipse(x, y, 12.5f, 18.0f, 2.0f, 3.5f); }, Hex(0xFFF4D0));
}

void Loyal(GlyphPen& g) {  // a banner with a star
  Glyph(
      g,
      [](float x, float y) {
        return SdRoundBox(x, y, {6, 3, 9, 30}, 1.2f);
      },
      Hex(0xC8B89A));
  Glyph(g, [](float x, float y) {
    // Shifting the sampled height bends the cloth: 1.5 down near x = 13.5, level again near 18,
    // then up. The wave is zero at x = 9, so the cloth's edge stays straight along the pole.
    float wave = std::sin((x - 9.0f) * 0.35f) * 1.5f;
    return Poly(x, y - wave, {{9, 4}, {27, 4}, {23, 10.5f}, {27, 17}, {9, 17}});
  });
  Glyph(
      g,
      [](float x, float y) {
        return Star(x, y, {16.5f, 11}, 4.2f, 1.8f, 5, -PI * 0.5f);
      },
      Hex(0xFFE070));
}

// One table entry: `Name` ends the file name and `Draw` paints the glyph onto a badge that is
// already there.
struct IconDesign {
  const char* Name;
  void (*Draw)(GlyphPen& g);
};

// clang-format off
const IconDesign kModifierIcons[17] = {
    {"warmonger", Warmonger},         {"initiative", Initiative},     {"friendlyplanet", FriendlyPlanet},
    {"overwhelm", Overwhelm},         {"warfaretech", WarfareTech},   {"ferocity", Ferocity},
    {"naturalarmor", NaturalArmor},   {"banzai", Banzai},             {"monsterhunter", MonsterHunter},
    {"planetassault", PlanetAssault}, {"spaceaces", SpaceAces},       {"armada", Armada},
    {"heavytorpedoes", HeavyTorpedoes}, {"armedcolonisers", ArmedColonisers}, {"ancientdefenses", AncientDefenses},
    {"friendlyspacestation", FriendlySpaceStation}, {"militarymodule", MilitaryModule},
};
// clang-format on

// clang-format off
const IconDesign kPlanetIcons[8] = {
    {"ancient_science", AncientScience}, {"ancient_factory", AncientFactory}, {"ancient_defense", AncientDefense},
    {"pop_growth", PopGrowth},           {"huge_planet", HugePlanet},         {"material", Material},
    {"cheap_fuel", CheapFuel},           {"loyal", Loyal},
};
// clang-format on
}  // namespace

namespace {
// One family of icons: the glyph designs scaled by `scale` about the glyph centre (16, cy).
void GenerateIconSet(DataSet& out, const IconDesign* icons, int count, const std::string& prefix, bool plate,
                     float scale, float cy, Rgba colour) {
  for (int i = 0; i < count; i++) {
    // Each icon gets a fresh canvas, and the badge goes on before the glyph, which would otherwise
    // be covered.
    Canvas c = NewCanvas(32, 32, SS);
    PaintBadge(c, plate);
    // The offset puts the design centre (16, 16) at (16, cy). With scale 0.72 and cy = 10.4 the
    // origin is (4.48, -1.12), so the design's rows 4..28 land on 1.76..19.04, just above the
    // plate at 19.5.
    GlyphPen pen = {&c, Place({16.0f - 16.0f * scale, cy - 16.0f * scale}, scale), colour};
    icons[i].Draw(pen);
    AddPng(out, prefix + icons[i].Name + ".png", Downsample(c));
  }
}
}  // namespace

// The counts 17 and 8 repeat the tables' sizes and must change with them: too small a count drops
// icons, too large a one reads past the table.
void GenerateIcons(const GenContext&, DataSet& out) {
  // Modifier glyphs shrink into the upper part, above the plate for the value.
  GenerateIconSet(out, kModifierIcons, 17, "gfx\\modicon_", true, 0.72f, 10.4f, BATTLE_GLYPH);
  // With scale 0.86 about the badge's centre, the design's 4..28 lands on 5.68..26.32 in both
  // directions.
  GenerateIconSet(out, kPlanetIcons, 8, "gfx\\planeticons\\planeticon_", false, 0.86f, 16.0f, PLANET_GLYPH);
}
