#include "cli/play.hpp"

#include <optional>
#include <stdexcept>
#include <variant>

#include "console/input.hpp"
#include "play/session.hpp"
#include "puzzle/words.hpp"
#include "reasoning/known_state.hpp"
#include "reasoning/reasoning.hpp"
#include "text/entry.hpp"
#include "text/grid_text.hpp"
#include "text/play_text.hpp"
#include "text/reasoning_text.hpp"
#include "text/statement.hpp"
#include "text/typed_text.hpp"

namespace safe_puzzle {

namespace {

constexpr const char* NO_PATH_FAILURE = "要玩的題目沒有唯一的答案";

bool is_hint_word(std::string_view trimmed) noexcept { return trimmed == "h" || trimmed == "H"; }
bool is_grid_word(std::string_view trimmed) noexcept { return trimmed == "g" || trimmed == "G"; }

// The grid of what the steps given whole have said, what the last of them ruled out marked.
std::string known_grid_text(const PlaySession& session, const KnownState& before_last,
                            Language language) {
  const std::string heading = say(Message::KnownGridHeading, language);
  // Appended: g++ 12 warns falsely (-Wrestrict) on "\n" + std::string.
  std::string text{"\n"};
  text.append(grid_text(session.puzzle.guesses, before_last, known_state(session.known), heading,
                        language));
  return text;
}

// The next line, or nothing at the end of input; a failed read still ends the session.
std::optional<std::string> read_entry(Console& console, Language language) {
  try {
    return read_line_trimmed(console, say(Message::CodeReadFailed, language));
  } catch (const SessionEnd& end) {
    if (end.status != 0) {
      throw;
    }
    return std::nullopt;
  }
}

// The player's line as an action of the game; nothing for a line that is no code of `length`
// digits, with what the code entry says of it written.
std::optional<PlayAction> action_of(Console& console, const std::optional<std::string>& line,
                                    int length, Language language) {
  if (line && is_hint_word(*line)) {
    return AskHint{};
  }
  // The end of input gives up as the quit word does.
  const DigitEntry entry =
      line ? parse_digit_entry(normalize_typed_text(*line), length) : DigitEntry{QuitEntry{}};
  if (const auto* code = std::get_if<Code>(&entry)) {
    return TryCode{*code};
  }
  if (std::holds_alternative<QuitEntry>(entry)) {
    return GiveUp{};
  }
  write_text(console,
             message_for(std::get<EntryError>(entry), code_entry_messages(language, length)));
  return std::nullopt;
}

}  // namespace

void run_play(Console& console, const Puzzle& puzzle, std::uint64_t seed, Language language) {
  // Every puzzle made has one answer and so a path; one without is the program's own fault, and
  // ends the session as a failure in every build rather than read a path that is not there.
  const std::optional<ReasoningPath> path = reason_out(puzzle.guesses);
  if (!path || path->answer != puzzle.code) {
    throw std::logic_error(NO_PATH_FAILURE);
  }
  // The seed and grade lines and the story, as `random` writes them.
  write_text(
      console,
      seed_line(seed, language) + difficulty_line(path->difficulty, language) +
          puzzle_story(puzzle, random_puzzle_question(puzzle.guesses.size(), language), language));
  PlaySession session = start_play(puzzle);
  // What was known before the last step given whole: the grid marks what that step ruled out.
  KnownState before_last = known_state(session.known);
  while (session.state == PlayState::Playing) {
    write_text(console, say(Message::PlayPrompt, language));
    const std::optional<std::string> line = read_entry(console, language);
    if (line && is_grid_word(*line)) {
      write_text(console, known_grid_text(session, before_last, language));
      continue;
    }
    const std::optional<PlayAction> action =
        action_of(console, line, puzzle.code.length(), language);
    if (!action) {
      continue;
    }
    const KnownState before = known_state(session.known);
    const Shown shown = play(session, *action);
    if (std::holds_alternative<HintWhole>(shown)) {
      before_last = before;
    }
    if (const auto* wrong = std::get_if<CodeWrong>(&shown)) {
      write_text(console, wrong_code_text(wrong->code, puzzle, language));
    } else if (const auto* right = std::get_if<CodeRight>(&shown)) {
      write_text(console, congratulation_text(right->code, right->tries, right->hints, language));
    } else if (const auto* answer = std::get_if<AnswerShown>(&shown);
               answer != nullptr && !answer->by_hint) {
      write_text(console, path_text(*path, language) + answer_text(answer->code, language));
    } else {
      write_text(console, game_hint_text(shown, puzzle, language));
    }
  }
}

}  // namespace safe_puzzle
