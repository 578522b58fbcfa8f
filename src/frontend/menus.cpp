/*
 * Runs the menu pages: each script lists the handlers that its buttons may call, and polls the
 * back key in on_frame where the page has a use for it. Nearly all of the handlers just load
 * another scene. The story page can be reached from two menus, so a static flag carries the way
 * back across the scene change.
 */
#include "frontend/menus.h"

#include <array>

namespace gates {

std::span<const Handler> Startgame::handlers() const {
  // Static, because the returned span points into the table and must outlive the call.
  static constexpr std::array table{
      GATES_HANDLER(Startgame, gotoStartmenu),
      GATES_HANDLER(Startgame, yesclick),
      GATES_HANDLER(Startgame, noclick),
      GATES_HANDLER(Startgame, resetgame),
  };
  return table;
}

void Startgame::on_frame() {
  // The back key toggles, so a second press closes the popup again.
  if (device().back_key_down) isquitpopup = !isquitpopup;
  // Applied in each frame, which is why noclick needs only to clear the flag.
  quitpopup->set_active(isquitpopup);
}

std::span<const Handler> Firstmenu::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(Firstmenu, story),
      GATES_HANDLER(Firstmenu, gotoMainmenu),
      GATES_HANDLER(Firstmenu, finalMenu),
      GATES_HANDLER(Firstmenu, gotoupcomingplayerinfo),
  };
  return table;
}

void Firstmenu::story() {
  // Read by backtomenu::gotomenu once the story page is up. Firstmenu clears it on starting, so a
  // story opened later from the main menu leads back there.
  itisfirstmenu = true;
  scenes().load("story");
}

void Firstmenu::on_frame() {
  if (device().back_key_down) gotoMainmenu();
}

std::span<const Handler> MenuScript::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(MenuScript, gotocharacterselection),
      GATES_HANDLER(MenuScript, gotostore),
      GATES_HANDLER(MenuScript, gotostory),
      GATES_HANDLER(MenuScript, gotohelp),
      GATES_HANDLER(MenuScript, gotocredit),
  };
  return table;
}

void MenuScript::on_frame() {
  device().never_sleep();
  if (device().back_key_down) scenes().load("FirstMenu");
}

std::span<const Handler> backtomenu::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(backtomenu, gotomenu),
      GATES_HANDLER(backtomenu, gotostory),
      GATES_HANDLER(backtomenu, gotoDetails),
  };
  return table;
}

void backtomenu::on_frame() {
  if (device().back_key_down) gotomenu();
}

std::span<const Handler> Back2::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(Back2, gotoubpcomingcgaracterpage),
  };
  return table;
}

void Back2::on_frame() {
  if (device().back_key_down) gotoubpcomingcgaracterpage();
}

std::span<const Handler> StartGame::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(StartGame, gotoFirstmenu),
  };
  return table;
}

}  // namespace gates
