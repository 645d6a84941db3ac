/* Prints the brightest channel value found in a rectangle of a PNG file (0 when all black),
   or -1 when the file cannot be read. Usage: png_region FILE X Y WIDTH HEIGHT */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  png_image image = {0};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, argv[1])) {
    printf("-1\n");
    return 1;
  }
  image.format = PNG_FORMAT_RGBA;
  png_bytep pixels = malloc(PNG_IMAGE_SIZE(image));
  if (!pixels || !png_image_finish_read(&image, NULL, pixels, 0, NULL)) {
    printf("-1\n");
    return 1;
  }
  int x0 = atoi(argv[2]), y0 = atoi(argv[3]), w = atoi(argv[4]), h = atoi(argv[5]);
  int brightest = 0;
  for (int y = y0; y < y0 + h && y < (int)image.height; y++)
    for (int x = x0; x < x0 + w && x < (int)image.width; x++)
      for (int c = 0; c < 3; c++) {
        int v = pixels[(y * image.width + x) * 4 + c];
        if (v > brightest) brightest = v;
      }
  printf("%d\n", brightest);
  free(pixels);
  return 0;
}
