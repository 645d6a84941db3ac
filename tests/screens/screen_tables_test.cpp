// The two tables every screen is reached through: each popup type has its entry points and a
// place that fits the screen, and each scene has its row with what the input passes and the
// frame drawing read.
#include <gtest/gtest.h>

#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/screen_hooks.h"

TEST(ScreenTables, EveryPopupTypeHasItsHooksAndItsPlace) {
  InitPopupPlaces();
  for (int t = 0; t < POPUP_TYPES; t++) {
    SCOPED_TRACE(t);
    const PopupHooks& hooks = POPUP_HOOKS[t];
    EXPECT_EQ(hooks.Type, t);
    EXPECT_EQ(POPUP_PLACES[t].Type, t);
    EXPECT_NE(hooks.Draw, nullptr);
    EXPECT_NE(hooks.Hover, nullptr);
    EXPECT_NE(hooks.Command, nullptr);
    const PopupPlace& place = gPopupPlace[t];
    EXPECT_GT(place.Width, 0);
    EXPECT_GT(place.Height, 0);
    EXPECT_LE(place.Width, 1024);
    EXPECT_LE(place.Height, 768);
  }
}

TEST(ScreenTables, EverySceneHasItsRow) {
  struct Case {
    int32_t Scene;
    bool Modal;  // the menu panel and the popups work there
  };
  const Case cases[] = {
      {SCENE_STARTUP, false},   {SCENE_SPLASH, false}, {SCENE_LOADING, false}, {SCENE_MAIN_MENU, true},
      {SCENE_LOAD_GAME, false}, {SCENE_SETUP, true},   {SCENE_GAME, true},     {SCENE_END, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Scene);
    const SceneHooks* scene = FindScene(c.Scene);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Number, c.Scene);
    EXPECT_NE(scene->Step, nullptr);
    EXPECT_EQ(scene->Modal, c.Modal);
    EXPECT_TRUE(!scene->Modal || scene->WorkingSubScene >= 0) << "its layers need a sub-scene to answer in";
    EXPECT_TRUE(!scene->GameLayers || scene->Modal) << "the game's layer rules are modal ones";
  }
  EXPECT_EQ(FindScene(SCENE_GAME + 1), nullptr);
}
