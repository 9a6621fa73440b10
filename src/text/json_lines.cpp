/*
 * Builds the JSON records by appending to one string, without a document tree. The small append
 * functions each write a complete value or a run of members, and the public functions put them in
 * order between the opening brace and the closing brace with its line feed. Steps contain steps,
 * so append_step_body and append_steps call each other. Indices held from 0 are written from 1,
 * while digits are written unchanged.
 */
#include "text/json_lines.hpp"

#include <vector>

#include "puzzle/digits.hpp"
#include "reasoning/known_state.hpp"
#include "reasoning/step_facts.hpp"
#include "text/json_string.hpp"

namespace safe_puzzle {

namespace {

// No sequences give [], which is how a seed without a puzzle shows its guesses.
void append_digit_strings(std::string& json, std::span<const Guess> sequences) {
  json += '[';
  for (std::size_t index = 0; index < sequences.size(); ++index) {
    if (index > 0) {
      json += ',';
    }
    json += '"' + digits_to_string(sequences[index]) + '"';
  }
  json += ']';
}

// Serves both int positions and size_t guess indices. Callers name the type because a vector
// argument does not let the compiler deduce Number through the conversion to span. Indices 0 and 5
// come out as [1,6].
template <class Number>
void append_numbers(std::string& json, std::span<const Number> numbers) {
  json += '[';
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    if (index > 0) {
      json += ',';
    }
    json += std::to_string(numbers[index] + 1);  // counted from 1, as the texts count
  }
  json += ']';
}

// Writes a member with its leading comma, so the object must already be open and hold a member.
// The last branch uses std::get because one alternative remains.
void append_explanation(std::string& json, const Explanation& explanation) {
  if (const auto* one = std::get_if<OneAnswer>(&explanation)) {
    json += ",\"matches\":[";
    for (std::size_t index = 0; index < one->matches.size(); ++index) {
      if (index > 0) {
        json += ',';
      }
      const std::vector<int> places = positions_of(one->matches[index]);
      append_numbers<int>(json, places);
    }
    json += ']';
  } else if (const auto* none = std::get_if<NoAnswer>(&explanation)) {
    json += ",\"conflict\":";
    append_numbers<std::size_t>(json, none->conflict);
  } else {
    json += ",\"count\":" + std::to_string(std::get<SeveralAnswers>(explanation).count);
  }
}

// The two kinds are told apart by their member names. Position and guess gain 1, but the digit is
// a value, not an index: digit 0 at position 0 becomes {"place":1,"digit":0}.
void append_candidates(std::string& json, const std::vector<Candidate>& candidates) {
  json += '[';
  for (std::size_t index = 0; index < candidates.size(); ++index) {
    if (index > 0) {
      json += ',';
    }
    if (const auto* pair = std::get_if<PairCandidate>(&candidates[index])) {
      json += "{\"guess\":" + std::to_string(pair->guess + 1) + ",\"places\":";
      append_numbers<int>(json, positions_of(pair->places));
    } else {
      const auto& digit = std::get<DigitCandidate>(candidates[index]);
      json += "{\"place\":" + std::to_string(digit.position + 1) +
              ",\"digit\":" + std::to_string(digit.digit);
    }
    json += '}';
  }
  json += ']';
}

// The guess comes first, then the position: guess 2 at position 0 is [3,1].
void append_cell(std::string& json, const GuessCell& cell) {
  json += '[' + std::to_string(cell.guess + 1) + ',' + std::to_string(cell.position + 1) + ']';
}

// {"guesses":[…],"cells":[[G,P],…],"clashes":[{"cell":[G,P],"against":[G,P]},…]}, and a
// trial's "deadEnd":{"guess":G} or {"place":P}.
void append_witnesses(std::string& json, const Witnesses& witnesses) {
  json += "{\"guesses\":";
  append_numbers<int>(json, witnesses.guesses);
  json += ",\"cells\":[";
  for (std::size_t index = 0; index < witnesses.cells.size(); ++index) {
    if (index > 0) {
      json += ',';
    }
    append_cell(json, witnesses.cells[index]);
  }
  json += "],\"clashes\":[";
  for (std::size_t index = 0; index < witnesses.clashes.size(); ++index) {
    json += index > 0 ? ",{\"cell\":" : "{\"cell\":";
    append_cell(json, witnesses.clashes[index].cell);
    // A clash with nothing on the other side leaves "against" out instead of writing null, so
    // readers must test for the member.
    if (witnesses.clashes[index].against) {
      json += ",\"against\":";
      append_cell(json, *witnesses.clashes[index].against);
    }
    json += '}';
  }
  json += ']';
  if (const auto& dead_end = witnesses.dead_end) {
    // The kind decides what the index counts, a guess or a place, and so which name it is written
    // under.
    json += dead_end->kind == DeadEnd::Kind::NoPairLeft ? ",\"deadEnd\":{\"guess\":"
                                                        : ",\"deadEnd\":{\"place\":";
    json += std::to_string(dead_end->index + 1) + '}';
  }
  json += '}';
}

// Declared ahead of its definition because append_step_body needs it for nested steps, and it
// needs append_step_body in turn.
void append_steps(std::string& json, const std::vector<Step>& steps, Language language);

// A step's members, without the braces: {"level","rule","text","removes","fixes","name",
// "witnesses","effort","then","supposing"}, its `then` and `supposing` entries alike; a split
// adds "ways".
void append_step_body(std::string& json, const Step& step, Language language) {
  json += "\"level\":" + std::to_string(step.level) +
          ",\"rule\":" + json_string(rule_ascii_id(step)) +
          ",\"text\":" + json_string(step_text(step, language)) + ",\"removes\":";
  append_candidates(json, step.removes);
  json += ",\"fixes\":";
  append_candidates(json, step.fixes);
  json += ",\"name\":" + json_string(rule_name(step, language)) + ",\"witnesses\":";
  append_witnesses(json, witnesses_of(step));
  json += ",\"effort\":" + std::to_string(effort_of(step)) + ",\"then\":";
  append_steps(json, step.then, language);
  json += ",\"supposing\":";
  append_steps(json, step.supposing, language);
  // Leaving here keeps "ways" out of ordinary steps and also guards the next statement: front()
  // needs a premise, which is relied on for splits alone. The caller writes both braces, so
  // returning early leaves the object well formed.
  if (step.branches.empty()) {
    return;
  }
  // A split's ways, each under its own supposition like a trial's chain: never replayed.
  const int place = step.premises.front().position + 1;
  json += ",\"ways\":[";
  for (std::size_t index = 0; index < step.branches.size(); ++index) {
    const SplitBranch& branch = step.branches[index];
    json += index > 0 ? ",{" : "{";
    json += "\"place\":" + std::to_string(place) + ",\"digit\":" + std::to_string(branch.digit) +
            ",\"steps\":";
    append_steps(json, branch.steps, language);
    // A way without a dead end has no "deadEnd" member. The leading comma is right in either case
    // because "steps" was written just before.
    if (const auto& dead_end = branch.dead_end) {
      json += dead_end->kind == DeadEnd::Kind::NoPairLeft ? ",\"deadEnd\":{\"guess\":"
                                                          : ",\"deadEnd\":{\"place\":";
      json += std::to_string(dead_end->index + 1) + '}';
    }
    json += '}';
  }
  json += ']';
}

// The recursion ends at steps whose nested lists are empty, which are written as []. Its depth
// follows the nesting of the steps.
void append_steps(std::string& json, const std::vector<Step>& steps, Language language) {
  json += '[';
  for (std::size_t index = 0; index < steps.size(); ++index) {
    json += index > 0 ? ",{" : "{";
    append_step_body(json, steps[index], language);
    json += '}';
  }
  json += ']';
}

// {"digits":["0123456789",…],"cases":[[[P,Q],…],…]}: per place the digits left, per guess the
// cases left.
void append_state(std::string& json, const KnownState& state) {
  json += "{\"digits\":[";
  for (int position = 0; position < state.length; ++position) {
    json += position > 0 ? ",\"" : "\"";
    // Digits are visited in ascending order, so the string is sorted. A place with no digit left
    // gives "", keeping one entry per place.
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (has_digit(state.digits[position], digit)) {
        json += static_cast<char>('0' + digit);
      }
    }
    json += '"';
  }
  json += "],\"cases\":[";
  for (std::size_t guess = 0; guess < state.cases.size(); ++guess) {
    json += guess > 0 ? ",[" : "[";
    for (std::size_t index = 0; index < state.cases[guess].size(); ++index) {
      if (index > 0) {
        json += ',';
      }
      append_numbers<int>(json, positions_of(state.cases[guess][index]));
    }
    json += ']';
  }
  json += "]}";
}

void append_path(std::string& json, std::span<const Guess> guesses, const ReasoningPath& path,
                 Language language, bool with_state) {
  json += ",\"difficulty\":\"";
  json += difficulty_name(path.difficulty);
  json += "\",\"steps\":[";
  // The states are worked out when asked for and otherwise left as an empty vector, so
  // states[index] below may be read under with_state alone. It pairs each step with the state at
  // the same index, which needs one state per step.
  const std::vector<KnownState> states =
      with_state ? states_after_steps(guesses, path) : std::vector<KnownState>{};
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    json += index > 0 ? ",{" : "{";
    append_step_body(json, path.steps[index], language);
    if (with_state) {
      json += ",\"state\":";
      append_state(json, states[index]);
    }
    json += '}';
  }
  json += ']';
}

// The seed as a string: a number above 2^53 would be rounded by JavaScript and jq 1.6 into the
// seed of another puzzle.
std::string seed_and_code(std::uint64_t seed, const Code& code) {
  // The object stays open: callers add their members and the closing brace. The code's string is
  // always written, even when it is empty.
  return "{\"seed\":\"" + std::to_string(seed) + "\",\"code\":\"" + digits_to_string(code) + "\"";
}

}  // namespace

std::string puzzle_json(std::uint64_t seed, const Puzzle& puzzle,
                        std::optional<Difficulty> difficulty) {
  std::string json = seed_and_code(seed, puzzle.code) + ",\"guesses\":";
  append_digit_strings(json, puzzle.guesses);
  // Without a grade the member is left out, not written as null.
  if (difficulty) {
    json += ",\"difficulty\":\"";
    json += difficulty_name(*difficulty);
    json += '"';
  }
  return json + "}\n";
}

std::string no_puzzle_json(std::uint64_t seed, const Code& code) {
  return seed_and_code(seed, code) + ",\"guesses\":[]}\n";
}

// Reuses the form for a failed code with an empty one, so a reader can tell the two cases apart by
// "code".
std::string no_graded_puzzle_json(std::uint64_t seed) { return no_puzzle_json(seed, Code{}); }

std::string solve_json(std::span<const Guess> guesses, std::string_view result,
                       std::span<const Code> codes, const std::optional<Explanation>& explanation,
                       const ReasoningPath* path, Language language, bool with_state) {
  std::string json = "{\"guesses\":";
  append_digit_strings(json, guesses);
  json += ",\"result\":\"";
  // Goes in between quotes unescaped, so a quote or backslash in `result` would break the line.
  json += result;
  json += "\",\"codes\":";
  append_digit_strings(json, codes);
  // The optional parts follow "codes", explanation before path. Each brings its own leading comma,
  // so either can be absent without disturbing the other.
  if (explanation) {
    append_explanation(json, *explanation);
  }
  if (path != nullptr) {
    append_path(json, guesses, *path, language, with_state);
  }
  return json + "}\n";
}

}  // namespace safe_puzzle
