// The player profile: the last choices of the game-setup screen (map size, planet density, random
// turn order, tip of the day), kept from one run to the next in "profile.dat" in the user folder.
#pragma once
#include <cstdint>

constexpr int PROFILE_SIZE = 12;

void ProfilePath(char* out, int size);  // gUserFolder + "profile.dat"

// Applies medium map and medium density with the presets in force, random order off and tips
// on, then whatever the file holds over them; a missing or short file leaves the rest so.
void LoadProfile();
// Writes the seven values safely (a temporary file renamed over the old one); a failure is
// logged and leaves the old profile.
void SaveProfile();

// The same on bytes in memory: LoadProfile's reading of the file, and the file's 12 bytes.
void ReadProfileImage(const uint8_t* data, int32_t length);
void WriteProfileImage(uint8_t* out);  // PROFILE_SIZE bytes
