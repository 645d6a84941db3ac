// The real platform's window events as the game's window messages: activation follows focus and
// minimising, the end of a window move throws the drag's time away, closing asks to close.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

TEST(WindowEvents, FocusMinimiseMoveAndClose) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  WindowMessage msg;
  while (gSdlPlatform.PeekMessage(&msg)) {
  }
  const uint8_t events[] = {
      SDL_WINDOWEVENT_MOVED,        SDL_WINDOWEVENT_FOCUS_LOST,
      SDL_WINDOWEVENT_MOVED,  // moved while in the background: no message
      SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
      SDL_WINDOWEVENT_MOVED,  // moved while minimised: no message
      SDL_WINDOWEVENT_RESTORED,     SDL_WINDOWEVENT_CLOSE,
  };
  for (uint8_t event : events) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  std::vector<std::vector<int>> got;
  for (int i = 0; i < 100 && got.size() < 7; i++) {
    if (gSdlPlatform.PeekMessage(&msg)) got.push_back({msg.Kind, msg.Param1, msg.Param2});
  }
  const std::vector<std::vector<int>> want = {
      {MSG_EXITSIZEMOVE, 0, 0}, {MSG_ACTIVATE, 0, 0}, {MSG_ACTIVATE, 1, 0},
      {MSG_ACTIVATE, 1, 1},     {MSG_ACTIVATE, 1, 0}, {MSG_CLOSE, 0, 0},
  };
  EXPECT_EQ(got, want);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
