/*
 * Trades memory for speed: the pairs clear of each set of places are worked out once per length,
 * and callers get a view into tables that stay unchanged until the program exits.
 */
#include "puzzle/pairs.hpp"

#include <vector>

namespace safe_puzzle {

std::span<const PairSet> pairs_avoiding_table(int length) {
  SAFE_PUZZLE_EXPECTS(is_code_length(length));
  // Built at once for every length, so that concurrent callers share one initialisation.
  static const std::array<std::vector<PairSet>, MAX_CODE_LENGTH + 1> tables = [] {
    // Indexed by length itself, so entries 0 to 3 stay empty vectors.
    std::array<std::vector<PairSet>, MAX_CODE_LENGTH + 1> built;
    for (int each = MIN_CODE_LENGTH; each <= MAX_CODE_LENGTH; ++each) {
      const PairList& list = pairs_of_length(each);
      built[each].resize(std::size_t{1} << static_cast<unsigned>(each));
      for (std::size_t places = 0; places < built[each].size(); ++places) {
        // At length 4 the pairs are 0b0101, 0b1001 and 0b1010; places 0b0001 rules out the first
        // two, leaving 0b100.
        built[each][places] = pairs_avoiding(list, static_cast<unsigned>(places));
      }
    }
    return built;
  }();
  return tables[static_cast<std::size_t>(length)];
}

}  // namespace safe_puzzle
