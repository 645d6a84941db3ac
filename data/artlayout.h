// Where the interface images keep the pieces whose places the screens need but the image
// layouts leave open: shared by the data generator (which draws them there) and the screens.
#pragma once

struct ArtRect {
  int Left, Top, Right, Bottom;  // source pixels, right and bottom exclusive
};

// gfx\minipics.jpg: six 156 x 73 surface views per planet type, three per row, in two rows per
// type. Detail picture d (0..5) of a type lies in column d mod 3 of the type's first row
// (d < 3) or second row (d >= 3).
constexpr int MINIPIC_W = 156, MINIPIC_H = 73;
constexpr int MINIPIC_COLUMN_X[3] = {0, 159, 318};
constexpr int MINIPIC_ROW_Y[3][2] = {{0, 239}, {159, 398}, {79, 318}};  // desert, lava, water
constexpr ArtRect MinipicRect(int planetType, int detailNr) {
  return {MINIPIC_COLUMN_X[detailNr % 3], MINIPIC_ROW_Y[planetType][detailNr / 3],
          MINIPIC_COLUMN_X[detailNr % 3] + MINIPIC_W, MINIPIC_ROW_Y[planetType][detailNr / 3] + MINIPIC_H};
}

// gfx\minipics_anomalies.jpg: the station picture, and the anomaly pictures of kinds 0..5
// (big asteroids, big cloud, big wreck, small asteroids, small cloud, small wreck), 156 x 73
// each, in the left column.
constexpr ArtRect MINIPIC_STATION = {167, 0, 323, 73};
constexpr int MINIPIC_ANOMALY_Y[6] = {0, 159, 318, 79, 239, 398};
constexpr ArtRect AnomalyMinipicRect(int kind) {
  return {0, MINIPIC_ANOMALY_Y[kind], MINIPIC_W, MINIPIC_ANOMALY_Y[kind] + MINIPIC_H};
}

// gfx\slide.png arrow buttons: 31 x 31 pictures, minus in the upper row and plus in the lower,
// normal, hovered and pressed side by side (the pressed arrow sits 1 pixel lower and to the
// right inside its picture, as if pushed in).
constexpr int SLIDE_ARROW_SIZE = 31;
constexpr int SLIDE_ARROW_X[3] = {0, 32, 64};  // normal, hovered, pressed
constexpr int SLIDE_ARROW_Y[2] = {64, 96};     // minus, plus
constexpr ArtRect SlideArrowRect(int plus, int state) {
  return {SLIDE_ARROW_X[state], SLIDE_ARROW_Y[plus], SLIDE_ARROW_X[state] + SLIDE_ARROW_SIZE,
          SLIDE_ARROW_Y[plus] + SLIDE_ARROW_SIZE};
}

// gfx\titlescreen_ui.png large button: where the right cap starts in each state (it ends at
// 464, 465 and 463). Caps are 14 pixels wide (16 when hovered); the middle between them is
// uniform, so a cap taken a few pixels wider or narrower still joins without a seam.
constexpr int LARGE_BUTTON_RIGHT_CAP_X[3] = {450, 449, 449};  // normal, hovered, pressed
constexpr int LARGE_BUTTON_PRESSED_LEFT_X = 268;

// gfx\ui.png delete button: all three states on the same rows.
constexpr int DELETE_BUTTON_TOP = 922, DELETE_BUTTON_BOTTOM = 938;

// gfx\fog_of_war.png half-cell pieces for the map edges: the left and right halves and the top
// and bottom halves of the hexagon (whose centre is at (30, 31.5)).
constexpr ArtRect FOG_WEST_HALF = {0, 0, 30, 64};
constexpr ArtRect FOG_EAST_HALF = {30, 0, 64, 64};
constexpr ArtRect FOG_NORTH_HALF = {0, 0, 64, 32};
constexpr ArtRect FOG_SOUTH_HALF = {0, 32, 64, 64};
