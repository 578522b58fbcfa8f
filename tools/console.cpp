/*
 * Turns one line of text into one action on the driver and one line of JSON. answer splits off the
 * command, and obey reads its arguments and calls the driver. An exception from obey becomes a
 * reply with ok false and its message. The game's state is read after that in either case, so a
 * refused command still shows where the game stands. Input is only queued, so its effect appears
 * once a later step has run.
 */
#include "console.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "match/countdown.h"
#include "match/health.h"
#include "match/referee.h"
#include "opponent/attack_schedule.h"
#include "opponent/enemy_ai.h"

namespace gates {
namespace {

using Json = nlohmann::ordered_json;

// Reads exactly these values: no fewer, and no more.
template <class... Values>
std::tuple<Values...> read(std::istream& arguments, const char* usage) {
  std::tuple<Values...> values;
  // The fold chains one extraction per value. After the first failure the stream stays failed, so
  // a single check afterwards covers them all.
  std::apply([&](auto&... value) { static_cast<void>((arguments >> ... >> value)); }, values);
  // "step" fails for want of a number, while "step 5 6" and "step 5x" fail because something is
  // left over to fill extra.
  if (std::string extra; !arguments || arguments >> extra) {
    throw std::invalid_argument(std::string("usage: ") + usage);
  }
  return values;
}

Json fighter_state(const Object& fighter, float health) {
  const vec3 at = fighter.position();
  return {{"name", fighter.name()},
          {"state", fighter.get<Animator>()->state().name},
          {"health", shortest_decimal(health)},
          {"position", {shortest_decimal(at.x), shortest_decimal(at.y), shortest_decimal(at.z)}}};
}

Json fight_state(Driver& driver) {
  const Object& opponent = driver.opponent();
  Json requests = Json::array();
  for (const auto parameter : attack_parameters) {
    // Zero means that the attack is not being asked for, so only the pending ones are listed.
    if (opponent.get<Animator>()->get(parameter) != 0) requests.push_back(parameter);
  }
  Json state{{"gate", StartTimer::fightStart},
             {"won", Gamemanager::iswin},
             {"lost", Gamemanager::islose},
             {"paused", Gamemanager::ispause},
             {"clock", shortest_decimal(driver.referee().timing)},
             {"attack_clock", shortest_decimal(opponent.get<EnemyAI>()->aiAttacknumber)},
             {"player", fighter_state(driver.player(), PlayerHealth::PlayerHealthnum)},
             {"opponent", fighter_state(opponent, AiHealth::AiHealthnum)}};
  state["opponent"]["requests"] = requests;
  return state;
}

Json game_state(Driver& driver) {
  const Services& services = driver.engine().services();
  Json state{{"scene", driver.scene().name()},
             {"frame", services.clock.frame()},
             {"time_scale", shortest_decimal(services.clock.time_scale)},
             {"errors", services.log.error_count()},
             {"quit", services.device.quitting()},
             {"buttons", driver.buttons()},
             {"texts", driver.texts()}};
  // fight_state dereferences the fighters and the referee, so it is called only in the fight
  // scene.
  if (driver.in_fight()) state["fight"] = fight_state(driver);
  return state;
}

}  // namespace

std::string Console::answer(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  // Reading the last word of a line sets the end-of-file flag, and an empty line sets the failure
  // flag too. Clearing both lets obey judge its own reads alone.
  words.clear();

  Json reply{{"ok", true}};
  try {
    obey(command, words);
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  reply.update(game_state(driver_));
  // obey only checks that this command has no arguments; its answer is added here, where the reply
  // is built.
  if (command == "prefs") reply["prefs"] = Json::parse(driver_.preferences().to_json());
  // An indent of -1 keeps the reply on one line. Invalid UTF-8, which an error can echo from the
  // input, is replaced, where the default would throw.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Console::obey(const std::string& command, std::istream& arguments) {
  if (command == "step") {
    const auto [frames] = read<std::int64_t>(arguments, "step FRAMES");
    // Zero is allowed: it runs no frame and just reports the state.
    if (frames < 0) throw std::invalid_argument("time only runs forward");
    driver_.step(frames);
  } else if (command == "tap") {
    driver_.tap(std::get<0>(read<std::string>(arguments, "tap HANDLER")));
  } else if (command == "down") {
    driver_.down(std::get<0>(read<std::string>(arguments, "down HANDLER")));
  } else if (command == "up") {
    driver_.up(std::get<0>(read<std::string>(arguments, "up HANDLER")));
  } else if (command == "touch") {
    const auto [x, y] = read<float, float>(arguments, "touch X Y");
    driver_.touch({x, y});
  } else if (command == "back") {
    // With no types to read, this only refuses leftover words.
    read<>(arguments, "back");
    driver_.back();
  } else if (command == "fight") {
    const auto [roster_index, level] = read<int, int>(arguments, "fight ROSTER LEVEL");
    driver_.fight(roster_index, level);
  } else if (command == "health") {
    const auto [player, opponent] = read<float, float>(arguments, "health PLAYER OPPONENT");
    driver_.set_health(player, opponent);
  } else if (command == "prefs") {
    read<>(arguments, "prefs");
  } else if (command == "shot") {
    std::string path;
    // The path is the rest of the line after leading blanks, so it may contain spaces.
    if (!std::getline(arguments >> std::ws, path)) {
      throw std::invalid_argument("usage: shot FILE.png");
    }
    take_picture_(path);
  } else {
    throw std::invalid_argument("unknown command: " + command);
  }
}

}  // namespace gates
