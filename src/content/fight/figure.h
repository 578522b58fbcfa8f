#pragma once

#include <optional>
#include <vector>

#include "content/fight/aim.h"
#include "content/fight/footwork.h"
#include "content/fighters/puppet.h"
#include "engine/animator.h"
#include "engine/model.h"
#include "engine/script.h"

namespace gates {

struct Role;

// The body that is seen of a fighter in a fight. It acts out the states of the object's animator,
// aims each blow at the other fighter, and keeps the effect anchors where the blows land.
class Figure : public Script {
 public:
  // A script error if the animator has a state that it cannot act.
  Figure(Fighter fighter, Side side, Animator& animator);

  // Children of the object, set by the template.
  Ref<Model> model;
  Ref<Object> warning;               // shown during a wind-up; the player's fighter has none
  std::vector<Ref<Object>> anchors;  // of the effects of blows that this fighter takes

  [[nodiscard]] const Look& look() const { return look_; }
  // The point of the floor that the camera should keep in view.
  [[nodiscard]] vec3 focus() const;
  // The bones as they are drawn now, and the way from their space into the world.
  [[nodiscard]] Frames frames() const { return solve(puppet_.skeleton(), shown_pose()); }
  [[nodiscard]] mat4 to_world() const { return model->object().model_matrix(); }

 private:
  void on_start() override;
  void on_frame() override;
  void on_draw() override;

  void take_position();
  [[nodiscard]] Silhouette rival_silhouette() const;
  void anchor_effects_at(vec3 point) const;
  [[nodiscard]] Pose pose_of(const Animator::Layer& layer) const;
  [[nodiscard]] Pose acted_pose() const;
  [[nodiscard]] Pose shown_pose() const;
  [[nodiscard]] const Role& role() const { return *roles_[animator_->layers().back().state]; }
  [[nodiscard]] float state_time() const { return to_seconds(animator_->layers().back().time); }
  [[nodiscard]] const AttackTiming& attack_timing(Zone zone) const;

  const Look& look_;
  Side side_;
  Clips clips_;
  Puppet puppet_;
  Ref<Animator> animator_;
  std::vector<const Role*> roles_;  // by state
  Ref<Figure> rival_;
  Footwork footwork_;
  Aim aim_;
  std::optional<vec3> stand_;  // on the floor, in the world
  vec3 forward_{0};
  float time_ = 0;
  float triumph_ = 0;  // 0 to 1: the player's fighter has no state for winning, but is seen to
};

}  // namespace gates
