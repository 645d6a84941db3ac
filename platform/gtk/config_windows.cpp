/*
 * Builds the launcher and the settings dialog and ties their controls to the rule functions of the
 * configuration tool. OpenSettings builds the dialog from gWorkingCopy and lets ShowWorkingCopy
 * fill the lists. From then on a changed list or check box calls the rule function stored as its
 * signal's user data, and the mask this returns names the parts to show again.
 * gbShowingWorkingCopy keeps such a refresh from being taken for a new choice. Each window's
 * destroy handler clears its global pointers, and the launcher's also ends the main loop.
 */
#include "platform/gtk/config_windows.h"

#include <gtk/gtk.h>

#include <cstring>

#include "config_tool/config.h"

// ---- Layout (pixels; the theme may grow a control beyond its request) ------------------------

constexpr int PICTURE_WIDTH = 283;
constexpr int PICTURE_HEIGHT = 76;
constexpr int LAUNCHER_BUTTON_HEIGHT = 34;
constexpr int LAUNCHER_MARGIN = 6;
constexpr int DIALOG_MARGIN = 10;
constexpr int GROUP_SPACING = 10;
constexpr int ROW_SPACING = 6;
constexpr int COLUMN_SPACING = 10;
constexpr int GROUP_PADDING = 8;
constexpr int SLIDER_WIDTH = 110;
constexpr int VOLUME_LABEL_CHARS = 4;
constexpr int LANGUAGE_MAX_CHARS = 24;

// ---- Widgets ----------------------------------------------------------------------------------

struct SettingsWidgets {
  // These pointers own nothing: the widgets belong to their containers and go with the window,
  // after which OnSettingsDestroyed clears the whole record.
  GtkWidget* Window;
  GtkWidget* Resolution;
  // This label and FormatLabel are kept because they are greyed out together with their lists; the
  // other captions never change and are not stored.
  GtkWidget* RefreshLabel;
  GtkWidget* Refresh;
  GtkWidget* FormatLabel;
  GtkWidget* Format;
  GtkWidget* FullScreen;
  GtkWidget* VSync;
  GtkWidget* WideScreen;
  GtkWidget* Music;
  GtkWidget* MusicValue;
  GtkWidget* Sound;
  GtkWidget* SoundValue;
  GtkWidget* Language;
};

static GtkWidget* gLauncher = nullptr;
static SettingsWidgets gDialog;            // Window is nullptr while the dialog is closed
static bool gbShowingWorkingCopy = false;  // set while the view itself changes the controls

// ---- Showing the working copy -----------------------------------------------------------------

static void FillCombo(GtkWidget* combo, int count, void (*text)(int, char*, int), int selected) {
  GtkComboBoxText* box = GTK_COMBO_BOX_TEXT(combo);
  // Emptying the list and selecting an item can both emit "changed", so a caller must have
  // gbShowingWorkingCopy set while this runs.
  gtk_combo_box_text_remove_all(box);
  char item[TOOL_TEXT_SIZE];
  for (int i = 0; i < count; i++) {
    text(i, item, sizeof item);
    gtk_combo_box_text_append_text(box, item);
  }
  // The selection is a position in the list just filled; GTK takes -1 as no selection.
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), selected);
}

static void ShowVolume(GtkWidget* label, int value) {
  char text[TOOL_TEXT_SIZE];
  VolumeText(value, text, sizeof text);
  gtk_label_set_text(GTK_LABEL(label), text);
}

static void ShowWorkingCopy(int parts) {
  const ToolChoice& c = gWorkingCopy;
  // The flag ends up false, not at its earlier value, so a call from inside another guarded
  // stretch would end that guard too soon. OpenSettings therefore clears it before it calls here.
  gbShowingWorkingCopy = true;
  if (parts & VIEW_RESOLUTIONS)
    FillCombo(gDialog.Resolution, ResolutionItemCount(), ResolutionItemText, c.ResolutionIndex);
  if (parts & VIEW_RATES) FillCombo(gDialog.Refresh, RateItemCount(), RateItemText, c.RefreshIndex);
  // The format's place in the list comes from FormatPosition(), while the two lists above use the
  // index stored in the working copy.
  if (parts & VIEW_FORMATS) FillCombo(gDialog.Format, FormatItemCount(), FormatItemText, FormatPosition());
  if (parts & VIEW_ENABLED) {
    bool on = FullScreenControlsEnabled();
    // The resolution list and the full-screen box are left out, so they stay usable when the
    // others are greyed out; otherwise the box could not be ticked again.
    GtkWidget* dependent[] = {gDialog.RefreshLabel, gDialog.Refresh, gDialog.FormatLabel,
                              gDialog.Format,       gDialog.VSync,   gDialog.WideScreen};
    for (GtkWidget* w : dependent) gtk_widget_set_sensitive(w, on);
  }
  gbShowingWorkingCopy = false;
}

// Every control reports to one handler of the dialog rules, then shows what that changed.
static void Report(int parts) {
  // A mask of 0 means that the choice changed nothing else on view, so no list is rebuilt.
  if (!gbShowingWorkingCopy && parts) ShowWorkingCopy(parts);
}

static void OnComboChanged(GtkComboBox* combo, gpointer handler) {
  // Checked before the rule function runs, not only in Report: otherwise refilling a list would
  // pass on selections that nobody made, among them -1 while the list is empty.
  if (gbShowingWorkingCopy) return;
  // The user data is the function given to Combo, so the cast has to name exactly that signature.
  Report(reinterpret_cast<int (*)(int)>(handler)(gtk_combo_box_get_active(combo)));
}

static void OnCheckToggled(GtkToggleButton* box, gpointer handler) {
  if (gbShowingWorkingCopy) return;
  Report(reinterpret_cast<int (*)(bool)>(handler)(gtk_toggle_button_get_active(box)));
}

// Needs no check of gbShowingWorkingCopy: Slider sets the first value before it connects the
// signal, and ShowWorkingCopy does not touch the sliders. The mask returned by the rule function
// is ignored, as the only text to renew is the label beside the slider.
static void OnSliderMoved(GtkRange* slider, gpointer handler) {
  // Adding 0.5 before the cut rounds to the nearest whole number: 49.6 becomes 50.1 and then 50.
  // This works because the range starts at 0 and has no negative values.
  int value = int(gtk_range_get_value(slider) + 0.5);
  reinterpret_cast<int (*)(int)>(handler)(value);
  GtkWidget* label = GTK_WIDGET(g_object_get_data(G_OBJECT(slider), "value-label"));
  ShowVolume(label, value);
}

// ---- Messages ---------------------------------------------------------------------------------

// The text's first paragraph is the message, the rest its details.
static void ShowMessage(GtkWidget* parent, const char* text) {
  // GTK accepts only UTF-8, and the text may hold other bytes, for instance from a path. The
  // result is a new string, which may be cut in two below and must be freed here.
  gchar* valid = g_utf8_make_valid(text, -1);
  gchar* details = strstr(valid, "\n\n");
  if (details) {
    *details = '\0';
    // Steps over both newlines. The first has become the end of the message, so details still
    // points into the same allocation, which is why that is freed only after the box is gone.
    details += 2;
  }
  // The text goes in through "%s", so a percent sign in it is shown and not read as a conversion.
  GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(parent), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                          GTK_BUTTONS_OK, "%s", valid);
  if (details) gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(box), "%s", details);
  gtk_window_set_title(GTK_WINDOW(box), TOOL_TITLE);
  // Runs its own loop and returns once the box is answered or closed; destroying the box is left
  // to the caller.
  gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  g_free(valid);
}

// ---- The settings dialog ----------------------------------------------------------------------

static void CloseSettings() {
  // Destroying the window runs OnSettingsDestroyed, which clears gDialog, so a second call finds
  // nullptr and does nothing.
  if (gDialog.Window) gtk_widget_destroy(gDialog.Window);
}

// Hangs on the window's destroy signal so that each way of closing it, also through the window
// manager or together with the launcher, leaves gDialog empty and lets OpenSettings build a new
// dialog.
static void OnSettingsDestroyed(GtkWidget*, gpointer) { gDialog = SettingsWidgets{}; }

static void OnSave(GtkButton*, gpointer) {
  char message[2048];
  char path[USER_FOLDER_SIZE + 16];
  SettingsFilePath(path, sizeof path);
  // After a failure the dialog stays open behind the message, so the choices are still there for
  // another try.
  if (SaveSettingsDialog(path, message, sizeof message))
    CloseSettings();
  else
    ShowMessage(gDialog.Window, message);
}

static void OnCancel(GtkButton*, gpointer) { CloseSettings(); }

static gboolean OnSettingsKey(GtkWidget*, GdkEventKey* event, gpointer) {
  if (event->keyval != GDK_KEY_Escape) return FALSE;
  CloseSettings();
  // TRUE stops further handling of the key, as the window it was meant for has just been
  // destroyed; FALSE above lets GTK treat other keys as usual.
  return TRUE;
}

static GtkWidget* Label(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  return label;
}

static GtkWidget* Combo(int (*handler)(int)) {
  GtkWidget* combo = gtk_combo_box_text_new();
  gtk_widget_set_hexpand(combo, TRUE);
  g_signal_connect(combo, "changed", G_CALLBACK(OnComboChanged), reinterpret_cast<gpointer>(handler));
  return combo;
}

static GtkWidget* CheckBox(const char* text, bool on, int (*handler)(bool)) {
  GtkWidget* box = gtk_check_button_new_with_label(text);
  // Set before the signal is connected, so the initial state is not reported as a choice.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), on);
  g_signal_connect(box, "toggled", G_CALLBACK(OnCheckToggled), reinterpret_cast<gpointer>(handler));
  return box;
}

static GtkWidget* Slider(int value, GtkWidget* valueLabel, int (*handler)(int)) {
  GtkWidget* slider = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
  gtk_scale_set_draw_value(GTK_SCALE(slider), FALSE);
  gtk_range_set_increments(GTK_RANGE(slider), 1, 10);
  gtk_range_set_value(GTK_RANGE(slider), value);
  gtk_widget_set_size_request(slider, SLIDER_WIDTH, -1);
  gtk_widget_set_hexpand(slider, TRUE);
  // Keeps room for four characters from the start, so the slider keeps its length while the text
  // changes between, say, one and three digits.
  gtk_label_set_width_chars(GTK_LABEL(valueLabel), VOLUME_LABEL_CHARS);
  gtk_label_set_xalign(GTK_LABEL(valueLabel), 1.0f);
  ShowVolume(valueLabel, value);
  // OnSliderMoved finds its label through this entry. It holds no reference, so the label has to
  // live as long as the slider; both sit in the same grid.
  g_object_set_data(G_OBJECT(slider), "value-label", valueLabel);
  g_signal_connect(slider, "value-changed", G_CALLBACK(OnSliderMoved), reinterpret_cast<gpointer>(handler));
  return slider;
}

// A titled group with a grid of rows inside.
static GtkWidget* Group(const char* title, GtkWidget** grid) {
  GtkWidget* frame = gtk_frame_new(title);
  *grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(*grid), ROW_SPACING);
  gtk_grid_set_column_spacing(GTK_GRID(*grid), COLUMN_SPACING);
  g_object_set(*grid, "margin", GROUP_PADDING, nullptr);
  gtk_container_add(GTK_CONTAINER(frame), *grid);
  return frame;
}

// One row of a group: the widgets side by side from the left; a lone one takes two columns.
static void AddRow(GtkWidget* grid, int row, GtkWidget* first, GtkWidget* second = nullptr,
                   GtkWidget* third = nullptr) {
  GtkWidget* cells[] = {first, second, third};
  // The widgets must be given without a gap: a third one without a second would make the loop
  // attach a nullptr.
  int count = third ? 3 : second ? 2 : 1;
  for (int i = 0; i < count; i++) gtk_grid_attach(GTK_GRID(grid), cells[i], i, row, count == 1 ? 2 : 1, 1);
}

static GtkWidget* GraphicsGroup(const ToolChoice& c) {
  GtkWidget* grid;
  GtkWidget* frame = Group("Graphics settings", &grid);
  // The three lists of this group stay empty here and are filled by ShowWorkingCopy at the end of
  // OpenSettings. The check boxes get their state at once, since ShowWorkingCopy never sets it.
  gDialog.Resolution = Combo(OnResolution);
  gDialog.RefreshLabel = Label("RefreshRate:");
  gDialog.Refresh = Combo(OnRefreshRate);
  gDialog.FormatLabel = Label("Format:");
  gDialog.Format = Combo(OnFormat);
  gDialog.FullScreen = CheckBox("Run in FullScreen mode", c.Values.FullScreen, OnFullScreen);
  gDialog.VSync = CheckBox("Wait for Vertical Sync (VSync)", c.Values.VSync, OnVSync);
  gDialog.WideScreen = CheckBox("WideScreen correction", c.Values.WideScreenCorrection, OnWideScreen);
  AddRow(grid, 0, Label("Resolution:"), gDialog.Resolution);
  AddRow(grid, 1, gDialog.RefreshLabel, gDialog.Refresh);
  AddRow(grid, 2, gDialog.FormatLabel, gDialog.Format);
  AddRow(grid, 3, gDialog.FullScreen);
  AddRow(grid, 4, gDialog.VSync);
  AddRow(grid, 5, gDialog.WideScreen);
  return frame;
}

static GtkWidget* AudioGroup(const ToolChoice& c) {
  GtkWidget* grid;
  GtkWidget* frame = Group("Audio settings", &grid);
  // The label has to exist before its slider, because Slider writes the first value into it and
  // stores the pointer.
  gDialog.MusicValue = gtk_label_new("");
  gDialog.Music = Slider(c.Values.MusicVolume, gDialog.MusicValue, OnMusicVolume);
  gDialog.SoundValue = gtk_label_new("");
  gDialog.Sound = Slider(c.Values.SoundVolume, gDialog.SoundValue, OnSoundVolume);
  AddRow(grid, 0, Label("Music volume:"), gDialog.Music, gDialog.MusicValue);
  AddRow(grid, 1, Label("Sound volume:"), gDialog.Sound, gDialog.SoundValue);
  return frame;
}

static GtkWidget* LanguageGroup(const ToolChoice& c) {
  GtkWidget* grid;
  GtkWidget* frame = Group("Language settings", &grid);
  gDialog.Language = Combo(OnLanguage);
  // Long names end in an ellipsis instead of widening the dialog.
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(gDialog.Language));
  for (GList* cell = cells; cell; cell = cell->next)
    g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_END, "max-width-chars", LANGUAGE_MAX_CHARS,
                 nullptr);
  // The caller owns the list but not the renderers in it, so only the list is freed.
  g_list_free(cells);
  // Filled once here, as ShowWorkingCopy has no part for languages. OpenSettings holds
  // gbShowingWorkingCopy meanwhile, so the selection does not reach OnLanguage.
  FillCombo(gDialog.Language, LanguageItemCount(), LanguageItemText, c.LanguageIndex);
  AddRow(grid, 0, Label("Language:"), gDialog.Language);
  return frame;
}

static GtkWidget* DialogButtons() {
  GtkWidget* row = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_button_box_set_layout(GTK_BUTTON_BOX(row), GTK_BUTTONBOX_END);
  gtk_box_set_spacing(GTK_BOX(row), ROW_SPACING);
  gtk_widget_set_valign(row, GTK_ALIGN_END);
  // The row takes the spare height of the right column and, aligned to its end, puts the buttons
  // at the bottom of the dialog.
  gtk_widget_set_vexpand(row, TRUE);
  GtkWidget* save = gtk_button_new_with_label("Save");
  GtkWidget* cancel = gtk_button_new_with_label("Cancel");
  g_signal_connect(save, "clicked", G_CALLBACK(OnSave), nullptr);
  g_signal_connect(cancel, "clicked", G_CALLBACK(OnCancel), nullptr);
  gtk_container_add(GTK_CONTAINER(row), save);
  gtk_container_add(GTK_CONTAINER(row), cancel);
  gtk_widget_set_can_default(save, TRUE);
  // Save can become the default button only once it is inside the window, so it is left here for
  // OpenSettings to pick up.
  g_object_set_data(G_OBJECT(row), "default", save);
  return row;
}

static void OpenSettings() {
  if (gDialog.Window) {
    // A second press of Configure brings the open dialog forward and leaves the choices made in it
    // alone.
    gtk_window_present(GTK_WINDOW(gDialog.Window));
    return;
  }
  // Comes before the controls are built, because the group functions below take their first values
  // from gWorkingCopy.
  OpenSettingsDialog();
  const ToolChoice& c = gWorkingCopy;
  gbShowingWorkingCopy = true;  // building the controls is no choice of the player
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gDialog.Window = window;
  gtk_window_set_title(GTK_WINDOW(window), TOOL_TITLE);
  gtk_window_set_role(GTK_WINDOW(window), "settings");
  gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_transient_for(GTK_WINDOW(window), GTK_WINDOW(gLauncher));
  // Closing the launcher takes the dialog with it, so no dialog is left without a main loop.
  gtk_window_set_destroy_with_parent(GTK_WINDOW(window), TRUE);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  g_signal_connect(window, "destroy", G_CALLBACK(OnSettingsDestroyed), nullptr);
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnSettingsKey), nullptr);

  // Two columns, so that the focus moves down the graphics group first, then down the other.
  GtkWidget* columns = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, GROUP_SPACING);
  GtkWidget* right = gtk_box_new(GTK_ORIENTATION_VERTICAL, GROUP_SPACING);
  g_object_set(columns, "margin", DIALOG_MARGIN, nullptr);
  GtkWidget* buttons = DialogButtons();
  gtk_container_add(GTK_CONTAINER(right), AudioGroup(c));
  gtk_container_add(GTK_CONTAINER(right), LanguageGroup(c));
  gtk_container_add(GTK_CONTAINER(right), buttons);
  gtk_container_add(GTK_CONTAINER(columns), GraphicsGroup(c));
  gtk_container_add(GTK_CONTAINER(columns), right);
  gtk_container_add(GTK_CONTAINER(window), columns);
  gbShowingWorkingCopy = false;
  ShowWorkingCopy(VIEW_ALL);

  gtk_widget_show_all(window);
  // Makes Enter press Save where the focused control does not use the key itself.
  gtk_window_set_default(GTK_WINDOW(window), GTK_WIDGET(g_object_get_data(G_OBJECT(buttons), "default")));
  gtk_widget_grab_focus(gDialog.Resolution);
}

// ---- The launcher -----------------------------------------------------------------------------

static void OnPlay(GtkButton*, gpointer) {
  char message[2048];
  // Once the game has started, destroying the launcher leads through OnLauncherDestroyed to the
  // end of the main loop, and RunConfigWindows returns.
  if (StartGameProgram(message, sizeof message))
    gtk_widget_destroy(gLauncher);
  else
    ShowMessage(gLauncher, message);
}

static void OnConfigure(GtkButton*, gpointer) { OpenSettings(); }

static void OnExit(GtkButton*, gpointer) { gtk_widget_destroy(gLauncher); }

// Play, Exit, Escape and the window manager's close button all end here, so this is the one place
// that stops the main loop.
static void OnLauncherDestroyed(GtkWidget*, gpointer) {
  gLauncher = nullptr;
  gtk_main_quit();
}

static GtkWidget* Picture(const uint8_t* bytes, uint32_t size) {
  GdkPixbuf* pixbuf = nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  bool ok = bytes && gdk_pixbuf_loader_write(loader, bytes, size, nullptr);
  // The loader must be closed before its last reference goes, even after a failed write or without
  // any bytes; the call therefore stands to the left of the && and always runs.
  ok = gdk_pixbuf_loader_close(loader, nullptr) && ok;
  if (ok) pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  GtkWidget* image = pixbuf ? gtk_image_new_from_pixbuf(pixbuf) : gtk_image_new();
  // The pixbuf belongs to the loader. The image has taken its own reference by now, so the loader
  // may go only after the image is made.
  g_object_unref(loader);
  // The size is requested for an empty image too, so the launcher keeps its layout without a
  // picture.
  gtk_widget_set_size_request(image, PICTURE_WIDTH, PICTURE_HEIGHT);
  return image;
}

static GtkWidget* LauncherButton(const char* text, GCallback action) {
  GtkWidget* button = gtk_button_new_with_label(text);
  gtk_widget_set_size_request(button, PICTURE_WIDTH, LAUNCHER_BUTTON_HEIGHT);
  g_signal_connect(button, "clicked", action, nullptr);
  return button;
}

static gboolean OnLauncherKey(GtkWidget*, GdkEventKey* event, gpointer) {
  if (event->keyval != GDK_KEY_Escape) return FALSE;
  gtk_widget_destroy(gLauncher);
  return TRUE;
}

static void OpenLauncher(const uint8_t* picture, uint32_t pictureSize) {
  gLauncher = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(gLauncher);
  gtk_window_set_title(window, TOOL_TITLE);
  gtk_window_set_role(window, "launcher");
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(window, FALSE);
  g_signal_connect(gLauncher, "destroy", G_CALLBACK(OnLauncherDestroyed), nullptr);
  g_signal_connect(gLauncher, "key-press-event", G_CALLBACK(OnLauncherKey), nullptr);

  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, LAUNCHER_MARGIN);
  g_object_set(column, "margin", LAUNCHER_MARGIN, nullptr);
  GtkWidget* play = LauncherButton("Play", G_CALLBACK(OnPlay));
  gtk_container_add(GTK_CONTAINER(column), Picture(picture, pictureSize));
  gtk_container_add(GTK_CONTAINER(column), play);
  gtk_container_add(GTK_CONTAINER(column), LauncherButton("Configure", G_CALLBACK(OnConfigure)));
  gtk_container_add(GTK_CONTAINER(column), LauncherButton("Exit", G_CALLBACK(OnExit)));
  gtk_container_add(GTK_CONTAINER(gLauncher), column);
  gtk_widget_show_all(gLauncher);
  // Play gets the focus, so the keyboard can start the game straight away.
  gtk_widget_grab_focus(play);
}

bool RunConfigWindows(const uint8_t* picture, uint32_t pictureSize) {
  // The C library keeps its "C" locale: the settings and language files are read byte-wise.
  gtk_disable_setlocale();
  // Unlike gtk_init, this returns FALSE when no display can be opened instead of ending the
  // process, so the caller can react.
  if (!gtk_init_check(nullptr, nullptr)) return false;
  OpenLauncher(picture, pictureSize);
  gtk_main();
  CloseSettings();  // a settings dialog still open goes with the tool
  return true;
}
