#include "oracle.hpp"

#include <algorithm>
#include <limits>

#include "puzzle/rules.hpp"

namespace safe_puzzle::testing {

void for_each_code(int length, const std::function<void(const Code&)>& visit) {
  Code code(length);
  auto fill = [&](auto& self, int position, unsigned used) -> void {
    if (position == code.length()) {
      visit(code);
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
}

const std::vector<Code>& all_codes() {
  static const std::vector<Code> codes = [] {
    std::vector<Code> result;
    for_each_code(CLASSIC_SIZE.digits, [&result](const Code& code) { result.push_back(code); });
    return result;
  }();
  return codes;
}

namespace {

// Every code of distinct digits in ascending order, each tested with the fit rule once it is
// whole. Codes are built from the left, each guess's right places counted as they come, and a
// start is dropped only when no longer code can mend it: some guess already has more right
// places than the rule allows, or two side by side, or cannot reach the rule's count with the
// later places whose digits the code has not used yet.
std::vector<Code> brute_force(std::span<const Guess> guesses, std::size_t cap) {
  const int length = guesses.front().length();
  const std::size_t count = guesses.size();
  std::vector<Code> found;
  Code code(length);
  // The right places of each guess so far, one row per filled position: rights[position + 1]
  // counts up to and including `position`.
  std::vector<std::vector<int>> rights(static_cast<std::size_t>(length) + 1,
                                       std::vector<int>(count, 0));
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
    const std::vector<int>& before = rights[static_cast<std::size_t>(position)];
    std::vector<int>& after = rights[static_cast<std::size_t>(position) + 1];
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if ((used & (1U << digit)) != 0) {
        continue;
      }
      code[position] = digit;
      bool hopeless = false;
      for (std::size_t index = 0; index < count && !hopeless; ++index) {
        const Guess& guess = guesses[index];
        const bool right_here = guess[position] == digit;
        after[index] = before[index] + (right_here ? 1 : 0);
        const bool neighbours =
            right_here && position > 0 && guess[position - 1] == code[position - 1];
        hopeless = after[index] > REQUIRED_MATCHES || neighbours;
        // A later place can still be right only with a digit the code has not used.
        int may_come = 0;
        const unsigned now_used = used | (1U << digit);
        for (int later = position + 1; later < length && after[index] + may_come < REQUIRED_MATCHES;
             ++later) {
          may_come += (now_used & (1U << guess[later])) == 0 ? 1 : 0;
        }
        hopeless = hopeless || after[index] + may_come < REQUIRED_MATCHES;
      }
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
  // Ten digits have 3,628,800 codes, more than any cap but none.
  return brute_force(guesses, std::numeric_limits<std::size_t>::max());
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
  for_each_code(guesses.front().length(), [&](const Code& code) {
    std::size_t fits = 0;
    for (std::size_t index = 0; index < guesses.size(); ++index) {
      fits |= guess_fits_code(code, guesses[index]) ? std::size_t{1} << index : 0;
    }
    covered[fits] = true;
  });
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
