#include "cli/solve_command.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "cli/exit_status.hpp"
#include "console/input.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/solver.hpp"
#include "puzzle/words.hpp"
#include "reasoning/reasoning.hpp"
#include "text/explanation.hpp"
#include "text/grid_text.hpp"
#include "text/json_lines.hpp"
#include "text/reasoning_text.hpp"
#include "text/solve_outcome.hpp"

namespace safe_puzzle {

namespace {

std::string_view result_word(std::size_t fitting) {
  if (fitting == 0) {
    return "none";
  }
  return fitting == 1 ? "unique" : "several";
}

std::string code_list_text(std::span<const Code> codes, Language language) {
  std::string text = say(Message::EveryCodeThatFits, language, {std::to_string(codes.size())});
  for (const Code& code : codes) {
    text += digits_to_string(code) + '\n';
  }
  return text;
}

}  // namespace

int run_solve(Console& console, const SolveRequest& request) {
  const std::vector<Code> codes =
      request.all ? all_fitting_codes(request.guesses) : solve_guesses(request.guesses);
  // The smallest two, ascending, are what the solver finds; the outcome needs no more.
  const std::span<const Code> smallest(codes.data(),
                                       std::min<std::size_t>(codes.size(), SOLUTION_CAP));
  std::optional<Explanation> explanation;
  if (request.explain) {
    explanation = explain_guesses(request.guesses);
  }
  // The path exists only for one answer: otherwise --steps adds nothing.
  std::optional<ReasoningPath> path;
  if (request.steps && codes.size() == 1) {
    path = reason_out(request.guesses);
  }
  if (request.json) {
    write_text(console, solve_json(request.guesses, result_word(codes.size()), codes, explanation,
                                   path ? &*path : nullptr, request.language, request.grid));
  } else {
    // The reasons follow the outcome they explain, the answer's places before the way to them;
    // the full list, being longest, comes last.
    const Language language = request.language;
    std::string text = solve_outcome_text(request.guesses, smallest, language);
    if (explanation) {
      text += explanation_text(*explanation, request.guesses, language);
    }
    if (path) {
      text += request.grid
                  ? path_text_with_grid(*path, request.guesses, language, request.steps_detail)
                  : path_text(*path, language, request.steps_detail);
    }
    if (request.all && !codes.empty()) {
      text += code_list_text(codes, language);
    }
    write_text(console, text);
  }
  return codes.size() == 1 ? DONE_STATUS : NOT_DONE_STATUS;
}

}  // namespace safe_puzzle
