// The window destroyed under the program, on X11: a failed request on it is noted instead of
// ending the process in Xlib.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include "platform/sdl_internal.h"

// Another X client may destroy the game's window (xdotool windowclose, a crashed window
// manager). Every later drawing request then fails, and Xlib's default answer to a failed
// request is to end the process on the spot, without the game's shutdown. The game's own
// handler notes the loss instead; the message pump turns it into a close that cannot be asked
// about. Xlib is the one SDL has loaded already, so nothing more is linked.
static volatile bool gbWindowLost = false;
static Display* gDisplay = nullptr;
static int (*gSync)(Display*, Bool) = nullptr;

static int OnXError(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) gbWindowLost = true;
  return 0;  // any other failed request is left alone, as a failed call
}

void SdlWatchForLostWindow() {
  gbWindowLost = false;
  gDisplay = nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(gSdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return;
  using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
  auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
  gSync = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(xlib, "XSync"));
  dlclose(xlib);  // SDL holds it loaded
  if (!set || !gSync) return;
  set(OnXError);
  gDisplay = info.info.x11.display;
}

// SDL puts Xlib's own handler back as video ends: the failures of the last requests on a lost
// window must have come in before that.
void SdlSettleLostWindow() {
  if (gDisplay && gSync) gSync(gDisplay, False);
  gDisplay = nullptr;
}

bool SdlWindowLost() { return gbWindowLost; }
