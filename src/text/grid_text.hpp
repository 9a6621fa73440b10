#pragma once
// The grid a solver keeps on paper beside the steps: per place the digits it may still hold,
// per guess the pairs of places that may still be its right ones, what the last step ruled out
// marked. Columns are aligned by display width, so the Chinese labels line up too.
#include <span>
#include <string>
#include <string_view>

#include "puzzle/language.hpp"
#include "puzzle/types.hpp"
#include "reasoning/known_state.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// The grid of `after` under the heading `heading`, each line after four spaces: a header of the
// digits 0 to 9, a line per place with its digits left ("." for one ruled out before, "x" for
// one ruled out since `before`), a line per guess with its cases left as "1-3" ("x1-4" for one
// ruled out since `before`).
// Precondition: both states are of the guesses, `after` known from `before` on.
std::string grid_text(std::span<const Guess> guesses, const KnownState& before,
                      const KnownState& after, std::string_view heading, Language language);

// "After step 3 (x: ruled out by this step):" and its Chinese, for step `index` from 0.
std::string grid_heading(std::size_t index, Language language);

// The path as path_text writes it, with the grid after each step and its folded consequences.
// Precondition: the path is the one reason_out gives for the guesses.
std::string path_text_with_grid(const ReasoningPath& path, std::span<const Guess> guesses,
                                Language language, Detail detail);

}  // namespace safe_puzzle
