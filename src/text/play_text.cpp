/*
 * Words what the game tells a player: why a code is wrong, the hints, the congratulation and the
 * answer with its reason. Sentences come from say, which fills a message with ready-made strings
 * in the chosen language, and the functions here pick the message and join the parts. The step
 * hints and the game hints meet in answer_hint_text when the answer itself is given.
 */
#include "text/play_text.hpp"

#include "play/hint_text.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/words.hpp"
#include "text/explanation.hpp"
#include "text/reasoning_text.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {

namespace {

std::string required_matches() { return std::to_string(REQUIRED_MATCHES); }

// How the player's code fails one guess, in the words of the statement.
std::string misfit_text(std::size_t index, const Guess& guess, const GuessFit& fit,
                        Language language) {
  const std::size_t count = positions_of(fit.matches).size();
  const std::string number = std::to_string(count);
  // Stays empty without a match, so places_text is not called on an empty mask; the message for no
  // match takes no places.
  const std::string places = fit.matches == 0 ? "" : places_text(fit.matches, language);
  std::string text =
      say(Message::MisfitHead, language, {guess_label(index), digits_to_string(guess)});
  switch (fit.verdict) {
    case FitVerdict::TooFewMatches:
      // Zero, one and several matches have separate messages. The one for zero takes the required
      // number alone, the others the count, the places and the required number, in that order.
      text += count == 0 ? say(Message::MisfitNoneRight, language, {required_matches()})
                         : say(count == 1 ? Message::MisfitOneRight : Message::MisfitFewRight,
                               language, {number, places, required_matches()});
      break;
    case FitVerdict::TooManyMatches:
      text += say(Message::MisfitTooManyRight, language, {number, places, required_matches()});
      break;
    case FitVerdict::NeighbouringMatches:
      text += say(Message::MisfitNeighbours, language, {number, places});
      break;
    case FitVerdict::Fits:
      break;
  }
  return text;
}

}  // namespace

// Judges the code by the guesses and does not compare it with puzzle.code. A code that fits all of
// them would give the opening sentence alone.
std::string wrong_code_text(const Code& code, const Puzzle& puzzle, Language language) {
  std::string text = say(Message::WrongCode, language, {digits_to_string(code)});
  for (std::size_t index = 0; index < puzzle.guesses.size(); ++index) {
    const GuessFit fit = judge_guess(code, puzzle.guesses[index]);
    if (fit.verdict != FitVerdict::Fits) {
      text += misfit_text(index, puzzle.guesses[index], fit, language);
    }
  }
  return text;
}

// Marks where the puzzle's own code matches the guess, so the hint gives away right places. There
// is no language parameter: the head names Traditional Chinese and marked_guess_text falls back on
// the same default. It needs at least one matching place.
std::string hint_text(std::size_t index, const Puzzle& puzzle) {
  SAFE_PUZZLE_EXPECTS(index < puzzle.guesses.size());
  const Guess& guess = puzzle.guesses[index];
  return say(Message::GuessHint, Language::TraditionalChinese, {guess_label(index)}) +
         marked_guess_text(index, guess, match_mask(puzzle.code, guess));
}

std::string congratulation_text(const Code& code, std::size_t tries, std::size_t hints,
                                Language language) {
  const std::string tried = std::to_string(tries);
  const std::string used = std::to_string(hints);
  // The tries and hints are worded first and then put into the outer sentence. Singular forms are
  // chosen at exactly 1, so no hints uses the same message as several.
  return say(Message::Congratulation, language,
             {digits_to_string(code),
              say(tries == 1 ? Message::TriedOneCode : Message::TriedCodes, language, {tried}),
              say(hints == 1 ? Message::UsedOneHint : Message::UsedHints, language, {used})});
}

std::string step_hint_text(std::size_t index, const ReasoningPath& path, Language language) {
  // An index equal to the number of steps is allowed and means the answer: with 5 steps, 0 to 4
  // give steps and 5 gives the code.
  SAFE_PUZZLE_EXPECTS(index <= path.steps.size());
  if (index < path.steps.size()) {
    return say(Message::StepHintHead, language, {std::to_string(path.steps.size())}) +
           step_line(index, path.steps[index], language);
  }
  return answer_hint_text(path.answer, language);
}

std::string answer_hint_text(const Code& code, Language language) {
  return say(Message::AllStepsGiven, language) + answer_text(code, language);
}

// Tries the alternatives of `shown` in turn, from a mere pointer to the full answer. The last must
// be an answer that a hint revealed; one shown for another reason breaks the precondition.
std::string game_hint_text(const Shown& shown, const Puzzle& puzzle, Language language) {
  if (const auto* pointer = std::get_if<HintPointer>(&shown)) {
    return say(Message::GameHintPointer, language,
               {hint_pointer_text(pointer->hinted.step, language)});
  }
  if (const auto* whole = std::get_if<HintWhole>(&shown)) {
    // The step is written in brief after a head that hint_step_head makes from the whole hinted
    // entry, not from the step alone.
    return say(Message::GameHint, language,
               {hint_step_head(whole->hinted, language) +
                step_body(whole->hinted.step, language, Detail::Brief)});
  }
  if (const auto* wrong = std::get_if<HintWrongMark>(&shown)) {
    return say(Message::GameHintLine, language, {wrong_mark_text(*wrong, puzzle, language)});
  }
  if (std::holds_alternative<HintMarksSettle>(shown)) {
    return say(Message::GameHintLine, language, {marks_settle_text(language)});
  }
  const auto* answer = std::get_if<AnswerShown>(&shown);
  SAFE_PUZZLE_EXPECTS(answer != nullptr && answer->by_hint);
  // The fallback to the puzzle's code means a null pointer is not read here, even if execution
  // gets past the check.
  return answer_hint_text(answer != nullptr ? answer->code : puzzle.code, language);
}

std::string answer_with_reason(const Puzzle& puzzle, Language language) {
  // Builds the explanation straight from the known code, without solving the puzzle.
  // explanation_text needs one match mask per guess, so the matches must come from these same
  // guesses.
  const OneAnswer answer{puzzle.code, matches_of(puzzle.code, puzzle.guesses)};
  return answer_text(puzzle.code, language) + explanation_text(answer, puzzle.guesses, language);
}

}  // namespace safe_puzzle
