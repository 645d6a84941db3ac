/* Saves the picture of an X window as an RGB PNG file, for looking at windows under Xvfb.
   Usage: x11_snapshot WINDOW_ID OUT.png (the id decimal, as xdotool prints it). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

/* One colour channel of a pixel, scaled to 8 bits whatever the depth of the screen. */
static unsigned char Channel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) shift++;
  unsigned long top = mask >> shift;
  return (unsigned char)(((pixel & mask) >> shift) * 255 / top);
}

static int WritePng(const char* path, XImage* image, int width, int height) {
  FILE* file = fopen(path, "wb");
  if (!file) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    fclose(file);
    return 0;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  unsigned char* row = malloc((size_t)width * 3);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      unsigned long pixel = XGetPixel(image, x, y);
      row[x * 3 + 0] = Channel(pixel, image->red_mask);
      row[x * 3 + 1] = Channel(pixel, image->green_mask);
      row[x * 3 + 2] = Channel(pixel, image->blue_mask);
    }
    png_write_row(png, row);
  }
  free(row);
  png_write_end(png, NULL);
  png_destroy_write_struct(&png, &info);
  return fclose(file) == 0;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: x11_snapshot WINDOW_ID OUT.png\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "x11_snapshot: no display\n");
    return 1;
  }
  Window window = (Window)strtoul(argv[1], NULL, 10);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) {
    fprintf(stderr, "x11_snapshot: cannot read the window's picture\n");
    return 1;
  }
  int ok = WritePng(argv[2], image, attributes.width, attributes.height);
  XDestroyImage(image);
  XCloseDisplay(display);
  return ok ? 0 : 1;
}
