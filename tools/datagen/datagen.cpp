/*
 * Runs the table of generator tasks on several threads and brings the result to disk. GenerateAll
 * lets workers draw task numbers from a shared counter, each task filling its own DataSet, and
 * merges these in table order once all threads are done. WriteDataTree then writes the files that
 * differ from those on disk and, if asked, deletes leftovers in the generator's folders. The set
 * of paths it gathers while writing decides what counts as a leftover, so pruning has to come
 * last.
 */
#include "tools/datagen/datagen.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "tools/datagen/art/art.h"
#include "tools/datagen/art/fonts.h"
#include "tools/datagen/sound/sounds.h"
#include "tools/datagen/textfiles.h"

namespace fs = std::filesystem;

// Slow tasks first, so that two workers finish at about the same time.
const GenTask kTasks[] = {
    {"music title", GenerateTitleMusic},
    {"music battle", GenerateBattleMusic},
    {"music game", GenerateGameMusic},
    {"music victory", GenerateVictoryMusic},
    {"music defeat", GenerateDefeatMusic},
    {"background01", GenerateBackground1},
    {"background02", GenerateBackground2},
    {"background03", GenerateBackground3},
    {"titlescreen", GenerateTitleScreen},
    {"setup background", GenerateSetupBackground},
    {"end screens", GenerateEndScreens},
    {"splash", GenerateSplash},
    {"loading picture", GenerateLoadingPicture},
    {"launcher picture", GenerateLauncherPicture},
    {"race human amazon", GenerateHumanRaces},
    {"race insectoid", GenerateInsectoidRace},
    {"race tentacled", GenerateTentacledRace},
    {"race siliconite", GenerateSiliconiteRace},
    {"race mechanised", GenerateMechanisedRace},
    {"race monster", GenerateMonsterRace},
    {"races small", GenerateRacesSmall},
    {"portrait backgrounds", GeneratePortraitBackgrounds},
    {"background planets", GenerateBackgroundPlanets},
    {"planets", GeneratePlanets},
    {"ships", GenerateShips},
    {"station parts", GenerateStationParts},
    {"anomalies", GenerateAnomalies},
    {"minipics", GenerateMinipics},
    {"anomaly minipics", GenerateAnomalyMinipics},
    {"science pictures", GenerateSciencePictures},
    {"icons", GenerateIcons},
    {"particle images", GenerateParticleImages},
    {"particle descriptions", GenerateParticleFiles},
    {"ui", GenerateUi},
    {"titlescreen ui", GenerateTitleUi},
    {"map marks", GenerateMapMarks},
    {"credits", GenerateCredits},
    {"fonts", GenerateFonts},
    {"cursor", GenerateCursor},
    {"black quad", GenerateBlackQuad},
    {"frames", GenerateFrames},
    {"checks", GenerateChecks},
    {"slider", GenerateSlider},
    {"race box", GenerateRaceBox},
    {"loading bar", GenerateLoadingBar},
    {"sounds battle", GenerateBattleSounds},
    {"sounds events", GenerateEventSounds},
    {"sounds interface", GenerateInterfaceSounds},
    {"text files", GenerateTextFiles},
};
// Other sources see kTasks only as an array of unknown size, so they need this count to loop over
// it.
const int kTaskCount = int(sizeof kTasks / sizeof kTasks[0]);

std::vector<DataFile> GenerateAll(const GenContext& ctx, const std::string& filter,
                                  std::vector<std::string>* errors) {
  // One slot per task, sized before the threads start: workers write to different elements and
  // need no lock.
  std::vector<DataSet> results(kTaskCount);
  std::atomic<int> next{0};
  auto selected = [&](int i) {
    return filter.empty() || std::string(kTasks[i].Name).find(filter) != std::string::npos;
  };
  auto worker = [&]() {
    // The atomic increment hands each index to exactly one worker; a worker stops when the table
    // is used up.
    for (int i = next++; i < kTaskCount; i = next++) {
      if (selected(i)) kTasks[i].Run(ctx, results[i]);
    }
  };
  // hardware_concurrency may return 0 when the number is unknown; the outer max still leaves one
  // worker.
  unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too.
  for (unsigned t = 1; t < n; t++) threads.emplace_back(worker);
  worker();
  // The results may be read only after every worker has ended.
  for (std::thread& t : threads) t.join();

  std::vector<DataFile> files;
  std::set<std::string> names;
  // Merging by table index makes the order of files and errors independent of which task finished
  // first.
  for (int i = 0; i < kTaskCount; i++) {
    for (const std::string& e : results[i].Errors) errors->push_back(std::string(kTasks[i].Name) + ": " + e);
    for (DataFile& f : results[i].Files) {
      // insert reports false for a name already seen. The duplicate is still added to the list,
      // but the error makes main stop before writing.
      if (!names.insert(f.Name).second) errors->push_back("two tasks write " + f.Name);
      files.push_back(std::move(f));
    }
  }
  return files;
}

static fs::path DiskPath(const std::string& dir, const std::string& name) {
  std::string rel = name;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  return fs::path(dir) / rel;
}

static bool SameContent(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  // Comparing sizes first avoids reading files that cannot match; a missing file counts as
  // different.
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size()) return false;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

bool WriteDataTree(const std::string& dir, const std::vector<DataFile>& files, bool prune) {
  std::set<fs::path> written;
  for (const DataFile& f : files) {
    fs::path path = DiskPath(dir, f.Name);
    // Recorded before the unchanged-file shortcut, or pruning would delete files that were already
    // up to date. Normalising lets the path match the one the directory walk yields.
    written.insert(path.lexically_normal());
    if (SameContent(path, f.Bytes)) continue;
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, opening the file fails and the
    // stream test below reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream o(path, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(f.Bytes.data()), std::streamsize(f.Bytes.size()));
    if (!o) {
      fprintf(stderr, "orbelune-datagen: cannot write %s\n", path.c_str());
      return false;
    }
  }
  // The file list must be complete when pruning, as anything absent from it is deleted; main
  // therefore prunes only without --only.
  if (!prune) return true;
  // Only the data folders the generator owns are cleaned, never anything else below dir.
  static const char* const kFolders[] = {"gfx",       "fonts",  "sfx",  "music",
                                         "particles", "splash", "lang", "text"};
  for (const char* folder : kFolders) {
    std::error_code ec;
    fs::path root = fs::path(dir) / folder;
    if (!fs::is_directory(root, ec)) continue;
    // Files are collected first and removed after the walk, so the directories do not change under
    // the iterator.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
      if (it->is_regular_file() && !written.count(it->path().lexically_normal())) stale.push_back(it->path());
    }
    for (const fs::path& p : stale) {
      fprintf(stderr, "orbelune-datagen: removing stale %s\n", p.c_str());
      fs::remove(p, ec);
    }
  }
  return true;
}
