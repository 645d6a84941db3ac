/*
 * Brings the tool to its state after start-up, in an order that matters: mode lists and languages
 * first, then the settings file, the initial values and last the dialog's working copy. List texts
 * are joined into one string for comparison.
 */
#include "tests/config_tool/config_test_support.h"

#include "config_tool/config.h"
#include "config_tool/languages.h"
#include "config_tool/modes.h"
#include "support/test_support.h"

void StartTool(const std::vector<DisplayMode>& modes, const std::string& fileText, DisplayMode desktop) {
  BuildToolModes(modes.data(), int(modes.size()));
  ClearLanguages();
  std::string path = ScratchDirNamed(".cfg") + "/orbelune.cfg";
  // Empty text writes no file at all, rather than an empty one.
  if (!fileText.empty()) WriteFile(path, fileText);
  ReadToolSettings(path.c_str());
  ChooseInitialValues(&desktop);
  OpenSettingsDialog();
}

static std::string Items(int count, void (*text)(int, char*, int)) {
  std::string joined;
  for (int i = 0; i < count; i++) {
    char item[TOOL_TEXT_SIZE];
    text(i, item, sizeof item);
    joined += (i ? "|" : "") + std::string(item);
  }
  return joined;
}

std::string RateItems() { return Items(RateItemCount(), RateItemText); }
std::string ResolutionItems() { return Items(ResolutionItemCount(), ResolutionItemText); }
std::string FormatItems() { return Items(FormatItemCount(), FormatItemText); }
