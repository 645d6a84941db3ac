// orbelune-pak: builds, lists and extracts the game's pak archive.
//   orbelune-pak build DIR OUT.pak      packs every file below DIR (names relative, with "\")
//   orbelune-pak list FILE.pak          one "name size" line per entry
//   orbelune-pak extract FILE.pak DIR   writes every entry below DIR
// Exit codes: 0 done, 1 a file could not be read or written, 2 bad arguments or archive.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/pak.h"

namespace fs = std::filesystem;

// Returns the exit code for bad arguments, so that main can return the call itself.
static int Usage() {
  fprintf(stderr,
          "usage: orbelune-pak build DIR OUT.pak\n"
          "       orbelune-pak list FILE.pak\n"
          "       orbelune-pak extract FILE.pak DIR\n");
  return 2;
}

static bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Archive names use backslashes on every platform: units/a.txt becomes units\a.txt.
static std::string GameName(const fs::path& relative) {
  std::string name = relative.generic_string();
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

static int Build(const char* dir, const char* out) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    fprintf(stderr, "orbelune-pak: '%s' is not a folder\n", dir);
    return 2;
  }
  std::vector<fs::path> paths;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec)) {
    if (it->is_regular_file()) paths.push_back(it->path());
  }
  // The walk also ends when ec is set; without this check a folder read halfway would be packed as
  // if complete.
  if (ec) {
    fprintf(stderr, "orbelune-pak: cannot read '%s': %s\n", dir, ec.message().c_str());
    return 1;
  }
  std::vector<std::string> names;
  // Sized up front, one buffer per path, so that the data pointers taken below stay valid while
  // the other files are read.
  std::vector<std::vector<uint8_t>> contents(paths.size());
  for (const fs::path& p : paths) names.push_back(GameName(fs::relative(p, dir)));
  // Sorted names make the same folder give the same archive bytes.
  std::vector<size_t> order(paths.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  // Indices are sorted instead of the names, so that names, paths and contents still match by
  // index: names b, a give the order 1, 0.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
  std::vector<PakSource> sources;
  for (size_t i : order) {
    // The longest name accepted has PAK_NAME_SIZE - 1 characters.
    if (names[i].size() >= PAK_NAME_SIZE) {
      fprintf(stderr, "orbelune-pak: name too long: %s\n", names[i].c_str());
      return 2;
    }
    if (!ReadWholeFile(paths[i], &contents[i])) {
      fprintf(stderr, "orbelune-pak: cannot read '%s'\n", paths[i].c_str());
      return 1;
    }
    // The entry is built from pointers into names and contents, so both must stay unchanged until
    // WritePakFile has run.
    sources.push_back({names[i].c_str(), contents[i].data(), uint32_t(contents[i].size())});
  }
  if (!WritePakFile(out, sources.data(), int(sources.size()))) {
    fprintf(stderr, "orbelune-pak: cannot write '%s'\n", out);
    return 1;
  }
  return 0;
}

// Returns the number of entries, or a negative result code after printing its text. On success the
// caller frees the entries with delete[].
static int OpenArchive(const char* path, PakEntry** entries) {
  int count = ReadPakFile(path, 0, entries);
  if (count < 0) fprintf(stderr, "orbelune-pak: '%s': %s\n", path, PakResultText(count));
  return count;
}

static int List(const char* path) {
  PakEntry* entries = nullptr;
  int count = OpenArchive(path, &entries);
  if (count < 0) return 2;
  // The entries are walked through Next, yet they are one array and are freed by a single
  // delete[]. An archive with no entries prints nothing and still succeeds.
  for (const PakEntry* e = count ? entries : nullptr; e; e = e->Next) printf("%s %u\n", e->Name, e->Size);
  delete[] entries;
  return 0;
}

// Names come from the archive: refuse any that would leave the target folder.
static bool SafeRelativeName(const std::string& name) {
  // A name with a leading separator is absolute, and joining it to the target folder would drop
  // that folder from the path.
  if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
  fs::path p(name);
  for (const fs::path& part : p) {
    // Whole path parts are compared, so a/../b is refused while a..b/c passes.
    if (part == ".." || part == ".") return false;
  }
  // A colon could start a drive path such as C:x on Windows.
  return name.find(':') == std::string::npos;
}

// Stops at the first entry that fails and returns its exit code; files written before it stay on
// disk.
static int Extract(const char* path, const char* dir) {
  PakEntry* entries = nullptr;
  int count = OpenArchive(path, &entries);
  if (count < 0) return 2;
  FILE* pak = fopen(path, "rb");
  int result = pak ? 0 : 1;
  std::vector<uint8_t> data;
  for (const PakEntry* e = count ? entries : nullptr; e && result == 0; e = e->Next) {
    std::string name = e->Name;
    // This comes before the name check, because a backslash separates path parts only on Windows;
    // elsewhere ..\x would count as one harmless-looking part.
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!SafeRelativeName(name)) {
      fprintf(stderr, "orbelune-pak: refusing entry name '%s'\n", e->Name);
      result = 2;
      break;
    }
    data.resize(e->Size);
    if (fseek(pak, long(e->Offset), SEEK_SET) != 0) result = 1;
    if (result == 0) ReadPakBytes(data.data(), e->Size, pak, e);
    fs::path target = fs::path(dir) / name;
    std::error_code ec;
    // Its error is not looked at here: if the folder is missing, opening the target fails and is
    // reported below.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out) {
      fprintf(stderr, "orbelune-pak: cannot write '%s'\n", target.c_str());
      result = 1;
    }
  }
  if (pak) fclose(pak);
  delete[] entries;
  return result;
}

int main(int argc, char** argv) {
  // argc counts the program name, so build and extract need 4 and list needs 3. A wrong count
  // falls through to the usage text.
  if (argc == 4 && strcmp(argv[1], "build") == 0) return Build(argv[2], argv[3]);
  if (argc == 3 && strcmp(argv[1], "list") == 0) return List(argv[2]);
  if (argc == 4 && strcmp(argv[1], "extract") == 0) return Extract(argv[2], argv[3]);
  return Usage();
}
