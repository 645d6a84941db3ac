// Fuzzing the save game loader: any bytes are either refused, leaving the running game exactly
// as it was, or loaded into a world whose cells and records name each other and that saves to a
// file which loads and saves unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "save/savegame.h"
#include "tests/save/sample_world.h"

static const SaveTime TIME = {2024, 1, 1, 1, 12, 0, 0, 0};
static uint8_t gBefore[SAVE_MAX_SIZE];  // the running world, saved once after each change
static int32_t gBeforeLength = 0;
static uint8_t gAfter[SAVE_MAX_SIZE];
static uint8_t gAgain[SAVE_MAX_SIZE];

static int32_t Save(uint8_t* buffer) { return WriteSaveImage(buffer, SAVE_MAX_SIZE, TIME); }

static void Require(bool condition) {
  if (!condition) abort();
}

// Every record in use stands on a cell of the map that names it, and every cell names only
// records that stand on it; a planet shares its cell with no station or anomaly, nor a station
// with an anomaly.
static bool OnItsCell(int16_t n, int16_t cell, int16_t MapCell::*field) {
  return cell >= 0 && cell < gListMap.NrElem && gMap[cell].*field == n;
}

template <class Record>
static bool NamedByTheirCells(const IndexList& list, const Record* records, int16_t MapCell::*field) {
  int16_t n = list.NrElem > 0 ? list.FirstElem : -1;
  for (int i = 0; i < list.NrElem; i++, n = list.Slot[n].Next) {
    if (!OnItsCell(n, records[n].MapNr, field)) return false;
  }
  return true;
}

static bool LinksAgree() {
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    const MapCell& m = gMap[c];
    if (m.PlanetNr != -1 && gPlanet[m.PlanetNr].MapNr != c) return false;
    if (m.FleetNr != -1 && gFleet[m.FleetNr].MapNr != c) return false;
    if (m.StationNr != -1 && gStation[m.StationNr].MapNr != c) return false;
    if (m.AnomalyNr != -1 && gAnomaly[m.AnomalyNr].MapNr != c) return false;
    if (m.PlanetNr != -1 && (m.StationNr != -1 || m.AnomalyNr != -1)) return false;
    if (m.StationNr != -1 && m.AnomalyNr != -1) return false;
  }
  return NamedByTheirCells(gListPlanet, gPlanet, &MapCell::PlanetNr) &&
         NamedByTheirCells(gListFleet, gFleet, &MapCell::FleetNr) &&
         NamedByTheirCells(gListStation, gStation, &MapCell::StationNr) &&
         NamedByTheirCells(gListAnomaly, gAnomaly, &MapCell::AnomalyNr);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  BuildSampleWorld(SampleWorldOptions{});
  gBeforeLength = Save(gBefore);
  Require(gBeforeLength > 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > size_t(SAVE_MAX_SIZE)) return 0;
  if (!LoadSaveImage(data, int32_t(size))) {
    Require(gSaveError[0] != '\0');
    Require(Save(gAfter) == gBeforeLength && memcmp(gBefore, gAfter, size_t(gBeforeLength)) == 0);
    return 0;
  }
  Require(LinksAgree());
  int32_t first = Save(gAfter);
  Require(first > 0);
  Require(LoadSaveImage(gAfter, first));
  Require(Save(gAgain) == first && memcmp(gAfter, gAgain, size_t(first)) == 0);
  memcpy(gBefore, gAgain, size_t(first));
  gBeforeLength = first;
  return 0;
}
