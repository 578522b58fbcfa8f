/*
 * One constant table gives each fighter its epithet, accent colour and style, and look_of reads it
 * by the fighter's place in the roster. A style holds a reference to a stance and four pointers to
 * moves, so fighters can share a move and still use it differently: hook is Mitra's blow to the
 * head and Durja's to the chest. Style::move takes the zone itself as the index into those four,
 * so swapping two pointers in a row swaps where the blows are used. The static_assert stops the
 * build if the rows leave roster order.
 */
#include "content/fighters/look.h"

namespace gates {
namespace {

using namespace moves;

// Each style's moves land on the head, the chest, the belly and the flank, in that order.
// clang-format off
constexpr PerFighter<Look> cast{{
    {Fighter::Mitra, "The Open Road", rgb(0xE08A2A),
     {stances::boxer, {&hook, &jab, &cross, &shovel_hook}}},
    {Fighter::Ina, "The River Dancer", rgb(0x2AB5B0),
     {stances::dancer, {&high_kick, &palm, &side_kick, &spinning_kick}}},
    {Fighter::Ninjuto, "The Red Whisper", rgb(0xB8405A),
     {stances::shadow, {&backhand, &chop, &spear_hand, &roundhouse}}},
    {Fighter::Guepadra, "The Swift Claw", rgb(0x5E9E48),
     {stances::feral, {&spinning_kick, &claw, &rake, &roundhouse}}},
    {Fighter::Kayta, "The Winter Guard", rgb(0x4C8AE8),
     {stances::clinch, {&rising_elbow, &elbow, &knee, &roundhouse}}},
    {Fighter::Aghori, "The Ash Wanderer", rgb(0xB8642E),
     {stances::swaying, {&slap, &palm, &twin_palms, &rake}}},
    {Fighter::Akshra, "The Unbroken", rgb(0xE0A03A),
     {stances::upright, {&spinning_fist, &cross, &side_kick, &spinning_kick}}},
    {Fighter::Orc, "The Iron Shoulder", rgb(0x5E7890),
     {stances::brute, {&hook, &haymaker, &shovel_hook, &stomp}}},
    {Fighter::AkshraBlack, "The Long Shadow", rgb(0x8A48D8),
     {stances::stalking, {&spinning_fist, &backhand, &cross, &spinning_kick}}},
    {Fighter::Jitantak, "The Bronze Wall", rgb(0x3E8E9E),
     {stances::soldier, {&cross, &lunge, &shovel_hook, &jab}}},
    {Fighter::Durja, "The Lord of the Pass", rgb(0xD8A048),
     {stances::soldier, {&haymaker, &hook, &front_kick, &shovel_hook}}},
    {Fighter::OrcGreen, "The Bone Breaker", rgb(0x9A4E78),
     {stances::brute, {&headbutt, &hammer, &shovel_hook, &charge}}},
    {Fighter::kumbhakarna, "The Great Sleeper", rgb(0x3E9E70),
     {stances::colossus, {&slap, &palm, &stomp, &backhand}}},
    {Fighter::Mahishasur, "The Horned Storm", rgb(0xC8483A),
     {stances::brute, {&hammer, &gore, &uppercut, &charge}}},
    {Fighter::Om, "The Still Mind", rgb(0x4E78C8),
     {stances::monk, {&palm, &rear_palm, &twin_palms, &spear_hand}}},
    {Fighter::Jaya, "The Emerald Queen", rgb(0xD8B04A),
     {stances::duellist, {&backhand, &lunge, &cross, &side_kick}}},
    {Fighter::Sakti, "The Living Ember", rgb(0x6A3A9A),
     {stances::boxer, {&uppercut, &hook, &shovel_hook, &knee}}},
    {Fighter::Akahime, "The Scarlet Fox", rgb(0x4A4AA8),
     {stances::courtly, {&crescent_kick, &backhand, &slap, &spinning_fist}}},
}};
// clang-format on
static_assert(in_roster_order(cast));

}  // namespace

// No search is made and the row's own fighter field is not compared here, so the right answer
// rests on the order checked above. The reference stays valid for the whole run, because the table
// is a constant with static storage.
const Look& look_of(Fighter fighter) { return cast[index_of(fighter)]; }

}  // namespace gates
