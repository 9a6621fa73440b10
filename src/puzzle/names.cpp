/*
 * Turns zero-based guess indices and positions into the labels and place numbers shown to people.
 * The mask overloads expand the mask with positions_of and need at least one bit set; the Chinese
 * wording is built in the span overload alone, which the others reach by delegation.
 */
#include "puzzle/names.hpp"

#include <vector>

#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"

namespace safe_puzzle {

std::string guess_label(std::size_t index) {
  constexpr std::size_t LETTERS = 26;
  std::string label;
  // Letters come out last first, with no zero digit, hence the rest - 1. Index 26 starts at 27: 26
  // % 26 gives A, then 26 / 26 leaves 1, another A: "AA".
  for (std::size_t rest = index + 1; rest > 0; rest = (rest - 1) / LETTERS) {
    label.insert(label.begin(), static_cast<char>('A' + (rest - 1) % LETTERS));
  }
  return label;
}

std::string places_text(std::span<const int> positions) {
  SAFE_PUZZLE_EXPECTS(!positions.empty());
  std::string text = "第 ";
  const char* separator = "";
  for (const int position : positions) {
    text += separator + std::to_string(position + 1);
    separator = "、";
  }
  return text + " 位";
}

std::string places_text(MatchMask places, Language language) {
  if (language != Language::English) {
    return places_text(places);
  }
  SAFE_PUZZLE_EXPECTS(places != 0);
  const std::vector<int> positions = positions_of(places);
  std::string text = positions.size() == 1 ? "place " : "places ";
  const char* separator = "";
  for (const int position : positions) {
    text += separator + std::to_string(position + 1);
    separator = ", ";
  }
  return text;
}

std::string places_text(MatchMask places) {
  SAFE_PUZZLE_EXPECTS(places != 0);
  const std::vector<int> positions = positions_of(places);
  return places_text(std::span<const int>{positions});
}

}  // namespace safe_puzzle
