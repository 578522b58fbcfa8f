#pragma once

#include <array>
#include <string>

#include "engine/ui.h"
#include "roster/fighter.h"

namespace gates {

// The referee: panels, pause, and the settling of a won or lost match.
class Gamemanager : public Script {
 public:
  // The slots of `touchcontrol`. Those before the pause panel hold the fight controls.
  enum Slot : std::size_t {
    pause_panel = 6,
    victory_panel,
    defeat_panel,
    victory_banner,
    victory_results,
    revive_offer,
    final_defeat_panel,
    slot_count,
  };

  static inline bool iswin = false;
  static inline bool islose = false;
  static inline bool ispause = false;
  static inline bool reviveoptioncome = false;  // the revive offer is counting down

  // Set by the scene.
  std::array<Ref<Object>, slot_count> touchcontrol;
  std::array<Ref<Object>, 3> stars;
  std::array<Ref<Object>, 3> healthsystem;
  PerFighter<const Sprite*> faceofplayer{}, faceofEnemy{};  // by `portrait_slot`
  Ref<Image> playerface, Enemyface;
  Ref<Label> revivecountdowntext, totalnumberofstonetxt, totalstoneshowathetimeofreviveoption;
  Ref<Label> totalcoins, totalwhitestone, totalbluestone, totalyellowstone;
  Ref<Label> totalcoinsdefeat, totalwhitestonedefeat, totalbluestonedefeat, totalyellowstonedefeat;
  Ref<Label> currentcoinstext, currentcoinstext1, defeatedcurrentcoins, defeatedcurrentcoins1;
  Ref<Label> currentwhitestonetext, currentbluestonetext, currentyellowstonetext;
  Ref<Label> currentwhitestonetextdefeat, currentbluestonetextdefeat, currentyellowstonetextdefeat;
  std::string more_games_address;

  float timing = 0;  // the fight clock, in seconds

  static std::size_t portrait_slot(Fighter fighter, Side side);

  [[nodiscard]] std::span<const Handler> handlers() const override;
  void gotopause() { ispause = true; }
  void gotoresume() { ispause = false; }
  void gotomoregames() { device().open_link(more_games_address); }
  void okayclick() { scenes().load("levelselection"); }
  void okaydefeatedclick() { scenes().load("Loadingcharacterselection"); }
  void Exitgame() { scenes().load("Loadingcharacterselection"); }
  void restart() { scenes().load("Loading"); }
  void gotomenu() { scenes().load("Menu"); }
  void gotostore() { scenes().load("LoadingStore"); }
  void cpmpletedie();
  void Againplay();

 private:
  static constexpr float offer_length = 10;  // seconds

  // referee.cpp
  void on_start() override;
  void on_frame() override;
  void show_counters();
  void show_portrait(Side side);
  void arm_panels();
  void pause_step();
  void show_controls(bool shown);
  void show(Slot slot, bool shown) { touchcontrol[slot]->set_active(shown); }

  // referee_results.cpp
  void win_step();
  void lose_step();
  void save_totals();
  void unlock_level();
  void pay_for_revive();
  Routine waittovictoryearn();
  Routine waittoDeafteatearn();
  Routine resetasset();

  Ref<Object> rewardPanel, enemy, player;
  float revivecountdown = offer_length;
  int revivenumber = 0;
  int totalnumberstone = 0;
  int starscount = 0;
  int currentearncoin = 0, currentwhitestone = 0, currentbluestone = 0, currentyellowstne = 0;
  bool isrevibeclicked = false;

  // Once guards.
  int count = 0;          // the first fight frame
  int counterforwin = 0;  // the saving of this match's earnings
  int countforlose = 0;   // the first lose frame
  bool rew = false;       // the reward panel
};

}  // namespace gates
