/*
 * Words the sizes a puzzle can have, and a mismatch of guess lengths, as phrases without a line
 * feed that a caller can set into its own message. The two functions that state limits pass them
 * through range_text, so a range reads the same in both.
 */
#include "text/size_text.hpp"

#include "puzzle/sizes.hpp"

namespace safe_puzzle {

std::string range_text(int least, int most, Language language) {
  return std::to_string(least) + (language == Language::English ? " to " : " 到 ") +
         std::to_string(most);
}

std::string code_lengths_text(Language language) {
  const std::string range = range_text(MIN_CODE_LENGTH, MAX_CODE_LENGTH, language);
  return language == Language::English ? "a code has " + range + " digits"
                                       : "密碼可有 " + range + " 個數字";
}

std::string people_range_text(int digits, Language language) {
  // Checked before fewest_people is asked about this length.
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  // From the fewest whose guesses can leave one answer to one person a digit.
  const std::string length = std::to_string(digits);
  const std::string range = range_text(fewest_people(digits), digits, language);
  return language == Language::English ? "people for " + length + " digits: " + range
                                       : length + " 個數字的密碼可有 " + range + " 人";
}

std::string mixed_lengths_text(int first_length, std::size_t other, int other_length,
                               Language language) {
  const std::string first = std::to_string(first_length);
  // `other` counts from 0 but the message from 1: 1 is named guess 2. The first guess is the
  // yardstick, so its number is written out as 1.
  const std::string number = std::to_string(other + 1);
  const std::string length = std::to_string(other_length);
  if (language == Language::English) {
    return "Guess 1 has " + first + " digits but guess " + number + " has " + length +
           "; all guesses must have one length.";
  }
  return "第 1 個猜測有 " + first + " 個數字，第 " + number + " 個猜測卻有 " + length +
         " 個；每個猜測的數字個數必須相同。";
}

}  // namespace safe_puzzle
