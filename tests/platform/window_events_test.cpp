// The real platform's window events as the game's window messages: activation follows focus and
// minimising, the end of a window move or resize throws the drag's time away, closing asks to
// close, and mouse buttons are placed where the cursor is reported; and the choice of the video
// driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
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
      SDL_WINDOWEVENT_RESTORED,     SDL_WINDOWEVENT_RESIZED,    SDL_WINDOWEVENT_CLOSE,
  };
  for (uint8_t event : events) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  std::vector<std::vector<int>> got;
  for (int i = 0; i < 100 && got.size() < 8; i++) {
    if (gSdlPlatform.PeekMessage(&msg)) got.push_back({msg.Kind, msg.Param1, msg.Param2});
  }
  const std::vector<std::vector<int>> want = {
      {MSG_EXITSIZEMOVE, 0, 0}, {MSG_ACTIVATE, 0, 0},     {MSG_ACTIVATE, 1, 0}, {MSG_ACTIVATE, 1, 1},
      {MSG_ACTIVATE, 1, 0},     {MSG_EXITSIZEMOVE, 0, 0}, {MSG_CLOSE, 0, 0},
  };
  EXPECT_EQ(got, want);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A press in a window and in full screen, where the back buffer is stretched over the desktop:
// the message carries the point in the space of GetCursorPos, not the window's own pixels.
TEST(WindowEvents, MouseButtonsInTheCursorsSpace) {
  ASSERT_TRUE(gSdlPlatform.RegisterWindowClass([](const WindowMessage*) {}));
  ASSERT_TRUE(gSdlPlatform.InitVideo()) << gSdlPlatform.VideoFailure();
  ASSERT_TRUE(gSdlPlatform.CreateWindow("Buttons", false, 100, 50, 800, 600));
  WindowMessage msg;
  while (gSdlPlatform.PeekMessage(&msg)) {
  }
  auto press = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    WindowMessage m{};
    for (int i = 0; i < 100; i++) {
      if (gSdlPlatform.PeekMessage(&m) && m.Kind == MSG_BUTTONDOWN) break;
    }
    return m;
  };
  msg = press(10, 20);
  EXPECT_EQ(msg.Kind, MSG_BUTTONDOWN);
  EXPECT_EQ(msg.X, 100 + 10);
  EXPECT_EQ(msg.Y, 50 + 20);

  // Full screen in a 640 x 480 mode: the window covers the desktop, the mode is stretched.
  PresentParams params{640, 480, FORMAT_X8R8G8B8, false, 0, PRESENT_INTERVAL_IMMEDIATE};
  ASSERT_EQ(gSdlPlatform.CreateDevice(&params), GFX_OK);
  DisplayMode desktop;
  ASSERT_TRUE(gSdlPlatform.GetDesktopMode(&desktop));
  int left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(gSdlPlatform.GetClientRect(&left, &top, &width, &height));
  EXPECT_EQ(width, 640);  // the picture is the mode, whatever the desktop's size
  msg = press(desktop.Width / 2, desktop.Height / 2);
  EXPECT_EQ(msg.X, 320);
  EXPECT_EQ(msg.Y, 240);
  msg = press(desktop.Width - 1, desktop.Height - 1);
  EXPECT_EQ(msg.X, 639);
  EXPECT_EQ(msg.Y, 479);

  gSdlPlatform.ReleaseDevice();
  gSdlPlatform.ShutdownVideo();
  gSdlPlatform.UnregisterWindowClass();
}

// Without SDL_VIDEODRIVER the layer starts a real driver or none: SDL's offscreen and dummy
// drivers, which show nothing, are taken only when the variable names them.
TEST(VideoDriver, TheStandInDriversOnlyWhenNamed) {
  const char* named = getenv("SDL_VIDEODRIVER");
  const std::string kept = named ? named : "";
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ASSERT_TRUE(gSdlPlatform.RegisterWindowClass([](const WindowMessage*) {}));
  if (gSdlPlatform.InitVideo()) {  // a real driver on this machine after all
    const std::string driver = SDL_GetCurrentVideoDriver();
    EXPECT_NE(driver, "offscreen");
    EXPECT_NE(driver, "dummy");
    EXPECT_NE(driver, "evdev");
    gSdlPlatform.ShutdownVideo();
  } else {
    EXPECT_NE(strstr(gSdlPlatform.VideoFailure(), "x11: "), nullptr) << gSdlPlatform.VideoFailure();
  }
  gSdlPlatform.UnregisterWindowClass();

  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_TRUE(gSdlPlatform.RegisterWindowClass([](const WindowMessage*) {}));
  ASSERT_TRUE(gSdlPlatform.InitVideo()) << gSdlPlatform.VideoFailure();
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
  EXPECT_STREQ(gSdlPlatform.VideoFailure(), "");
  gSdlPlatform.ShutdownVideo();
  gSdlPlatform.UnregisterWindowClass();
  if (kept.empty()) {
    unsetenv("SDL_VIDEODRIVER");
  } else {
    setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  }
}
