/*
 * Declares one builder for each scene, all of which fill the scene they are given and return
 * nothing. Web addresses come in as arguments, so the builders that need one don't have to know
 * where it is kept.
 */
#pragma once

#include <string>

#include "engine/scene.h"

// Each builds one scene.
namespace gates::screens {

void title(Scene& scene);
void first_menu(Scene& scene);
void main_menu(Scene& scene);

void story(Scene& scene, const std::string& studio_address);
void help(Scene& scene, const std::string& studio_address);
void credits(Scene& scene, const std::string& studio_address);
void upcoming_fighters(Scene& scene);

void loading_roster(Scene& scene);
void loading_store(Scene& scene);
void loading_fight(Scene& scene);

void roster(Scene& scene);
void store(Scene& scene);
void opponent_grid(Scene& scene);
void fight(Scene& scene, const std::string& more_games_address);

}  // namespace gates::screens
