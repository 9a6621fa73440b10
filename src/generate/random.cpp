#include "generate/random.hpp"

#include <random>

#ifdef _WIN32
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>
#else
#include <sys/random.h>

#include <cerrno>
#endif

namespace safe_puzzle {

namespace {

std::uint64_t splitmix64(std::uint64_t& state) noexcept {
  std::uint64_t mixed = (state += 0x9E3779B97F4A7C15ULL);
  mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
  return mixed ^ (mixed >> 31U);
}

bool fill_from_system(void* buffer, std::size_t size) noexcept {
#ifdef _WIN32
  return BCryptGenRandom(nullptr, static_cast<PUCHAR>(buffer), static_cast<ULONG>(size),
                         BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
#else
  auto* bytes = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    const ssize_t got = getrandom(bytes, size, 0);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
#endif
}

RandomEngine engine_from_system() {
  RandomEngine engine;
  if (!fill_from_system(engine.state.data(), sizeof engine.state)) {
    std::random_device device;
    for (std::uint64_t& word : engine.state) {
      word = (std::uint64_t{device()} << 32U) | device();
    }
  }
  if (engine.state == std::array<std::uint64_t, 4>{}) {
    engine.state[0] = 1;  // the one state the engine cannot leave
  }
  return engine;
}

}  // namespace

RandomEngine seeded_engine(std::uint64_t seed) noexcept {
  RandomEngine engine;
  for (std::uint64_t& word : engine.state) {
    word = splitmix64(seed);
  }
  return engine;
}

RandomEngine& thread_engine() {
  thread_local RandomEngine engine = engine_from_system();
  return engine;
}

}  // namespace safe_puzzle
