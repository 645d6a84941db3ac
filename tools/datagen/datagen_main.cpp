// orbelune-datagen: generates the game's data tree (pictures, fonts, sounds, music, texts)
// from the sources.
//   orbelune-datagen [options] OUTDIR            writes the tree below OUTDIR
//   orbelune-datagen [options] --contact-sheet FILE.png [OUTDIR]
//   orbelune-datagen [options] --sound-sheet FILE.png [OUTDIR]   every sound's waveform or spectrogram
//   orbelune-datagen [options] --listen DIR [OUTDIR]              every sound as a .wav file below DIR
//   orbelune-datagen --icons DIR        the desktop icons, DIR/hicolor/SIZExSIZE/apps/*.png
// Options: --assets DIR (the assets/ folder, default: the source tree's), --fonts DIR (the
// DejaVu fonts), --only TEXT (only the tasks whose name contains TEXT; no pruning).
// Exit codes: 0 done, 1 generation or writing failed, 2 bad arguments.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/datagen/art/art.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/sound/sounds.h"

#ifndef ORBELUNE_ASSETS_DIR
#define ORBELUNE_ASSETS_DIR "assets"
#endif

static int Usage() {
  fprintf(stderr,
          "usage: orbelune-datagen [--assets DIR] [--fonts DIR] [--only TEXT] OUTDIR\n"
          "       orbelune-datagen [--assets DIR] [--fonts DIR] [--only TEXT] [--contact-sheet FILE.png]\n"
          "                        [--sound-sheet FILE.png] [--listen DIR] [OUTDIR]\n"
          "       orbelune-datagen --icons DIR\n");
  return 2;
}

// The desktop icons are no game data: they are written on their own, without the data set.
static int WriteIcons(const std::string& dir) {
  DataSet icons;
  GenerateDesktopIcons(icons);
  if (!WriteDataTree(dir, icons.Files, false)) return 1;
  printf("orbelune-datagen: %zu icons\n", icons.Files.size());
  return 0;
}

int main(int argc, char** argv) {
  GenContext ctx;
  ctx.AssetsDir = ORBELUNE_ASSETS_DIR;
  ctx.FontsDir = "/usr/share/fonts/truetype/dejavu";
  std::string outDir, sheet, soundSheet, listenDir, only, iconDir;
  for (int i = 1; i < argc; i++) {
    const char* a = argv[i];
    bool hasValue = i + 1 < argc;
    if (strcmp(a, "--assets") == 0 && hasValue) {
      ctx.AssetsDir = argv[++i];
    } else if (strcmp(a, "--fonts") == 0 && hasValue) {
      ctx.FontsDir = argv[++i];
    } else if (strcmp(a, "--only") == 0 && hasValue) {
      only = argv[++i];
    } else if (strcmp(a, "--contact-sheet") == 0 && hasValue) {
      sheet = argv[++i];
    } else if (strcmp(a, "--sound-sheet") == 0 && hasValue) {
      soundSheet = argv[++i];
    } else if (strcmp(a, "--listen") == 0 && hasValue) {
      listenDir = argv[++i];
    } else if (strcmp(a, "--icons") == 0 && hasValue) {
      iconDir = argv[++i];
    } else if (a[0] == '-' || !outDir.empty()) {
      return Usage();
    } else {
      outDir = a;
    }
  }
  if (!iconDir.empty()) return WriteIcons(iconDir);
  if (outDir.empty() && sheet.empty() && soundSheet.empty() && listenDir.empty()) return Usage();

  auto start = std::chrono::steady_clock::now();
  std::vector<std::string> errors;
  std::vector<DataFile> files = GenerateAll(ctx, only, &errors);
  for (const std::string& e : errors) fprintf(stderr, "orbelune-datagen: error: %s\n", e.c_str());
  if (!errors.empty()) return 1;
  if (!outDir.empty() && !WriteDataTree(outDir, files, only.empty())) return 1;
  if (!sheet.empty() && !WriteContactSheet(sheet, ctx, files)) {
    fprintf(stderr, "orbelune-datagen: cannot write the contact sheet %s\n", sheet.c_str());
    return 1;
  }
  if (!soundSheet.empty() && !WriteSoundSheet(soundSheet, ctx, files)) {
    fprintf(stderr, "orbelune-datagen: cannot write the sound sheet %s\n", soundSheet.c_str());
    return 1;
  }
  if (!listenDir.empty() && !WriteListenFiles(listenDir, files)) {
    fprintf(stderr, "orbelune-datagen: cannot write the sounds into %s\n", listenDir.c_str());
    return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  printf("orbelune-datagen: %zu files in %.1f s\n", files.size(), seconds);
  return 0;
}
