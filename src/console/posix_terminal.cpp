#include "console/posix_terminal.hpp"

#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace safe_puzzle {

namespace {

constexpr int ENDING_SIGNALS[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

sigset_t ending_signals() noexcept {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : ENDING_SIGNALS) {
    sigaddset(&set, signal_number);
  }
  return set;
}

// The terminal's settings are read afresh and only IUTF8 is cleared, so a setting changed by
// someone else in the meantime stays as they left it. SIGTTOU is held off, or a process moved
// to the background would be stopped instead. Safe inside a signal handler.
void clear_utf8_flag() noexcept {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTTOU);
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &stop, &previous);
  termios settings{};
  if (tcgetattr(STDIN_FILENO, &settings) == 0 && (settings.c_iflag & IUTF8) != 0) {
    settings.c_iflag &= ~static_cast<tcflag_t>(IUTF8);
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// Puts the flag back, then lets the signal end the process as it would have: it stays blocked
// until this handler returns, and then meets the default action.
extern "C" void restore_and_end(int signal_number) {
  clear_utf8_flag();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void handle_ending_signals() noexcept {
  for (const int signal_number : ENDING_SIGNALS) {
    struct sigaction current {};
    // A signal the process was started to ignore stays ignored.
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = restore_and_end;
    action.sa_mask = ending_signals();
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

WholeCharacterErase::WholeCharacterErase() noexcept {
  termios settings{};
  if (tcgetattr(STDIN_FILENO, &settings) != 0 || (settings.c_lflag & ICANON) == 0 ||
      (settings.c_iflag & IUTF8) != 0) {
    return;
  }
  // A program started in the background leaves the terminal to the one in the foreground.
  if (tcgetpgrp(STDIN_FILENO) != getpgrp()) {
    return;
  }
  // No ending signal may come between the change and the handlers that undo it, and SIGTTOU
  // none between the check above and the change.
  sigset_t blocked = ending_signals();
  sigaddset(&blocked, SIGTTOU);
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &blocked, &previous);
  settings.c_iflag |= IUTF8;
  turned_on_ = tcsetattr(STDIN_FILENO, TCSANOW, &settings) == 0;
  if (turned_on_) {
    handle_ending_signals();
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

WholeCharacterErase::~WholeCharacterErase() {
  if (turned_on_) {
    clear_utf8_flag();
  }
}

}  // namespace safe_puzzle
