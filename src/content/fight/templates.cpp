/*
 * Registers a player and an opponent template for each fighter in roster_order. Each builder tags
 * and places the object, then adds an Animator, a controller and a Figure in that order, since the
 * Figure is constructed from the Animator. The tags matter beyond this code: FollowCamera finds
 * the two fighters by "Player" and "enemy". Both sides keep their effect anchors as children of
 * the fighter and hand them to the Figure.
 */
#include "content/fight/templates.h"

#include "content/fight/figure.h"
#include "content/fight/machines.h"
#include "opponent/enemy_ai.h"
#include "player/event_receivers.h"
#include "player/player_controller.h"

namespace gates {
namespace {

constexpr vec3 opponent_start{2.5, 0, 2.5};

// The position is relative to the fighter. The player's anchors have a positive x and the
// opponent's a negative one, which puts them on the side where the other fighter starts.
Object& anchor(Object& fighter, const char* name, vec3 position) {
  Object& added = fighter.child(name);
  added.local_position = position;
  return added;
}

// After the controller, so that the figure's step sees where the controller has put the object.
Figure& add_figure(Object& object, Fighter fighter, Side side) {
  // The Animator is dereferenced here, so the object must already have one.
  auto& figure = object.add<Figure>(fighter, side, *object.get<Animator>());
  figure.model = object.child("Body").add<Model>(model_path(fighter), Shading::cel);
  return figure;
}

const Template* effect(const Object& object, const std::string& name) {
  return object.scene().services().resources.find_template("Effects/" + name);
}

void build_player(Object& object, Fighter fighter) {
  object.set_tag("Player");
  // Five units along x from the opponent, at (-2.5, 0, 2.5).
  object.local_position = opponent_start - x_axis * 5.0F;
  object.add<Animator>(player_machine(fighter));
  auto& controller = object.add<PlayerController>();
  controller.enemyhitprefab = effect(object, "Strike");
  controller.enemyhitprefab1 = effect(object, "Sparks");
  controller.enemyhitprefab2 = effect(object, "Smash");
  if (fighter == Fighter::Mitra) object.add<Mitra_AnimationControl>();
  if (fighter == Fighter::Ninjuto) object.add<Ninjuto_AnimationControl>();
  add_figure(object, fighter, Side::player).anchors = {anchor(object, "aihitpont1", {0.7, 5.5, 0}),
                                                       anchor(object, "Hitpont2", {0.7, 5.5, 0})};
}

void build_opponent(Object& object, Fighter fighter) {
  object.set_tag("enemy");
  object.local_position = opponent_start;
  object.add<Animator>(opponent_machine());
  auto& controller = object.add<EnemyAI>();
  controller.enemyAIattackprefab = effect(object, "Wound");
  controller.enemyAIattackprefab1 = effect(object, "Shards");
  controller.enemyAIattackprefab2 = effect(object, "Slash");
  controller.hitprefab = effect(object, "Shock");
  controller.chesthitpositionenemy = anchor(object, "Chest", {-0.5, 5.2, 0});
  controller.mouthhitpositionenemy = anchor(object, "Mouth", {-0.5, 6.6, 0});

  Figure& figure = add_figure(object, fighter, Side::opponent);
  // The last two anchors are the very objects that the controller holds, so wherever the figure
  // moves them, the controller's chest and mouth positions move too.
  figure.anchors = {anchor(object, "hitpoint", {-0.7, 5.5, 0}),
                    anchor(object, "aihitpont2", {-0.7, 5.5, 0}), controller.chesthitpositionenemy,
                    controller.mouthhitpositionenemy};
  figure.warning = object.child("Warning");
  figure.warning->add<Model>("Effects/Warning", Shading::overlay);
}

}  // namespace

void add_fighter_templates(Resources& resources) {
  for (const Fighter fighter : roster_order) {
    // The builders capture the fighter by value, as they can run after the loop variable is gone.
    resources.add_template(template_path(fighter, Side::player),
                           [fighter](Object& object) { build_player(object, fighter); });
    resources.add_template(template_path(fighter, Side::opponent),
                           [fighter](Object& object) { build_opponent(object, fighter); });
  }
}

}  // namespace gates
