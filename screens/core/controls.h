// The controls the input handling knows: button and slider records with their hit rules, the
// sliders of every screen in one table, and the hex picking of map cells with its pick mask.
#pragma once
#include <cstdint>

#include "screens/core/control_ids.h"

// Button styles.
constexpr int BUTTON_SMALL = 0;
constexpr int BUTTON_LARGE = 1;
constexpr int BUTTON_MINUS = 2;
constexpr int BUTTON_PLUS = 3;

struct Button {
  int32_t Style;
  int32_t X, Y, Width, Height;
  int32_t Label;  // a language text number (TextId), -1 for none
  int32_t Id;
  bool Enabled;
};

struct Slider {
  int32_t X, Y, Width, Height;  // the track; Width is the knob's travel
  int32_t Min, Value, Max;
  int32_t Knob;  // offset of the knob from X, 0..Width - 1
  int32_t Id;    // the knob; Id + 1 the minus button, Id + 2 the plus button
  bool Enabled;
  bool Dragging;
  bool InPopup;  // X and Y are relative to the popup's top-left corner
};

// Every slider of the game, by its owner.
enum SliderNr : int {
  SLIDER_MUSIC,              // options dialog, 630
  SLIDER_SOUND,              // options dialog, 640
  SLIDER_MAP_WIDTH,          // setup screen, 510
  SLIDER_MAP_HEIGHT,         // setup screen, 520
  SLIDER_DENSITY,            // setup screen, 620
  SLIDER_DIVIDE_FIGHTERS,    // divide-fleet popup, 1450
  SLIDER_DIVIDE_COLONISERS,  // divide-fleet popup, 1460
  SLIDER_DIVIDE_BOMBERS,     // divide-fleet popup, 1470
  SLIDERS,
};
extern Slider gSlider[SLIDERS];
void InitSliders();  // the sliders' places, ids and ranges, none held

// The popup's top-left corner for a control that lies in it, (0, 0) otherwise.
int32_t ControlOffsetX(bool inPopup);
int32_t ControlOffsetY(bool inPopup);

void SetSliderValue(Slider* s, int32_t value);
void SliderDragStep(Slider* s);  // once per step while the knob is held: follows the cursor
bool SliderCanStep(const Slider* s, int direction);  // -1 minus, +1 plus
// The slider's part under the cursor: its Id, Id + 1 or Id + 2, or 0 for none.
int32_t SliderHit(const Slider* s, int32_t mouseX, int32_t mouseY);
Slider* HeldSlider();                // the slider whose knob is held, nullptr for none
Slider* SliderWithKnob(int32_t id);  // nullptr when no slider has this knob

bool ButtonHit(const Button* b, bool inPopup, int32_t mouseX, int32_t mouseY);

// Hex picking over the map view: the cell under the cursor as HOVER_CELL + cell, or
// HOVER_MAP_BACKGROUND.
constexpr int PICK_MASK_WIDTH = 50;
constexpr int PICK_MASK_HEIGHT = 57;
// Which cell a point of the candidate's box belongs to: 0 the candidate, 1 its north-west,
// 2 its north-east, 3 its south-west, 4 its south-east neighbour.
int PickMaskAt(int x, int y);
int32_t PickHex(int32_t mouseX, int32_t mouseY, int32_t viewX, int32_t viewY);
