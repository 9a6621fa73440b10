/*
 * Words the limits on a puzzle's size by filling message templates. range_text writes the bare
 * range, which the messages about code lengths and people take in as a single argument, so both
 * word a range alike.
 */
#include "text/size_text.hpp"

#include "puzzle/sizes.hpp"
#include "puzzle/words.hpp"

namespace safe_puzzle {

std::string range_text(int least, int most, Language language) {
  return say(Message::NumberRange, language, {std::to_string(least), std::to_string(most)});
}

std::string code_lengths_text(Language language) {
  return say(Message::CodeLengths, language,
             {range_text(MIN_CODE_LENGTH, MAX_CODE_LENGTH, language)});
}

std::string people_range_text(int digits, Language language) {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  // From the fewest whose guesses can leave one answer to one person a digit.
  return say(Message::PeopleRange, language,
             {std::to_string(digits), range_text(fewest_people(digits), digits, language)});
}

// Only the guess's place is shifted to count from 1; the lengths go in as they are: 6, 1 and 7
// become 6, 2 and 7.
std::string mixed_lengths_text(int first_length, std::size_t other, int other_length,
                               Language language) {
  return say(
      Message::MixedLengths, language,
      {std::to_string(first_length), std::to_string(other + 1), std::to_string(other_length)});
}

}  // namespace safe_puzzle
