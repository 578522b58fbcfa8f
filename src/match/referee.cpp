/*
 * Drives a match frame by frame. on_frame first refreshes counters and portraits, and goes further
 * only while StartTimer::fightStart is set: it arms the panels once, settles a win or a loss, and
 * applies the pause last. The count guard decides whether the panels are armed, and a revive
 * clears it so that the next open frame arms them again. The win, loss and pause flags are static
 * and outlast the scene, so arming also clears them.
 */
#include "match/referee.h"

#include <algorithm>
#include <cmath>

#include "match/countdown.h"
#include "match/health.h"
#include "match/progress_store.h"

namespace gates {
namespace {

using enum Fighter;

// The place of a fighter here is its index into faceofplayer and faceofEnemy, so moving one gives
// it another's face.
constexpr PerFighter<Fighter> player_portraits{
    Mitra, Ninjuto, Aghori,   Durja,       Orc,        AkshraBlack, Akshra, Jitantak, OrcGreen,
    Ina,   Kayta,   Guepadra, kumbhakarna, Mahishasur, Om,          Jaya,   Sakti,    Akahime};

// The orders in which the scene is searched for the fighter whose portrait shows.
constexpr PerFighter<Fighter> player_search{
    Mitra,    Ninjuto,  Orc,      Durja,       Akshra,     Aghori, Ina,  Kayta, AkshraBlack,
    OrcGreen, Jitantak, Guepadra, kumbhakarna, Mahishasur, Om,     Jaya, Sakti, Akahime};
constexpr PerFighter<Fighter> opponent_search{
    Mitra,    Ninjuto,  Aghori,   Orc,         Kayta,      Durja, Akshra, AkshraBlack, Ina,
    Guepadra, OrcGreen, Jitantak, kumbhakarna, Mahishasur, Om,    Jaya,   Sakti,       Akahime};

}  // namespace

// Mitra is slot 0 for the player but 1 for an opponent, Ninjuto the reverse, and Aghori is 2 for
// both.
std::size_t Gamemanager::portrait_slot(Fighter fighter, Side side) {
  const auto slot = static_cast<std::size_t>(std::ranges::find(player_portraits, fighter) -
                                             player_portraits.begin());
  // The opponents' first two slots are the other way round.
  return side == Side::opponent && slot < 2 ? 1 - slot : slot;
}

std::span<const Handler> Gamemanager::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(Gamemanager, gotopause),         GATES_HANDLER(Gamemanager, gotoresume),
      GATES_HANDLER(Gamemanager, gotomoregames),     GATES_HANDLER(Gamemanager, okayclick),
      GATES_HANDLER(Gamemanager, okaydefeatedclick), GATES_HANDLER(Gamemanager, Exitgame),
      GATES_HANDLER(Gamemanager, restart),           GATES_HANDLER(Gamemanager, gotomenu),
      GATES_HANDLER(Gamemanager, gotostore),         GATES_HANDLER(Gamemanager, cpmpletedie),
      GATES_HANDLER(Gamemanager, Againplay),
  };
  return table;
}

void Gamemanager::on_start() {
  rewardPanel = scene().find_tagged("MossHen");
  if (rewardPanel) rewardPanel->set_active(false);
  // Static, so an offer left counting in the last match would go on in this one.
  reviveoptioncome = false;
  enemy = scene().find_tagged("enemy");
  player = scene().find_tagged("Player");
  for (const auto& star : stars) star->set_active(false);
  for (const auto& part : healthsystem) part->set_active(true);
  // show_counters adds up the stones before it reloads them, so its first sum needs fresh totals
  // from here.
  storingvalue::reload_totals(preferences());
}

void Gamemanager::on_frame() {
  log().debug(islose ? "lost: yes" : "lost: no");
  show_counters();
  if (reviveoptioncome) revivecountdown -= clock().frame_time();
  if (!iswin) timing += clock().frame_time();
  show_portrait(Side::player);
  show_portrait(Side::opponent);
  // win_step clears this flag, so after a win nothing below runs until StartTimer sets it again.
  if (!StartTimer::fightStart) return;

  if (count == 0) arm_panels();
  // A press toggles: at scale 1 it pauses, at 0 it resumes.
  if (device().back_key_down) ispause = clock().time_scale == 1;
  // When both fighters fall the win holds, whichever flag rises first.
  if (iswin) {
    win_step();
  } else if (islose && !AiHealth::isenemydied) {
    lose_step();
  }
  pause_step();
}

void Gamemanager::show_counters() {
  revivenumber = static_cast<int>(std::lrint(revivecountdown));  // halves go to the even number
  revivecountdowntext->show(revivenumber);
  totalnumberstone =
      saturating_sum(saturating_sum(storingvalue::totalyelllowstone, storingvalue::totalbluestone),
                     storingvalue::totalwhitestone);
  storingvalue::reload_totals(preferences());

  const auto show_on_both = [](const Ref<Label>& one, const Ref<Label>& other, int number) {
    one->show(number);
    other->show(number);
  };
  show_on_both(totalnumberofstonetxt, totalstoneshowathetimeofreviveoption, totalnumberstone);
  show_on_both(totalcoins, totalcoinsdefeat, storingvalue::totalcoin);
  show_on_both(totalwhitestone, totalwhitestonedefeat, storingvalue::totalwhitestone);
  show_on_both(totalbluestone, totalbluestonedefeat, storingvalue::totalbluestone);
  show_on_both(totalyellowstone, totalyellowstonedefeat, storingvalue::totalyelllowstone);
  show_on_both(currentwhitestonetext, currentwhitestonetextdefeat, currentwhitestone);
  show_on_both(currentbluestonetext, currentbluestonetextdefeat, currentbluestone);
  show_on_both(currentyellowstonetext, currentyellowstonetextdefeat, currentyellowstne);
  currentcoinstext->show(currentearncoin);
}

void Gamemanager::show_portrait(Side side) {
  const bool is_player = side == Side::player;
  // The first fighter of the list whose object is in the scene wins; with none found the old face
  // stays.
  for (const Fighter fighter : is_player ? player_search : opponent_search) {
    if (!scene().find(identity(fighter, side))) continue;
    const auto& faces = is_player ? faceofplayer : faceofEnemy;
    (is_player ? playerface : Enemyface)->sprite = faces[portrait_slot(fighter, side)];
    return;
  }
}

void Gamemanager::arm_panels() {
  // Clears what the last match left before on_frame chooses between win and loss, or an old win
  // would be settled again.
  iswin = false;
  islose = false;
  ispause = false;
  for (std::size_t slot = 0; slot < slot_count; ++slot) {
    // Slots 0 to 5, the fight controls, are shown; 6 to 12, the panels, are hidden.
    touchcontrol[slot]->set_active(slot < pause_panel);
  }
  count = 1;
}

void Gamemanager::pause_step() {
  clock().time_scale = ispause ? 0 : 1;
  show(pause_panel, ispause);
  // After a win or a loss, ending a pause does not bring the fight controls back.
  if (ispause || (!iswin && !islose)) show_controls(!ispause);
}

void Gamemanager::show_controls(bool shown) {
  for (std::size_t slot = 0; slot < pause_panel; ++slot) touchcontrol[slot]->set_active(shown);
}

}  // namespace gates
