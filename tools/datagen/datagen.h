// The data generator's run: the table of generator tasks (each writes some files of the data
// tree), running them on worker threads, writing the tree and the contact sheet.
//
// To add data, write a function `void GenerateSomething(const GenContext&, DataSet&)` that
// draws with canvas.h / shapes.h / noise.h / paint.h (or plays with synth.h / instruments.h)
// and hands its files to AddPng, AddJpeg, AddOgg or AddBytes, and list it in kTasks
// (datagen.cpp). Tasks must not share mutable state: they run in parallel, and each draws from
// its own seeds so that the output is byte-identical run to run.
#pragma once
#include <string>
#include <vector>

#include "tools/datagen/dataset.h"

struct GenTask {
  const char* Name;
  void (*Run)(const GenContext& ctx, DataSet& out);
};

extern const GenTask kTasks[];
extern const int kTaskCount;

// Runs every task whose name contains `filter` (all when empty) and returns the files in task order; errors
// are collected in *errors.
std::vector<DataFile> GenerateAll(const GenContext& ctx, const std::string& filter,
                                  std::vector<std::string>* errors);

// Writes the files below dir (backslashes become folders). Files that are unchanged keep their
// time stamps. With `prune`, files in the generator's own folders that this run did not make
// are removed. Returns false (with a message on stderr) when a file cannot be written.
bool WriteDataTree(const std::string& dir, const std::vector<DataFile>& files, bool prune);

// One labelled picture of every image, for looking at the whole art set at once.
bool WriteContactSheet(const std::string& path, const GenContext& ctx, const std::vector<DataFile>& files);
