// The generator's sounds: the effects and the music tracks (tasks of kTasks), and the ways to
// check them by eye and by ear.
#pragma once
#include <string>
#include <vector>

#include "tools/datagen/dataset.h"

void GenerateInterfaceSounds(const GenContext& ctx, DataSet& out);  // clicks, popups, selections
void GenerateEventSounds(const GenContext& ctx, DataSet& out);      // building, fleets, research
void GenerateBattleSounds(const GenContext& ctx, DataSet& out);     // lasers and explosions

void GenerateTitleMusic(const GenContext& ctx, DataSet& out);
void GenerateGameMusic(const GenContext& ctx, DataSet& out);
void GenerateBattleMusic(const GenContext& ctx, DataSet& out);
void GenerateDefeatMusic(const GenContext& ctx, DataSet& out);
void GenerateVictoryMusic(const GenContext& ctx, DataSet& out);

// One sheet with every effect's waveform and every track's spectrogram, named and timed.
bool WriteSoundSheet(const std::string& path, const GenContext& ctx, const std::vector<DataFile>& files);
// Every sound as a .wav file below dir (sfx/NAME.wav, music/NAME.wav), decoded from its Ogg.
bool WriteListenFiles(const std::string& dir, const std::vector<DataFile>& files);
