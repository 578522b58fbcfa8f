/*
 * Builds the pieces of a screen by nesting a few small helpers. `group` makes a child object whose
 * Widget holds the layout, `stretched` and `text` put an Image or a Label on such an object, and
 * panels, purses, buttons and popups are put together from these. Where a caller may need to
 * change a piece later, such as the number in `amount`, the builder returns that piece. The order
 * in which children are added matters, because `arrow_button` finds its icon by its place among
 * them.
 */
#include "content/scenes/widgets.h"

#include <array>

#include "content/fighters/look.h"
#include "content/scenes/flourishes.h"
#include "content/scenes/sprites.h"

namespace gates::ui {
namespace {

// A share is this much shorter than its slice of the parent, so neighbours stand 10 units apart.
constexpr float gap = 10;

// The endings follow the order of `Tone`, so "button" with `Tone::danger` gives "button_danger". A
// new tone needs an ending here, or `at` throws.
std::string toned(const std::string& stem, Tone tone) {
  constexpr std::array endings{"", "_primary", "_danger", "_guard"};
  return stem + endings.at(static_cast<std::size_t>(tone));
}

// The part from `from` to `to` of the parent, along x for an `axis` of 0 and along y for 1.
Layout share(int axis, float from, float to) {
  Layout layout;
  layout.anchor_low[axis] = from;
  layout.anchor_high[axis] = to;
  layout.size[axis] = -gap;
  return layout;
}

// Three choices in a column 300 high get slices of 100 and buttons 90 high. An empty list adds
// nothing, and `part` then goes unused.
void share_out(Object& parent, int axis, const std::vector<Choice>& choices) {
  const float part = 1 / static_cast<float>(choices.size());
  float from = 0;
  for (const Choice& choice : choices) {
    button(parent, share(axis, from, from + part), choice);
    from += part;
  }
}

}  // namespace

TextStyle heading(float size, Colour colour, Align align) {
  return {Typeface::heading, size, colour, align, false, rgb(0x100820, 0.8F)};
}

TextStyle prose(float size, Colour colour, Align align) {
  return {Typeface::prose, size, colour, align, true};
}

Object& layer(Scene& scene, std::string name) {
  return scene.attach<Widget>(std::move(name), inset()).object();
}

Object& group(Object& parent, const Layout& layout, std::string name) {
  return parent.child(std::move(name)).add<Widget>(layout).object();
}

const Sprite* sprite(const Object& any, std::string_view name) {
  return any.scene().services().resources.find_sprite("UI/" + std::string(name));
}

Image& stretched(Object& parent, std::string_view name, const Layout& layout,
                 std::string object_name) {
  return group(parent, layout, std::move(object_name)).add<Image>(sprite(parent, name));
}

Image& picture(Object& parent, std::string_view name, const Layout& layout) {
  Image& image = stretched(parent, name, layout);
  image.fit = Fit::contain;
  return image;
}

Image& colour_fill(Object& parent, Colour colour, const Layout& layout) {
  return group(parent, layout).add<Image>(nullptr, colour);
}

Label& text(Object& parent, std::string words, const Layout& layout, const TextStyle& style) {
  return group(parent, layout).add<Label>(std::move(words), style);
}

Object& panel(Object& parent, const Layout& layout) {
  return stretched(parent, "panel", layout).object();
}

// With the default `y` of 26 the words take 26 to 82 and the ornament 80 to 104. Content under a
// title has to start below that, as the message of `popup` does at 112.
void title(Object& parent, std::string words, float y) {
  text(parent, std::move(words), line(y, 56, 64), heading(54, gold));
  picture(parent, "flourish", line(y + 54, 24, 40));
}

Object& scrim(Scene& scene, std::string name) {
  Object& whole = layer(scene, std::move(name));
  whole.add<Image>(nullptr, Colour(vec3(night), 0.68F));
  whole.get<Widget>()->blocks_touches = true;
  return whole;
}

// The frame is added last, to lie over the edges of the ground and the face, which are both inset
// by 3 to stay within it.
Image& portrait(Object& parent, Fighter fighter, const Layout& layout) {
  Object& whole = group(parent, layout);
  stretched(whole, "portrait_ground", inset(3)).tint = look_of(fighter).accent;
  // The path goes straight to the resources, because `sprite` would put "UI/" in front of it.
  auto& face =
      group(whole, inset(3))
          .add<Image>(parent.scene().services().resources.find_sprite(portrait_path(fighter)));
  face.fit = Fit::cover;
  stretched(whole, "portrait_frame", inset());
  return face;
}

// The position in the list is the value of the currency, so the two orders must agree. A value
// past the fourth throws.
std::string_view icon_of(Currency currency) {
  constexpr std::array icons{"coin", "white_stone", "blue_stone", "yellow_stone"};
  return icons.at(static_cast<std::size_t>(currency));
}

Label& amount(Object& parent, std::string_view icon, const Layout& layout) {
  Object& plaque = stretched(parent, "plaque", layout).object();
  // The icon spans 8 to 44 from the plaque's left edge, which is why the number's box starts at
  // 48.
  picture(plaque, icon, at(anchor::left, {8, 0}, vec2(36)));
  return text(plaque, "0", inset(48, 2, 10, 0), heading(32));
}

std::array<Ref<Label>, 4> purse(Object& parent, const Layout& layout) {
  // Coins get 34% of the width and each stone 22%. Five cuts bound four shares, so the loop can
  // read `index + 1`.
  constexpr std::array<float, 5> cuts{0, 0.34, 0.56, 0.78, 1};
  Object& whole = group(parent, layout);
  std::array<Ref<Label>, 4> labels;
  for (std::size_t index = 0; index < labels.size(); ++index) {
    labels[index] = amount(whole, icon_of(static_cast<Currency>(index)),
                           share(0, cuts[index], cuts[index + 1]));
  }
  return labels;
}

Button& button(Object& parent, const Layout& layout, const Choice& choice, std::string name) {
  Object& body = stretched(parent, toned("button", choice.tone), layout, std::move(name)).object();
  TextStyle style = heading(38);
  // The primary tone takes larger, dark letters, and so a pale shadow in place of the dark one
  // that `heading` sets.
  if (choice.tone == Tone::primary) {
    style = heading(44, rgb(0x3A1408));
    style.shadow = rgb(0xFFE9A8, 0.5F);
  }
  text(body, choice.caption, inset(28, 3, 28, 0), style);
  auto& added = body.add<Button>();
  added.on_click = {choice.script, choice.handler};
  added.costly = choice.costly;
  return added;
}

Button& round_button(Object& parent, const Layout& layout, std::string_view icon, Tone tone) {
  Object& body = picture(parent, toned("round", tone), layout).object();
  // The icon covers the middle 54% of the button, about 43 units of one that is 80 wide.
  // `arrow_button` relies on it being the first child.
  picture(body, icon, {.anchor_low = vec2(0.23F), .anchor_high = vec2(0.77F)});
  return body.add<Button>();
}

Button& arrow_button(Object& parent, const Layout& layout, bool points_left, Script& script,
                     std::string_view handler) {
  Button& added = round_button(parent, layout, "arrow");
  added.object().children().front()->get<Image>()->mirrored = points_left;
  added.on_click = {script, handler};
  return added;
}

void back_button(Object& parent, Script& script, std::string_view handler) {
  round_button(parent, at(anchor::top_left, {margin, 12}, vec2(button_height)), "back").on_click = {
      script, handler};
}

void column(Object& parent, const Layout& layout, const std::vector<Choice>& choices) {
  share_out(group(parent, layout), 1, choices);
}

void row(Object& parent, const Layout& layout, const std::vector<Choice>& choices) {
  share_out(group(parent, layout), 0, choices);
}

Popup popup(Scene& scene, std::string heading_words, std::string message,
            const std::vector<Choice>& answers) {
  Object& whole = scrim(scene);
  Object& box = panel(whole, at(anchor::centre, {}, {600, 380}));
  box.add<PopIn>();
  title(box, std::move(heading_words));
  text(box, std::move(message), line(112, 80, 56), prose(30));
  // Each answer adds 240 to the row's width: two take 480 of the box's 600, while three would need
  // 720.
  row(box, at(anchor::bottom, {0, -40}, {240 * static_cast<float>(answers.size()), button_height}),
      answers);
  // Hidden only once it is complete. The caller shows it by making `whole` active, which brings
  // back the scrim and the box together.
  whole.set_active(false);
  return {whole, box};
}

}  // namespace gates::ui
