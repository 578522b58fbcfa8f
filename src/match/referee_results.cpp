// The referee's settling of a match: victory, defeat and the revive.

#include <utility>

#include "engine/animator.h"
#include "frontend/opponent_grid.h"
#include "match/countdown.h"
#include "match/health.h"
#include "match/progress_store.h"
#include "match/referee.h"
#include "match/rewards.h"
#include "opponent/enemy_ai.h"

namespace gates {
namespace {

// Adds to the mirror, so a second call for the same currency needs a reload in between or it
// overwrites the first.
void add_to_total(Preferences& preferences, Currency currency, int amount) {
  preferences.set_int(storingvalue::key_of(currency),
                      saturating_sum(storingvalue::total(currency), amount));
}

bool is_milestone(int level) { return level == 1 || level == 5 || level == 10 || level == 15; }

}  // namespace

// Runs in every frame of a won match, since the countdown opens the gate again each time.
void Gamemanager::win_step() {
  StartTimer::fightStart = false;
  EnemyAI::canattack = false;
  reviveoptioncome = false;

  // timing stops growing once iswin is set, so every repeat of this step works from the same time.
  starscount = stars_for(timing);
  if (const auto opponent = identify(enemy->name(), Side::opponent)) {
    const Stones won = victory_stones(*opponent, starscount);
    currentearncoin = victory_coins(*opponent, starscount);
    currentwhitestone = won.white;
    currentbluestone = won.blue;
    currentyellowstne = won.yellow;
  }
  currentcoinstext1->show(currentearncoin);

  show_controls(false);
  for (const Slot slot : {defeat_panel, revive_offer, final_defeat_panel}) show(slot, false);
  show(victory_panel, true);
  // The banner gives way once waittovictoryearn has opened the results; without this test each
  // frame would bring it back.
  show(victory_banner, !touchcontrol[victory_results]->active());

  save_totals();
  // While time stands still no routine ends, and they would pile up.
  if (!clock().stands_still()) start(waittovictoryearn());
  unlock_level();
}

Routine Gamemanager::waittovictoryearn() {
  co_await seconds(3);
  // Many of these routines can finish one after another, and rew keeps the later ones from opening
  // the panel again.
  if (!rew && rewardPanel && is_milestone(levelselection::enemycharacter)) {
    rewardPanel->set_active(true);
    rew = true;
  }
  log().debug("hquishqis");
  for (std::size_t star = 0; star < stars.size(); ++star) {
    // With a starscount of 2, stars 0 and 1 light up and star 2 goes out.
    stars[star]->set_active(std::cmp_less(star, starscount));
  }
  show(victory_banner, false);
  show(victory_results, true);
}

// Victory and final defeat share this guard. Both can come here in many frames, so the earnings
// are added once, until resetasset lifts it.
void Gamemanager::save_totals() {
  if (counterforwin != 0) return;
  add_to_total(preferences(), Currency::coins, currentearncoin);
  add_to_total(preferences(), Currency::blue_stones, currentbluestone);
  add_to_total(preferences(), Currency::white_stones, currentwhitestone);
  add_to_total(preferences(), Currency::yellow_stones, currentyellowstne);
  counterforwin = 1;
}

void Gamemanager::unlock_level() {
  const int level = levelselection::enemycharacter;
  // Only a level above levelunlockednum is written, so replaying an earlier one cannot take
  // progress back.
  if (level >= 1 && level < fighter_count && level > levelselection::levelunlockednum) {
    preferences().set_int("levelunlockednum", level);
  }
}

void Gamemanager::lose_step() {
  // Stones are zeroed so that save_totals adds only coins after a defeat.
  currentwhitestone = currentbluestone = currentyellowstne = 0;
  // On the first lose frame the countdown is still at 10, so the coins below are set before this
  // can save them.
  if (revivecountdown < 1) cpmpletedie();
  EnemyAI::canattack = false;
  if (countforlose != 0) return;

  if (const auto opponent = identify(enemy->name(), Side::opponent)) {
    currentearncoin = defeat_coins(*opponent);
  }
  defeatedcurrentcoins->show(currentearncoin);
  defeatedcurrentcoins1->show(currentearncoin);
  show(defeat_panel, true);
  show(revive_offer, true);
  start(waittoDeafteatearn());
  countforlose = 1;
}

Routine Gamemanager::waittoDeafteatearn() {
  co_await seconds(0.5F);
  // A revive clicked within this half second must not start the countdown afterwards.
  if (!isrevibeclicked) reviveoptioncome = true;
}

void Gamemanager::cpmpletedie() {
  show(revive_offer, false);
  show(final_defeat_panel, true);
  reviveoptioncome = false;
  save_totals();
}

void Gamemanager::Againplay() {
  // The price is compared with the stones of all three colours together; pay_for_revive then takes
  // it from each colour's own total.
  if (totalnumberstone < revive_price) {
    gotostore();
    return;
  }
  const auto opponent_machine = enemy->get<Animator>();
  const auto player_machine = player->get<Animator>();
  opponent_machine->set_bool("finalidle", false);
  player_machine->set_bool("die", false);
  opponent_machine->set_bool("backtoidleagain", true);
  player_machine->set_bool("backplayeridle", true);
  pay_for_revive();

  // The opponent keeps the health it had; only the player starts full.
  PlayerHealth::restore();
  islose = false;
  iswin = false;
  // Left running, the countdown would let a late lose signal end the offer in mid-fight.
  reviveoptioncome = false;
  isrevibeclicked = true;
  show(revive_offer, false);
  show(final_defeat_panel, false);
  // Makes on_frame arm the panels again, which also hides defeat_panel and brings the controls
  // back.
  count = 0;
  start(resetasset());
}

void Gamemanager::pay_for_revive() {
  const Stones payment = revive_payment({.white = storingvalue::totalwhitestone,
                                         .blue = storingvalue::totalbluestone,
                                         .yellow = storingvalue::totalyelllowstone});
  const auto pay = [this](Currency currency, int stones) {
    if (stones > 0) add_to_total(preferences(), currency, -stones);
  };
  pay(Currency::white_stones, payment.white);
  pay(Currency::blue_stones, payment.blue);
  pay(Currency::yellow_stones, payment.yellow);
}

Routine Gamemanager::resetasset() {
  co_await seconds(5);
  player->get<Animator>()->set_bool("backplayeridle", false);
  enemy->get<Animator>()->set_bool("backtoidleagain", false);
  if (iswin) co_return;  // The win has been paid, and must not be paid again.
  reviveoptioncome = false;
  revivecountdown = offer_length;
  // Until here a new loss opens no offer, because lose_step stops at countforlose.
  countforlose = 0;
  isrevibeclicked = false;
  currentwhitestone = currentbluestone = 0;
  // Reopens save_totals for the result of the resumed fight.
  counterforwin = 0;
}

}  // namespace gates
