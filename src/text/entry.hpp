#pragma once
// The entry of a row of digits shared by the guess prompts and the code prompt.

#include <string>
#include <string_view>
#include <variant>

#include "puzzle/language.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

enum class EntryError { WrongLength, NotDigit, RepeatedDigit };

struct QuitEntry {};

using DigitEntry = std::variant<Code, QuitEntry, EntryError>;

// "q" or "Q" and nothing else.
bool is_quit_word(std::string_view trimmed) noexcept;

// `length` distinct ASCII digits, the quit word, or why the text is neither. Lengths count
// bytes.
DigitEntry parse_digit_entry(std::string_view trimmed, int length);

// What each screen answers to a rejected entry.
struct EntryMessages {
  std::string wrong_length;
  std::string not_digit;
  std::string repeated_digit;
};

// Each for entries of `length` digits.
EntryMessages guess_entry_messages(int length);
EntryMessages code_entry_messages(int length);

// The same for an entry that may have any length a code can have, which names them all:
// "必須為 4 到 10 個數字".
EntryMessages guess_entry_messages_of_any_length();
EntryMessages code_entry_messages_of_any_length();

// Why an entry is no code, as the English texts finish a sentence about it: "must be 7
// digits.", with no line feed.
EntryMessages english_entry_reasons(int length);
// "must be 4 to 10 digits."
EntryMessages english_entry_reasons_of_any_length();

// The code entry's messages in `language`: in English "That is no code: it must be 7 digits.".
EntryMessages code_entry_messages(Language language, int length);

std::string message_for(EntryError error, const EntryMessages& messages);

// What a failed read of a code entry reports, wherever a code is typed.
inline constexpr std::string_view CODE_READ_CONTEXT = "讀取密碼失敗";

}  // namespace safe_puzzle
