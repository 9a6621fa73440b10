// A removed case is explained as a person checks it: suppose it, cross out the cells of the
// other guess that clash with it, and see that every case left to that guess has a crossed-out
// place. With three guesses the same is done twice, through the guess that the supposition
// leaves fewest cases, so that a forced case reads as a chain.
#include "reasoning/refutations.hpp"

#include <algorithm>
#include <array>

#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

// Returns a copy, so the caller's supposition stays as it was and can be tried with the next case.
std::vector<PairCandidate> with(std::span<const PairCandidate> supposed, PairCandidate more) {
  std::vector<PairCandidate> all(supposed.begin(), supposed.end());
  all.push_back(more);
  return all;
}

// Why the case fails when no cell of it clashes: the first place fit_together finds wrong.
Clash case_clash(const Knowledge& knowledge, std::span<const PairCandidate> supposed, int guess,
                 MatchMask places) {
  const std::vector<PairCandidate> all = with(supposed, PairCandidate{guess, places});
  // For each digit, the place already found to have it as its only digit left, or -1. If positions
  // 0 and 3 are both left with just 7, position 0 stores single_at[7] = 0, and position 3 then
  // finds it and reports DigitTwice.
  std::array<int, DIGIT_COUNT> single_at{};
  single_at.fill(-1);
  for (int position = 0; position < knowledge.length; ++position) {
    const DigitSet allowed = digits_allowed(knowledge, all, position);
    if (allowed == 0) {
      Clash clash;
      clash.kind = Clash::Kind::NoDigitLeft;
      clash.cell = GuessCell{guess, position};
      clash.places = places;
      clash.digit = knowledge.guesses[guess][position];
      // Taken from the knowledge without the supposition, because `allowed` is empty by now;
      // clash_holds compares against this same set.
      clash.digits_left = knowledge.digits[position];
      return clash;
    }
    if (is_single(allowed)) {
      const Digit digit = first_digit(allowed);
      if (single_at[digit] >= 0) {
        Clash clash;
        clash.kind = Clash::Kind::DigitTwice;
        // Both cells name the guess of the failing case, but the two places need not belong to
        // that case, and `digit` is what the places are left with, not what the guess shows there.
        clash.cell = GuessCell{guess, single_at[digit]};
        clash.against = GuessCell{guess, position};
        clash.places = places;
        clash.digit = digit;
        return clash;
      }
      single_at[digit] = position;
    }
  }
  // Precondition: the case fails with the supposition. Getting here means every place keeps a
  // digit and no two places are down to the same single one.
  SAFE_PUZZLE_EXPECTS(false && "a case that fits the supposition");
  return Clash{};
}

// Whether the clash rules out the case: a crossed-out place in it, a place it must hold missing
// from it, or the case itself.
bool rules_out(const Clash& clash, MatchMask places) {
  switch (clash.kind) {
    case Clash::Kind::OtherDigit:
    case Clash::Kind::WrongThere:
    case Clash::Kind::UsedElsewhere:
      return has_place(places, clash.cell.position);
    // The test is reversed here: the guess must be right at this place. With RightThere at
    // position 0, the case of positions 0 and 3 stands and the case of positions 2 and 4 falls.
    case Clash::Kind::RightThere:
      return !has_place(places, clash.cell.position);
    // These two kinds speak of one whole case, so they rule out that mask and no other.
    case Clash::Kind::NoDigitLeft:
    case Clash::Kind::DigitTwice:
      return clash.places == places;
  }
  return false;
}

// A supposed case right at `position` with the guess's own digit there: the guess is right there
// too.
std::optional<Clash> right_there(const Knowledge& knowledge,
                                 std::span<const PairCandidate> supposed, int guess, int position) {
  const Digit digit = knowledge.guesses[guess][position];
  for (const PairCandidate& case_of : supposed) {
    if (has_place(case_of.places, position) &&
        knowledge.guesses[case_of.guess][position] == digit) {
      Clash clash;
      clash.kind = Clash::Kind::RightThere;
      clash.cell = GuessCell{guess, position};
      clash.against = GuessCell{case_of.guess, position};
      clash.digit = digit;
      clash.against_digit = digit;
      return clash;
    }
  }
  return std::nullopt;
}

// Clashes that rule out every case of `cases` for `guess` under the supposition: crossed-out
// places and places it must hold, as few as cover the cases (taken greedily, most cases first),
// then a case clash for each case none of them rules out.
std::vector<Clash> no_case_left(const Knowledge& knowledge, std::span<const PairCandidate> supposed,
                                int guess, PairSet cases) {
  std::vector<Clash> marks;  // every crossed-out place and every place the guess must hold
  for (int position = 0; position < knowledge.length; ++position) {
    // A crossed-out place is tried first, so each position gives at most one mark and the marks
    // stand from left to right. The sort of `chosen` further down relies on that order.
    if (auto clash = cell_clash(knowledge, supposed, guess, position)) {
      marks.push_back(*clash);
    } else if (auto right = right_there(knowledge, supposed, guess, position)) {
      marks.push_back(*right);
    }
  }
  const auto ruled_out = [&knowledge](const Clash& clash, int index) {
    return rules_out(clash, pairs_of(knowledge).masks[index]);
  };
  PairSet open = 0;     // the cases no chosen mark rules out yet
  PairSet without = 0;  // the cases no mark rules out
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (!has_pair(cases, index)) {
      continue;
    }
    // Splits `cases` in two: those at least one mark rules out go to the greedy cover, the others
    // each need a case clash of their own.
    const bool any = std::any_of(marks.begin(), marks.end(),
                                 [&](const Clash& mark) { return ruled_out(mark, index); });
    PairSet& into = any ? open : without;
    into = static_cast<PairSet>(into | (PairSet{1} << static_cast<unsigned>(index)));
  }
  std::vector<std::size_t> chosen;
  // Each round takes the mark that rules out most of the cases still open. For cases at places 1
  // and 3, 1 and 5, 2 and 5, with marks on places 1 and 5, both count two; place 1 wins as the
  // earlier, which leaves 2 and 5 for the mark on place 5.
  while (open != 0) {
    std::size_t best = marks.size();
    int best_count = 0;
    for (std::size_t mark = 0; mark < marks.size(); ++mark) {
      int count = 0;
      for (int index = 0; index < pairs_of(knowledge).count; ++index) {
        count += has_pair(open, index) && ruled_out(marks[mark], index) ? 1 : 0;
      }
      // Strictly greater, so a tie keeps the leftmost mark and the same input gives the same
      // explanation.
      if (count > best_count) {
        best = mark;
        best_count = count;
      }
    }
    // Every open case has a mark that rules it out, so while any is open some mark counts at least
    // one. Each round therefore closes a case and the loop ends.
    SAFE_PUZZLE_EXPECTS(best < marks.size());
    chosen.push_back(best);
    for (int index = 0; index < pairs_of(knowledge).count; ++index) {
      if (ruled_out(marks[best], index)) {
        open = static_cast<PairSet>(open & ~(PairSet{1} << static_cast<unsigned>(index)));
      }
    }
  }
  // The greedy order follows the counts; sorting the indexes brings the clashes back to
  // left-to-right order for reading.
  std::sort(chosen.begin(), chosen.end());
  std::vector<Clash> clashes;
  clashes.reserve(chosen.size());
  for (const std::size_t mark : chosen) {
    clashes.push_back(marks[mark]);
  }
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (has_pair(without, index)) {
      clashes.push_back(case_clash(knowledge, supposed, guess, pairs_of(knowledge).masks[index]));
    }
  }
  return clashes;
}

// The cases of `guess` that fit together with the supposition.
PairSet fitting_cases(const Knowledge& knowledge, std::span<const PairCandidate> supposed,
                      int guess) {
  PairSet fitting = 0;
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    // Only cases the knowledge still allows are tried, each on its own against the supposition.
    // The result may be 0.
    if (has_pair(knowledge.pairs[guess], index) &&
        fit_together(knowledge,
                     with(supposed, PairCandidate{guess, pairs_of(knowledge).masks[index]}))) {
      fitting = static_cast<PairSet>(fitting | (PairSet{1} << static_cast<unsigned>(index)));
    }
  }
  return fitting;
}

// Supposes the removed case and shows that the other guesses cannot go along with it. With one
// other guess there is a single branch whose middle_places stays 0; with two, the first look picks
// a middle guess and each case it keeps becomes a branch.
Refutation refute_one(const Knowledge& knowledge, const PairCandidate& removed,
                      std::span<const int> others) {
  SAFE_PUZZLE_EXPECTS(others.size() == 1 || others.size() == 2);
  const std::array<PairCandidate, 1> supposed{removed};
  Refutation refutation;
  refutation.supposed = removed;
  if (others.size() == 1) {
    refutation.last = others[0];
    refutation.last_cases = cases_to_list(knowledge, others[0]);
    Branch branch;
    branch.clashes = no_case_left(knowledge, supposed, others[0], knowledge.pairs[others[0]]);
    refutation.branches.push_back(std::move(branch));
    return refutation;
  }
  const PairSet first = fitting_cases(knowledge, supposed, others[0]);
  const PairSet second = fitting_cases(knowledge, supposed, others[1]);
  // The guess with fewer fitting cases becomes the middle, to keep the branches few; a tie goes to
  // others[0]. If others[0] fits in 3 cases and others[1] in 1, others[1] is the middle and its
  // one branch reads as a forced chain.
  const bool first_is_middle = count_of(first) <= count_of(second);
  const int middle = first_is_middle ? others[0] : others[1];
  const PairSet kept = first_is_middle ? first : second;
  refutation.middle = middle;
  refutation.last = first_is_middle ? others[1] : others[0];
  refutation.last_cases = cases_to_list(knowledge, refutation.last);
  // Only the middle guess's cases that fail are passed, since a case that fits has no clash to
  // find. If `kept` is 0, this list covers all its cases and no branch follows.
  refutation.narrowing = no_case_left(knowledge, supposed, middle,
                                      static_cast<PairSet>(knowledge.pairs[middle] & ~kept));
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (has_pair(kept, index)) {
      const std::array<PairCandidate, 2> chain{
          removed, PairCandidate{middle, pairs_of(knowledge).masks[index]}};
      Branch branch;
      branch.middle_places = pairs_of(knowledge).masks[index];
      for (int position = 0; position < knowledge.length; ++position) {
        if (has_place(pairs_of(knowledge).masks[index], position)) {
          branch.middle_digits.push_back(knowledge.guesses[middle][position]);
        }
      }
      // All cases still left to the last guess are checked against both suppositions together, so
      // none of them may fit with the chain.
      branch.clashes =
          no_case_left(knowledge, chain, refutation.last, knowledge.pairs[refutation.last]);
      refutation.branches.push_back(std::move(branch));
    }
  }
  return refutation;
}

}  // namespace

// The refutations come in the order of `removed`, one for each. Precondition: every candidate is a
// PairCandidate of `guess`; std::get throws on a DigitCandidate.
std::vector<Refutation> refute(const Knowledge& knowledge, [[maybe_unused]] int guess,
                               std::span<const int> others, std::span<const Candidate> removed) {
  std::vector<Refutation> refutations;
  for (const Candidate& candidate : removed) {
    const auto& pair = std::get<PairCandidate>(candidate);
    SAFE_PUZZLE_EXPECTS(pair.guess == guess);
    refutations.push_back(refute_one(knowledge, pair, others));
  }
  return refutations;
}

// `before` must be the state without the step's removals, or the listed cases would lack the very
// ones the step rules out. Any earlier reason is replaced, and a step that looks at no guess is
// left with an empty one.
void give_reason(const Knowledge& before, Step& step) {
  step.reason = StepReason{};
  if (step.guesses.empty()) {
    return;
  }
  step.reason.cases = cases_to_list(before, step.guesses.front());
  // A step with an assumption is left out even if it names two or three guesses: its chain in
  // `supposing` explains it.
  const bool compares_guesses =
      step.guesses.size() >= 2 && step.guesses.size() <= 3 && !step.assumption.has_value();
  if (compares_guesses) {
    // From the container, not iterators: the page's older libc++ has no iterator constructor.
    const std::span<const int> others = std::span<const int>{step.guesses}.subspan(1);
    step.reason.refutations = refute(before, step.guesses.front(), others, step.removes);
  }
}

namespace {

// Each step of `steps` given its reasons from the state before it, starting from `knowledge`.
void give_reasons_in_turn(Knowledge knowledge, std::vector<Step>& steps) {
  for (Step& next : steps) {
    // Reasons come before the removals, since each step is explained from the state it was found
    // in. The knowledge is a copy, so these removals do not reach the caller.
    give_reasons(knowledge, next);
    for (const Candidate& candidate : next.removes) {
      rule_out(knowledge, candidate);
    }
  }
}

}  // namespace

// Gives reasons to the step and to the steps nested in it, each list from its own starting state:
// a branch from `before` with its digit supposed, `supposing` from `before` with the assumption,
// and `then` from `before` less the step's removals.
void give_reasons(const Knowledge& before, Step& step) {
  give_reason(before, step);
  for (SplitBranch& branch : step.branches) {
    // A fresh copy for each branch, so that what one digit leads to does not leak into the next.
    // The split place is read from the first premise, which a step with branches must have.
    Knowledge way = before;
    suppose(way, DigitCandidate{step.premises.front().position, branch.digit});
    give_reasons_in_turn(way, branch.steps);
  }
  if (step.assumption) {
    Knowledge supposed = before;
    suppose(supposed, *step.assumption);
    give_reasons_in_turn(supposed, step.supposing);
  }
  // Starts from `before` again, not from `supposed`: the consequences in `then` hold without the
  // assumption.
  Knowledge after = before;
  for (const Candidate& candidate : step.removes) {
    rule_out(after, candidate);
  }
  give_reasons_in_turn(after, step.then);
}

// An empty result means either more than four cases or none: four cases give four masks, five give
// an empty list.
std::vector<MatchMask> cases_to_list(const Knowledge& knowledge, int guess) {
  constexpr int MOST_LISTED = 4;
  std::vector<MatchMask> cases;
  if (count_of(knowledge.pairs[guess]) <= MOST_LISTED) {
    for (int index = 0; index < pairs_of(knowledge).count; ++index) {
      if (has_pair(knowledge.pairs[guess], index)) {
        cases.push_back(pairs_of(knowledge).masks[index]);
      }
    }
  }
  return cases;
}

// The first clash found is returned, in the order of `supposed`, and for each supposed case the
// same place is looked at before the others. No result means only that nothing crosses the cell
// out; right_there may still find that the guess must be right there.
std::optional<Clash> cell_clash(const Knowledge& knowledge, std::span<const PairCandidate> supposed,
                                int guess, int position) {
  const Digit digit = knowledge.guesses[guess][position];
  for (const PairCandidate& case_of : supposed) {
    const Guess& other = knowledge.guesses[case_of.guess];
    Clash clash;
    clash.cell = GuessCell{guess, position};
    clash.against = GuessCell{case_of.guess, position};
    clash.digit = digit;
    clash.against_digit = other[position];
    if (has_place(case_of.places, position) && other[position] != digit) {
      clash.kind = Clash::Kind::OtherDigit;
      return clash;
    }
    // A supposed case names all the right places of its guess, so a place outside it is wrong, and
    // so is any guess showing the same digit there.
    if (!has_place(case_of.places, position) && other[position] == digit) {
      clash.kind = Clash::Kind::WrongThere;
      return clash;
    }
    // If the cell shows 5 at position 2 and the supposed guess is right with 5 at position 0, the
    // 5 is taken, and `against` moves to position 0.
    for (int right = 0; right < knowledge.length; ++right) {
      if (right != position && has_place(case_of.places, right) && other[right] == digit) {
        clash.kind = Clash::Kind::UsedElsewhere;
        clash.against = GuessCell{case_of.guess, right};
        clash.against_digit = other[right];
        return clash;
      }
    }
  }
  return std::nullopt;
}

bool clash_holds(const Knowledge& knowledge, std::span<const PairCandidate> supposed,
                 const Clash& clash) {
  // Three answers: right, wrong, or nothing when the guess is not among the supposed. Nothing
  // equals neither true nor false, so a clash against a guess that is not supposed fails the
  // checks below.
  const auto supposed_right = [&supposed](GuessCell cell) -> std::optional<bool> {
    for (const PairCandidate& case_of : supposed) {
      if (case_of.guess == cell.guess) {
        return has_place(case_of.places, cell.position);
      }
    }
    return std::nullopt;
  };
  const Digit digit = knowledge.guesses[clash.cell.guess][clash.cell.position];
  const Digit against = knowledge.guesses[clash.against.guess][clash.against.position];
  // DigitTwice skips this check because its digit is the one left over, not the guess's own.
  // NoDigitLeft names no opposing cell, so only its own digit is compared.
  const bool digits_named = clash.kind == Clash::Kind::DigitTwice ||
                            (clash.digit == digit && (clash.kind == Clash::Kind::NoDigitLeft ||
                                                      clash.against_digit == against));
  if (!digits_named) {
    return false;
  }
  switch (clash.kind) {
    case Clash::Kind::OtherDigit:
      return clash.against.position == clash.cell.position &&
             supposed_right(clash.against) == true && against != digit;
    case Clash::Kind::WrongThere:
      return clash.against.position == clash.cell.position &&
             supposed_right(clash.against) == false && against == digit;
    case Clash::Kind::UsedElsewhere:
      return clash.against.position != clash.cell.position &&
             supposed_right(clash.against) == true && against == digit;
    case Clash::Kind::RightThere:
      return clash.against.position == clash.cell.position &&
             supposed_right(clash.against) == true && against == digit;
    case Clash::Kind::NoDigitLeft:
      return clash.digits_left == knowledge.digits[clash.cell.position] &&
             digits_allowed(knowledge,
                            with(supposed, PairCandidate{clash.cell.guess, clash.places}),
                            clash.cell.position) == 0;
    case Clash::Kind::DigitTwice: {
      const std::vector<PairCandidate> all =
          with(supposed, PairCandidate{clash.cell.guess, clash.places});
      // Each place must be left with exactly this digit; merely allowing it among others would be
      // no contradiction.
      return clash.cell.position != clash.against.position &&
             digits_allowed(knowledge, all, clash.cell.position) == digit_bit(clash.digit) &&
             digits_allowed(knowledge, all, clash.against.position) == digit_bit(clash.digit);
    }
  }
  return false;
}

}  // namespace safe_puzzle
