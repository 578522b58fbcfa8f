#pragma once

#include "engine/ui.h"

// Small motions of widgets. Those of panels go by frames, as a pause stops game time.
namespace gates {

// Springs into place whenever it is shown.
class PopIn : public Script {
 public:
  explicit PopIn(float first_zoom = 0.86F, int delay_frames = 0)
      : first_zoom_(first_zoom), delay_(delay_frames) {}

 private:
  void on_enable() override { shown_at_ = clock().frame(); }

  void on_draw() override {
    constexpr float frames = 11;
    const auto age = static_cast<float>(clock().frame() - shown_at_ - delay_);
    const float left = 1 - saturate(age / frames);
    const auto widget = object().get<Widget>();
    widget->zoom = glm::mix(1.0F, first_zoom_, left * left * (2.6F * left - 1.6F));
    widget->opacity = age < 0 ? 0 : 1 - 0.6F * left * left;
  }

  float first_zoom_;
  int delay_;
  std::int64_t shown_at_ = 0;
};

// Turns its image.
class Spin : public Script {
 public:
  explicit Spin(int frames_a_turn) : period_(frames_a_turn) {}

 private:
  void on_draw() override {
    object().get<Image>()->spin =
        2 * pi * static_cast<float>(clock().frame() % period_) / static_cast<float>(period_);
  }

  int period_;
};

// Follows a health bar down a little late, which shows what the last blows cost.
class LossTrail : public Script {
 public:
  Ref<Image> bar;

 private:
  void on_start() override { own_ = object().get<Image>(); }

  void on_frame() override {
    if (clock().stands_still()) return;
    const float loss = own_->fill() - bar->fill();
    own_->set_fill(bar->fill() + glm::max(loss * 0.975F - 0.00004F, 0.0F));
  }

  Ref<Image> own_;
};

}  // namespace gates
