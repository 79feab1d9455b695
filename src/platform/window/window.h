#pragma once

#include <string>
#include <string_view>

#include "platform/art/surface.h"
#include "platform/scene/geometry.h"

namespace keel::platform {

/// What a window shows and talks to. Points are in the design space, with y upwards.
class WindowClient {
 public:
  virtual ~WindowClient() = default;

  virtual void press(scene::Vec2 point) = 0;
  virtual void move(scene::Vec2 point) = 0;
  virtual void release(scene::Vec2 point) = 0;
  virtual void wheel(scene::Vec2 point, double distance) = 0;
  virtual void type(std::string_view text) = 0;
  virtual void erase() = 0;
  /// The device's back key; Escape on a keyboard.
  virtual void back() = 0;
  /// Lets time pass, and returns whether that changed what is shown.
  virtual bool advance(double seconds) = 0;
  virtual void draw(cairo_surface_t* target) = 0;
  virtual bool finished() const = 0;
};

/// A resizable window on the design space. The mouse is the finger.
class Window {
 public:
  /// Null if there is no display.
  static std::unique_ptr<Window> open(const std::string& title);
  ~Window();

  /// Hands on the waiting events, lets time pass and redraws if need be. False once the window or the client is done.
  bool step(WindowClient& client, double seconds);
  void run(WindowClient& client);

 private:
  struct Handles;

  explicit Window(std::unique_ptr<Handles> handles);
  void present(WindowClient& client);

  std::unique_ptr<Handles> handles_;
  scene::Vec2 pointer_;
  bool stale_ = true;
};

}  // namespace keel::platform
