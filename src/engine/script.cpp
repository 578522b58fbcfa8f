/*
 * Looks handlers up in the table that a script's class supplies, runs them under the same guard as
 * the engine's steps, and words the log line for a script error.
 */
#include "engine/script.h"

#include <algorithm>

namespace gates {

const Handler* Script::find_handler(std::string_view name) const {
  const auto table = handlers();
  const auto found = std::ranges::find(table, name, &Handler::name);
  // Points into the table behind the span, which must therefore outlive any `Binding` that keeps
  // the pointer.
  return found != table.end() ? &*found : nullptr;
}

void Script::call(const Handler& handler) {
  guarded(handler.name, [&] { handler.call(*this); });
}

void Script::report(std::string_view step_name, const ScriptError& error) const {
  log().error(scene().name() + ", " + object().name() + ", " + std::string(step_name) + ": " +
              error.what());
}

Binding::Binding(Script& script, std::string_view handler_name)
    : script_(script), handler_(script.find_handler(handler_name)) {
  if (handler_ == nullptr) {
    throw ScriptError(script.object().name() + " has no handler " + std::string(handler_name));
  }
}

}  // namespace gates
