/*
 * The returned function owns one seeded engine, so draws continue from call to call.
 */
#include "seeded_engine_source.hpp"

#include <memory>

namespace safe_puzzle {

EngineSource seeded_engine_source(std::uint64_t seed) {
  auto engine = std::make_shared<RandomEngine>(seeded_engine(seed));
  return [engine]() -> RandomEngine& { return *engine; };
}

}  // namespace safe_puzzle
