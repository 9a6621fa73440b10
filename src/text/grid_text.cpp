/*
 * Renders what is known after a step as aligned text, by comparing two states and marking the
 * difference. path_text_with_grid turns a path into its successive states, draws one grid per
 * state against the one before it, and hands the grids to path_text for placing between the steps.
 * grid_text collects the row labels first, because the widest decides where the columns start, and
 * then writes the rows with labels looked up by index.
 */
#include "text/grid_text.hpp"

#include <algorithm>
#include <vector>

#include "puzzle/digits.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/names.hpp"
#include "puzzle/words.hpp"
#include "reasoning/knowledge.hpp"
#include "text/reasoning_text.hpp"
#include "text/utf8.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view GRID_INDENT = "    ";

// Pads by display columns, not bytes, since a Chinese character takes several bytes. The max with
// 0 matters: a negative difference cast to size_t would ask for a gigantic append.
std::string padded(const std::string& text, int width) {
  std::string line = text;
  line.append(static_cast<std::size_t>(std::max(width - text_columns(text), 0)), ' ');
  return line;
}

std::string place_label(int position, Language language) {
  return say(Message::GridPlaceLabel, language, {std::to_string(position + 1)});
}

// The mask must hold a place, as front() and back() need one. Bits 0 and 3 give "1-4".
std::string case_text(MatchMask places) {
  const std::vector<int> positions = positions_of(places);
  std::string text = std::to_string(positions.front() + 1);
  text.append("-").append(std::to_string(positions.back() + 1));
  return text;
}

// Each digit takes one character, so the row lines up under the header digits. With 1 and 2
// possible before and 2 after, it starts ". x 2 .".
std::string digits_row(DigitSet before, DigitSet after) {
  std::string row;
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    if (digit > 0) {
      row += ' ';
    }
    if (has_digit(after, digit)) {
      row += static_cast<char>('0' + digit);
    } else {
      row += has_digit(before, digit) ? 'x' : '.';
    }
  }
  return row;
}

// The cases in the order a person lists them: by their first place, then their second.
std::string cases_row(std::vector<MatchMask> before, const std::vector<MatchMask>& after) {
  std::sort(before.begin(), before.end(), [](MatchMask left, MatchMask right) {
    // Isolates the lowest set bit. Places 1-4 are mask 9 and 2-3 are mask 6; their lowest bits 1
    // and 2 put 1-4 first, where comparing whole masks would not.
    const auto lowest = [](MatchMask places) { return places & (~places + 1U); };
    return lowest(left) != lowest(right) ? lowest(left) < lowest(right) : left < right;
  });
  std::string row;
  for (const MatchMask places : before) {
    const bool kept = std::find(after.begin(), after.end(), places) != after.end();
    if (!row.empty()) {
      row += ' ';
    }
    if (!kept) {
      row += 'x';
    }
    row += case_text(places);
  }
  return row;
}

}  // namespace

std::string grid_heading(std::size_t index, Language language) {
  return say(Message::GridHeading, language, {std::to_string(index + 1)});
}

std::string grid_text(std::span<const Guess> guesses, const KnownState& before,
                      const KnownState& after, std::string_view heading, Language language) {
  // The order is fixed: the header at 0, place p at p + 1, guess g at length + 1 + g. The loops
  // below index by it.
  std::vector<std::string> labels;
  labels.push_back(say(Message::GridPlaceColumn, language));
  for (int position = 0; position < after.length; ++position) {
    labels.push_back(place_label(position, language));
  }
  for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
    labels.push_back(guess_label(guess) + " " + digits_to_string(guesses[guess]));
  }
  int width = 0;
  for (const std::string& label : labels) {
    width = std::max(width, text_columns(label));
  }
  width += 2;
  const std::string indent{GRID_INDENT};
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "…" + std::string.
  std::string text{"  "};
  text.append(heading).append("\n").append(indent).append(padded(labels[0], width));
  text.append("0 1 2 3 4 5 6 7 8 9\n");
  for (int position = 0; position < after.length; ++position) {
    text += indent + padded(labels[static_cast<std::size_t>(position) + 1], width) +
            digits_row(before.digits[position], after.digits[position]) + "\n";
  }
  for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
    text += indent + padded(labels[static_cast<std::size_t>(after.length) + 1 + guess], width) +
            cases_row(before.cases[guess], after.cases[guess]) + "\n";
  }
  return text;
}

std::string path_text_with_grid(const ReasoningPath& path, std::span<const Guess> guesses,
                                Language language, Detail detail) {
  const std::vector<KnownState> states = states_after_steps(guesses, path);
  std::vector<std::string> grids;
  KnownState before = known_state(initial_knowledge(guesses));
  for (std::size_t index = 0; index < states.size(); ++index) {
    grids.push_back(
        grid_text(guesses, before, states[index], grid_heading(index, language), language));
    // Moving `before` on makes an "x" last for one grid: the next shows "." for that digit and
    // drops that case.
    before = states[index];
  }
  return path_text(path, language, detail, grids);
}

}  // namespace safe_puzzle
