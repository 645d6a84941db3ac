/* Finds where a colour is drawn in a rectangle of a PNG file: prints "X Y COUNT", the median
   column and row of the pixels of that hue (a pixel whose channels are the colour's scaled to
   the pixel's brightest channel, each within 24, and at least half as bright as the colour, so
   that shaded and anti-aliased letters count) and how many there are; nothing when none is.
   With a second picture of the same size only the pixels that differ from it count: what moved
   between two pictures of a window. Usage: png_find FILE RRGGBB X Y WIDTH HEIGHT [OTHER] */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

static int Max3(const int* c) {
  return c[0] > c[1] ? (c[0] > c[2] ? c[0] : c[2]) : (c[1] > c[2] ? c[1] : c[2]);
}

static int OfHue(png_bytep p, const int* want) {
  int got[3] = {p[0], p[1], p[2]};
  int top = Max3(got), wantTop = Max3(want);
  if (wantTop == 0 || top * 2 < wantTop) return 0;
  for (int c = 0; c < 3; c++)
    if (abs(got[c] - want[c] * top / wantTop) > 24) return 0;
  return 1;
}

/* The place in 0..n-1 below which half of the counted pixels lie. */
static int Median(const long* counts, int n, long total) {
  long seen = 0;
  for (int i = 0; i < n; i++) {
    seen += counts[i];
    if (seen * 2 >= total) return i;
  }
  return n - 1;
}

static png_bytep ReadRgba(const char* path, png_image* image) {
  image->version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(image, path)) return NULL;
  image->format = PNG_FORMAT_RGBA;
  png_bytep pixels = malloc(PNG_IMAGE_SIZE(*image));
  if (pixels && png_image_finish_read(image, NULL, pixels, 0, NULL)) return pixels;
  free(pixels);
  return NULL;
}

static int Differs(png_bytep a, png_bytep b) {
  return abs(a[0] - b[0]) > 16 || abs(a[1] - b[1]) > 16 || abs(a[2] - b[2]) > 16;
}

int main(int argc, char** argv) {
  if (argc != 7 && argc != 8) return 2;
  png_image image = {0}, otherImage = {0};
  png_bytep pixels = ReadRgba(argv[1], &image), other = NULL;
  if (!pixels) return 1;
  if (argc == 8) {
    other = ReadRgba(argv[7], &otherImage);
    if (!other || otherImage.width != image.width || otherImage.height != image.height) return 1;
  }
  long* columns = calloc(image.width, sizeof(long));
  long* rows = calloc(image.height, sizeof(long));
  if (!columns || !rows) return 1;
  unsigned long rgb = strtoul(argv[2], NULL, 16);
  int want[3] = {(int)(rgb >> 16) & 255, (int)(rgb >> 8) & 255, (int)rgb & 255};
  int x0 = atoi(argv[3]), y0 = atoi(argv[4]), w = atoi(argv[5]), h = atoi(argv[6]);
  long count = 0;
  for (int y = y0 < 0 ? 0 : y0; y < y0 + h && y < (int)image.height; y++)
    for (int x = x0 < 0 ? 0 : x0; x < x0 + w && x < (int)image.width; x++) {
      size_t at = ((size_t)y * image.width + x) * 4;
      if (!OfHue(pixels + at, want) || (other && !Differs(pixels + at, other + at))) continue;
      columns[x]++;
      rows[y]++;
      count++;
    }
  if (count > 0)
    printf("%d %d %ld\n", Median(columns, (int)image.width, count), Median(rows, (int)image.height, count),
           count);
  free(pixels);
  free(other);
  free(columns);
  free(rows);
  return 0;
}
