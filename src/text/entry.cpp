/*
 * Sorts typed text into a code, the quit word or one error, and builds the texts that answer each
 * error. A caller parses with parse_digit_entry, then passes the error to message_for with a set
 * of messages made for the same length. The public message functions only choose the count's
 * wording and the language; guess_messages and code_messages do the rest.
 */
#include "text/entry.hpp"

#include "puzzle/expects.hpp"
#include "puzzle/words.hpp"
#include "text/size_text.hpp"

namespace safe_puzzle {

bool is_quit_word(std::string_view trimmed) noexcept { return trimmed == "q" || trimmed == "Q"; }

// The loop stops at the first fault from the left, so an entry gets one error. With length 4,
// "12a" is WrongLength, "1a11" is NotDigit and "11a2" is RepeatedDigit.
DigitEntry parse_digit_entry(std::string_view trimmed, int length) {
  SAFE_PUZZLE_EXPECTS(is_code_length(length));
  if (trimmed.size() == static_cast<std::size_t>(length)) {
    Code digits(length);
    DigitSet seen = 0;
    for (int index = 0; index < length; ++index) {
      const char character = trimmed[index];
      // Bytes of a multi-byte character fail here too: "1１", with a full-width second digit, is 4
      // bytes long, passes the length check for 4 and ends as NotDigit.
      if (character < '0' || character > '9') {
        return EntryError::NotDigit;
      }
      const Digit digit = character - '0';
      if ((seen & digit_bit(digit)) != 0) {
        return EntryError::RepeatedDigit;
      }
      seen = static_cast<DigitSet>(seen | digit_bit(digit));
      digits[index] = digit;
    }
    return digits;
  }
  if (is_quit_word(trimmed)) {
    return QuitEntry{};
  }
  return EntryError::WrongLength;
}

namespace {

// Any length a code can have, as the messages name it: "4 到 10".
std::string any_digit_count(Language language) {
  return range_text(MIN_CODE_LENGTH, MAX_CODE_LENGTH, language);
}

// The fields are filled by position, so this order must stay that of EntryMessages. The count is
// text so that a range fits as well as a number.
EntryMessages guess_messages(const std::string& count, Language language) {
  return {
      say(Message::GuessWrongLength, language, {count}),
      say(Message::GuessNotDigit, language),
      say(Message::GuessRepeatedDigit, language),
  };
}

EntryMessages code_messages(const std::string& count, Language language) {
  return {
      say(Message::CodeWrongLength, language, {count}),
      say(Message::CodeNotDigit, language),
      say(Message::CodeRepeatedDigit, language),
  };
}

constexpr Language CHINESE = Language::TraditionalChinese;

}  // namespace

EntryMessages guess_entry_messages(int length) {
  return guess_messages(std::to_string(length), CHINESE);
}

EntryMessages code_entry_messages(int length) {
  return code_messages(std::to_string(length), CHINESE);
}

EntryMessages english_entry_reasons(int length) {
  // The English patterns of a guess's errors are their reasons, without the guess.
  return guess_messages(std::to_string(length), Language::English);
}

EntryMessages guess_entry_messages_of_any_length() {
  return guess_messages(any_digit_count(CHINESE), CHINESE);
}

EntryMessages code_entry_messages_of_any_length() {
  return code_messages(any_digit_count(CHINESE), CHINESE);
}

EntryMessages english_entry_reasons_of_any_length() {
  return guess_messages(any_digit_count(Language::English), Language::English);
}

EntryMessages code_entry_messages(Language language, int length) {
  return code_messages(std::to_string(length), language);
}

std::string message_for(EntryError error, const EntryMessages& messages) {
  switch (error) {
    case EntryError::WrongLength:
      return messages.wrong_length;
    case EntryError::NotDigit:
      return messages.not_digit;
    case EntryError::RepeatedDigit:
      break;
  }
  return messages.repeated_digit;
}

}  // namespace safe_puzzle
