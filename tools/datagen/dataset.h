// The files one generator task produces (name with backslashes, bytes, and for pictures the
// 8-bit image for the contact sheet), and the helpers that encode canvases into them.
#pragma once
#include <string>
#include <vector>

#include "tools/datagen/canvas.h"
#include "tools/datagen/imageio.h"

struct DataFile {
  std::string Name;  // game name, e.g. "gfx\\ui.png"
  std::vector<uint8_t> Bytes;
  bool IsImage = false;
  bool IsSound = false;  // an Ogg Vorbis sound or music file
  Image8 Picture;        // the pixels as encoded (images only)
};

struct DataSet {
  std::vector<DataFile> Files;
  std::vector<std::string> Errors;  // each one fails the run
};

// Where a task finds its sources.
struct GenContext {
  std::string AssetsDir;  // the repository's assets/ folder
  std::string FontsDir;   // folder of the DejaVu TrueType files
};

// The canvas must be at one pixel per unit (Downsample first). Pictures are dithered against
// banding, except those passed as `exact` (fonts and white pictures the game tints).
enum PngKind { PNG_PICTURE, PNG_EXACT, PNG_OPAQUE };
void AddPng(DataSet& out, const std::string& name, const Canvas& c, PngKind kind = PNG_PICTURE);
void AddJpeg(DataSet& out, const std::string& name, const Canvas& c, int quality = 92);
void AddBytes(DataSet& out, const std::string& name, std::vector<uint8_t> bytes);
void AddError(DataSet& out, const std::string& message);
