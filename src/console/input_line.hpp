#pragma once
// One line of input taken in as its bytes arrive, in memory bounded whatever the line's length:
// its UTF-8 checked, its leading white space dropped, and of the rest only the first bytes kept,
// with counts that give the length of the trimmed text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/utf8.hpp"

namespace safe_puzzle {

class InputLine {
 public:
  // Every answer the program gives depends on whether a trimmed line is one byte or seven bytes
  // long and on those bytes, so a longer line can stand for itself by its first characters.
  static constexpr std::size_t KEPT_SIZE = 256;

  // Starts a new, empty line.
  void clear() noexcept { *this = InputLine{}; }

  // The next bytes of the line; a character may be split between two calls.
  void append(std::string_view bytes) noexcept;

  // No byte has been taken since the line started.
  bool empty() const noexcept { return !taken_; }

  // The bytes so far are well-formed UTF-8 and end on a whole character.
  bool is_valid_utf8() const noexcept { return !invalid_ && decoder_.continuations_left == 0; }

  // The line without its leading and trailing White_Space when that is at most KEPT_SIZE bytes
  // long. A longer one is given by its first whole characters, at least KEPT_SIZE - 3 bytes: a
  // stand-in that no test of length one or seven, nor the quit word, can tell from it.
  // Precondition: is_valid_utf8().
  std::string trimmed_text() const;

 private:
  friend struct InputLineProbe;  // tests read the counts

  const char* count_ascii_text(const char* next, const char* last) noexcept;
  void take_character(std::size_t size) noexcept;

  Utf8Decoder decoder_;
  bool invalid_ = false;
  bool taken_ = false;
  std::array<char, 4> character_{};  // the bytes of the character being decoded
  std::size_t character_size_ = 0;
  WhiteSpaceTrim trim_;
  std::array<char, KEPT_SIZE> kept_{};  // the first whole characters from it on
  std::size_t kept_size_ = 0;
  bool kept_full_ = false;  // a character did not fit: nothing more is kept
};

}  // namespace safe_puzzle
