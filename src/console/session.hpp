#pragma once
// A session from its start to its exit status, however it ends.

#include <functional>

#include "console/console.hpp"

namespace safe_puzzle {

// The end of a session: writes out what the console kept back, then the report, if any, and
// gives the exit status. Should that last write fail, its failure is the one reported: it was
// output of the session, due before whatever ended it.
int end_session(Console& console, SessionEnd end);

// Runs a whole session and gives its exit status: `session`'s own, once everything it wrote is
// out, or the status of whatever ended it early (see end_session); any other exception is a
// failure too (status 101, its report naming what went wrong).
int run_session(Console& console, const std::function<int()>& session);

}  // namespace safe_puzzle
