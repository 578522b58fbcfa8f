// The painted features of a head, once for each expression. Only the left half is drawn.

#include "content/costumes/head.h"
#include "content/physique/builds.h"

namespace gates {
namespace {

// The dark tone of this file's lines: lashes, pupils, nostrils and the line of a closed mouth, and
// the rim of an open mouth whose face has no lip colour.
constexpr Material ink = matte(0x1C0F1A);
constexpr Material eye_white{rgb(0xFFF6E8), 0, 0.6F};
constexpr Material gullet = matte(0x4A1220);

// Paints one expression of one face. The shapes are worked out from a skull type, a softness and a
// scowl, so all three expressions share the same drawing code and differ by a few numbers.
class FacePainter {
 public:
  // A calm face keeps the scowl it was given. The others raise it to at least 0.6 and add 0.3, so
  // 0.5 becomes 0.9 and 1 becomes 1.3; code that uses scowl_ must expect values above 1.
  FacePainter(Kit& kit, Part head, const Face& face, Expression expression)
      : kit_(kit),
        head_(head),
        face_(face),
        expression_(expression),
        soft_(face.skull == Skull::woman || face.skull == Skull::cat),
        scowl_(expression == Expression::calm ? face.scowl : glm::max(face.scowl, 0.6F) + 0.3F) {}

  void paint_all() {
    // Pain shuts the eyes of every face, while eyes_closed counts only when calm, so a face that
    // rests with closed eyes still opens them when fierce.
    const bool shut =
        expression_ == Expression::hurt || (face_.eyes_closed && expression_ == Expression::calm);
    if (shut) {
      shut_eye();
    } else {
      open_eye();
    }
    brow();
    // The buffalo's mouth is a line on its muzzle, drawn by paint_nose, and does not change with
    // the expression.
    if (face_.skull != Skull::buffalo) mouth();
  }

 private:
  // Tags each drawing with the number of its expression, which keeps the three faces on one head
  // apart. Higher layers cover lower ones.
  void paint(const Drawing& drawing, const Material& material, int layer) {
    kit_.paint(head_, drawing,
               {.bone = head_bone,
                .material = material,
                .layer = layer,
                .variant = static_cast<std::size_t>(expression_)});
  }

  // A point near the eye, from its middle, slanted by the scowl.
  [[nodiscard]] vec2 eye(float x, float y) const {
    // Negative x points to the nose and positive x to the temple, so the slant lowers the inner
    // corner and raises the outer one. For a soft face with a scowl of 0.5, eye(0.1, 0) rises by
    // 0.013, is stretched to (0.108, 0.016) and lands at about (0.303, 0.501).
    const vec2 centre = face_.skull == Skull::buffalo ? vec2(0.27, 0.6) : vec2(0.195, 0.485);
    const vec2 size = soft_ ? vec2(1.08, 1.25) : vec2(1, 0.95);
    return centre + vec2(x, y + x * 0.26F * scowl_) * size;
  }

  void open_eye() {
    const std::vector<vec2> white_of_the_eye{
        eye(-0.105F, -0.02F), eye(-0.06F, 0.035F), eye(0.01F, 0.048F),  eye(0.08F, 0.035F),
        eye(0.11F, 0.005F),   eye(0.065F, -0.04F), eye(-0.02F, -0.048F)};
    // Glowing eyes fill the whole opening with their own material and skip the iris and pupil.
    const bool lit = face_.eyes.glow > 0;
    paint({white_of_the_eye}, lit ? face_.eyes : eye_white, 2);
    if (!lit) {
      const vec2 iris = eye(-0.008F, 0.008F);
      // The iris is taller than the upper part of the white, so it is clipped to that outline and
      // looks tucked under the lid.
      paint(clipped(oval(iris, {0.052, 0.062}, 8), white_of_the_eye), face_.eyes, 3);
      paint(oval(iris, {face_.skull == Skull::cat ? 0.014 : 0.027, 0.034}, 6), ink, 4);
    }
    const float lash = soft_ ? 0.019F : 0.014F;
    // The upper lash line goes on the top layer to cover the edges of white and iris. On soft
    // faces it runs further out and flicks upwards.
    paint(stroke({{eye(-0.112F, -0.022F), 0.005F},
                  {eye(-0.04F, 0.046F), lash},
                  {eye(0.065F, 0.046F), lash},
                  {soft_ ? eye(0.15F, 0.03F) : eye(0.12F, 0), 0.005F}}),
          ink, 5);
  }

  void shut_eye() {
    // Only calm and hurt faces get here. A calm lid is one line that sags in the middle.
    if (expression_ == Expression::calm) {
      return paint(
          stroke(
              {{eye(-0.11F, -0.015F), 0.008F}, {eye(0, -0.03F), 0.018F}, {eye(0.125F, 0), 0.006F}}),
          ink, 2);
    }
    const vec3 corner{eye(-0.1F, -0.02F), 0.016F};  // Screwed shut, to a point by the nose.
    paint(together({stroke({corner, {eye(0.115F, 0.04F), 0.008F}}),
                    stroke({corner, {eye(0.1F, -0.065F), 0.005F}})}),
          ink, 2);
  }

  void brow() {
    const float thick = soft_ ? 0.015F : 0.03F;
    // A scowl pulls down the inner end of the brow twice: here, from 0.125 to 0.08 at a scowl of
    // 1, and again through the slant in eye(), which takes it to about 0.045.
    const float inner = 0.125F - 0.045F * scowl_;
    const float lift = soft_ ? -0.005F : 0;
    paint(stroke({{eye(-0.135F, inner + lift), thick},
                  {eye(0.03F, 0.135F + lift), thick * 1.1F},
                  {eye(0.15F, 0.105F + lift), 0.005F}}),
          face_.brows, 2);
  }

  void mouth() {
    const float y = soft_ ? 0.165F : 0.15F;
    const float wide = (soft_ ? 0.088F : 0.125F) * (face_.skull == Skull::orc ? 1.9F : 1);
    const float droop = expression_ == Expression::calm ? 0.2F : 0.8F;  // of the corners
    // Half a mouth, from the middle line at x = 0 out to its corner. With y = 0.15, a bottom of
    // 0.1 and a droop of 0.8, the corner hangs at 0.07 and the lower edge reaches 0.05.
    const auto half = [&](float width, float top, float bottom) {
      return Drawing{{{0, y + top},
                      {width * 0.65F, y + top * 0.6F},
                      {width, y - bottom * droop},
                      {width * 0.62F, y - bottom * 0.95F},
                      {0, y - bottom}}};
    };
    if (expression_ == Expression::calm) {
      if (face_.lips) paint(half(wide * 0.92F, 0.028F, 0.048F), *face_.lips, 2);
      // The corner turns up for a scowl below 0.32 and down above it: 0.016 above the line at 0,
      // 0.034 below it at 1.
      const float corner = y + 0.016F - 0.05F * scowl_;
      paint(stroke({{0, y, 0.009F}, {wide * 0.55F, y, 0.009F}, {wide, corner, 0.005F}}), ink, 3);
      if (!face_.lips) {
        paint(stroke({{0, y - 0.065F, 0.012F}, {wide * 0.45F, y - 0.06F, 0.003F}}),
              kit_.skin.shade(0.6F), 2);
      }
      return;
    }
    const float drop = expression_ == Expression::fierce ? 0.1F : 0.06F;
    // Three nested shapes: a rim slightly larger than the opening, the gullet, and the upper
    // teeth. Fierce teeth are a thin strip over a deep gullet; hurt ones fill most of a shallower
    // mouth, as if clenched.
    paint(half(wide * 1.12F, 0.045F, drop + 0.016F), face_.lips.value_or(ink), 2);
    paint(half(wide, 0.03F, drop), gullet, 3);
    paint(half(wide * 0.92F, 0.028F, expression_ == Expression::fierce ? 0.016F : 0.045F),
          eye_white, 4);
  }

  Kit& kit_;
  Part head_;
  // A reference, like kit_, so a painter must not outlive the face it was given. paint_features
  // uses each one as a temporary.
  const Face& face_;
  Expression expression_;
  bool soft_;
  float scowl_;
};

// Sets no variant, unlike FacePainter::paint, and uses layers 1 and 2 because the nose is the same
// in each expression.
void paint_nose(Kit& kit, Part head, Skull skull) {
  const auto paint = [&](const Drawing& drawing, const Material& material, int layer) {
    kit.paint(head, drawing, {.bone = head_bone, .material = material, .layer = layer});
  };
  if (skull == Skull::buffalo) {
    paint(oval({0, 0.1}, {0.3, 0.2}), kit.skin.shade(1.55F), 1);
    paint(together({oval({0.13, 0.17}, {0.055, 0.045}, 7),
                    stroke({{0, -0.01, 0.012}, {0.27, -0.03, 0.012}})}),
          ink, 2);
  } else if (skull == Skull::cat) {
    paint(oval({0, 0.17}, {0.2, 0.17}), matte(0xFBEBC8), 1);
    paint({{{0, 0.35}, {0.06, 0.345}, {0, 0.265}}}, ink, 2);
    paint(stroke({{0.1, 0.45, 0.014}, {0.12, 0.33, 0.018}, {0.18, 0.2, 0.004}}), ink, 2);
  } else {
    // The other skulls have a modelled nose and need just a shadow beneath it, narrower for a
    // woman and higher up for an orc.
    const float wide = skull == Skull::woman ? 0.6F : 1;
    const float y = skull == Skull::orc ? 0.32F : 0.278F;
    paint(stroke({{0.01F, y - 0.004F, 0.006F}, {0.075F * wide, y + 0.008F, 0.012F * wide}}),
          kit.skin.shade(0.42F), 1);
  }
}

}  // namespace

// The nose is painted once and the rest three times, so a new expression must be added to this
// list to get a face.
void paint_features(Kit& kit, Part head, const Face& face) {
  paint_nose(kit, head, face.skull);
  for (const Expression expression : {Expression::calm, Expression::fierce, Expression::hurt}) {
    FacePainter(kit, head, face, expression).paint_all();
  }
}

}  // namespace gates
