#include "screens/core/player_looks.h"

#include "data/language.h"
#include "gfx/filetable.h"
#include "gfx/text.h"
#include "screens/core/widgets.h"
#include "world/world.h"

// The texts of each family follow one another in the language table, in the order of the
// family's numbers.
static_assert(TXT_race_name_spacemonster - TXT_race_name_human == RACE_SPACE_MONSTER, "race texts");
static_assert(TXT_credo_alternatedimension - TXT_credo_expansionist == CREDOS - 1, "credo texts");
static_assert(TXT_credo_descr_alternatedimension - TXT_credo_descr_expansionist == CREDOS - 1, "credo texts");
static_assert(TXT_escape - TXT_fertility == TRAITS - 1, "trait texts");
static_assert(TXT_water - TXT_desert == PLANET_TYPES - 1, "planet type texts");

// clang-format off
static const uint32_t PLANET_TYPE_COLOUR[PLANET_TYPES] = {0xFFFFFF40, 0xFFFF4040, 0xFF4040FF};
constexpr float PORTRAIT_BORDER = 3;
// clang-format on

static const char* TextOfFamily(int first, int count, int nr) {
  return nr >= 0 && nr < count ? LangText(TextId(first + nr)) : "";
}

const char* RaceName(int race) { return TextOfFamily(TXT_race_name_human, RACE_SPACE_MONSTER + 1, race); }
const char* CredoName(int credo) { return TextOfFamily(TXT_credo_expansionist, CREDOS, credo); }
const char* CredoDescription(int credo) { return TextOfFamily(TXT_credo_descr_expansionist, CREDOS, credo); }
const char* TraitName(int trait) { return TextOfFamily(TXT_fertility, TRAITS, trait); }
const char* PlanetTypeName(int type) { return TextOfFamily(TXT_desert, PLANET_TYPES, type); }

uint32_t PlanetTypeColour(int type) {
  return type >= 0 && type < PLANET_TYPES ? PLANET_TYPE_COLOUR[type] : TINT_WHITE;
}

uint32_t PlayerColourAt(int player, uint32_t alpha) { return (alpha << 24) | PlayerColourRgb(player); }

static void DrawSquare(int slot, float x, float y, float size, bool mirrored) {
  Sprite s = gSprite[slot];
  SetSpriteSize(&s, size, size);
  s.PosX = x;
  s.PosY = y;
  if (mirrored) {  // drawn flipped into the same square
    s.ScaleX = -s.ScaleX;
    s.PosX = x + size;
  }
  DrawSprite(&s);
}

void DrawPortrait(int player, float x, float y, float size, bool mirrorBackground) {
  if (player < 0 || player >= PLAYER_RECORDS) return;
  const Player& pl = gPlayer[player];
  if (pl.PlanetType < PLANET_TYPES)
    DrawSquare(TEX_PORTRAIT_BACKGROUND + pl.PlanetType, x, y, size, mirrorBackground);
  if (pl.Race >= 0 && pl.Race <= RACE_SPACE_MONSTER) DrawSquare(TEX_SMALLSQUARE + pl.Race, x, y, size, false);
  DrawBorderFrame(x - PORTRAIT_BORDER, y - PORTRAIT_BORDER, size + 2 * PORTRAIT_BORDER,
                  size + 2 * PORTRAIT_BORDER, PlayerColourAt(player, 0xFF));
}
