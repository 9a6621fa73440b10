#include "oracle.hpp"

#include <algorithm>

#include "puzzle/rules.hpp"

namespace safe_puzzle::testing {

const std::vector<Code>& all_codes() {
  static const std::vector<Code> codes = [] {
    std::vector<Code> result;
    Code code(7);
    auto fill = [&](auto& self, int position, unsigned used) -> void {
      if (position == code.length()) {
        result.push_back(code);
        return;
      }
      for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
        if ((used & (1U << digit)) == 0) {
          code[position] = digit;
          self(self, position + 1, used | (1U << digit));
        }
      }
    };
    fill(fill, 0, 0);
    return result;
  }();
  return codes;
}

namespace {

// Every code of distinct digits in ascending order, each tested with the fit rule once it is
// whole. Codes are built from the left, and a start is dropped only when some guess already
// has more right places than the rule allows, or two side by side: no longer code can mend
// either.
std::vector<Code> brute_force(std::span<const Guess> guesses, std::size_t cap) {
  const int length = guesses.front().length();
  std::vector<Code> found;
  Code code(length);
  auto fill = [&](auto& self, int position, unsigned used) -> bool {
    if (position == length) {
      const bool fits = std::all_of(guesses.begin(), guesses.end(), [&code](const Guess& guess) {
        return guess_fits_code(code, guess);
      });
      if (fits) {
        found.push_back(code);
      }
      return found.size() == cap;
    }
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if ((used & (1U << digit)) != 0) {
        continue;
      }
      code[position] = digit;
      const bool hopeless = std::any_of(guesses.begin(), guesses.end(), [&](const Guess& guess) {
        int right = 0;
        for (int place = 0; place <= position; ++place) {
          right += guess[place] == code[place] ? 1 : 0;
        }
        const bool neighbours =
            position > 0 && guess[position] == code[position] && guess[position - 1] == code[position - 1];
        return right > REQUIRED_MATCHES || neighbours;
      });
      if (!hopeless && self(self, position + 1, used | (1U << digit))) {
        return true;
      }
    }
    return false;
  };
  fill(fill, 0, 0);
  return found;
}

}  // namespace

std::vector<Code> brute_force_solve(std::span<const Guess> guesses) {
  return brute_force(guesses, 2);
}

std::vector<Code> brute_force_all(std::span<const Guess> guesses) {
  return brute_force(guesses, all_codes().size());
}

Code code_of(std::string_view text) {
  Code code(static_cast<int>(text.size()));
  for (int index = 0; index < code.length(); ++index) {
    code[index] = text[index] - '0';
  }
  return code;
}

MatchMask mask_of(std::initializer_list<int> positions) {
  unsigned mask = 0;
  for (const int position : positions) {
    mask |= 1U << static_cast<unsigned>(position);
  }
  return static_cast<MatchMask>(mask);
}

CommonCodes::CommonCodes(std::span<const Guess> guesses)
    : covered(std::size_t{1} << guesses.size(), false) {
  for (const Code& code : all_codes()) {
    std::size_t fits = 0;
    for (std::size_t index = 0; index < guesses.size(); ++index) {
      fits |= guess_fits_code(code, guesses[index]) ? std::size_t{1} << index : 0;
    }
    covered[fits] = true;
  }
  for (std::size_t bit = 1; bit < covered.size(); bit <<= 1U) {
    for (std::size_t group = 0; group < covered.size(); ++group) {
      covered[group] = covered[group] || covered[group | bit];
    }
  }
}

bool CommonCodes::have_common_code(std::span<const std::size_t> group) const {
  std::size_t bits = 0;
  for (const std::size_t index : group) {
    bits |= std::size_t{1} << index;
  }
  return covered[bits];
}

Guess any_digits(RandomEngine& engine, int length) {
  Guess guess(length);
  for (Digit& digit : guess) {
    digit = static_cast<Digit>(draw_below(engine, DIGIT_COUNT));
  }
  return guess;
}

}  // namespace safe_puzzle::testing
