/*
 * Opens the SDL window with its GL context and turns SDL's events into the game's input. poll
 * empties the queue and hands each event first to follow_window_event, which keeps the flags for
 * closing, suspension and a replaced context, and then to translate_input. Touches and the left
 * mouse button both end up as finger events, measured in drawable pixels.
 */
#include "platform/window.h"

#include <optional>
#include <string_view>

#include "platform/quiet_probe.h"
#include "platform/sdl.h"

namespace gates {
namespace {

// The id under which the mouse button is reported, the same for press and release.
constexpr std::int64_t mouse_finger = -1;

struct VideoSystem {
  explicit VideoSystem(bool offscreen) {
    if (offscreen) {
      // SDL picks its driver during initialisation, so this must come first. The override priority
      // also beats a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // With both translations off, one tap or click arrives once, not as a touch and a mouse event
    // together.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The back button then arrives as SDLK_AC_BACK, which translate_key handles, and does not
    // leave the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) {
      fail_with_sdl_error("no display");
    }

    // With no display SDL falls back on a driver that shows nothing, unasked.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set, by the option above or by the environment, means that the driver was
    // asked for, and it is accepted.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
        (driver == "offscreen" || driver == "dummy")) {
      // A constructor that throws gets no destructor call, so the subsystem is closed by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw PlatformError("no display was found to open a window on");
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The letter on the key; or, on a layout without Latin letters, the one that is usually there.
std::optional<char> letter_of(const SDL_Keysym& key) {
  // The key's symbol goes first, so on a French layout the key marked A gives 'a' although it sits
  // where Q usually is.
  if (key.sym >= 'a' && key.sym <= 'z') return static_cast<char>(key.sym);
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // The scancodes of A to Z are consecutive. The key in F's place on a Cyrillic layout is 5 past
    // A and gives 'f'.
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  if (key.sym == ' ' || key.scancode == SDL_SCANCODE_SPACE) return ' ';
  return {};
}

void translate_key(const SDL_KeyboardEvent& event, std::vector<InputEvent>& input) {
  const SDL_Keycode code = event.keysym.sym;
  const bool down = event.state == SDL_PRESSED;
  // A held key counts as one press.
  if (event.repeat != 0) return;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    if (down) input.emplace_back(BackKey{});
  } else if (const auto key = letter_of(event.keysym)) {
    input.push_back(down ? InputEvent(KeyDown{*key}) : KeyUp{*key});
  }
}

InputEvent finger_event(bool down, std::int64_t finger, vec2 point) {
  return down ? InputEvent(FingerDown{finger, point}) : FingerUp{finger, point};
}

}  // namespace

struct Window::Handles {
  explicit Handles(bool offscreen) : video(offscreen) {}

  // Members are destroyed in reverse order: the context, then the window, then the video system
  // that both depend on.
  VideoSystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window(const WindowOptions& options)
    : handles_(std::make_unique<Handles>(options.offscreen)) {
  // The attributes apply to windows and contexts created after them, so they are set before either
  // exists.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The stage is drawn into a target of its own.

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  handles_->window.reset(SDL_CreateWindow("Eighteen Gates", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                                          flags));
  // Without a window the context stays null too, so the one check below catches both failures.
  if (handles_->window) handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
  if (!handles_->context) fail_with_sdl_error("cannot open a window with OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input on; the game wants plain key events, not those of an input
  // method.
  SDL_StopTextInput();
}

// Defined here because unique_ptr can only destroy Handles where the type is complete.
Window::~Window() = default;

std::vector<InputEvent> Window::poll() {
  std::vector<InputEvent> input;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    follow_window_event(event, input);
    translate_input(event, input);
  }
  return input;
}

// Given null, SDL leaves the event in the queue for poll to find.
void Window::wait_for_event() { SDL_WaitEvent(nullptr); }

void Window::present() const { SDL_GL_SwapWindow(handles_->window.get()); }

vec2 Window::size_in_pixels() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(handles_->window.get(), &size.x, &size.y);
  // At least 1 by 1, so that callers can divide by it.
  return glm::max(size, 1);
}

// SDL has already made it, and made it current.
void Window::adopt_new_context() {
  void* current = SDL_GL_GetCurrentContext();
  if (current == nullptr) fail_with_sdl_error("the graphics context was lost");
  // Resetting to the pointer already held would delete the context in use.
  if (current != handles_->context.get()) handles_->context.reset(current);
  // The swap interval belongs to the context, so a new one needs it again.
  SDL_GL_SetSwapInterval(1);
  has_new_context_ = true;
}

void Window::follow_window_event(const SDL_Event& event, std::vector<InputEvent>& input) {
  // Compared with the state after the event, so that entering suspension is reported once: going
  // to the background while already minimised adds no second FocusLost.
  const bool was_suspended = suspended();
  // 0 is SDL's value for no window event and matches none of the tests below.
  const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type == SDL_RENDER_DEVICE_RESET) adopt_new_context();
  if (event.type == SDL_APP_WILLENTERBACKGROUND) in_background_ = true;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) in_background_ = false;
  if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) minimised_ = true;
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
      change == SDL_WINDOWEVENT_SHOWN) {
    minimised_ = false;
  }
  if (change == SDL_WINDOWEVENT_FOCUS_LOST || (suspended() && !was_suspended)) {
    input.emplace_back(FocusLost{});
  }
}

void Window::translate_input(const SDL_Event& event, std::vector<InputEvent>& input) const {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // SDL gives touches as fractions of the window: (0.5, 0.5) in 1280 by 720 is (640, 360).
      input.push_back(finger_event(event.type == SDL_FINGERDOWN, event.tfinger.fingerId,
                                   vec2(event.tfinger.x, event.tfinger.y) * size_in_pixels()));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      glm::ivec2 points{};  // fewer than the pixels, on a dense display
      SDL_GetWindowSize(handles_->window.get(), &points.x, &points.y);
      // In a window 640 points wide with 1280 pixels, x = 100 becomes 200.
      const vec2 point = vec2(event.button.x, event.button.y) * size_in_pixels() / vec2(points);
      input.push_back(finger_event(event.type == SDL_MOUSEBUTTONDOWN, mouse_finger, point));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: translate_key(event.key, input); break;
    default: break;
  }
}

}  // namespace gates
