// The SDL backend's device side: SDL_Renderer (OpenGL when there is one) with a back-buffer
// target of the chosen size, stretched over the window at present; textures decoded by
// SDL2_image from bytes in memory; every sprite one transformed quad with one of three blend
// states.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>

#include "platform/sdl_internal.h"

struct GfxTexture {
  SDL_Texture* Texture;
  int Width;
  int Height;
  int Blend;  // the blend state last set on it, -1 none yet
};

struct GfxImage {
  SDL_Surface* Surface;
};

int gSdlBackBufferWidth = 0;
int gSdlBackBufferHeight = 0;
bool gbSdlTargetsReset = false;
bool gbSdlDeviceReset = false;

static SDL_Renderer* gRenderer = nullptr;
static SDL_Texture* gBackBuffer = nullptr;
static SDL_BlendMode gOverlayBlend = SDL_BLENDMODE_BLEND;

static int RenderDriverIndex(const char* name) {
  int n = SDL_GetNumRenderDrivers();
  for (int i = 0; i < n; i++) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

// The OpenGL driver first (exact blend states), then whatever works, the software one last.
// Asking for a driver by name turns SDL's batching of draw calls off unless the hint asks for
// it; the game never draws past the renderer, so its sprites are batched.
static SDL_Renderer* OpenRenderer(SDL_Window* window, bool vsync) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  uint32_t flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = nullptr;
  int gl = RenderDriverIndex("opengl");
  if (gl >= 0) r = SDL_CreateRenderer(window, gl, flags | SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window, -1, flags);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  return r;
}

// A renderer's name and limits are known only once one exists: before the device, a hidden
// 1 x 1 window is asked once.
static bool RendererInfo(SDL_RendererInfo* info) {
  static bool probed = false, known = false;
  static SDL_RendererInfo probe;
  if (gRenderer) return SDL_GetRendererInfo(gRenderer, info) == 0;
  if (!probed) {
    probed = true;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = window ? OpenRenderer(window, false) : nullptr;
    known = r && SDL_GetRendererInfo(r, &probe) == 0;
    if (r) SDL_DestroyRenderer(r);
    if (window) SDL_DestroyWindow(window);
  }
  if (known) *info = probe;
  return known;
}

bool SdlGetAdapterInfo(AdapterInfo* info) {
  memset(info, 0, sizeof *info);
  const char* display = SDL_GetDisplayName(0);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!display || !driver) return false;
  SDL_RendererInfo r;
  if (RendererInfo(&r))
    snprintf(info->Description, sizeof info->Description, "%s (%s)", display, r.name);
  else
    snprintf(info->Description, sizeof info->Description, "%s", display);
  snprintf(info->Driver, sizeof info->Driver, "%s", driver);
  SDL_version v;
  SDL_GetVersion(&v);
  info->VersionHigh = (uint32_t(v.major) << 16) | v.minor;
  info->VersionLow = uint32_t(v.patch) << 16;
  return true;
}

bool SdlGetDeviceCaps(DeviceCaps* caps) {
  memset(caps, 0, sizeof *caps);
  SDL_RendererInfo info;
  if (!RendererInfo(&info)) return false;
  caps->MaxTextureWidth = info.max_texture_width;
  caps->MaxTextureHeight = info.max_texture_height;
  caps->VertexProcessingCaps = (info.flags & SDL_RENDERER_ACCELERATED) ? 1 : 0;
  return true;
}

static bool MakeBackBuffer(int width, int height) {
  if (gBackBuffer) SDL_DestroyTexture(gBackBuffer);
  gBackBuffer =
      SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!gBackBuffer) return false;
  gSdlBackBufferWidth = width;
  gSdlBackBufferHeight = height;
  SDL_SetTextureBlendMode(gBackBuffer, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(gRenderer, gBackBuffer);
  return true;
}

// The overlay's state (source factor one) exists only where the renderer accepts custom
// blend modes; elsewhere normal blending stands in.
static void ChooseOverlayBlend() {
  SDL_BlendMode custom = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  gOverlayBlend = SDL_SetTextureBlendMode(gBackBuffer, custom) == 0 ? custom : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(gBackBuffer, SDL_BLENDMODE_NONE);
}

static void ApplyPresentation(const PresentParams* params) {
  SDL_SetWindowFullscreen(gSdlWindow, params->Windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  gbSdlFullScreen = !params->Windowed;
  bool vsync = !params->Windowed && params->PresentationInterval == PRESENT_INTERVAL_ONE;
  SDL_RenderSetVSync(gRenderer, vsync ? 1 : 0);
}

int SdlCreateDevice(const PresentParams* params) {
  if (!gSdlWindow || gRenderer) return GFX_INVALIDCALL;
  bool vsync = !params->Windowed && params->PresentationInterval == PRESENT_INTERVAL_ONE;
  gRenderer = OpenRenderer(gSdlWindow, vsync);
  if (!gRenderer) return GFX_NOTAVAILABLE;
  if (!MakeBackBuffer(params->BackBufferWidth, params->BackBufferHeight)) {
    SdlReleaseDevice();
    return GFX_OUTOFMEMORY;
  }
  ChooseOverlayBlend();
  ApplyPresentation(params);
  gbSdlTargetsReset = gbSdlDeviceReset = false;
  return GFX_OK;
}

// The game has released every texture before a reset, so a lost renderer can be replaced.
int SdlResetDevice(const PresentParams* params) {
  if (!gRenderer) return GFX_INVALIDCALL;
  if (gbSdlDeviceReset) {
    SdlReleaseDevice();
    return SdlCreateDevice(params);
  }
  if (!MakeBackBuffer(params->BackBufferWidth, params->BackBufferHeight)) return GFX_OUTOFMEMORY;
  ApplyPresentation(params);
  gbSdlTargetsReset = false;
  return GFX_OK;
}

void SdlReleaseDevice() {
  if (gBackBuffer) SDL_DestroyTexture(gBackBuffer);
  gBackBuffer = nullptr;
  if (gRenderer) SDL_DestroyRenderer(gRenderer);
  gRenderer = nullptr;
  gSdlBackBufferWidth = gSdlBackBufferHeight = 0;
}

int SdlTestCooperativeLevel() {
  if (!gRenderer) return GFX_DEVICELOST;
  return gbSdlTargetsReset || gbSdlDeviceReset ? GFX_DEVICENOTRESET : GFX_OK;
}

// In full screen the back buffer is stretched over the whole screen, as a monitor shows a mode
// that is not its own (the widescreen correction adds its own bars). A window keeps the
// picture's shape, with black bars where the window is wider or taller.
int SdlPresent() {
  if (!gRenderer) return GFX_INVALIDCALL;
  if (gbSdlTargetsReset || gbSdlDeviceReset) return GFX_DEVICELOST;
  SDL_SetRenderTarget(gRenderer, nullptr);
  SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
  SDL_RenderClear(gRenderer);
  if (gbSdlFullScreen) {
    SDL_RenderCopy(gRenderer, gBackBuffer, nullptr, nullptr);
  } else {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(gRenderer, &outW, &outH);
    const PixelRect r = LetterboxRect(outW, outH, gSdlBackBufferWidth, gSdlBackBufferHeight);
    const SDL_Rect to{r.X, r.Y, r.Width, r.Height};
    SDL_RenderCopy(gRenderer, gBackBuffer, nullptr, &to);
  }
  SDL_RenderPresent(gRenderer);
  SDL_SetRenderTarget(gRenderer, gBackBuffer);
  return GFX_OK;
}

static bool IsJpeg(const uint8_t* bytes, uint32_t size) {
  return size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

static bool HasTransparency(SDL_Surface* s) {
  if (SDL_ISPIXELFORMAT_ALPHA(s->format->format) || SDL_HasColorKey(s)) return true;
  if (!s->format->palette) return false;
  for (int i = 0; i < s->format->palette->ncolors; i++)
    if (s->format->palette->colors[i].a != 255) return true;
  return false;
}

int SdlDecodeImage(const uint8_t* bytes, uint32_t size, ImageInfo* info, GfxImage** image) {
  *image = nullptr;
  if (!bytes || size == 0 || size > 0x7FFFFFFF) return GFX_INVALIDDATA;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, int(size));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) return GFX_INVALIDDATA;
  info->Width = decoded->w;
  info->Height = decoded->h;
  info->MipLevels = 1;
  info->Format = HasTransparency(decoded) ? FORMAT_A8R8G8B8
                 : IsJpeg(bytes, size)    ? FORMAT_X8R8G8B8
                                          : FORMAT_R8G8B8;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (!argb) return GFX_OUTOFMEMORY;
  *image = new GfxImage{argb};
  return GFX_OK;
}

void SdlFreeImage(GfxImage* image) {
  if (!image) return;
  SDL_FreeSurface(image->Surface);
  delete image;
}

int SdlCreateTexture(GfxImage* image, GfxTexture** texture) {
  *texture = nullptr;
  if (!gRenderer || !image) return GFX_INVALIDCALL;
  SDL_Surface* s = image->Surface;
  SDL_Texture* t =
      SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
  if (!t) return GFX_OUTOFMEMORY;
  if (SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
    SDL_DestroyTexture(t);
    return GFX_OUTOFMEMORY;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  *texture = new GfxTexture{t, s->w, s->h, -1};
  return GFX_OK;
}

// A target without alpha starts opaque black, so that its alpha reads as one whatever is
// blended into it later; one with alpha starts transparent.
int SdlCreateRenderTarget(int width, int height, int format, GfxTexture** texture) {
  *texture = nullptr;
  if (!gRenderer) return GFX_INVALIDCALL;
  SDL_Texture* t =
      SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return GFX_OUTOFMEMORY;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_Texture* previous = SDL_GetRenderTarget(gRenderer);
  SDL_SetRenderTarget(gRenderer, t);
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, format == FORMAT_X8R8G8B8 ? 255 : 0);
  SDL_RenderClear(gRenderer);
  SDL_SetRenderTarget(gRenderer, previous);
  *texture = new GfxTexture{t, width, height, -1};
  return GFX_OK;
}

void SdlReleaseTexture(GfxTexture* texture) {
  if (!texture) return;
  if (gRenderer && texture->Texture) {
    if (SDL_GetRenderTarget(gRenderer) == texture->Texture) SDL_SetRenderTarget(gRenderer, gBackBuffer);
    SDL_DestroyTexture(texture->Texture);
  }
  delete texture;
}

bool SdlSetRenderTarget(GfxTexture* target) {
  if (!gRenderer) return false;
  return SDL_SetRenderTarget(gRenderer, target ? target->Texture : gBackBuffer) == 0;
}

void SdlClear(uint32_t argb) {
  if (!gRenderer) return;
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(gRenderer, uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb),
                         uint8_t(argb >> 24));
  SDL_RenderClear(gRenderer);
}

static SDL_BlendMode SdlBlend(int blend) {
  if (blend == BLEND_ADDITIVE) return SDL_BLENDMODE_ADD;
  if (blend == BLEND_OVERLAY) return gOverlayBlend;
  if (blend == BLEND_OPAQUE) return SDL_BLENDMODE_NONE;
  return SDL_BLENDMODE_BLEND;
}

static float Unit(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

void SdlDrawQuad(GfxTexture* texture, const float xy[8], const float src[4], uint32_t argb, int blend) {
  if (!gRenderer || !texture) return;
  if (texture->Blend != blend) {
    SDL_SetTextureBlendMode(texture->Texture, SdlBlend(blend));
    texture->Blend = blend;
  }
  SDL_Color colour{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
  // A rectangle reaching beyond the texture takes its edge (the renderer refuses such
  // coordinates and would draw nothing).
  float u0 = Unit(src[0] / float(texture->Width)), v0 = Unit(src[1] / float(texture->Height));
  float u1 = Unit(src[2] / float(texture->Width)), v1 = Unit(src[3] / float(texture->Height));
  SDL_Vertex v[4] = {
      {{xy[0], xy[1]}, colour, {u0, v0}},
      {{xy[2], xy[3]}, colour, {u1, v0}},
      {{xy[4], xy[5]}, colour, {u1, v1}},
      {{xy[6], xy[7]}, colour, {u0, v1}},
  };
  static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(gRenderer, texture->Texture, v, 4, INDICES, 6);
}

bool SdlReadPixels(GfxTexture* target, int x, int y, int width, int height, uint32_t* argb) {
  if (!gRenderer) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(gRenderer);
  SDL_SetRenderTarget(gRenderer, target ? target->Texture : gBackBuffer);
  SDL_Rect rect{x, y, width, height};
  bool ok = SDL_RenderReadPixels(gRenderer, &rect, SDL_PIXELFORMAT_ARGB8888, argb, width * 4) == 0;
  SDL_SetRenderTarget(gRenderer, previous);
  return ok;
}

bool WritePngFile(const char* path, int width, int height, const uint32_t* argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path) == 0;
  SDL_FreeSurface(s);
  return ok;
}
