// The game's text files: the UTF-8 sources of assets/text and assets/lang converted to
// Windows-1250 for text\ and lang\. A character the code page lacks fails the run.
#pragma once
#include <string>
#include <vector>

#include "tools/datagen/dataset.h"

// Converts one UTF-8 file's bytes; on failure returns false with "FILE:LINE: reason" in *error.
bool ConvertTextFile(const std::string& label, const std::string& utf8, std::vector<uint8_t>* out,
                     std::string* error);
void GenerateTextFiles(const GenContext& ctx, DataSet& out);
