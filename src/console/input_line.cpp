#include "console/input_line.hpp"

#include <algorithm>

namespace safe_puzzle {

void InputLine::append(std::string_view bytes) noexcept {
  if (bytes.empty()) {
    return;
  }
  taken_ = true;
  if (invalid_) {
    return;  // the line is a failed read whatever follows; it is only read to its end
  }
  const char* next = bytes.data();
  const char* const last = next + bytes.size();
  while (next != last) {
    if (kept_full_ && decoder_.continuations_left == 0) {
      next = count_ascii_text(next, last);
      if (next == last) {
        break;
      }
    }
    const char byte = *next++;
    character_[character_size_++] = byte;
    switch (decode_utf8_byte(decoder_, static_cast<unsigned char>(byte))) {
      case Utf8Step::Incomplete:
        break;
      case Utf8Step::Complete:
        take_character(character_size_);
        character_size_ = 0;
        break;
      case Utf8Step::Invalid:
        invalid_ = true;
        return;
    }
  }
}

// Past the kept bytes, the text is only counted: most of a long line goes through this loop.
const char* InputLine::count_ascii_text(const char* next, const char* last) noexcept {
  for (; next != last; ++next) {
    const auto byte = static_cast<unsigned char>(*next);
    if (byte >= 0x80U) {
      break;
    }
    trim_.take(is_white_space(byte), 1);
  }
  return next;
}

void InputLine::take_character(std::size_t size) noexcept {
  if (!trim_.take(is_white_space(decoder_.code_point), size)) {
    return;  // leading white space is not kept
  }
  if (!kept_full_) {
    if (kept_size_ + size <= KEPT_SIZE) {
      std::copy_n(character_.data(), size, kept_.data() + kept_size_);
      kept_size_ += size;
    } else {
      kept_full_ = true;
    }
  }
}

std::string InputLine::trimmed_text() const {
  // The kept bytes are a prefix of the text, and the trimmed text is a prefix of it too.
  const auto size =
      static_cast<std::size_t>(std::min<std::uint64_t>(trim_.trimmed_size(), kept_size_));
  return std::string(kept_.data(), size);
}

}  // namespace safe_puzzle
