/*
 * Encodes finished canvases as PNG or JPEG and appends them to a task's DataSet, turning failures
 * into error entries without adding a file.
 */
#include "tools/datagen/dataset.h"

static void AddPicture(DataSet& out, const std::string& name, const Canvas& c, bool png, bool withAlpha,
                       bool dither, int quality) {
  if (c.Scale != 1) {
    AddError(out, name + ": canvas still supersampled");
    return;
  }
  DataFile f;
  f.Name = name;
  f.IsImage = true;
  f.Picture = ToImage8(c, dither);
  // JPEG and opaque PNG carry no alpha, so the kept picture is made opaque to match the encoded
  // file.
  if (!withAlpha || !png) {
    for (size_t i = 3; i < f.Picture.Rgba.size(); i += 4) f.Picture.Rgba[i] = 255;
  }
  bool ok = png ? EncodePng(f.Picture, withAlpha, &f.Bytes) : EncodeJpeg(f.Picture, quality, &f.Bytes);
  if (!ok) {
    AddError(out, name + ": encoding failed");
    return;
  }
  out.Files.push_back(std::move(f));
}

void AddPng(DataSet& out, const std::string& name, const Canvas& c, PngKind kind) {
  // Only PNG_PICTURE is dithered; PNG_EXACT keeps alpha undithered, and PNG_OPAQUE has neither.
  AddPicture(out, name, c, true, kind != PNG_OPAQUE, kind == PNG_PICTURE, 0);
}

void AddJpeg(DataSet& out, const std::string& name, const Canvas& c, int quality) {
  AddPicture(out, name, c, false, false, true, quality);
}

void AddBytes(DataSet& out, const std::string& name, std::vector<uint8_t> bytes) {
  DataFile f;
  f.Name = name;
  f.Bytes = std::move(bytes);
  out.Files.push_back(std::move(f));
}

void AddError(DataSet& out, const std::string& message) { out.Errors.push_back(message); }
