#pragma once
// Whole-character erase on a terminal. A terminal's line editing without the IUTF8 flag erases
// one byte per Backspace, so erasing a Chinese or full-width character leaves a broken UTF-8
// sequence behind, and the line is then rejected as invalid input.

namespace safe_puzzle {

// While it lives, a terminal on standard input that edits lines (canonical mode) without IUTF8
// has the flag on; when it ends, or when SIGINT, SIGQUIT, SIGTERM or SIGHUP ends the process, the
// flag is put back as it was. No other setting is touched, and pipes, files and terminals that have
// the flag already are left alone.
class WholeCharacterErase {
 public:
  WholeCharacterErase() noexcept;
  ~WholeCharacterErase();
  WholeCharacterErase(const WholeCharacterErase&) = delete;
  WholeCharacterErase& operator=(const WholeCharacterErase&) = delete;

 private:
  bool turned_on_ = false;
};

}  // namespace safe_puzzle
