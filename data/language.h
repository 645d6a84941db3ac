// The language table: every text the player reads, by key, from lang\lang_XX.txt (English
// first, the chosen language on top); a few texts are formats filled with rule parameters at
// load time, a few keys set the date order, the planet word order and the tips of the day.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/filestream.h"

// Every key the reader knows, in the order it tests them (411). TXT_<key> names the text.
// clang-format off
#define LANGUAGE_KEYS(X) \
  /* Main menu and in-game menu */ \
  X(loading) X(mmbutton_newgame) X(mmbutton_load) X(mmbutton_options) X(mmbutton_credits) \
  X(mmbutton_quit) X(mm_surequit) X(imbutton_continue) X(imbutton_load) X(imbutton_save) \
  X(imbutton_options) X(imbutton_quit) X(im_surequit) \
  /* Save and load */ \
  X(sl_loadgame) X(sl_loadselectslot) X(sl_savegame) X(sl_saveselectslot) X(sl_emptyslot) \
  X(button_load) X(button_save) X(log_gameloaded) X(log_gamesaved) X(dateformat) \
  /* Options and common buttons */ \
  X(volume) X(musicvolume) X(soundvolume) X(fullscreen) X(widescreen) X(ok) X(skip) X(yes) \
  X(no) X(back) X(start) X(cancel) \
  /* Game set-up */ \
  X(defplayername) X(playerssetup) X(gameoptions) X(human) X(computer) X(settings) X(randomize) \
  X(color) X(choose_color) X(delete) X(addplayer) X(configureplayer) X(credo_descr) \
  X(selected_traits) X(traitpointsleft) X(resettraits) X(randomizetraits) X(mapsize) X(custom) \
  X(width) X(height) X(planetdensity) X(density) X(pd_ritka) X(pd_kozepes) X(pd_suru) \
  X(randomfollowsequence) X(tt_rfs) X(showtipoftheday) X(tt_stotd) \
  /* Game screen */ \
  X(menu) X(endturn) X(empiredetails) X(planet) X(planettypeformat) X(unoccupied) \
  X(unoccupied_anomaly) X(population) X(growth) X(maxpopulation) X(fighters_pt) X(bombers_pt) \
  X(population_pt) X(research_pt) X(siege) X(launchcoloniser) X(foundcolony) X(createbase) \
  X(duration) X(turn) X(aisturn) X(playersturn) X(planet_colonised) X(successfully_colonised) \
  X(planet_trait) X(research_levelup) X(vs) X(total_effectivity) X(rtrait_unlocked) \
  X(suredeleteplayer) X(tipoftheday) X(dividefleet) X(died) X(wins) X(total_planets_controlled) \
  X(total_spacestations_controlled) X(total_fighters_controlled) X(asteroid_fields) \
  X(gas_clouds) X(alien_wrecks) X(research_traits) X(name) X(race) X(preferredplanettype) \
  X(credo) X(traits) \
  /* Battle modifier tooltips */ \
  X(tt_modicon_warmonger) X(tt_modicon_initiative) X(tt_modicon_friendly_planet) \
  X(tt_modicon_overwhelm) X(tt_modicon_warfare_tech) X(tt_modicon_ferocity) \
  X(tt_modicon_natural_armor) X(tt_modicon_banzai) X(tt_modicon_monsterhunter) \
  X(tt_modicon_planetassault) X(tt_modicon_spaceaces) X(tt_modicon_armada) \
  X(tt_modicon_heavytorpedoes) X(tt_modicon_armedcolonisers) X(tt_modicon_ancient_defenses) \
  X(tt_modicon_friendly_spacestation) X(tt_modicon_military_module) \
  /* Races */ \
  X(race_name_human) X(race_name_amazon) X(race_name_insectoid) X(race_name_tentacle) \
  X(race_name_siliconitis) X(race_name_mechanizedmenace) X(race_name_spacemonster) \
  X(tt_race_descr_human) X(tt_race_descr_amazon) X(tt_race_descr_insectoid) \
  X(tt_race_descr_tentacle) X(tt_race_descr_siliconitis) X(tt_race_descr_mechanizedmenace) \
  /* Action tooltips */ \
  X(tt_endturn) X(tt_launchcoloniser) X(tt_launchcoloniserlowpop) X(tt_launchcolonisernocity) \
  X(tt_launchcoloniserinfo) X(tt_foundcolony) X(tt_foundcolonylowempire) X(tt_foundcolonyinfo) \
  X(tt_createbase) X(tt_createbaselowempire) X(tt_createbaseinfo) \
  /* Planets, stations and anomalies */ \
  X(tt_planet_unknown) X(tt_planet_known) X(tt_planet_similar) X(tt_planet_different) \
  X(tt_planet_enemy) X(tt_planet_maxpop) X(tt_planet_buildings) X(tt_planet_leftclick) X(large) \
  X(medium) X(small) X(desert) X(lava) X(water) X(tt_sstation_own) X(tt_sstation_enemy) \
  X(tt_anomaly_smallasteroids) X(tt_anomaly_bigasteroids) X(tt_anomaly_smallcloud) \
  X(tt_anomaly_bigcloud) X(tt_anomaly_smallwreck) X(tt_anomaly_bigwreck) X(tt_anomaly_life) \
  X(tt_anomaly_own) X(tt_anomaly_enemy) \
  /* Buildings */ \
  X(building_slot) X(new_building) X(choose_building) X(factory) X(research_center) X(city) \
  X(bomber_factory) X(supply_depot) X(megapolis) X(omnifactory) X(babylon_project) X(hive) \
  X(sacrifical_temple) X(tt_building_slot) X(tt_deletebuilding) X(tt_research_center) \
  X(tt_factory) X(tt_city) X(tt_bomber_factory) X(tt_supply_depot) X(tt_megapolis) \
  X(tt_omnifactory) X(tt_babylon_project) X(tt_hive) X(tt_sacrifical_temple) \
  /* Research */ \
  X(research) X(environment) X(industry) X(propulsion) X(warfare) X(empire) X(tt_environment) \
  X(tt_warfare) X(tt_propulsion) X(tt_empire) X(tt_industry) X(tt_yourtechlevel) \
  X(tt_detail_war) X(tt_detail_ind) X(tt_detail_emp) X(tt_detail_env) X(tt_detail_pro) \
  /* Traits */ \
  X(fertility) X(tolerant) X(ferocity) X(naturalarmor) X(banzai) X(observers) X(eternalrace) \
  X(twinplanet) X(blitz) X(rapidcolonising) X(monsterhunter) X(planetassault) X(spaceaces) \
  X(armada) X(heavytorpedoes) X(armedcolonisers) X(starcontrol) X(experimentalweapons) \
  X(capture) X(escape) X(tooltip_fertility) X(tooltip_tolerant) X(tooltip_ferocity) \
  X(tooltip_naturalarmor) X(tooltip_banzai) X(tooltip_observers) X(tooltip_eternalrace) \
  X(tooltip_twinplanet) X(tooltip_blitz) X(tooltip_rapidcolonising) X(tooltip_monsterhunter) \
  X(tooltip_planetassault) X(tooltip_spaceaces) X(tooltip_armada) X(tooltip_heavytorpedoes) \
  X(tooltip_armedcolonisers) X(tooltip_starcontrol) X(tooltip_experimentalweapons) \
  X(tooltip_capture) X(tooltip_escape) \
  /* Planet traits */ \
  X(ancientartifacts) X(ancientshipyard) X(ancientdefenses) X(apleasantplace) X(hugeplanes) \
  X(mineralresources) X(cheapfuel) X(loyal) X(tooltip_ancientartifacts) \
  X(tooltip_ancientshipyard) X(tooltip_ancientdefenses) X(tooltip_apleasantplace) \
  X(tooltip_hugeplanes) X(tooltip_mineralresources) X(tooltip_cheapfuel) X(tooltip_loyal) \
  /* Research traits */ \
  X(plannedliving1) X(plannedliving2) X(plannedliving3) X(antigravcities1) X(antigravcities2) \
  X(lavasurvival) X(watersurvival) X(desertsurvival) X(biotech1) X(biotech2) X(biotech3) \
  X(autofactory1) X(autofactory2) X(autofactory3) X(gravitywhip1) X(gravitywhip2) \
  X(transportboosters) X(longrangestations) X(orbitalminefield1) X(orbitalminefield2) \
  X(orbitalminefield3) X(virusbombs1) X(virusbombs2) X(androidworkers1) X(androidworkers2) \
  X(androidworkers3) X(tt_plannedliving) X(tt_antigravcity) X(tt_antigravcity_s) \
  X(tt_antigravcity_sm) X(tt_survival) X(tt_biotech) X(tt_autofactories) X(tt_gravitywhip) \
  X(tt_transportboosters) X(tt_longrangestations) X(tt_armedcolonisers) X(tt_orbitalminefield) \
  X(tt_virusbombs) X(tt_androidworkers) X(tt_rtrait_cond) \
  /* Message log */ \
  X(log_colonised) X(log_researchlevelup) X(log_rtrait_unlocked) X(log_building_completed) \
  X(log_battle) X(log_won) X(log_lost) X(log_atplanet) X(log_youlost) X(log_1ship) X(log_ships) \
  X(log_allships) X(log_battletext) X(log_battlewon) X(log_battledraw) X(log_getrespoint) \
  X(log_point) X(log_points) X(log_formonsthunt) X(log_forexpweap) X(log_and) X(log_captured) \
  X(log_fighter) X(log_fighters) X(log_bomber) X(log_bombers) X(log_coloniser) \
  X(log_colonisers) X(log_escaped) X(log_lostinsiege) X(log_altermoster) X(log_monster) \
  X(log_monsters) \
  /* Credos */ \
  X(credo_expansionist) X(credo_warmonger) X(credo_scientific) X(credo_unified) \
  X(credo_jackofalltrades) X(credo_alternatedimension) X(credo_descr_expansionist) \
  X(credo_descr_warmonger) X(credo_descr_scientific) X(credo_descr_unified) \
  X(credo_descr_jackofalltrades) X(credo_descr_alternatedimension) \
  /* Space station modules */ \
  X(new_module) X(choose_module) X(module_null) X(module_militarymodule) \
  X(module_orbitalfoundry) X(module_logisticsmodule) X(module_workerdrones) X(tt_moduleslot) \
  X(tt_deletemodule) X(tt_militarymodule) X(tt_orbitalfoundry) X(tt_logisticsmodule) \
  X(tt_workerdrones) \
  /* Fleets and the map's labels */ \
  X(fleet_of) X(fleet_colonisers) X(fleet_fighters) X(fleet_bombers) X(movesleft) X(target) \
  X(notarget) X(divide) X(stays) X(moves) X(tt_divide) X(tt_divide_stays) X(tt_divide_moves) \
  X(tt_planet_owner) X(tt_planet_besieged) X(tt_monster) X(turnsleft) X(tt_buildcost) \
  X(tt_moduletime) X(victory) X(defeat) X(end_turns) X(end_planets) \
  /* Keeping the player's work, keys and help */ \
  X(mmbutton_continue) X(tt_continue) X(tt_continue_none) X(autosave_name) X(leave_question) \
  X(leave_save) X(leave_leave) X(demolish_building) X(demolish_module) X(coloniser_question) \
  X(help_title) X(help_keys) X(help_mouse) \
  /* Tips */ \
  X(tip)
// clang-format on

// clang-format off
enum TextId : int16_t {
#define LANGUAGE_ENUM_ENTRY(key) TXT_##key,
  LANGUAGE_KEYS(LANGUAGE_ENUM_ENTRY)
#undef LANGUAGE_ENUM_ENTRY
  TEXT_COUNT
};
// clang-format on
static_assert(TEXT_COUNT == 411, "language keys");

constexpr int LANG_TEXT_SIZE = 512;  // bytes of each text; longer values are cut
constexpr int MAX_TIPS = 32;
constexpr int TIP_SIZE = 512;

// Date parts, in the order given by gDateOrder.
constexpr int DATE_YEAR = 0;
constexpr int DATE_MONTH = 1;
constexpr int DATE_DAY = 2;
// Word order of a planet description ("%s %s" of the word planet and the type's name).
constexpr int PLANET_WORD_FIRST = 0;
constexpr int TYPE_WORD_FIRST = 1;

extern const char* const LANGUAGE_KEY_NAMES[TEXT_COUNT];
extern int8_t gDateOrder[3];     // default day, month, year
extern int8_t gPlanetTypeOrder;  // default TYPE_WORD_FIRST
extern char gTips[MAX_TIPS][TIP_SIZE];
extern int gNrTips;

const char* LangText(TextId id);             // "" until a language sets it
const char* LangTextByKey(const char* key);  // any case; "" for a key the table does not know
int FindTextId(const char* key);             // TextId of a key (any case), -1 when unknown

// Empties every text and the tips and restores the default date and word orders.
void ResetLanguage();
// Applies lang\lang_<code>.txt over the current texts. A code that is not 1 to 16 letters,
// digits, '-' or '_' is refused and logged, so that it cannot reach outside the lang folder.
void LoadLanguage(const char* code);
bool IsSafeLanguageCode(const char* code);  // the codes LoadLanguage accepts
void ReadLanguage(FileStream* fs);          // the same for a file already in memory

// Formats with values, one letter per value in order: "d" an int, "s" a text. Keys that
// callers (or the loader) fill carry their letters; nullptr for a plain text.
const char* TextFormatSignature(TextId id);
// True for the texts filled with rule parameters while the file is read; in them only "%d"
// and "%%" are interpreted.
bool IsFilledAtLoad(TextId id);
// True when the text's printf conversions are, in order, those of the signature (all of them
// when exact, else a leading part; fewer values are safe to pass). Only %d, %i and %s with
// flags, width and precision count as conversions; %% is a percent sign; any other % sequence
// fails.
bool FormatFits(const char* text, const char* signature, bool exact);
// Fills "%d" placeholders with the values in order and turns "%%" into "%"; every other "%"
// sequence, and a "%d" beyond the values, is copied as it stands. Returns the length written.
size_t FormatWithInts(char* out, size_t size, const char* format, const int* values, int count);
