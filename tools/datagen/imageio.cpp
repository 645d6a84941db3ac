/*
 * Converts pictures between float canvases, whose colour is premultiplied by alpha, and 8-bit
 * straight RGBA, and packs those bytes into PNG or JPEG and back. Image8 is the meeting point: the
 * encoders read it and the decoders fill it, four bytes a pixel with no row padding. JPEGs, and
 * PNGs written without alpha, drop the fourth byte without blending against a background. libjpeg
 * reports fatal errors by a jump back into the calling function, while libpng returns a status.
 */
#include "tools/datagen/imageio.h"

#include <jpeglib.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "tools/datagen/canvas.h"

// Unsigned arithmetic wraps, so a given position and channel yield the same noise on each run. The
// last shift folds high bits into the low 16 that ToImage8 takes.
static uint32_t DitherHash(int x, int y, int ch) {
  uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(ch) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

static uint8_t ToByte(float v) {
  // Clamped while still a long, because dither or overbright colour can leave 0..1 and the cast
  // alone would wrap 256 to 0. 0.5 gives 127.5, which rounds to 128.
  long q = std::lround(v * 255.0f);
  return uint8_t(q < 0 ? 0 : q > 255 ? 255 : q);
}

Image8 ToImage8(const Canvas& c, bool dither) {
  Image8 img;
  img.Width = c.Width;
  img.Height = c.Height;
  img.Rgba.resize(size_t(c.Width) * c.Height * 4);
  for (int y = 0; y < c.Height; y++) {
    for (int x = 0; x < c.Width; x++) {
      const float* p = PixelAt(c, x, y);
      uint8_t* o = &img.Rgba[(size_t(y) * c.Width + x) * 4];
      float a = std::min(p[3], 1.0f);
      o[3] = ToByte(a);
      // Dividing by an alpha this small would blow up or divide by zero, so the colour becomes
      // black.
      if (a <= 1e-6f) {
        o[0] = o[1] = o[2] = 0;
        continue;
      }
      for (int ch = 0; ch < 3; ch++) {
        // Undoes the premultiplication with the unclamped alpha: colour 1.0 at alpha 2.0 gives
        // 0.5.
        float v = p[ch] / p[3];
        if (dither) {
          // Triangular noise of one quantisation step.
          float n =
              (float(DitherHash(x, y, ch) & 0xFFFF) + float(DitherHash(x, y, ch + 7) & 0xFFFF)) / 65535.0f -
              1.0f;
          // The two draws hash channels 0..2 and 7..9, so they share no input. Their sum less 1
          // lies in -1..1, which moves the value by at most one 8-bit step.
          v += n / 255.0f;
        }
        o[ch] = ToByte(v);
      }
    }
  }
  return img;
}

Canvas ToCanvas(const Image8& image) {
  Canvas c = NewCanvas(image.Width, image.Height);
  for (size_t i = 0; i < size_t(image.Width) * image.Height; i++) {
    float a = image.Rgba[i * 4 + 3] / 255.0f;
    // Premultiplies: 128 at alpha 128 becomes about 0.252. Colour under alpha 0 is lost here.
    for (int ch = 0; ch < 3; ch++) c.Px[i * 4 + ch] = image.Rgba[i * 4 + ch] / 255.0f * a;
    c.Px[i * 4 + 3] = a;
  }
  return c;
}

bool EncodePng(const Image8& image, bool withAlpha, std::vector<uint8_t>* out) {
  png_image pi;
  memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  pi.width = uint32_t(image.Width);
  pi.height = uint32_t(image.Height);
  pi.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgb;
  const void* pixels = image.Rgba.data();
  if (!withAlpha) {
    pi.format = PNG_FORMAT_RGB;
    rgb.resize(size_t(image.Width) * image.Height * 3);
    for (size_t i = 0; i < size_t(image.Width) * image.Height; i++)
      memcpy(&rgb[i * 3], &image.Rgba[i * 4], 3);
    pixels = rgb.data();
  }
  // The first call has no buffer and only reports the size needed; the second writes and sets size
  // to the bytes used. A row stride of 0 means tightly packed rows.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&pi, nullptr, &size, 0, pixels, 0, nullptr)) return false;
  out->resize(size);
  if (!png_image_write_to_memory(&pi, out->data(), &size, 0, pixels, 0, nullptr)) return false;
  out->resize(size);
  return true;
}

namespace {
// Mgr must stay the first member, since JpegErrorExit casts the manager's address back to the
// whole struct.
struct JpegError {
  jpeg_error_mgr Mgr;
  jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// libjpeg expects this handler not to return, and its default one ends the process. The jump makes
// setjmp return 1 in the encoder or decoder.
void JpegErrorExit(j_common_ptr cinfo) {
  JpegError* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->Message);
  longjmp(err->Jump, 1);
}
}  // namespace

bool EncodeJpeg(const Image8& image, int quality, std::vector<uint8_t>* out) {
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.Mgr);
  err.Mgr.error_exit = JpegErrorExit;
  // Null and zero make libjpeg allocate and grow the buffer itself; it is released here with free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> row(size_t(image.Width) * 3);
  if (setjmp(err.Jump)) {
    jpeg_destroy_compress(&cinfo);
    free(buffer);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(image.Width);
  cinfo.image_height = JDIMENSION(image.Height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space and set the sampling factors, so this goes after the one
  // and before the loop that changes the other.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // Full-resolution colour: the interface pictures have fine coloured detail.
  for (int i = 0; i < cinfo.num_components; i++) {
    cinfo.comp_info[i].h_samp_factor = 1;
    cinfo.comp_info[i].v_samp_factor = 1;
  }
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = &image.Rgba[size_t(cinfo.next_scanline) * image.Width * 4];
    for (int x = 0; x < image.Width; x++) memcpy(&row[size_t(x) * 3], src + size_t(x) * 4, 3);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // buffer and size are final only after jpeg_finish_compress.
  out->assign(buffer, buffer + size);
  free(buffer);
  return true;
}

static bool DecodeJpeg(const uint8_t* data, size_t size, Image8* out, std::string* error) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.Mgr);
  err.Mgr.error_exit = JpegErrorExit;
  if (setjmp(err.Jump)) {
    if (error) *error = err.Message;
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, (unsigned long)size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out->Width = int(cinfo.output_width);
  out->Height = int(cinfo.output_height);
  // Alpha is preset to 255 here because the row loop copies just three bytes a pixel.
  out->Rgba.assign(size_t(out->Width) * out->Height * 4, 255);
  std::vector<uint8_t> row(size_t(out->Width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Taken before the read, which advances output_scanline.
    int y = int(cinfo.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < out->Width; x++)
      memcpy(&out->Rgba[(size_t(y) * out->Width + x) * 4], &row[size_t(x) * 3], 3);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

bool DecodeImage(const uint8_t* data, size_t size, Image8* out, bool* alpha, std::string* error) {
  if (size >= 8 && png_sig_cmp(data, 0, 8) == 0) {
    png_image pi;
    memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&pi, data, size)) {
      if (error) *error = pi.message;
      return false;
    }
    // Read before the next line replaces the file's own format with the requested one.
    if (alpha) *alpha = (pi.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    pi.format = PNG_FORMAT_RGBA;
    out->Width = int(pi.width);
    out->Height = int(pi.height);
    // PNG_IMAGE_SIZE depends on the format, so RGBA must be set by now.
    out->Rgba.resize(PNG_IMAGE_SIZE(pi));
    if (!png_image_finish_read(&pi, nullptr, out->Rgba.data(), 0, nullptr)) {
      if (error) *error = pi.message;
      png_image_free(&pi);
      return false;
    }
    return true;
  }
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    if (alpha) *alpha = false;
    return DecodeJpeg(data, size, out, error);
  }
  if (error) *error = "neither PNG nor JPEG";
  return false;
}
