#pragma once

#include <string>

#include "engine/script.h"

namespace gates {

// The title screen.
class Startgame : public Script {
 public:
  Ref<Object> quitpopup;  // set by the scene

  [[nodiscard]] std::span<const Handler> handlers() const override;
  void gotoStartmenu() { scenes().load("FirstMenu"); }
  void yesclick() { device().quit(); }
  void noclick() { isquitpopup = false; }
  void resetgame() { preferences().delete_all(); }

 private:
  void on_start() override { clock().time_scale = 1; }
  void on_frame() override;

  bool isquitpopup = false;
};

// The first menu.
class Firstmenu : public Script {
 public:
  // The story page was opened from here, and so leads back here.
  static inline bool itisfirstmenu = false;

  [[nodiscard]] std::span<const Handler> handlers() const override;
  void story();
  void gotoMainmenu() { scenes().load("Start"); }
  void finalMenu() { scenes().load("Menu"); }
  void gotoupcomingplayerinfo() { scenes().load("upcommingcharacter"); }

 private:
  void on_start() override { itisfirstmenu = false; }
  void on_frame() override;
};

// The main menu.
class MenuScript : public Script {
 public:
  [[nodiscard]] std::span<const Handler> handlers() const override;
  void gotocharacterselection() { scenes().load("Loadingcharacterselection"); }
  void gotostore() { scenes().load("LoadingStore"); }
  void gotostory() { scenes().load("story"); }
  void gotohelp() { scenes().load("Help"); }
  void gotocredit() { scenes().load("credit"); }

 private:
  void on_start() override { clock().time_scale = 1; }
  void on_frame() override;
};

// The story, help and credits pages.
class backtomenu : public Script {
 public:
  std::string studio_address;  // set by the scene

  [[nodiscard]] std::span<const Handler> handlers() const override;
  void gotomenu() { scenes().load(Firstmenu::itisfirstmenu ? "FirstMenu" : "Menu"); }
  void gotostory() { scenes().load("story"); }
  void gotoDetails() { device().open_link(studio_address); }

 private:
  void on_frame() override;
};

// The page of upcoming fighters.
class Back2 : public Script {
 public:
  [[nodiscard]] std::span<const Handler> handlers() const override;
  void gotoubpcomingcgaracterpage() { scenes().load("FirstMenu"); }

 private:
  void on_frame() override;
};

// A lone button that opens the first menu.
class StartGame : public Script {
 public:
  [[nodiscard]] std::span<const Handler> handlers() const override;
  void gotoFirstmenu() { scenes().load("FirstMenu"); }
};

}  // namespace gates
