/*
 * Makes the engine on the first call; copies of the returned function share it, because they share
 * one optional.
 */
#include "main/engine_source.hpp"

#include <memory>
#include <optional>

#include "console/system_random.hpp"

namespace safe_puzzle {

EngineSource system_engine_source() {
  auto engine = std::make_shared<std::optional<RandomEngine>>();
  return [engine]() -> RandomEngine& {
    if (!engine->has_value()) {
      *engine = system_engine_or_end();
    }
    return **engine;
  };
}

}  // namespace safe_puzzle
