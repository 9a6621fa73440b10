/*
 * Puts a reasoning step, or a mark the answer contradicts, into a sentence in the language asked
 * for. A pointer text joins the rule's name with an idea, chosen by a switch over the step's rule;
 * small helpers turn indices of guesses and places into words, and say fills these into a message.
 * Rules that leave the switch without a sentence fall back on the step's assumption, then on the
 * place it starts from. Nothing is kept between calls, so they can come in any order.
 */
#include "play/hint_text.hpp"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "puzzle/expects.hpp"
#include "puzzle/names.hpp"
#include "puzzle/words.hpp"
// Until the reasoning names its rules itself.
#include "reasoning/reason_text.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

namespace {

// The cast would turn a negative index into a huge one, so clash.guess and middle are tested for
// that before they come here.
std::string guess_name(int guess) { return guess_label(static_cast<std::size_t>(guess)); }

// "A、B 和 C" or "A, B and C".
std::string guess_names(const std::vector<int>& guesses, Language language) {
  std::vector<std::string> names;
  names.reserve(guesses.size());
  for (const int guess : guesses) {
    names.push_back(guess_name(guess));
  }
  return joined_list(names, language);
}

// The place a step about places alone starts from: its first premise; for a trial on a digit,
// which has none, the place it supposes a digit at; for a count where no two guesses agree
// (two or three people over four or six places), which rests on no cell, the first place it
// narrows.
int starting_place(const Step& step) {
  if (!step.premises.empty()) {
    return step.premises.front().position;
  }
  // An empty optional must not be dereferenced, hence the test first. An assumption about a pair
  // gives a null pointer here and goes on to the removals.
  if (const auto* supposed =
          step.assumption ? std::get_if<DigitCandidate>(&*step.assumption) : nullptr) {
    return supposed->position;
  }
  const auto* narrowed =
      step.removes.empty() ? nullptr : std::get_if<DigitCandidate>(&step.removes.front());
  // With no premise and no supposed digit, the first removal has to be a digit at a place; a pair
  // has no single place to name.
  SAFE_PUZZLE_EXPECTS(narrowed != nullptr);
  return narrowed->position;
}

std::string place_of(int position, Language language) { return places_words({position}, language); }

// The groups of guesses that agree, as the count names them: "第 2 位 A 和 C 都猜 1" or
// "place 2 (A and C on 1)".
std::string agreeing_groups(const Step& step, Language language) {
  std::vector<std::string> groups;
  // Premises and cells run side by side: cells[i] holds a guess that shows premises[i]. Equal
  // premises next to each other make one group: premises P, P, Q, Q with guesses 0, 2, 1, 3 give P
  // with 0 and 2, then Q with 1 and 3, while `first` goes 0, 2, 4. Equal premises that are not
  // adjacent would be named as two groups.
  for (std::size_t first = 0; first < step.premises.size() && first < step.cells.size();) {
    std::vector<int> members;
    std::size_t end = first;
    while (end < step.premises.size() && end < step.cells.size() &&
           step.premises[end] == step.premises[first]) {
      members.push_back(step.cells[end].guess);
      ++end;
    }
    const DigitCandidate fact = step.premises[first];
    groups.push_back(say(Message::AgreeingGroup, language,
                         {place_of(fact.position, language), guess_names(members, language),
                          std::to_string(fact.digit)}));
    // The inner loop takes at least the premise at `first`, which equals itself, so this moves
    // forward on each round and the outer loop ends.
    first = end;
  }
  if (language == Language::English) {
    return joined_list(groups, language);
  }
  std::string text;
  // The separator goes before each group but the first. Without groups the text stays empty, which
  // idea_of takes to mean that no guesses agree.
  for (const std::string& group : groups) {
    text += (text.empty() ? "" : say(Message::GroupSeparator, language)) + group;
  }
  return text;
}

// The first premise's place and digit, for the rules about one cell.
std::pair<std::string, std::string> first_cell(const Step& step, Language language) {
  SAFE_PUZZLE_EXPECTS(!step.premises.empty());
  const DigitCandidate cell = step.premises.front();
  return {place_of(cell.position, language), std::to_string(cell.digit)};
}

// The idea of the step and where it is seen, without what it settles.
std::string idea_of(const Step& step, Language language) {
  // Left empty when the step lists no guesses, as front() needs an element. The repeated digit and
  // the two every-case rules put it in their sentences.
  const std::string first = step.guesses.empty() ? "" : guess_name(step.guesses.front());
  switch (step.rule) {
    case RuleId::Counting: {
      // Neighbours that cannot both be right are the sharper half of the count: named first.
      if (step.tally && !step.tally->neighbours.empty() &&
          !step.tally->neighbours.front().clashes.empty()) {
        const NeighbourBound& bound = step.tally->neighbours.front();
        const NeighbourClash& clash = bound.clashes.front();
        // Two neighbouring bits, for the bound's place and the one after it: position 2 gives
        // binary 1100, places 2 and 3 counted from 0.
        const auto both = static_cast<MatchMask>(3U << static_cast<unsigned>(bound.position));
        // With a guess to name, the clash is told as that guess's two digits side by side; a
        // negative index leaves just the one digit and the two places to tell.
        if (clash.guess >= 0) {
          return say(Message::IdeaCountNeighbours, language,
                     {guess_name(clash.guess), std::to_string(clash.digit),
                      std::to_string(clash.next_digit), pair_words(both, language)});
        }
        return say(Message::IdeaCountSameDigit, language,
                   {std::to_string(clash.digit), pair_words(both, language)});
      }
      const std::string groups = agreeing_groups(step, language);
      return groups.empty() ? say(Message::IdeaCountNoneAgree, language)
                            : say(Message::IdeaCountAgreeing, language, {groups});
    }
    case RuleId::RepeatedDigit: {
      const auto [place, digit] = first_cell(step, language);
      return say(Message::IdeaRepeatedDigit, language, {first, digit});
    }
    case RuleId::DigitTaken:
      return say(Message::IdeaDigitTaken, language, {place_of(starting_place(step), language)});
    case RuleId::DigitRuledOut: {
      const auto [place, digit] = first_cell(step, language);
      return say(Message::IdeaDigitRuledOut, language, {place, digit});
    }
    case RuleId::KnownDigit: {
      const auto [place, digit] = first_cell(step, language);
      return say(Message::IdeaKnownDigit, language, {place, digit});
    }
    case RuleId::RightInEveryCase:
    case RuleId::WrongInEveryCase: {
      // Without listed cases the whole phrase is dropped, so the sentence does not announce an
      // empty list.
      const std::string cases =
          step.reason.cases.empty()
              ? ""
              : say(Message::CasesListed, language, {cases_words(step.reason.cases, language)});
      return say(step.rule == RuleId::RightInEveryCase ? Message::IdeaRightInEveryCase
                                                       : Message::IdeaWrongInEveryCase,
                 language, {first, cases});
    }
    case RuleId::TwoGuesses:
    case RuleId::ThreeGuesses: {
      // The supposed pair comes from the first refutation if there is one, else from the first
      // removal if that is a pair. With neither there is nothing to suppose, and the step gets the
      // general sentence after the switch.
      const Refutation* refutation =
          step.reason.refutations.empty() ? nullptr : &step.reason.refutations.front();
      const auto* removed =
          step.removes.empty() ? nullptr : std::get_if<PairCandidate>(&step.removes.front());
      if (refutation == nullptr && removed == nullptr) {
        break;
      }
      const PairCandidate supposed = refutation != nullptr ? refutation->supposed : *removed;
      const std::string who = guess_name(supposed.guess);
      const std::string pair = pair_words(supposed.places, language);
      // The guess the supposition is held against: the refutation's last one, else the step's last
      // guess. A step with fewer than two guesses has no other to name, so the text stays empty.
      const std::string last = refutation != nullptr     ? guess_name(refutation->last)
                               : step.guesses.size() > 1 ? guess_name(step.guesses.back())
                                                         : std::string{};
      // The middle guess, not the rule, picks the sentence: a ThreeGuesses step without a
      // refutation, or with a negative middle, is told as two guesses.
      if (refutation != nullptr && refutation->middle >= 0) {
        return say(Message::IdeaThreeGuesses, language,
                   {who, pair, guess_name(refutation->middle), last});
      }
      return say(Message::IdeaTwoGuesses, language, {who, pair, last});
    }
    // The place is read from the first premise alone while the digits come from all of them, so
    // the premises must share one place. Digits 3 and 7 are joined as 3, the word for "or", then
    // 7.
    case RuleId::Split: {
      SAFE_PUZZLE_EXPECTS(!step.premises.empty());
      std::string digits;
      for (const DigitCandidate& premise : step.premises) {
        if (!digits.empty()) {
          digits += say(Message::DigitOr, language);
        }
        digits += std::to_string(premise.digit);
      }
      return say(Message::IdeaSplit, language,
                 {place_of(step.premises.front().position, language), digits});
    }
    // A trial is told by what it supposes, below. As the switch has no default, a compiler that
    // checks enum switches can point out a new rule without a case.
    case RuleId::Trial:
      break;
  }
  if (step.assumption.has_value()) {
    if (const auto* pair = std::get_if<PairCandidate>(&*step.assumption)) {
      return say(Message::IdeaTrialOnPair, language,
                 {guess_name(pair->guess), pair_words(pair->places, language)});
    }
    // What is not a pair must be a digit at a place; std::get throws on any other kind of
    // candidate.
    const auto& digit = std::get<DigitCandidate>(*step.assumption);
    return say(Message::IdeaTrialOnDigit, language,
               {place_of(digit.position, language), std::to_string(digit.digit)});
  }
  // Reached without an assumption, so starting_place needs a premise or a digit among the removals
  // to find its place.
  return say(Message::IdeaLookAt, language, {place_of(starting_place(step), language)});
}

}  // namespace

std::string hint_pointer_text(const Step& step, Language language) {
  return say(Message::HintPointer, language, {rule_name(step, language), idea_of(step, language)});
}

std::string hint_step_head(const HintedStep& hinted, Language language) {
  // The number was fixed when the step was found, so the head does not depend on how many steps
  // were told since.
  return say(Message::StepHead, language,
             {std::to_string(hinted.number), rule_name(hinted.step, language)});
}

std::string wrong_mark_text(const HintWrongMark& wrong, const Puzzle& puzzle, Language language) {
  const GuessCell cell = wrong.cell;
  // Checked before the cell is used as an index into the guesses and the code.
  SAFE_PUZZLE_EXPECTS(cell.guess >= 0 && cell.guess < static_cast<int>(puzzle.guesses.size()) &&
                      cell.position >= 0 && cell.position < puzzle.code.length());
  const std::string digit = std::to_string(puzzle.guesses[cell.guess][cell.position]);
  const std::string place = places_words({cell.position}, language);
  // The sentence follows the mark alone and the answer is not compared here, so the caller must
  // pass a mark the answer contradicts. An unmarked cell would read as one marked wrong.
  return say(
      wrong.mark == Mark::Right ? Message::MarkedRightButWrong : Message::MarkedWrongButRight,
      language, {guess_name(cell.guess), digit, place});
}

std::string marks_settle_text(Language language) { return say(Message::MarksSettle, language); }

}  // namespace safe_puzzle
