#pragma once
// `safe-puzzle score BANK ANSWERS`: whole-answer accuracy and partial credit of a file of
// answers against a bank, by grade and by size.

#include <string>
#include <string_view>
#include <variant>

#include "cli/requests.hpp"
#include "console/console.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// The answer a line of free text gives: the last code of `length` digits it writes (digits
// standing alone, not part of a longer number; full-width digits count), or nothing.
// Precondition: is_code_length(length).
std::optional<Code> answer_in_response(std::string_view response, int length);

// The score of the answers against the bank, as the table (or with `json` the line of JSON)
// to write; or, when a file cannot be scored, the report for standard error, which names the
// file and line. The names are the files' as given, for the reports.
struct ScoreFailure {
  std::string report;
};
std::variant<std::string, ScoreFailure> score_answers(std::string_view bank,
                                                      std::string_view bank_name,
                                                      std::string_view answers,
                                                      std::string_view answers_name, bool json,
                                                      Language language);

// Reads both files, then writes the score: DONE_STATUS; NOT_DONE_STATUS with a report and
// nothing written when a file cannot be read or scored.
int run_score(Console& console, const ScoreRequest& request);

}  // namespace safe_puzzle
