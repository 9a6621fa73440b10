/*
 * Sorts a typed row of digits into a code, a request to quit or a reason for rejecting it, and
 * words that reason. parse_digit_entry gives the verdict, the caller builds the EntryMessages that
 * suit its prompt, and message_for picks the one for the error. The message builders take the
 * count as text, so a single length and a range share the same sentences.
 */
#include "text/entry.hpp"

#include "puzzle/expects.hpp"
#include "text/size_text.hpp"

namespace safe_puzzle {

bool is_quit_word(std::string_view trimmed) noexcept { return trimmed == "q" || trimmed == "Q"; }

DigitEntry parse_digit_entry(std::string_view trimmed, int length) {
  SAFE_PUZZLE_EXPECTS(is_code_length(length));
  // A text of the right length is judged as digits only. The quit word is one byte, shorter than
  // the shortest code of 4, so it can't be caught here.
  if (trimmed.size() == static_cast<std::size_t>(length)) {
    Code digits(length);
    DigitSet seen = 0;
    for (int index = 0; index < length; ++index) {
      const char character = trimmed[index];
      // The first offence from the left decides: for length 4, "11a2" is RepeatedDigit but "1a12"
      // is NotDigit.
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
  // Empty text ends here too, and so do four full-width digits, which take 12 bytes in UTF-8.
  return EntryError::WrongLength;
}

namespace {

// Any length a code can have, as the messages name it: "4 到 10".
std::string any_digit_count(Language language) {
  return range_text(MIN_CODE_LENGTH, MAX_CODE_LENGTH, language);
}

EntryMessages guess_messages(const std::string& count) {
  // The order must follow the fields of EntryMessages: all three are strings, so a swap would
  // still compile.
  return {
      "輸入不合法，必須為 " + count + " 個數字\n",
      "輸入不合法，請只輸入數字。\n",
      "輸入不合法，不能有重複的數字。\n",
  };
}

EntryMessages code_messages(const std::string& count) {
  return {
      "密碼格式不正確！需要 " + count + " 個不同的數字。\n",
      "密碼格式不正確！請只輸入數字。\n",
      "密碼格式不正確！每個數字必須不同。\n",
  };
}

EntryMessages english_reasons(const std::string& count) {
  return {
      "must be " + count + " digits.",
      "may hold digits only.",
      "may not repeat a digit.",
  };
}

}  // namespace

EntryMessages guess_entry_messages(int length) { return guess_messages(std::to_string(length)); }

EntryMessages code_entry_messages(int length) { return code_messages(std::to_string(length)); }

EntryMessages english_entry_reasons(int length) { return english_reasons(std::to_string(length)); }

EntryMessages guess_entry_messages_of_any_length() {
  return guess_messages(any_digit_count(Language::TraditionalChinese));
}

EntryMessages code_entry_messages_of_any_length() {
  return code_messages(any_digit_count(Language::TraditionalChinese));
}

EntryMessages english_entry_reasons_of_any_length() {
  return english_reasons(any_digit_count(Language::English));
}

EntryMessages code_entry_messages(Language language, int length) {
  if (language != Language::English) {
    return code_entry_messages(length);
  }
  const EntryMessages reasons = english_entry_reasons(length);
  // The reasons start at the verb; this supplies the subject and the line feed they lack.
  const auto message = [](const std::string& reason) {
    return "That is no code: it " + reason + "\n";
  };
  return {message(reasons.wrong_length), message(reasons.not_digit),
          message(reasons.repeated_digit)};
}

std::string message_for(EntryError error, const EntryMessages& messages) {
  switch (error) {
    case EntryError::WrongLength:
      return messages.wrong_length;
    case EntryError::NotDigit:
      return messages.not_digit;
    // Leaves the switch for the return below, so every path returns a message.
    case EntryError::RepeatedDigit:
      break;
  }
  return messages.repeated_digit;
}

}  // namespace safe_puzzle
