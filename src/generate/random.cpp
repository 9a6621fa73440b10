/*
 * Fills the engine's four state words, or one bare seed word, from a given number or from the
 * system. Both system functions share one filler, which asks the operating system first and the
 * standard library second; when both fail they return nothing and leave the reason in `error`. No
 * state is kept between calls.
 */
#include "generate/random.hpp"

#include <exception>
#include <random>
#include <span>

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
  // A signal can interrupt getrandom and it may return fewer bytes than asked, so the loop retries
  // on EINTR and otherwise goes on after the bytes it got.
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

// Fills `words` from the system's source, or std::random_device when that fails (which may
// throw, or give nothing random on some platforms: it is only the fallback).
bool fill_random_words(std::span<std::uint64_t> words, std::string& error) {
  if (fill_from_system(words.data(), words.size_bytes())) {
    return true;
  }
  try {
    std::random_device device;
    for (std::uint64_t& word : words) {
      // The device gives 32 bits a call, so each word takes two.
      word = (std::uint64_t{device()} << 32U) | device();
    }
    return true;
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
}

}  // namespace

RandomEngine seeded_engine(std::uint64_t seed) noexcept {
  RandomEngine engine;
  for (std::uint64_t& word : engine.state) {
    // Each call advances `seed`, so the four words come from different counters. The mixing is
    // one-to-one, so at most one word can be zero and the state is never all zeros.
    word = splitmix64(seed);
  }
  return engine;
}

std::optional<RandomEngine> system_engine(std::string& error) {
  RandomEngine engine;
  if (!fill_random_words(engine.state, error)) {
    return std::nullopt;
  }
  if (engine.state == std::array<std::uint64_t, 4>{}) {
    engine.state[0] = 1;  // the one state the engine cannot leave
  }
  return engine;
}

std::optional<std::uint64_t> system_seed(std::string& error) {
  std::uint64_t seed = 0;
  if (!fill_random_words(std::span(&seed, 1), error)) {
    return std::nullopt;
  }
  return seed;
}

}  // namespace safe_puzzle
