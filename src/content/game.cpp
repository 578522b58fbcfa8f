/*
 * Fills the resources, defines each scene under the name it is loaded by, and then asks for the
 * first one. Scene names are plain strings, so the compiler cannot catch a load that spells one
 * differently.
 */
#include "content/game.h"

#include "content/arena/arena.h"
#include "content/fight/effects.h"
#include "content/fight/sounds.h"
#include "content/fight/templates.h"
#include "content/scenes/screens.h"
#include "content/scenes/sprites.h"

namespace gates {

void install_game(Services& services, const Links& links) {
  Resources& resources = services.resources;
  add_sprites(resources);
  add_sounds(resources);
  add_effects(resources);
  add_arena_meshes(resources);
  add_fighter_templates(resources);

  // The opponent grid shows them all at once. Every road to it leads through one of these two.
  std::vector<const Sprite*> portraits;
  // Runs after add_sprites, since the portraits are looked up among the sprites. The list follows
  // roster_order.
  for (const Fighter fighter : roster_order) {
    portraits.push_back(resources.find_sprite(portrait_path(fighter)));
  }

  // Turns a builder that needs an address into one that takes only the scene.
  const auto linking_to = [](const std::string& address,
                             void (*build)(Scene&, const std::string&)) {
    // Copies the address: `links` may be the default argument, a temporary that is gone soon after
    // install_game returns, while a scene may be built much later.
    return [=](Scene& scene) { build(scene, address); };
  };
  for (const SceneDefinition& scene : std::initializer_list<SceneDefinition>{
           {"Start", screens::title},
           {"FirstMenu", screens::first_menu},
           {"Menu", screens::main_menu},
           {"story", linking_to(links.studio, screens::story)},
           {"Help", linking_to(links.studio, screens::help)},
           {"credit", linking_to(links.studio, screens::credits)},
           {"upcommingcharacter", screens::upcoming_fighters},
           {"Loadingcharacterselection", screens::loading_roster},
           {"Characterselection", screens::roster, portraits},
           {"LoadingStore", screens::loading_store},
           {"Store", screens::store, portraits},
           {"levelselection", screens::opponent_grid},
           {"Loading", screens::loading_fight},
           {"level2", linking_to(links.more_games, screens::fight)},
       }) {
    services.scenes.define(scene);
  }
  // Comes last, when every scene has been defined.
  services.scenes.load("Start");
}

}  // namespace gates
