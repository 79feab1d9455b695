#include "platform/window/window.h"

#include <SDL.h>

namespace keel::platform {
namespace {

constexpr int kWidth = static_cast<int>(scene::kDesignSize.width);
constexpr int kHeight = static_cast<int>(scene::kDesignSize.height);
constexpr double kWheelStep = 60;
constexpr int kFrameMilliseconds = 16;

struct Video {
  bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

  ~Video() { SDL_Quit(); }
  /// Without a display SDL falls back on a driver that shows nothing, which serves only if it was asked for.
  bool shows() const {
    if (!started) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
  }
};

scene::Vec2 designPoint(int x, int y) { return {static_cast<double>(x), static_cast<double>(kHeight - y)}; }

}  // namespace

struct Window::Handles {
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  Surface frame = makeSurface(kWidth, kHeight);
};

std::unique_ptr<Window> Window::open(const std::string& title) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) return nullptr;
  auto handles = std::make_unique<Handles>();
  if (!handles->video.shows()) return nullptr;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The frame is drawn whole before it is shown, so the window only copies it, which needs no graphics driver. A
  // driver's context would start threads of its own, one a core for a software one, which the text library then
  // cannot have under a limit on threads, and take hundreds of megabytes of addresses, where it crashes under a limit
  // on memory: either ends the run by an abort rather than keel's message.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  handles->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                         SDL_WINDOW_RESIZABLE));
  if (handles->window) handles->renderer.reset(SDL_CreateRenderer(handles->window.get(), -1, 0));
  if (handles->renderer) {
    SDL_RenderSetLogicalSize(handles->renderer.get(), kWidth, kHeight);
    handles->texture.reset(SDL_CreateTexture(handles->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight));
  }
  if (!handles->texture) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return std::unique_ptr<Window>(new Window(std::move(handles)));
}

Window::Window(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

Window::~Window() = default;

bool Window::step(WindowClient& client, double seconds) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    stale_ |= event.type != SDL_MOUSEMOTION || event.motion.state != 0;
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        pointer_ = designPoint(event.button.x, event.button.y);
        if (event.button.button != SDL_BUTTON_LEFT) break;
        event.type == SDL_MOUSEBUTTONDOWN ? client.press(pointer_) : client.release(pointer_);
        break;
      case SDL_MOUSEMOTION:
        pointer_ = designPoint(event.motion.x, event.motion.y);
        client.move(pointer_);
        break;
      case SDL_MOUSEWHEEL: client.wheel(pointer_, -kWheelStep * event.wheel.y); break;
      case SDL_TEXTINPUT: client.type(event.text.text); break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) client.erase();
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) client.back();
        break;
      default: break;
    }
  }
  stale_ |= client.advance(seconds);
  if (stale_) present(client);
  stale_ = false;
  return !client.finished();
}

void Window::run(WindowClient& client) {
  Uint64 before = SDL_GetTicks64();
  for (Uint64 now = before; step(client, static_cast<double>(now - before) / 1000); now = SDL_GetTicks64()) {
    before = now;
    const auto spent = static_cast<int>(SDL_GetTicks64() - now);
    if (spent < kFrameMilliseconds) SDL_Delay(static_cast<Uint32>(kFrameMilliseconds - spent));
  }
}

void Window::present(WindowClient& client) {
  cairo_surface_t* frame = handles_->frame.get();
  client.draw(frame);
  SDL_UpdateTexture(handles_->texture.get(), nullptr, cairo_image_surface_get_data(frame),
                    cairo_image_surface_get_stride(frame));
  SDL_RenderClear(handles_->renderer.get());
  SDL_RenderCopy(handles_->renderer.get(), handles_->texture.get(), nullptr, nullptr);
  SDL_RenderPresent(handles_->renderer.get());
}

}  // namespace keel::platform
