/*
 * Plays one puzzle on the console, from the story to a right code or to giving up. run_play reads
 * a line at a time and tries it as a hint request, then as a code, the quit word or a faulty
 * entry; all but a right code and quitting lead back to the prompt. The counts of tries and hints
 * live only in that loop and are shown on success.
 */
#include "screens/play.hpp"

#include <optional>
#include <variant>

#include "console/entry.hpp"
#include "console/input.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/uniqueness.hpp"
#include "screens/explanation.hpp"
#include "screens/screens.hpp"
#include "screens/statement.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view PROMPT = "\n請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）：\n";
constexpr std::string_view NO_HINTS_LEFT = "\n提示已經全部給過了！\n";

bool is_hint_word(std::string_view trimmed) noexcept { return trimmed == "h" || trimmed == "H"; }

std::string required_matches() { return std::to_string(REQUIRED_MATCHES); }

// How the player's code fails one guess, in the words of the statement.
std::string misfit_text(std::size_t index, const Guess& guess, const GuessFit& fit) {
  const std::string count = std::to_string(positions_of(fit.matches).size());
  std::string text = guess_label(index) + " 猜 " + digits_to_string(guess) + "：";
  switch (fit.verdict) {
    case FitVerdict::TooFewMatches:
      // With no match there are no places to list, so this case has a sentence without brackets.
      if (fit.matches == 0) {
        text += "沒有任何數字在正確的位置，應有 " + required_matches() + " 個。\n";
      } else {
        text += "只有 " + count + " 個數字在正確的位置（" + places_text(fit.matches) + "），應有 " +
                required_matches() + " 個。\n";
      }
      break;
    case FitVerdict::TooManyMatches:
      text += "有 " + count + " 個數字在正確的位置（" + places_text(fit.matches) + "），應只有 " +
              required_matches() + " 個。\n";
      break;
    case FitVerdict::NeighbouringMatches:
      text += "在正確位置的 " + count + " 個數字相鄰（" + places_text(fit.matches) +
              "），但它們不應相鄰。\n";
      break;
    // Leaves only the guess's opening words; wrong_code_text does not call this for a guess that
    // fits.
    case FitVerdict::Fits:
      break;
  }
  return text;
}

std::string wrong_code_text(const Code& code, const Puzzle& puzzle) {
  std::string text = "\n密碼 " + digits_to_string(code) + " 不正確：\n";
  for (std::size_t index = 0; index < puzzle.guesses.size(); ++index) {
    const GuessFit fit = judge_guess(code, puzzle.guesses[index]);
    if (fit.verdict != FitVerdict::Fits) {
      text += misfit_text(index, puzzle.guesses[index], fit);
    }
  }
  return text;
}

// The index must be below the number of guesses, which run_play checks before it calls.
std::string hint_text(std::size_t index, const Puzzle& puzzle) {
  const Guess& guess = puzzle.guesses[index];
  return "\n提示：" + guess_label(index) + " 猜對的兩個數字\n" +
         marked_guess_text(index, guess, match_mask(puzzle.code, guess));
}

std::string congratulation_text(const Code& code, std::size_t tries, std::size_t hints) {
  return "\n恭喜！" + digits_to_string(code) + " 正是保險箱的密碼。您猜了 " +
         std::to_string(tries) + " 次，用了 " + std::to_string(hints) + " 個提示。\n";
}

std::string answer_with_reason(const Puzzle& puzzle) {
  // matches_of works out the right places of each guess from the code, in the order of the
  // guesses, as the explanation needs them.
  const OneAnswer answer{puzzle.code, matches_of(puzzle.code, puzzle.guesses)};
  return answer_text(puzzle.code) + explanation_text(answer, puzzle.guesses);
}

// The next line, or nothing at the end of input; a failed read still ends the session.
std::optional<std::string> read_entry(Console& console) {
  try {
    return read_line_trimmed(console, CODE_READ_CONTEXT);
  } catch (const SessionEnd& end) {
    // Status 0 is taken as the plain end of input and becomes an empty result; any other status
    // goes on to the caller as the same exception.
    if (end.status != 0) {
      throw;
    }
    return std::nullopt;
  }
}

}  // namespace

void run_play(Console& console, const Puzzle& puzzle, std::uint64_t seed) {
  // The loop accepts only puzzle.code. Were there a second answer, a player entering it would be
  // told it is wrong, with no guess listed as a reason.
  SAFE_PUZZLE_EXPECTS(is_only_answer(puzzle.code, puzzle.guesses));
  write_text(console, seed_line(seed) + puzzle_story(puzzle, RANDOM_PUZZLE_QUESTION));
  std::size_t tries = 0;
  std::size_t hints = 0;
  for (;;) {
    write_text(console, PROMPT);
    const std::optional<std::string> line = read_entry(console);
    if (line && is_hint_word(*line)) {
      // The counter serves as the index of the next guess to reveal and as the number of hints
      // used. It goes up only on the branch that gives a hint, so asking again after the last one
      // does not raise the total.
      write_text(console, hints < puzzle.guesses.size() ? hint_text(hints++, puzzle)
                                                        : std::string{NO_HINTS_LEFT});
      continue;
    }
    // The end of input gives up as the quit word does.
    const DigitEntry entry = line ? parse_digit_entry(*line) : DigitEntry{QuitEntry{}};
    if (const auto* code = std::get_if<Code>(&entry)) {
      // Counts the right code too, so a first-time success reports 1 try. Hints and entries that
      // do not parse are not counted.
      ++tries;
      if (*code == puzzle.code) {
        write_text(console, congratulation_text(*code, tries, hints));
        return;
      }
      write_text(console, wrong_code_text(*code, puzzle));
    } else if (std::holds_alternative<QuitEntry>(entry)) {
      write_text(console, answer_with_reason(puzzle));
      return;
    } else {
      // Only an entry error remains here, and the loop asks again.
      write_text(console, message_for(std::get<EntryError>(entry), code_entry_messages()));
    }
  }
}

}  // namespace safe_puzzle
