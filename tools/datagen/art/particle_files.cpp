// The particle descriptions particles\*.prt: one effect each, as key=value lines under a comment
// saying what the effect is for. Tuned by eye in the battle view and on the map with
// orbelune-fxpreview; the battle window's larger copies are made from the same files by the game.
#include <string>

#include "tools/datagen/art/art.h"

namespace {

constexpr int PARTICLE_FILES = 5;

struct ParticleFile {
  const char* Name;
  const char* Purpose;  // the comment at the top, one line per "\n"
};

const ParticleFile FILES[PARTICLE_FILES] = {
    {"debris",
     "Debris: hull shards flung out of an exploding ship or station, glowing at first,\n"
     "cooling to grey and tumbling as they fly off."},
    {"flame",
     "Flame: the fireball of an explosion, white-hot at first, then orange and red as it\n"
     "swells and burns out."},
    {"smoke", "Smoke: grey-brown puffs left behind by an explosion, drifting apart and thinning out."},
    {"flash", "Flash: the blinding light of the blast itself, gone in a fraction of a second."},
    {"shockwave", "Shock wave: one ring of light racing outwards from the blast and fading as it grows."},
};

// Every key with its value in each file, in the order of FILES.
struct KeyRow {
  const char* Key;
  const char* Value[PARTICLE_FILES];
};

// clang-format off
const KeyRow KEYS[] = {
    //                  debris         flame          smoke          flash          shockwave
    {"systemlifetime",  {"0.1",         "0.25",        "0.4",         "0.03",        "0.005"}},
    {"continuous",      {"0",           "0",           "0",           "0",           "0"}},
    {"emission",        {"260",         "140",         "40",          "100",         "150"}},
    {"particlelifemin", {"0.7",         "0.3",         "1.0",         "0.15",        "0.5"}},
    {"particlelifemax", {"1.5",         "0.9",         "2.0",         "0.3",         "0.5"}},
    {"blend",           {"alpha",       "additive",    "alpha",       "additive",    "additive"}},
    {"direction",       {"0",           "0",           "0",           "0",           "0"}},
    {"spread",          {"360",         "360",         "360",         "0",           "0"}},
    {"speedmin",        {"25",          "5",           "4",           "0",           "0"}},
    {"speedmax",        {"110",         "45",          "20",          "0",           "0"}},
    {"gravitymin",      {"0",           "0",           "0",           "0",           "0"}},
    {"gravitymax",      {"0",           "0",           "0",           "0",           "0"}},
    {"wind",            {"0",           "0",           "0",           "0",           "0"}},
    {"sizestart",       {"1.0",         "0.2",         "0.2",         "0.6",         "0.1"}},
    {"sizeend",         {"0.7",         "0.55",        "0.6",         "1.0",         "0.9"}},
    {"spinstart",       {"0",           "0",           "0",           "0",           "0"}},
    {"spinend",         {"540",         "150",         "60",          "45",          "0"}},
    {"spinvariation",   {"0.8",         "0.9",         "1",           "1",           "0"}},
    {"alphastart",      {"1.0",         "0.5",         "0.55",        "1.0",         "0.9"}},
    {"alphaend",        {"0.0",         "0.0",         "0.0",         "0.0",         "0.0"}},
    {"colorstartrgb",   {"255,225,170", "255,190,110", "125,115,105", "255,255,235", "200,230,255"}},
    {"colorendrgb",     {"120,120,130", "170,35,5",    "60,60,66",    "255,190,110", "110,150,255"}},
    {"nrsprites",       {"16",          "4",           "1",           "4",           "1"}},
};
// clang-format on

}  // namespace

void GenerateParticleFiles(const GenContext&, DataSet& out) {
  for (int f = 0; f < PARTICLE_FILES; f++) {
    // Lines end in CR LF, as every text file of the game does.
    std::string text = "// ";
    for (const char* p = FILES[f].Purpose; *p; p++)
      text += *p == '\n' ? std::string("\r\n// ") : std::string(1, *p);
    text += "\r\n";
    for (const KeyRow& row : KEYS) text += std::string(row.Key) + "=" + row.Value[f] + "\r\n";
    AddBytes(out, std::string("particles\\") + FILES[f].Name + ".prt",
             std::vector<uint8_t>(text.begin(), text.end()));
  }
}
