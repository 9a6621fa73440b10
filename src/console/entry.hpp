#pragma once
// The seven-digit entry shared by the guess prompts and the code prompt.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "console/console.hpp"
#include "puzzle/language.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

enum class EntryError { WrongLength, NotDigit, RepeatedDigit };

struct QuitEntry {};

using DigitEntry = std::variant<Code, QuitEntry, EntryError>;

// Seven distinct ASCII digits, the quit word, or why the text is neither. Lengths count bytes.
DigitEntry parse_digit_entry(std::string_view trimmed);

// What each screen answers to a rejected entry.
struct EntryMessages {
  std::string wrong_length;
  std::string not_digit;
  std::string repeated_digit;
};

const EntryMessages& guess_entry_messages();
const EntryMessages& code_entry_messages();

// Why an entry is no code, as the English texts finish a sentence about it: "must be 7
// digits.", with no line feed.
const EntryMessages& english_entry_reasons();

// The code entry's messages in `language`: in English "That is no code: it must be 7 digits.".
const EntryMessages& code_entry_messages(Language language);

const std::string& message_for(EntryError error, const EntryMessages& messages);

// Writes `prompt` and reads entries until one is valid, answering each rejected one with its
// message and the prompt again. Returns nothing when the user typed the quit word.
std::optional<Code> read_digit_entry(Console& console, std::string_view prompt,
                                     std::string_view read_context, const EntryMessages& messages);

}  // namespace safe_puzzle
