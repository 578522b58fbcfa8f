// The real window, renderer and loop, on SDL's driver that needs no display.

#include "platform/platform.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <thread>

#include "driver.h"
#include "platform/gl.h"
#include "platform/sdl.h"
#include "support/temporary_folder.h"

namespace {
int most_samples = 4;  // that the driver takes
}

// Stands in for the driver's own, which it calls.
extern "C" void glRenderbufferStorageMultisample(GLenum target, GLsizei samples,
                                                 GLenum internalformat, GLsizei width,
                                                 GLsizei height) {
  // RTLD_NEXT finds the next definition after this one; an ordinary lookup by name could return
  // this function and recurse.
  static const auto real = reinterpret_cast<decltype(&glRenderbufferStorageMultisample)>(
      dlsym(RTLD_NEXT, "glRenderbufferStorageMultisample"));
  // A refused call leaves the renderbuffer without storage, so a framebuffer that uses it is
  // incomplete. A limit of 0 still lets plain storage through, while -1 refuses that too.
  if (samples <= most_samples) real(target, samples, internalformat, width, height);
}

namespace gates {
namespace {

using testing::HasSubstr;
using Picture = std::vector<glm::u8vec4>;

constexpr glm::ivec2 size{400, 400};  // with bars above and below

Picture picture() {
  Picture pixels(std::size_t{size.x} * size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The part of the pixels that are plainly different.
double difference(const Picture& one, const Picture& other) {
  double count = 0;
  for (std::size_t index = 0; index < one.size(); ++index) {
    // Colours more than 40 apart count as different, with alpha left out, so slight changes in
    // smoothing do not add up.
    count += glm::distance(vec3(one[index]), vec3(other[index])) > 40 ? 1 : 0;
  }
  return count / static_cast<double>(one.size());
}

class Quitter : public Script {
  void on_frame() override {
    // Ends the real loop on the third frame; otherwise run would not return.
    if (++frames_ == 3) device().quit();
  }
  int frames_ = 0;
};

class RealPlatform : public testing::Test {
 protected:
  RealPlatform() {
    // A test may have lowered this shared limit, so every fixture starts by restoring it.
    most_samples = 4;
    // The hint has to be in place before the platform is created.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    platform.emplace(WindowOptions{.size = size, .offscreen = true}, log);
  }

  // Each `run` has a game of its own, as one that has quit stays so.
  Driver& fight() {
    driver.emplace(*platform, log, Driver::Setup{.window_size = size});
    driver->fight(1, 1);
    // Passes the ready and fight pictures, after which the controls answer.
    driver->step(125);
    return *driver;
  }

  // A few frames of the real loop, after these events.
  void run(std::vector<SDL_Event> events = {}) {
    // The events wait in SDL's queue until the loop below collects them.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    driver->scene().build([&] { driver->scene().attach<Quitter>("Quitter"); });
    platform->run(driver->engine());
  }

  SDL_Event finger(Uint32 type, SDL_FingerID id, std::size_t control) {
    const vec2 place =
        driver->in_window(centre_of(*driver->referee().touchcontrol[control]->get<Button>()));
    SDL_Event event{type};
    event.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, not in pixels.
    event.tfinger.x = place.x / size.x;
    event.tfinger.y = place.y / size.y;
    return event;
  }

  Animator& player() { return *driver->player().get<Animator>(); }

  // Order matters: the log writes to messages, and the platform and driver are destroyed before
  // what they were built on.
  std::ostringstream messages;
  Log log{messages};
  std::optional<Platform> platform;
  std::optional<Driver> driver;
};

TEST_F(RealPlatform, OneThumbHoldsTheBlockWhileTheOtherTaps) {
  constexpr std::size_t attack = 0;
  constexpr std::size_t block = 2;
  fight();
  // Finger 7 keeps the block while finger 8 comes and goes. In the second fight finger 7 lifts
  // instead, and the attack gets through.
  run({finger(SDL_FINGERDOWN, 7, block), finger(SDL_FINGERDOWN, 8, attack),
       finger(SDL_FINGERUP, 8, attack)});
  EXPECT_TRUE(player().in("block"));
  fight();
  run({finger(SDL_FINGERDOWN, 7, block), finger(SDL_FINGERDOWN, 8, attack),
       finger(SDL_FINGERUP, 7, block)});
  EXPECT_TRUE(player().in("Chest_attack"));
}

TEST_F(RealPlatform, KeysGoByTheirLettersOrElseByTheirPlaces) {
  // The Russian and Greek letters match no control, so the key's place decides. Dvorak's j counts
  // by its letter although it sits at C, and h does nothing although it sits at J.
  const std::vector<std::tuple<SDL_Keycode, SDL_Scancode, std::string_view>> cases{
      {0x43E, SDL_SCANCODE_J, "Chest_attack"},  // Russian
      {0x3BA, SDL_SCANCODE_K, "Mouth_Attack"},  // Greek
      {'j', SDL_SCANCODE_C, "Chest_attack"},    // Dvorak
      {'h', SDL_SCANCODE_J, "Idle"}};
  for (const auto& [letter, place, state] : cases) {
    SDL_Event event{SDL_KEYDOWN};
    event.key.state = SDL_PRESSED;
    // The place comes first in this structure, the reverse of the order in the cases.
    event.key.keysym = {place, letter, 0, 0};
    fight();
    run({event});
    EXPECT_EQ(player().state().name, state);
  }
}

TEST_F(RealPlatform, ThePictureComesBackInANewContext) {
  fight();
  run();
  const Picture before = picture();
  // The new context becomes current and holds none of the old one's textures or buffers.
  ASSERT_NE(SDL_GL_CreateContext(SDL_GL_GetCurrentWindow()), nullptr);
  glClear(GL_COLOR_BUFFER_BIT);
  // Proves that the picture was really lost, so that the comparison at the end means something.
  ASSERT_GT(difference(picture(), before), 0.5);
  fight();
  // This event tells the loop that its graphics resources are gone and must be made again.
  run({SDL_Event{SDL_RENDER_DEVICE_RESET}});
  EXPECT_LT(difference(picture(), before), 0.1);
}

TEST_F(RealPlatform, ItDrawsWithoutMultisamplingOrSaysThatItCannot) {
  const Snapshot snapshot = fight().engine().snapshot();
  Renderer(log).draw(snapshot);
  const Picture smooth = picture();
  most_samples = 0;
  // A new renderer is made for each limit, so that it sets up its buffers under that limit.
  Renderer(log).draw(snapshot);
  EXPECT_LT(difference(picture(), smooth), 0.1);
  most_samples = -1;
  EXPECT_THROW(Renderer(log).draw(snapshot), PlatformError);
}

TEST_F(RealPlatform, AMeshLooksTheSameWhateverWasDrawnBefore) {
  const Snapshot posed = fight().engine().snapshot();
  Snapshot unposed = posed;
  unposed.overlay.clear();
  // Without bones the meshes stand unposed, and a pose left over from the draw in between would
  // show as a difference.
  for (Prop& prop : unposed.stage.props) prop.appearance.bones.clear();
  Renderer renderer(log);
  renderer.draw(unposed);
  const Picture first = picture();
  renderer.draw(posed);
  renderer.draw(unposed);
  EXPECT_EQ(difference(picture(), first), 0);
}

TEST_F(RealPlatform, AShadowStaysWithinItsFloor) {
  Snapshot snapshot = fight().engine().snapshot();
  Renderer renderer(log);
  renderer.draw(snapshot);
  const Picture with_shadows = picture();
  snapshot.stage.floor.radius = 0.01F;
  renderer.draw(snapshot);
  // One thousandth of the 400 by 400 picture is 160 pixels.
  EXPECT_GT(difference(picture(), with_shadows), 0.001);
}

TEST(Links, OneThatCannotBeOpenedGetsOneLine) {
  const TemporaryFolder folder;
  // With the empty folder as the whole search path, no program to open links can be found.
  setenv("PATH", (folder / "").c_str(), 1);
  std::ostringstream messages;
  const Log log(messages);
  Browser browser(log);
  browser.open("https://example.org/missing");

  std::ofstream(folder / "xdg-open") << "#!/bin/sh\ncase $1 in *refused) exit 3;; esac\n";
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  browser.open("https://example.org/opened");
  browser.open("https://example.org/refused");
  const auto lines = [&] { return std::ranges::count(messages.str(), '\n'); };
  // A refusal is known only when the started program has ended, so the browser is polled, for
  // about 30 seconds at most.
  for (int tries = 0; tries < 3000 && lines() < 2; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    browser.poll();
  }
  // One line each for the missing program and the refusal, and none for the link that opened.
  EXPECT_EQ(lines(), 2);
  EXPECT_THAT(messages.str(), testing::AllOf(HasSubstr("missing"), HasSubstr("refused")));
}

}  // namespace
}  // namespace gates
