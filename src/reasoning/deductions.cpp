// The rules, each a small function that finds one step. A step groups what follows at once
// from one observation, so that a path is a list a person reads rather than a removal per line.
// The worked examples use seven places and two right places a guess, as the menu's puzzles do.
#include "reasoning/deductions.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

int guess_count(const Knowledge& knowledge) { return static_cast<int>(knowledge.guesses.size()); }

Step step_of(RuleId rule) {
  Step step;
  step.rule = rule;
  step.level = rule_row(rule).level;
  return step;
}

void name_cell(Step& step, const Knowledge& knowledge, int guess, int position) {
  step.cells.push_back(GuessCell{guess, position});
  step.premises.push_back(DigitCandidate{position, knowledge.guesses[guess][position]});
}

void name_cells(Step& step, const Knowledge& knowledge, int guess, MatchMask places) {
  for (int position = 0; position < knowledge.length; ++position) {
    if (has_place(places, position)) {
      name_cell(step, knowledge, guess, position);
    }
  }
}

// The pairs of `guess` for which `keep` is false, as removals.
template <typename Keep>
std::vector<Candidate> pairs_failing(const Knowledge& knowledge, int guess, Keep keep) {
  std::vector<Candidate> removes;
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (has_pair(knowledge.pairs[guess], index) && !keep(pairs_of(knowledge).masks[index])) {
      removes.emplace_back(PairCandidate{guess, pairs_of(knowledge).masks[index]});
    }
  }
  return removes;
}

// Whether another place than `position` may hold one of `digits`.
bool elsewhere(const Knowledge& knowledge, int position, DigitSet digits) {
  for (int other = 0; other < knowledge.length; ++other) {
    if (other != position && (knowledge.digits[other] & digits) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

// A guess holding one digit at several places cannot be right at two of them: the code's digits
// are all different. A = 3051352 has 3 at places 1 and 5 and 5 at places 3 and 6, so its right
// places are neither 1 and 5 nor 3 and 6. No entry of the program accepts such a guess; the
// rule keeps the reasoning right for every guess the types allow.
std::optional<Step> find_repeated_digit(const Knowledge& knowledge) {
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    const Guess& digits = knowledge.guesses[guess];
    if (is_code(digits)) {
      continue;  // no digit twice, the usual case: looked at once rather than digit by digit
    }
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      unsigned holding = 0;
      for (int position = 0; position < knowledge.length; ++position) {
        holding |= digits[position] == digit ? 1U << static_cast<unsigned>(position) : 0U;
      }
      if (count_of(holding) < 2) {
        continue;  // the usual case, and no pair to rule out
      }
      Step step = step_of(RuleId::RepeatedDigit);
      step.removes = pairs_failing(
          knowledge, guess, [holding](MatchMask places) { return count_of(places & holding) < 2; });
      if (!step.removes.empty()) {
        step.guesses = {guess};
        name_cells(step, knowledge, guess, static_cast<MatchMask>(holding));
        return step;
      }
    }
  }
  return std::nullopt;
}

// A place with one digit left holds it, so no other place does. Place 2 can only be 8: places
// 1, 3, ... lose 8.
std::optional<Step> find_digit_taken(const Knowledge& knowledge) {
  for (int position = 0; position < knowledge.length; ++position) {
    const DigitSet digits = knowledge.digits[position];
    if (!is_single(digits)) {
      continue;
    }
    const Digit digit = first_digit(digits);
    if (!elsewhere(knowledge, position, digits)) {
      continue;  // nothing to take: the step is not built
    }
    Step step = step_of(RuleId::DigitTaken);
    for (int other = 0; other < knowledge.length; ++other) {
      if (other != position && has_digit(knowledge.digits[other], digit)) {
        step.removes.emplace_back(DigitCandidate{other, digit});
      }
    }
    if (!step.removes.empty()) {
      step.premises = {DigitCandidate{position, digit}};
      return step;
    }
  }
  return std::nullopt;
}

// A guess is not right at a place that cannot hold its digit there. Place 3 cannot be 5 and
// A = 0153246 has 5 there: A's right places are none of {1,3}, {3,5}, {3,6}, {3,7}.
std::optional<Step> find_digit_ruled_out(const Knowledge& knowledge) {
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    for (int position = 0; position < knowledge.length; ++position) {
      if (has_digit(knowledge.digits[position], knowledge.guesses[guess][position]) ||
          (knowledge.pairs[guess] & pairs_of(knowledge).covering[position]) == 0) {
        continue;  // the digit may be there, or no pair left holds the place
      }
      Step step = step_of(RuleId::DigitRuledOut);
      step.removes = pairs_failing(
          knowledge, guess, [position](MatchMask places) { return !has_place(places, position); });
      if (!step.removes.empty()) {
        step.guesses = {guess};
        name_cell(step, knowledge, guess, position);
        return step;
      }
    }
  }
  return std::nullopt;
}

// A guess is right at a place known to hold its digit there. Place 3 is known to be 5 and
// A = 0153246 has 5 there: place 3 is one of A's right places, so only {1,3}, {3,5}, {3,6} and
// {3,7} stay.
std::optional<Step> find_known_digit(const Knowledge& knowledge) {
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    for (int position = 0; position < knowledge.length; ++position) {
      if (knowledge.digits[position] != digit_bit(knowledge.guesses[guess][position]) ||
          (knowledge.pairs[guess] & ~pairs_of(knowledge).covering[position]) == 0) {
        continue;  // the digit is not known there, or every pair left holds the place
      }
      Step step = step_of(RuleId::KnownDigit);
      step.removes = pairs_failing(
          knowledge, guess, [position](MatchMask places) { return has_place(places, position); });
      if (!step.removes.empty()) {
        step.guesses = {guess};
        name_cell(step, knowledge, guess, position);
        return step;
      }
    }
  }
  return std::nullopt;
}

namespace {

// The places in every pair a guess has left, and those in none.
MatchMask places_in_every_pair(const Knowledge& knowledge, PairSet pairs) {
  unsigned common = (1U << static_cast<unsigned>(knowledge.length)) - 1U;
  for (; pairs != 0; pairs &= pairs - 1) {
    common &= pairs_of(knowledge).masks[static_cast<std::size_t>(std::countr_zero(pairs))];
  }
  return static_cast<MatchMask>(common);
}
MatchMask places_in_some_pair(const Knowledge& knowledge, PairSet pairs) {
  unsigned some = 0;
  for (; pairs != 0; pairs &= pairs - 1) {
    some |= pairs_of(knowledge).masks[static_cast<std::size_t>(std::countr_zero(pairs))];
  }
  return static_cast<MatchMask>(some);
}

}  // namespace

// A place in every pair a guess has left holds the guess's digit there. A = 0153246 has only
// {1,3} and {3,6} left: place 3 is 5, whatever else it might have held.
std::optional<Step> find_right_in_every_case(const Knowledge& knowledge) {
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    const PairSet pairs = knowledge.pairs[guess];
    if (pairs == 0) {
      continue;
    }
    const MatchMask common = places_in_every_pair(knowledge, pairs);
    // Without the digit the pairs themselves are wrong: digit-ruled-out says so.
    const auto settles = [&](int position) {
      const Digit digit = knowledge.guesses[guess][position];
      const DigitSet digits = knowledge.digits[position];
      return has_place(common, position) && has_digit(digits, digit) && digits != digit_bit(digit);
    };
    bool any = false;
    for (int position = 0; position < knowledge.length && !any; ++position) {
      any = settles(position);
    }
    if (!any) {
      continue;  // the usual case: the step is not built
    }
    Step step = step_of(RuleId::RightInEveryCase);
    for (int position = 0; position < knowledge.length; ++position) {
      const Digit digit = knowledge.guesses[guess][position];
      const DigitSet digits = knowledge.digits[position];
      if (!settles(position)) {
        continue;
      }
      name_cell(step, knowledge, guess, position);
      for (Digit other = 0; other < DIGIT_COUNT; ++other) {
        if (other != digit && has_digit(digits, other)) {
          step.removes.emplace_back(DigitCandidate{position, other});
        }
      }
    }
    if (!step.removes.empty()) {
      step.guesses = {guess};
      return step;
    }
  }
  return std::nullopt;
}

// A place in no pair a guess has left does not hold the guess's digit there. A = 0153246 has
// only {1,3} and {3,6} left: place 2 is not 1, place 4 not 3, place 5 not 2, place 7 not 6.
std::optional<Step> find_wrong_in_every_case(const Knowledge& knowledge) {
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    const PairSet pairs = knowledge.pairs[guess];
    if (pairs == 0) {
      continue;
    }
    const MatchMask some = places_in_some_pair(knowledge, pairs);
    bool any = false;
    for (int position = 0; position < knowledge.length && !any; ++position) {
      any = !has_place(some, position) &&
            has_digit(knowledge.digits[position], knowledge.guesses[guess][position]);
    }
    if (!any) {
      continue;  // the usual case: the step is not built
    }
    Step step = step_of(RuleId::WrongInEveryCase);
    for (int position = 0; position < knowledge.length; ++position) {
      const Digit digit = knowledge.guesses[guess][position];
      if (!has_place(some, position) && has_digit(knowledge.digits[position], digit)) {
        name_cell(step, knowledge, guess, position);
        step.removes.emplace_back(DigitCandidate{position, digit});
      }
    }
    if (!step.removes.empty()) {
      step.guesses = {guess};
      return step;
    }
  }
  return std::nullopt;
}

namespace {

// The digits each place allows with a guess right at one of its pairs, for every guess and pair
// left: what fit_together intersects, worked out once per search rather than once per
// combination. With ten digits and seven guesses a three-guess search tries tens of thousands
// of combinations; for it the table also holds which pairs of two guesses fit together, so
// that a third guess is tried only with pairs that fit each of the first two. On ten random
// puzzles of ten digits and seven people, grading took 1.77 s of processor time before both
// and 0.41 s after. The sieve of pairs by places, the fit tested eight places at a time and the
// witnesses below took measure_reasoning from 48 to about 10 ms a puzzle of ten digits and
// seven people (bench/reasoning_bench.cpp, one run).
// A row has two registers' worth of places, eight in each (see rows_fit).
constexpr std::size_t ROW_PLACES = 16;
static_assert(ROW_PLACES >= MAX_CODE_LENGTH);
using PlaceDigits = std::array<DigitSet, ROW_PLACES>;

// For a guess and another, by places (bit k for place k): where the first guess's digit, as a right
// place or as a wrong one, leaves the other's digit possible, and where it leaves nothing but
// that digit (or nothing at all). What the sieve below needs of a pair of the first guess.
struct PlaceSieve {
  unsigned keeps_if_right = 0;   // the two digits are one, and the place may hold it
  unsigned keeps_if_wrong = 0;   // the two differ, and the place may hold the other's
  unsigned forces_if_right = 0;  // the two are one, or the place cannot hold the first's
  unsigned forces_if_wrong = 0;  // the place may hold none but the two digits
};

struct PairDigits {
  std::size_t people = 0;
  const PairList* pairs = nullptr;    // of the length
  unsigned all_places = 0;            // the code's places, as a set
  std::span<const PairSet> avoiding;  // pairs_avoiding_table of the length
  std::vector<PlaceSieve> sieves;     // guess g and other h at g * people + h
  std::vector<PlaceDigits> rows;      // guess g's pair i at g * pairs->count + i
  // When asked for: the pairs left to guess h that fit together with guess g's pair i, at
  // (g * pairs->count + i) * people + h.
  std::vector<PairSet> fitting;

  std::size_t at(int guess, int index) const {
    return static_cast<std::size_t>(guess) * static_cast<std::size_t>(pairs->count) +
           static_cast<std::size_t>(index);
  }
  const PlaceDigits& row(int guess, int index) const { return rows[at(guess, index)]; }
  const PlaceSieve& sieve(int guess, int other) const {
    return sieves[static_cast<std::size_t>(guess) * people + static_cast<std::size_t>(other)];
  }
  PairSet fits(int guess, int index, int other) const {
    return fitting[at(guess, index) * people + static_cast<std::size_t>(other)];
  }
};

// Rows hold ALL_DIGITS past the code's last place, so that the tests below work on every entry
// at once: ten digits are neither none nor one, and a fit never turns on them.
static_assert(DIGIT_COUNT > 1);

PlaceDigits intersected(const PlaceDigits& left, const PlaceDigits& right) {
  PlaceDigits both{};
  for (std::size_t position = 0; position < both.size(); ++position) {
    both[position] = static_cast<DigitSet>(left[position] & right[position]);
  }
  return both;
}

// Eight places' digits side by side, as the compilers' vector extension holds them: one
// operation works on all eight, on every processor (where it has no such registers, the
// compiler does the places one by one).
using EightPlaces = std::uint16_t __attribute__((vector_size(16)));
static_assert(sizeof(EightPlaces) * 2 == sizeof(PlaceDigits) &&
              sizeof(DigitSet) == sizeof(std::uint16_t));

EightPlaces eight_places(const DigitSet* digits) {
  EightPlaces places;
  std::memcpy(&places, digits, sizeof places);
  return places;
}

// Whether every place of the vector is not 0.
bool none_empty(EightPlaces places) {
  std::array<std::uint64_t, 2> halves{};
  const EightPlaces empty = reinterpret_cast<EightPlaces>(places == 0);
  std::memcpy(halves.data(), &empty, sizeof empty);
  return (halves[0] | halves[1]) == 0;
}

// fit_together for two rows of digits intersected, the searches' innermost test, eight places
// at a time: no place left empty, and no digit left alone at two places, which PlacesFitCheck
// tells by the sum and the union of the digits left alone ({4}, {5}, {4} add up to 64 but join
// into 48). Sixteen places are added two by two into eight 16-bit lanes, those as two 64-bit
// halves into four, and the four, times 0x0001000100010001, into the top 16 bits; the places
// past the code's hold ALL_DIGITS, never alone, so at most ten digits of at most 512 are added,
// and no sum on the way carries out of its lane.
static_assert(MAX_CODE_LENGTH * (1U << (DIGIT_COUNT - 1)) < (1U << 16));
bool rows_fit(const PlaceDigits& left, const PlaceDigits& right) {
  const EightPlaces low = eight_places(left.data()) & eight_places(right.data());
  const EightPlaces high = eight_places(left.data() + 8) & eight_places(right.data() + 8);
  if (!none_empty(low) || !none_empty(high)) {
    return false;
  }
  const auto alone = [](EightPlaces digits) {
    return digits & reinterpret_cast<EightPlaces>((digits & (digits - 1)) == 0);
  };
  const EightPlaces sums = alone(low) + alone(high);
  const EightPlaces unions = alone(low) | alone(high);
  std::array<std::uint64_t, 2> sum_halves{};
  std::array<std::uint64_t, 2> union_halves{};
  std::memcpy(sum_halves.data(), &sums, sizeof sums);
  std::memcpy(union_halves.data(), &unions, sizeof unions);
  constexpr std::uint64_t EACH_LANE = 0x0001000100010001U;
  const std::uint64_t sum = ((sum_halves[0] + sum_halves[1]) * EACH_LANE) >> 48U;
  std::uint64_t joined = union_halves[0] | union_halves[1];
  joined |= joined >> 32U;
  joined |= joined >> 16U;
  return sum == (joined & 0xFFFFU);
}

// A sieve before rows_fit: the pairs of `candidates`, pairs of guess `other`, that leave no place
// empty with the row of guess `guess`'s pair `index`. Such a pair holds no place where the row
// lacks the other's digit, and every place where the row holds that digit alone (or nothing),
// for there it would keep none; rows_fit makes the same test with the rest. A row {0,2} {3}
// {5,6} {0,7} and another guess 1357 (four places, pairs {1,3} {1,4} {2,4}): place 1 lacks its 1,
// so the pair avoids place 1; place 2 holds its 3 alone, so the pair holds place 2: {2,4} alone
// is left to test. By places, with the guess's PlaceSieve, for every place at once.
PairSet pairs_leaving_no_place_empty(const PairDigits& table, int guess, int index, int other,
                                     PairSet candidates) {
  const PlaceSieve& sieve = table.sieve(guess, other);
  const unsigned right = table.pairs->masks[static_cast<std::size_t>(index)];
  const unsigned wrong = table.all_places & ~right;
  const unsigned lacking =
      table.all_places & ~((right & sieve.keeps_if_right) | (wrong & sieve.keeps_if_wrong));
  unsigned needing = (right & sieve.forces_if_right) | (wrong & sieve.forces_if_wrong);
  PairSet kept = candidates & table.avoiding[lacking];
  for (; needing != 0 && kept != 0; needing &= needing - 1) {
    kept &= table.pairs->covering[static_cast<std::size_t>(std::countr_zero(needing))];
  }
  return kept;
}

PlaceSieve place_sieve(const Knowledge& knowledge, int guess, int other) {
  PlaceSieve sieve;
  for (int position = 0; position < knowledge.length; ++position) {
    const DigitSet digits = knowledge.digits[position];
    const Digit own = knowledge.guesses[guess][position];
    const Digit theirs = knowledge.guesses[other][position];
    const unsigned place = 1U << static_cast<unsigned>(position);
    sieve.keeps_if_right |= own == theirs && has_digit(digits, own) ? place : 0U;
    sieve.keeps_if_wrong |= own != theirs && has_digit(digits, theirs) ? place : 0U;
    sieve.forces_if_right |= own == theirs || !has_digit(digits, own) ? place : 0U;
    sieve.forces_if_wrong |= (digits & ~(digit_bit(own) | digit_bit(theirs))) == 0 ? place : 0U;
  }
  return sieve;
}

PairDigits pair_digits(const Knowledge& knowledge, bool with_fits) {
  PairDigits table;
  const PairList& pairs = pairs_of(knowledge);
  table.people = knowledge.guesses.size();
  table.pairs = &pairs;
  table.all_places = (1U << static_cast<unsigned>(knowledge.length)) - 1U;
  table.avoiding = pairs_avoiding_table(knowledge.length);
  table.sieves.resize(table.people * table.people);
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    for (int other = 0; other < guess_count(knowledge); ++other) {
      table.sieves[static_cast<std::size_t>(guess) * table.people +
                   static_cast<std::size_t>(other)] = place_sieve(knowledge, guess, other);
    }
  }
  table.rows.resize(table.people * static_cast<std::size_t>(pairs.count));
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    // As digits_allowed has it: a right place holds the guess's digit, any other does not. The
    // row of the guess wrong everywhere, then each pair's two right places.
    const Guess& digits = knowledge.guesses[guess];
    PlaceDigits wrong{};
    wrong.fill(ALL_DIGITS);
    for (int position = 0; position < knowledge.length; ++position) {
      wrong[position] =
          static_cast<DigitSet>(knowledge.digits[position] & ~digit_bit(digits[position]));
    }
    for (PairSet left = knowledge.pairs[guess]; left != 0; left &= left - 1) {
      const int index = std::countr_zero(left);
      PlaceDigits& row = table.rows[table.at(guess, index)];
      row = wrong;
      for (const int position : pairs.positions[static_cast<std::size_t>(index)]) {
        row[position] =
            static_cast<DigitSet>(knowledge.digits[position] & digit_bit(digits[position]));
      }
    }
  }
  if (!with_fits) {
    return table;
  }
  table.fitting.resize(table.rows.size() * table.people);
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    for (int other = guess + 1; other < guess_count(knowledge); ++other) {
      for (PairSet own = knowledge.pairs[guess]; own != 0; own &= own - 1) {
        const int index = std::countr_zero(own);
        for (PairSet left =
                 pairs_leaving_no_place_empty(table, guess, index, other, knowledge.pairs[other]);
             left != 0; left &= left - 1) {
          const int other_index = std::countr_zero(left);
          if (rows_fit(table.row(guess, index), table.row(other, other_index))) {
            table.fitting[table.at(guess, index) * table.people + other] |= PairSet{1}
                                                                            << other_index;
            table.fitting[table.at(other, other_index) * table.people + guess] |= PairSet{1}
                                                                                  << index;
          }
        }
      }
    }
  }
  return table;
}

// The first pair of `candidates`, pairs of `other`, that fits together with `digits` (see
// fit_together), or -1.
int fitting_pair(const PairDigits& table, const PlaceDigits& digits, int other,
                 PairSet candidates) {
  for (; candidates != 0; candidates &= candidates - 1) {
    const int index = std::countr_zero(candidates);
    if (rows_fit(digits, table.row(other, index))) {
      return index;
    }
  }
  return -1;
}

// The pairs a three-guess search has seen supported, per guess and two others: a pair of A that
// fits together with a pair of B and one of C shows those two supported as well, B's with A and
// C, C's with A and B, in the same state. Each unordered three of guesses is searched three
// times, once per guess that may lose pairs; what one search found, the others need not.
struct Witnesses {
  std::size_t people = 0;
  std::vector<PairSet> supported;  // at (guess * people + one) * people + other, both orders

  explicit Witnesses(std::size_t guesses)
      : people(guesses), supported(guesses * guesses * guesses, 0) {}
  std::size_t at(int guess, int one, int other) const {
    return (static_cast<std::size_t>(guess) * people + static_cast<std::size_t>(one)) * people +
           static_cast<std::size_t>(other);
  }
  bool has(int guess, int one, int other, int index) const {
    return has_pair(supported[at(guess, one, other)], index);
  }
  void add(int guess, int one, int other, int index) {
    supported[at(guess, one, other)] |= PairSet{1} << index;
    supported[at(guess, other, one)] |= PairSet{1} << index;
  }
};

// The pairs of `guess` that no choice of pairs of the one or two `others` fits together with
// (see fit_together), as a step of `rule`; nothing when every pair has such a choice. Three
// guesses need the table's fits.
std::optional<Step> pairs_without_support(const Knowledge& knowledge, const PairDigits& table,
                                          int guess, std::span<const int> others, RuleId rule,
                                          Witnesses* witnesses = nullptr) {
  SAFE_PUZZLE_EXPECTS(others.size() == 1 || (others.size() == 2 && !table.fitting.empty()));
  const PairList& pairs = pairs_of(knowledge);
  // Tries the others' pairs in turn, the first other outermost.
  const auto supported = [&](int index) {
    const PlaceDigits& own = table.row(guess, index);
    const int first = others[0];
    if (others.size() == 1) {
      return fitting_pair(table, own, first,
                          pairs_leaving_no_place_empty(table, guess, index, first,
                                                       knowledge.pairs[first])) >= 0;
    }
    const int second = others[1];
    if (witnesses != nullptr && witnesses->has(guess, first, second, index)) {
      return true;
    }
    const PairSet seconds = knowledge.pairs[second] & table.fits(guess, index, second);
    for (PairSet firsts = knowledge.pairs[first] & table.fits(guess, index, first); firsts != 0;
         firsts &= firsts - 1) {
      const int first_index = std::countr_zero(firsts);
      const PairSet both = seconds & table.fits(first, first_index, second);
      const int third =
          both == 0
              ? -1
              : fitting_pair(table, intersected(own, table.row(first, first_index)), second, both);
      if (third >= 0) {
        if (witnesses != nullptr) {
          witnesses->add(first, guess, second, first_index);
          witnesses->add(second, guess, first, third);
        }
        return true;
      }
    }
    return false;
  };
  std::vector<Candidate> removes;
  for (int index = 0; index < pairs.count; ++index) {
    if (has_pair(knowledge.pairs[guess], index) && !supported(index)) {
      removes.emplace_back(PairCandidate{guess, pairs.masks[index]});
    }
  }
  if (removes.empty()) {
    return std::nullopt;
  }
  Step step = step_of(rule);
  unsigned named = 0;
  for (const Candidate& removed : removes) {
    named |= std::get<PairCandidate>(removed).places;
  }
  name_cells(step, knowledge, guess, static_cast<MatchMask>(named));
  step.removes = std::move(removes);
  step.guesses = {guess};
  step.guesses.insert(step.guesses.end(), others.begin(), others.end());
  return step;
}

}  // namespace

// A pair of one guess goes when no pair left to a second guess agrees with it: the same place
// would need two different digits, one digit would stand at two places, or a place would be
// left with no digit at all. A = 5012697, B = 5380197: were A right at places 2 and 5 (0 and
// 6), B would be wrong at place 1 (A's 5 there is wrong), 2 (0, not 3), 4 (its 0 is at place
// 2), 5 (6, not 1), 6 and 7 (A's 9 and 7 there are wrong): place 3 alone is left for B's two
// right places, so A is not right at 2 and 5.
std::optional<Step> find_two_guesses(const Knowledge& knowledge) {
  const PairDigits table = pair_digits(knowledge, false);
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    for (int other = 0; other < guess_count(knowledge); ++other) {
      if (other == guess) {
        continue;
      }
      const std::array<int, 1> others{other};
      if (auto step = pairs_without_support(knowledge, table, guess, others, RuleId::TwoGuesses)) {
        return step;
      }
    }
  }
  return std::nullopt;
}

namespace {

// The same with two other guesses at once: a pair of one guess goes when no pair of a second
// and pair of a third agree with it and with each other, although each alone has one that does.
// A = 1085234, B = 1439807, C = 4128567: were A right at places 2 and 7 (0 and 4), B could only
// be right at places 3 and 5 (3 and 8), C at 3 and 5, 3 and 6, or 4 and 6; but C's 2 at place 3
// clashes with B's 3 there, and C's 8 at place 4 with B's 8 at place 5.
// The first `limit` such steps, every one of them for a limit of 0.
std::vector<Step> three_guess_steps_up_to(const Knowledge& knowledge, std::size_t limit) {
  const PairDigits table = pair_digits(knowledge, true);
  Witnesses witnesses(knowledge.guesses.size());
  std::vector<Step> steps;
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    for (int first = 0; first < guess_count(knowledge); ++first) {
      for (int second = first + 1; second < guess_count(knowledge); ++second) {
        if (first == guess || second == guess) {
          continue;
        }
        const std::array<int, 2> others{first, second};
        if (auto step = pairs_without_support(knowledge, table, guess, others, RuleId::ThreeGuesses,
                                              &witnesses)) {
          steps.push_back(std::move(*step));
          if (steps.size() == limit) {
            return steps;
          }
        }
      }
    }
  }
  return steps;
}

}  // namespace

std::optional<Step> find_three_guesses(const Knowledge& knowledge) {
  std::vector<Step> steps = three_guess_steps_up_to(knowledge, 1);
  if (steps.empty()) {
    return std::nullopt;
  }
  return std::move(steps.front());
}

// Suppose a pair (or a digit) and follow the rules above until a guess has no pair or a place
// no digit left: then the supposition was wrong. Guesses with fewest pairs are tried first, as
// a person would try the guess with fewest cases. In the puzzle 6831402 3694127 7596281 0924875
// the rules up to three guesses stop short; supposing B right at places 1 and 4, they go on
// until D has no pair left, so B is not right at 1 and 4.
std::optional<Step> find_trial_of_depth_one(const Knowledge& knowledge) {
  return find_trial(knowledge, 1);
}

namespace {

// The supposition `assumed` followed with the rules up to three guesses and, when `depth` > 1,
// trials of depth - 1: where it ends in a contradiction, if it does.
// `checks` adds up the checks of the first settling, the one trial_checks follows.
std::optional<DeadEnd> follow(Knowledge knowledge, const Candidate& assumed, int depth,
                              std::vector<Step>& chain, int& checks) {
  suppose(knowledge, assumed);
  bool first = true;
  const auto keep = [&chain, &checks, &first](const Knowledge& before, Step& step) {
    if (first) {
      checks = add_checks(checks, step_checks(before, step));
    }
    chain.push_back(std::move(step));
  };
  for (;;) {
    const std::optional<DeadEnd> dead_end = settle(knowledge, THREE_GUESSES, Counting::Used, keep);
    first = false;
    if (dead_end) {
      return dead_end;
    }
    if (depth <= 1 || is_solved(knowledge)) {
      return std::nullopt;
    }
    std::optional<Step> step = find_trial(knowledge, depth - 1);
    if (!step) {
      return std::nullopt;
    }
    apply_step(knowledge, *step);
    chain.push_back(std::move(*step));
  }
}

// The candidates a trial may suppose, in the order a person would try them: pairs of the guesses
// with fewest left, then digits of the places with fewest left. Digits come last because a
// state with every guess left one pair needs none where a code fits it: the one-guess rules
// have put each guess's digits at its right places and taken them off the others, so every
// code within the places' digits fits, and where only one does, a place is left one digit.
// Were every open place to keep two, go from one to a digit it may hold other than the code's,
// on to the open place where the code has that digit (any other would make a second code), and
// so on: the walk comes back to a place it passed, and moving each place of that cycle to the
// next one's digit is a second code. Where no code fits, as inside a trial, places 2, 4 and 5
// left 7 and 8 each are a clash no rule sees but a supposed digit does.
std::vector<Candidate> trial_order(const Knowledge& knowledge) {
  std::vector<Candidate> order;
  std::vector<int> guesses;
  for (int guess = 0; guess < guess_count(knowledge); ++guess) {
    if (count_of(knowledge.pairs[guess]) > 1) {
      guesses.push_back(guess);
    }
  }
  std::stable_sort(guesses.begin(), guesses.end(), [&knowledge](int left, int right) {
    return count_of(knowledge.pairs[left]) < count_of(knowledge.pairs[right]);
  });
  for (const int guess : guesses) {
    for (int index = 0; index < pairs_of(knowledge).count; ++index) {
      if (has_pair(knowledge.pairs[guess], index)) {
        order.emplace_back(PairCandidate{guess, pairs_of(knowledge).masks[index]});
      }
    }
  }
  std::array<int, MAX_CODE_LENGTH> places{};
  for (int position = 0; position < knowledge.length; ++position) {
    places[position] = position;
  }
  std::stable_sort(places.begin(), places.begin() + knowledge.length,
                   [&knowledge](int left, int right) {
                     return count_of(knowledge.digits[left]) < count_of(knowledge.digits[right]);
                   });
  for (const int position : std::span(places).first(static_cast<std::size_t>(knowledge.length))) {
    if (count_of(knowledge.digits[position]) > 1) {
      for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
        if (has_digit(knowledge.digits[position], digit)) {
          order.emplace_back(DigitCandidate{position, digit});
        }
      }
    }
  }
  return order;
}

}  // namespace

namespace {

// A split goes before a three-guess step, or a trial where there is none, that takes no more
// checks than it; otherwise that step goes first.
std::optional<Step> split_or_smaller(const Knowledge& knowledge, Step split, int highest_level) {
  const int split_checks = step_checks(knowledge, split);
  std::optional<Step> other = find_three_guesses(knowledge);
  if (!other && highest_level >= TRIAL) {
    other = find_trial_of_depth_one(knowledge);
  }
  if (other && step_checks(knowledge, *other) < split_checks) {
    return other;
  }
  return split;
}

}  // namespace

std::optional<Step> next_step(const Knowledge& knowledge, int highest_level, Counting counting) {
  for (const RuleRow& rule : reasoning_rules()) {
    if (rule.level > highest_level) {
      break;
    }
    if (counting == Counting::LeftOut && rule.id == RuleId::Counting) {
      continue;
    }
    if (auto step = rule.find(knowledge)) {
      // Not one conditional expression: that would copy `step`, its lists and all.
      if (rule.id == RuleId::Split) {
        return split_or_smaller(knowledge, std::move(*step), highest_level);
      }
      return step;
    }
  }
  return std::nullopt;
}

std::vector<Step> three_guess_steps(const Knowledge& knowledge) {
  return three_guess_steps_up_to(knowledge, 0);
}

void apply_step(Knowledge& knowledge, Step& step) {
  // Only the pairs are a list to copy; most steps remove none, and leave them as they are.
  const bool removes_pairs = std::any_of(
      step.removes.begin(), step.removes.end(),
      [](const Candidate& candidate) { return std::holds_alternative<PairCandidate>(candidate); });
  const std::vector<PairSet> pairs_before =
      removes_pairs ? knowledge.pairs : std::vector<PairSet>{};
  const std::array<DigitSet, MAX_CODE_LENGTH> digits_before = knowledge.digits;
  for (const Candidate& candidate : step.removes) {
    rule_out(knowledge, candidate);
  }
  step.fixes.clear();
  for (int guess = 0; removes_pairs && guess < guess_count(knowledge); ++guess) {
    const PairSet pairs = knowledge.pairs[guess];
    if (is_single(pairs) && pairs != pairs_before[guess]) {
      step.fixes.emplace_back(PairCandidate{guess, first_pair(knowledge, pairs)});
    }
  }
  for (int position = 0; position < knowledge.length; ++position) {
    const DigitSet digits = knowledge.digits[position];
    if (is_single(digits) && digits != digits_before[position]) {
      step.fixes.emplace_back(DigitCandidate{position, first_digit(digits)});
    }
  }
}

std::optional<DeadEnd> settle(Knowledge& knowledge, int highest_level, Counting counting,
                              const StepSeen& seen, const StopWhen& stop) {
  Knowledge before;  // assigned, not made anew, each step: its lists keep their room
  for (;;) {
    if (stop && stop()) {
      return std::nullopt;
    }
    if (auto dead_end = find_dead_end(knowledge)) {
      return dead_end;
    }
    std::optional<Step> step = next_step(knowledge, highest_level, counting);
    if (!step) {
      return std::nullopt;
    }
    if (!seen) {
      apply_step(knowledge, *step);
      continue;
    }
    before = knowledge;
    apply_step(knowledge, *step);
    seen(before, *step);
  }
}

void fold_consequences(Knowledge& knowledge, Step& step) {
  while (!find_dead_end(knowledge)) {
    std::optional<Step> consequence;
    for (const RuleRow& rule : reasoning_rules()) {
      if (rule.consequence && (consequence = rule.find(knowledge))) {
        break;
      }
    }
    if (!consequence) {
      return;
    }
    apply_step(knowledge, *consequence);
    step.then.push_back(std::move(*consequence));
  }
}

std::optional<Step> find_trial(const Knowledge& knowledge, int depth) {
  for (const Candidate& assumed : trial_order(knowledge)) {
    std::vector<Step> chain;
    int checks = 0;
    if (auto dead_end = follow(knowledge, assumed, depth, chain, checks)) {
      Step step = step_of(RuleId::Trial);
      step.checks = checks;
      step.supposing = std::move(chain);
      step.removes = {assumed};
      step.assumption = assumed;
      step.dead_end = dead_end;
      if (const auto* pair = std::get_if<PairCandidate>(&assumed)) {
        step.guesses = {pair->guess};
        name_cells(step, knowledge, pair->guess, pair->places);
      }
      return step;
    }
  }
  return std::nullopt;
}

}  // namespace safe_puzzle
