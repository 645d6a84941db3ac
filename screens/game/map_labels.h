// The words on the map: a planet's name and population, and the ship counts, each on a small
// dark backing so that they read over planets, ships and the bright background alike.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t LABEL_BACKING = 0xB0000000;  // the backing under labels and counts

// A planet's label as the map draws it: its name, and "Pop: 1.25" when it has an owner ("" for
// none), each into a buffer of `size` bytes.
void PlanetLabelTexts(int16_t planet, char* name, char* population, size_t size);
// The label of the planet on map cell `cell` on one line ("Name|Pop: 1.25"), "" without one.
void ComposeCellLabel(int32_t cell, char* out, size_t size);
// A text in the small bold font on the dark backing, aligned on x as DrawText does; and the
// same in another font.
void DrawBackedText(const char* text, float x, float y, int align, uint32_t colour);
void DrawBackedTextIn(int font, const char* text, float x, float y, int align, uint32_t colour);
// A ship count on a small dark badge, its left edge at x.
void DrawCountBadge(int count, float x, float y, uint32_t colour);
