// What each of the eighteen fighters is made of.

#include "content/costumes/wardrobe.h"

#include "content/costumes/armour.h"
#include "content/costumes/body.h"
#include "content/costumes/clothes.h"
#include "content/costumes/hair.h"
#include "content/costumes/head.h"
#include "content/costumes/headgear.h"
#include "content/physique/builds.h"

namespace gates {
namespace {

// Materials that several outfits share. Changing one here changes each outfit that names it.
constexpr Material gold = metal(0xF2B53A);
constexpr Material silver = metal(0xC9D4E6);
constexpr Material iron = metal(0x6C7488);
constexpr Material ivory = matte(0xF3E9D2);
constexpr Material leather = matte(0x6A3B26);
constexpr Material black_hair = sheen(0x2A2138);
constexpr Material ruby = metal(0xE0283C);
constexpr Material red_lips = matte(0xB5303F);

// As in the other outfits, body comes first: it is given the skin colour, and kit.skin is read
// straight after it. Kit::add also compares each new part's colour with kit.skin. The limb pieces
// name left bones alone, which stand for both sides.
void dress_mitra(Kit& kit) {
  muscle_lines(kit, body(kit, matte(0xCF8B58)));
  hands(kit, Hands::fists, kit.skin);
  // Options left out keep their defaults. C++ requires those that are given to follow the order in
  // which the struct declares them.
  head(kit, {.jaw = 1.05F});
  // Up and slightly back, towards the topknot. The other two outfits with a topknot comb the hair
  // in this same direction, so a change to one knot's place concerns all three.
  combed_hair(kit, black_hair, {0, 1, -0.35});
  topknot(kit, black_hair, gold);
  earrings(kit, gold, 0.06F);
  trousers(kit, matte(0xF79A1E), {.length = 0.76F, .bag = 0.2F, .trim = matte(0xC4262E)});
  sash(kit, matte(0xCE2433), 2.4F);
  apron(kit, ivory, matte(0xC4262E), 2.1F, 1);
  bangles(kit, left_arm, gold, 0.5F, 0.2F);
  wraps(kit, left_forearm, ivory, 0.5F);
  wraps(kit, left_shin, ivory, 0.72F);
  collar(kit, gold, ruby);
}

// Teal serves both shirt and skirt, with silver as the trim of each, so the two read as one
// garment.
void dress_ina(Kit& kit) {
  const Material teal = matte(0x17A7A0);
  body(kit, matte(0xDB9A6A));
  hands(kit, Hands::open, kit.skin);
  head(kit, {.skull = Skull::woman, .scowl = 0.3F, .lips = red_lips});
  // Back and a little down, to lead the hair into the braid.
  combed_hair(kit, black_hair, {0, -0.2, -1});
  fringe(kit, black_hair, 0.05F);
  braid(kit, black_hair, matte(0xF0628C));
  earrings(kit, silver, 0.1F);
  shirt(kit, teal, {.sleeve = 0.27F, .neckline = 1.9F, .trim = silver});
  // As an argument, trousers runs to its end before skirt starts, so the trousers are already a
  // part of the kit when skirt receives their index.
  skirt(kit, trousers(kit, matte(0x0F6F7E), {.length = 0.9F, .bag = 0.16F}), teal, silver, 0.85F);
  sash(kit, matte(0xF0628C), 2);
  bangles(kit, left_shin, silver, 0.92F, 0.16F);
  bangles(kit, left_forearm, silver, 0.84F, 0.24F);
}

// Hood, shirt, trousers, apron and shoes all derive from charcoal, by shades of 0.7 and 0.86 where
// they differ, so one edit shifts them together. No hair is added, as the hood leaves only the
// eyes free.
void dress_ninjuto(Kit& kit) {
  const Material charcoal = matte(0x50586A);
  const Material crimson = matte(0xD01F3A);
  body(kit, matte(0xE2B088));
  hands(kit, Hands::open, kit.skin);
  head(kit, {.scowl = 0.9F});
  hood(kit, charcoal, charcoal.shade(0.7F));
  shirt(kit, charcoal, {.sleeve = 0.6F, .neckline = 1.75F, .trim = matte(0x8C90A8)});
  trousers(kit, charcoal.shade(0.86F), {.length = 0.7F, .bag = 0.15F});
  scarf(kit, crimson);
  belt(kit, crimson, 0.3F);
  apron(kit, charcoal.shade(0.7F), crimson, 1.5F, 1);
  bracers(kit, {iron, silver});
  wraps(kit, left_shin, matte(0xA3A5B8), 0.34F);
  shoes(kit, charcoal.shade(0.7F));
}

// The skin colour is used again for the claws and the tail, and dark for spots, brows, stripes,
// strap and belt, so that the animal and its clothes stay matched.
void dress_guepadra(Kit& kit) {
  const Material dark = matte(0x3A2018);
  spots(kit, body(kit, matte(0xF0B445)), dark);
  hands(kit, Hands::claws, kit.skin);
  head(kit, {.skull = Skull::cat, .scowl = 0.9F, .eyes = matte(0x4FC24A), .brows = dark});
  mane(kit, sheen(0x9A4A1E));
  // Holds the tail's index, which the stripes below need as their target.
  const Part brush = tail(kit, kit.skin, 0.12F, 0.5F);
  // Each stripe is 0.18 tall: the first runs from -0.4 to -0.22 and the second from -0.75 to
  // -0.57, with 0.17 of plain tail between them. Heights are those of the bind pose in the hips'
  // frame. A band on the hips has no limit sideways, but it marks nothing except the part it is
  // given.
  for (const float height : {-0.4F, -0.75F, -1.1F}) {
    kit.band(brush, hips_bone, height, height + 0.18F, dark);
  }
  shirt(kit, leather, {.neckline = 1.85F, .hem = 1.02F, .trim = matte(0xB98A52)});
  strap(kit, dark, true);
  trousers(kit, leather, {.length = 0.2F, .bag = 0});
  belt(kit, dark, 0.2F);
  buckle(kit, gold, metal(0x4FC24A), 0.17F);
  wraps(kit, left_forearm, leather, 0.55F);
  wraps(kit, left_shin, leather, 0.68F);
}

// The hands take the blue of the clothes instead of kit.skin, which makes them gloves. The brows
// are a darker shade of the hair and so follow any change to it.
void dress_kayta(Kit& kit) {
  const Plate enamel{sheen(0xF1F3FA), metal(0x3D7BE8)};
  const Material blue = matte(0x2A4FA8);
  const Material hair = sheen(0x7A4326);
  body(kit, matte(0xEDBB94));
  hands(kit, Hands::fists, blue);
  head(kit, {.skull = Skull::woman,
             .eyes = matte(0x2F74D8),
             .brows = hair.shade(0.6F),
             .lips = matte(0xC9645E)});
  // Leans further back than for a topknot, -0.7 against -0.35, to suit the ponytail.
  combed_hair(kit, hair, {0, 1, -0.7});
  fringe(kit, hair, 0.25F);
  ponytail(kit, hair, enamel.trim);
  shirt(kit, blue, {.neckline = 2.25F});
  breastplate(kit, enamel, metal(0x5FD8F5), 1.02F);
  pauldrons(kit, enamel, {.size = 0.92F, .lames = 1});
  trousers(kit, blue, {.length = 0.62F, .bag = 0});
  belt(kit, enamel.face, 0.22F);
  apron(kit, enamel.face, enamel.trim, 1.7F, 1);
  apron(kit, enamel.face, enamel.trim, 2, -1);
  bracers(kit, enamel);
  greaves(kit, enamel);
  shoes(kit, blue);
}

// The trousers and skirt share ochre, the trousers at a shade of 0.8 so that they stand apart from
// the skirt over them.
void dress_aghori(Kit& kit) {
  const Material hair = matte(0x54402F);
  const Material ochre = matte(0xCB7326);
  muscle_lines(kit, body(kit, matte(0xAEB0B8)));
  hands(kit, Hands::open, kit.skin);
  const Part face = head(
      kit, {.jaw = 0.9F, .cheeks = -0.6F, .nose = 1.15F, .scowl = 0.8F, .eyes = matte(0xE08A1E)});
  // A Brush mirrors unless told otherwise, so this one oval at x 0.2 also appears at x -0.2, both
  // scaled with the head. Its layer stays at 1, because add_paint raises only paint on other
  // bones.
  kit.paint(face, oval({0.2, 0.49}, {0.15, 0.1}), {.bone = head_bone, .material = matte(0x6A5E78)});
  combed_hair(kit, hair, {0, 1, -0.35});
  topknot(kit, hair, ochre, 1.35F);
  matted_locks(kit, hair);
  beard(kit, hair, 0.75F);
  moustache(kit, hair, 0.8F);
  const Part legs = trousers(kit, ochre.shade(0.8F), {.length = 0.3F, .bag = 0.05F});
  skirt(kit, legs, ochre, matte(0x8A2F1C), 1.35F);
  sash(kit, matte(0x8A2F1C), 1.9F);
  beads(kit, sheen(0x7E2E1E), 0.095F, 1.2F);
  bangles(kit, left_arm, leather, 0.55F, 0.12F);
  bangles(kit, left_forearm, leather, 0.88F, 0.16F);
  bangles(kit, left_shin, gold, 0.9F, 0.1F);
}

// What Akshara and her shadow share.
void warrior_queen(Kit& kit, const Plate& plate, const Material& cloth, const Material& jewel) {
  // Reads kit.skin, so a caller must have run body before this. Head, hair and pauldrons are left
  // to the callers, as that is where the two outfits differ.
  hands(kit, Hands::fists, kit.skin);
  shirt(kit, cloth, {.neckline = 2.0F});
  breastplate(kit, plate, jewel, 0.85F);
  // The trousers are made first and their index goes to tassets; the same cloth is used for shirt
  // and shoes.
  tassets(kit, trousers(kit, cloth, {.length = 0.4F, .bag = 0}), plate, 1.45F);
  belt(kit, plate.trim, 0.22F);
  bracers(kit, plate);
  greaves(kit, plate);
  shoes(kit, cloth);
}

// Gold is the trim of the plate and also makes the circlet and earrings. The cloth and the jewel
// are passed on to warrior_queen, which uses the cloth for three pieces.
void dress_akshara(Kit& kit) {
  const Plate plate{metal(0xCB2430), gold};
  body(kit, matte(0xC98452));
  head(kit, {.skull = Skull::woman, .jaw = 1.1F, .scowl = 0.6F, .lips = red_lips});
  combed_hair(kit, black_hair, {0, 0, -1});
  long_hair(kit, black_hair, 2.1F);
  circlet(kit, gold, ruby);
  earrings(kit, gold, 0.09F);
  warrior_queen(kit, plate, matte(0x6E1628), metal(0x35C9B0));
  // The plate's two materials change places here, so the shoulders stand out against the
  // breastplate.
  pauldrons(kit, {gold, plate.face}, {.size = 0.9F, .lames = 1});
}

// One glowing material serves as eyes, crown jewel and breastplate jewel. The plate's trim is
// written out field by field instead of through a helper such as metal, and is used once more for
// the spikes on the shoulders.
void dress_black_akshara(Kit& kit) {
  const Plate plate{metal(0x2A2438), {rgb(0xB466FF), 1, 0.5F}};
  const Material light = glowing(0xF0B6FF);
  const Material hair = sheen(0xD9D2F0);
  body(kit, matte(0xB4A8D4));
  head(kit,
       {.skull = Skull::woman, .jaw = 1.1F, .scowl = 1, .eyes = light, .lips = matte(0x3A1858)});
  combed_hair(kit, hair, {0, 0, -1});
  long_hair(kit, hair, 2.6F);
  crown(kit, plate.face, light, 0.5F, 0.85F);
  warrior_queen(kit, plate, matte(0x46246E), light);
  pauldrons(kit, plate, {.size = 0.95F, .lames = 1, .spikes = plate.trim});
}

// What the two orcs share. Gives the trousers.
Part orc_frame(Kit& kit, const Material& hide, const Material& eyes, const Material& cloth) {
  // The hide serves as skin and hands, and at a shade of 0.35 as brows, so an orc's whole
  // colouring follows from this one argument.
  muscle_lines(kit, body(kit, hide));
  hands(kit, Hands::fists, hide);
  head(kit, {.skull = Skull::orc, .scowl = 1, .eyes = eyes, .brows = hide.shade(0.35F)});
  tusks(kit, ivory);
  belt(kit, leather.shade(0.7F), 0.42F);
  // Handing back the trousers lets a caller hang more from them without making a second pair.
  return trousers(kit, cloth, {.length = 0.44F, .bag = 0.06F, .flare = 0.14F});
}

// Ignores the Part from orc_frame, since nothing here hangs from the trousers. The shared pieces
// include body, head and belt, so adding those again would double them.
void dress_orc(Kit& kit) {
  orc_frame(kit, matte(0xB4603A), matte(0xF0C030), matte(0x4C4652));
  mane(kit, black_hair);
  earrings(kit, iron, 0.1F);
  // Sets right_only, unlike the pauldrons of most outfits, which come as a pair.
  pauldrons(kit, {iron, iron.shade(0.6F)}, {.size = 1.12F, .spikes = silver, .right_only = true});
  strap(kit, leather.shade(0.7F), false);
  buckle(kit, iron, silver, 0.34F);
  apron(kit, matte(0x8F2626), ivory, 1.9F, 1);
  bracers(kit, {leather, iron});
  wraps(kit, left_shin, matte(0xA89880), 0.45F);
}

void dress_green_orc(Kit& kit) {
  // A Part is an index and not a pointer, so it stays good while mohawk, rib_armour and pauldrons
  // add parts before tassets uses it.
  const Part legs = orc_frame(kit, matte(0x69A444), matte(0xE23A24), leather);
  mohawk(kit, sheen(0xD8362A));
  rib_armour(kit, ivory);
  pauldrons(kit, {ivory, leather}, {.size = 0.88F, .lames = 1, .spikes = ivory});
  tassets(kit, legs, {ivory, ivory.shade(0.75F)}, 1.75F);
  wraps(kit, left_forearm, leather, 0.35F);
  arm_studs(kit, ivory, 0.25F);
  bangles(kit, left_shin, ivory, 0.85F, 0.25F);
}

// The helm takes the place of hair. Shirt and trousers repeat the same colour as a literal, so
// change both together. The bronze plate is passed whole to breastplate, pauldrons, tassets,
// bracers and greaves, and taken apart only for the helm.
void dress_jitantak(Kit& kit) {
  const Plate bronze{metal(0x94602A), metal(0xF0C468)};
  const Material red = matte(0xB82530);
  body(kit, matte(0xE0A878));
  hands(kit, Hands::fists, leather);
  head(kit, {.jaw = 1.15F, .scowl = 0.8F});
  helm(kit, bronze.face, bronze.trim);
  crest(kit, red);
  shirt(kit, matte(0x23505E), {.sleeve = 0.7F, .neckline = 2.25F});
  breastplate(kit, bronze, ruby, 0.45F);
  pauldrons(kit, bronze, {.size = 1.05F});
  cape(kit, red, gold, 2.7F);
  tassets(kit, trousers(kit, matte(0x23505E), {.length = 0.56F, .bag = 0}), bronze, 1.5F);
  belt(kit, leather, 0.28F);
  bracers(kit, bronze);
  greaves(kit, bronze);
  shoes(kit, leather);
}

// The turban stands in for combed hair, while beard and moustache use the shared black.
void dress_durja(Kit& kit) {
  const Material indigo = matte(0x3D45B4);
  const Material mail = sheen(0x8C96AC);
  body(kit, matte(0xB87848));
  hands(kit, Hands::fists, iron);
  head(kit, {.jaw = 1.15F, .cheeks = 0.3F, .nose = 1.2F, .scowl = 0.9F});
  turban(kit, indigo, gold, ruby);
  beard(kit, black_hair, 0.5F);
  moustache(kit, black_hair, 1.1F);
  // The shirt is made first, and its Part is what the links go on. They are the mail's own colour
  // at half shade, so they follow it if it changes.
  mail_links(kit, shirt(kit, mail, {.sleeve = 0.38F, .neckline = 2.1F, .trim = gold}),
             mail.shade(0.5F));
  skirt(kit, trousers(kit, matte(0xD9CBA8), {.length = 0.68F, .bag = 0.13F}), indigo, gold, 1.3F);
  sash(kit, matte(0xE8A21E), 1.9F);
  bracers(kit, {leather.shade(0.7F), iron});
  arm_studs(kit, silver, 0.1F);
  wraps(kit, left_shin, leather, 0.32F);
  shoes(kit, leather);
}

// Jaw, cheeks and nose are all set to the largest values of any outfit here, which sets this face
// apart from the others on the default skull.
void dress_kumbhakarna(Kit& kit) {
  muscle_lines(kit, body(kit, matte(0xC88860)));
  hands(kit, Hands::open, kit.skin);
  head(kit, {.jaw = 1.35F, .cheeks = 1, .nose = 1.45F, .scowl = 0.7F});
  combed_hair(kit, black_hair, {0, -0.2, -1});
  long_hair(kit, black_hair, 1.3F);
  crown(kit, gold, ruby, 0.32F, 0.42F);
  moustache(kit, black_hair, 1.6F);
  earrings(kit, gold, 0.22F);
  collar(kit, gold, metal(0x2FB673));
  trousers(kit, matte(0x8C2A78), {.length = 0.66F, .bag = 0.17F, .trim = gold});
  // A broad girdle cut from the torso itself: the smooth torso is grown by 0.12 and only the slice
  // from -0.12 to 0.24 in the hips' frame is kept, 0.36 tall with soft edges. The torso already
  // lies in the bind pose, so this calls add and not fix, which would place it a second time. The
  // default rig makes it bend with the flesh.
  kit.add(kit.slice(kit.anatomy.smooth_torso.grown(0.12F), hips_bone, -0.12F, 0.24F, 0.08F),
          matte(0x2F9A62));
  bangles(kit, left_arm, gold, 0.5F, 0.24F);
  bangles(kit, left_forearm, gold, 0.82F, 0.3F);
  bangles(kit, left_shin, gold, 0.88F, 0.2F);
}

// The apron and shoes have the same colour, but one is matte and the other sheen. Blood is used
// for the trousers alone.
void dress_mahishasur(Kit& kit) {
  const Material blood = matte(0xA81E28);
  muscle_lines(kit, body(kit, matte(0x5E5062)));
  hands(kit, Hands::fists, kit.skin);
  head(kit, {.skull = Skull::buffalo, .scowl = 1, .eyes = glowing(0xFF5A30)});
  horns(kit, sheen(0xE6D6B4));
  nose_ring(kit, gold);
  mane(kit, black_hair);
  strap(kit, gold.shade(0.85F), true);
  trousers(kit, blood, {.length = 0.5F, .bag = 0.12F, .trim = gold});
  belt(kit, leather.shade(0.6F), 0.46F);
  buckle(kit, gold, ruby, 0.36F);
  apron(kit, matte(0x2C2438), gold, 2.1F, 1);
  bracers(kit, {metal(0x3A3448), gold});
  bangles(kit, left_shin, gold, 0.85F, 0.28F);
  shoes(kit, sheen(0x2C2438));
}

// No shirt is made, so the muscle lines painted on the body stay in view beside the shoulder
// drape. Drape and trousers share the robe's colour and its gold trim.
void dress_om(Kit& kit) {
  const Material robe = matte(0xEEE4D0);
  muscle_lines(kit, body(kit, matte(0xD79E6A)));
  hands(kit, Hands::open, kit.skin);
  head(kit,
       {.jaw = 1.1F, .cheeks = 0.2F, .scowl = 0, .eyes = matte(0xC08A20), .eyes_closed = true});
  shoulder_drape(kit, robe, gold);
  trousers(kit, robe, {.length = 0.88F, .bag = 0.14F, .flare = 0.42F, .trim = gold});
  sash(kit, matte(0xEDB02E), 2.2F);
  beads(kit, sheen(0x8A4A26), 0.125F, 1.6F);
  back_ring(kit, {rgb(0xFFD25A), 1, 0.45F});
  bangles(kit, left_forearm, gold, 0.8F, 0.3F);
}

// Follows the same plan as Jitantak, with a helm for hair, sleeves of 0.7 and pauldrons of 1.05.
// The cloth is named once here and used for both shirt and trousers.
void dress_jaya(Kit& kit) {
  const Plate emerald{metal(0x14A066), gold};
  const Material cloth = matte(0x14523F);
  body(kit, matte(0xD59868));
  hands(kit, Hands::fists, ivory);
  head(kit, {.skull = Skull::woman, .scowl = 0.45F, .eyes = matte(0x1C9A62), .lips = red_lips});
  helm(kit, emerald.face, gold);
  helm_wings(kit, ivory);
  shirt(kit, cloth, {.sleeve = 0.7F, .neckline = 2.25F});
  breastplate(kit, emerald, ruby, 0.55F);
  pauldrons(kit, emerald, {.size = 1.05F});
  cape(kit, ivory, gold, 4);
  belt(kit, gold, 0.22F);
  tassets(kit, trousers(kit, cloth, {.length = 0.62F, .bag = 0}), emerald, 1.15F);
  bracers(kit, emerald);
  greaves(kit, emerald);
  shoes(kit, emerald.face);
}

// Fire recurs in the hair, the breastplate jewel, the spikes and the bracers, where it is paired
// with the dark face of ember. Shirt and trousers repeat one colour as a literal, so they have to
// be changed together.
void dress_sakti(Kit& kit) {
  const Material fire = glowing(0xFFB030);
  const Plate ember{metal(0x54303A), glowing(0xFF7A22)};
  body(kit, matte(0xB46C48));
  hands(kit, Hands::fists, ember.face);
  head(kit, {.skull = Skull::woman,
             .jaw = 1.1F,
             .scowl = 1,
             .eyes = matte(0xF0A010),
             .brows = matte(0x8A1C10),
             .lips = matte(0x7A1620)});
  flame_hair(kit, {rgb(0xF2481C), 0.2F, 0.35F}, fire);
  breastplate(kit, ember, fire, 0.98F);
  shirt(kit, matte(0x9A2420), {.neckline = 2.0F});
  pauldrons(kit, ember, {.lames = 2, .spikes = fire, .right_only = true});
  trousers(kit, matte(0x9A2420), {.length = 0.6F, .bag = 0.13F});
  sash(kit, matte(0xF2811E), 2.3F);
  bracers(kit, {fire, ember.face});
  greaves(kit, ember);
  shoes(kit, ember.face);
}

// Topknot and long hair are both added, and the combing follows the topknot. The trousers are
// scarlet at a shade of 0.88, which keeps them distinct from the shirt and sleeves.
void dress_akahime(Kit& kit) {
  const Material scarlet = matte(0xE0232E);
  body(kit, matte(0xF5D2B8));
  hands(kit, Hands::open, kit.skin);
  head(kit, {.skull = Skull::woman, .scowl = 0.2F, .lips = red_lips});
  fox_mask(kit, sheen(0xFFF9F0), scarlet);
  combed_hair(kit, black_hair, {0, 1, -0.35});
  topknot(kit, black_hair, scarlet, 1.1F);
  long_hair(kit, black_hair, 2.8F);
  hair_pins(kit, gold);
  shirt(kit, scarlet, {.sleeve = 0.62F, .neckline = 1.85F, .trim = ivory});
  wide_sleeves(kit, scarlet, ivory);
  trousers(kit, scarlet.shade(0.88F), {.length = 0.95F, .bag = 0.1F, .flare = 0.46F, .trim = gold});
  // Belt returns its Part, and the gold stripe is painted on that alone. It is 0.12 tall, from
  // 0.52 to 0.64, which puts it just above the waist at 0.5.
  kit.band(belt(kit, matte(0x2C2238), 0.72F), hips_bone, 0.52F, 0.64F, gold);
  apron(kit, matte(0x2C2238), gold, 2.6F, -1);
  shoes(kit, ivory);
}

// The fighter is stored beside its function only so that the order of the table can be checked. A
// plain function pointer lets the whole table be constexpr.
struct Costume {
  Fighter fighter;
  void (*dress)(Kit&);
};

// sculpt finds a row by its position and never looks at the fighter in it, so the rows must stand
// in roster order. A new outfit needs both a function and a row in the right place.
constexpr PerFighter<Costume> costumes{{
    {Fighter::Mitra, dress_mitra},
    {Fighter::Ina, dress_ina},
    {Fighter::Ninjuto, dress_ninjuto},
    {Fighter::Guepadra, dress_guepadra},
    {Fighter::Kayta, dress_kayta},
    {Fighter::Aghori, dress_aghori},
    {Fighter::Akshra, dress_akshara},
    {Fighter::Orc, dress_orc},
    {Fighter::AkshraBlack, dress_black_akshara},
    {Fighter::Jitantak, dress_jitantak},
    {Fighter::Durja, dress_durja},
    {Fighter::OrcGreen, dress_green_orc},
    {Fighter::kumbhakarna, dress_kumbhakarna},
    {Fighter::Mahishasur, dress_mahishasur},
    {Fighter::Om, dress_om},
    {Fighter::Jaya, dress_jaya},
    {Fighter::Sakti, dress_sakti},
    {Fighter::Akahime, dress_akahime},
}};
// Turns a misplaced row into a compile error; without it a fighter would silently wear another's
// costume.
static_assert(in_roster_order(costumes));

}  // namespace

// Each call starts from a fresh Kit in the fighter's own proportions, so nothing carries over from
// one fighter to the next. The mesh is made while the Kit is still alive, as two of its rigs call
// back into it.
Mesh sculpt(Fighter fighter) {
  Kit kit(build_of(fighter));
  costumes[index_of(fighter)].dress(kit);
  return kit.finish();
}

}  // namespace gates
