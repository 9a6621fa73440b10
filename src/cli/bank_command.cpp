#include "cli/bank_command.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_set>

#include "cli/batch.hpp"
#include "cli/exit_status.hpp"
#include "cli/progress.hpp"
#include "console/input.hpp"
#include "generate/bank_seeds.hpp"
#include "generate/graded.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/words.hpp"
#include "text/bank_item.hpp"
#include "text/reasoning_text.hpp"
#include "version.hpp"

namespace safe_puzzle {

namespace {

// What a try at an item gives, as the batch hands it on: the puzzle's key (its guesses, sorted:
// the same puzzle with its people in another order is no new puzzle), a line feed, then the
// item's line; empty when the draws had no puzzle of the grade.
std::string drawn_item(const BankRequest& request, BankStream stream, std::uint64_t bank_seed,
                       std::uint64_t index, std::uint32_t attempt,
                       std::optional<Difficulty> difficulty) {
  const std::uint64_t seed = bank_item_seed(bank_seed, stream, index, attempt);
  const Size size = request.batch.size;
  const std::optional<GradedPuzzle> graded = random_puzzle_of_seed(seed, size, difficulty);
  if (!graded) {
    return {};
  }
  const Puzzle& puzzle = graded->puzzle;
  std::vector<std::string> guesses;
  for (const Guess& guess : puzzle.guesses) {
    guesses.push_back(digits_to_string(guess));
  }
  std::sort(guesses.begin(), guesses.end());
  std::string text;
  for (const std::string& guess : guesses) {
    text += guess + ' ';
  }
  text.back() = '\n';
  const std::optional<ReasoningPath> path = reason_out(puzzle.guesses);
  SAFE_PUZZLE_EXPECTS(path && path->difficulty == graded->difficulty);
  return text + bank_item_json(bank_item_id(SAFE_PUZZLE_VERSION, size, difficulty, seed), seed,
                               SAFE_PUZZLE_VERSION, puzzle, *path, request.batch.language);
}

// Why a bank stops short: the report, and status 1.
struct BankShort {
  std::string report;
};

std::string no_new_puzzle_text(const BankRequest& request, std::uint64_t made, std::uint64_t asked,
                               Language language) {
  const std::string size =
      std::to_string(request.batch.size.digits) + "/" + std::to_string(request.batch.size.people);
  return say(
      request.mix.empty() ? Message::NoNewPuzzle : Message::NoNewPuzzleOfGrades, language,
      {std::to_string(made), std::to_string(asked), std::to_string(BANK_ITEM_ATTEMPTS), size});
}

// Stops a run of items from inside the batch's hand-on.
struct ItemsStop {
  ItemsOutcome outcome;
};

// The items of one stream, each handed to `write` in order. `seen` holds the keys of every
// puzzle written before, the other stream's included.
void write_stream(Console& console, const BankRequest& request, std::uint64_t bank_seed,
                  BankStream stream, std::uint64_t count, std::uint64_t written_before,
                  std::unordered_set<std::string>& seen,
                  const std::function<void(std::string_view)>& write) {
  const std::vector<Difficulty> cycle = grade_cycle(request.mix);
  const auto grade_of = [&](std::uint64_t index) -> std::optional<Difficulty> {
    if (cycle.empty()) {
      return std::nullopt;
    }
    return cycle[index % cycle.size()];
  };
  const Language language = request.batch.language;
  const std::uint64_t total = written_before + count;
  BatchProgress progress(console.progress, total, ProgressClock::now(), language);
  const ItemsOutcome outcome = write_distinct_items(
      count, request.batch.jobs,
      [&](std::uint64_t index, std::uint32_t attempt) {
        return drawn_item(request, stream, bank_seed, index, attempt, grade_of(index));
      },
      seen,
      [&](std::uint64_t index, std::string_view line) {
        write(line);
        progress.update(written_before + index + 1, ProgressClock::now());
      });
  switch (outcome.end) {
    case ItemsEnd::Done:
      return;
    case ItemsEnd::GradeMissing:
      throw BankShort{
          say(Message::ProgramSays, language,
              {no_puzzle_of_grade_text(*grade_of(outcome.index),
                                       grade_search_limit(request.batch.size.digits), language)})};
    case ItemsEnd::TooFewPuzzles:
      break;
  }
  throw BankShort{no_new_puzzle_text(request, written_before + outcome.index, total, language)};
}

[[noreturn]] void fail_hold_out_write(const BankRequest& request) {
  // As the console's other failures, in Chinese whatever the language.
  fail_session(
      say(Message::HoldOutWriteFailed, Language::TraditionalChinese, {request.hold_out_file}),
      std::strerror(errno));
}

}  // namespace

ItemsOutcome write_distinct_items(
    std::uint64_t count, unsigned jobs, const ItemDraw& draw, std::unordered_set<std::string>& seen,
    const std::function<void(std::uint64_t, std::string_view)>& write) {
  try {
    run_ordered_batch(
        count, jobs, [&](std::uint64_t index) { return draw(index, 0); },
        [&](std::uint64_t index, std::string& drawn) {
          // A repeat is tried again here, in order, so the items are the same with any jobs.
          for (std::uint32_t attempt = 1;; ++attempt) {
            if (drawn.empty()) {
              throw ItemsStop{{ItemsEnd::GradeMissing, index}};
            }
            const std::size_t key_end = drawn.find('\n');
            if (seen.insert(drawn.substr(0, key_end)).second) {
              write(index, std::string_view{drawn}.substr(key_end + 1));
              return;
            }
            if (attempt == BANK_ITEM_ATTEMPTS) {
              throw ItemsStop{{ItemsEnd::TooFewPuzzles, index}};
            }
            drawn = draw(index, attempt);
          }
        });
  } catch (const ItemsStop& stop) {
    return stop.outcome;
  }
  return {};
}

std::vector<Difficulty> grade_cycle(const std::vector<GradeShare>& mix) {
  unsigned total = 0;
  for (const GradeShare& share : mix) {
    total += share.share;
  }
  std::vector<Difficulty> cycle;
  std::vector<long long> credit(mix.size(), 0);
  for (unsigned slot = 0; slot < total; ++slot) {
    // Smooth weighted round robin: each grade gains its share, the one with most credit comes
    // next and pays the total; the first in the mix wins a tie.
    std::size_t next = 0;
    for (std::size_t grade = 0; grade < mix.size(); ++grade) {
      credit[grade] += mix[grade].share;
      if (credit[grade] > credit[next]) {
        next = grade;
      }
    }
    credit[next] -= total;
    cycle.push_back(mix[next].difficulty);
  }
  return cycle;
}

int run_bank(Console& console, const BankRequest& request, std::uint64_t bank_seed) {
  // The split's file is opened first, so that a path that cannot be written fails at once.
  std::ofstream hold_out;
  if (request.hold_out > 0) {
    const std::string& name = request.hold_out_file;
    hold_out.open(std::filesystem::path(std::u8string(name.begin(), name.end())),
                  std::ios::binary | std::ios::trunc);
    if (!hold_out) {
      fail_hold_out_write(request);
    }
  }
  std::unordered_set<std::string> seen;
  try {
    write_stream(console, request, bank_seed, BankStream::Bank, request.batch.count, 0, seen,
                 [&](std::string_view line) {
                   write_text(console, line);
                   flush_output(console);  // each item is out before the next is waited for
                 });
    if (request.hold_out > 0) {
      write_stream(console, request, bank_seed, BankStream::HoldOut, request.hold_out,
                   request.batch.count, seen, [&](std::string_view line) {
                     hold_out.write(line.data(), static_cast<std::streamsize>(line.size()));
                     if (!hold_out) {
                       fail_hold_out_write(request);
                     }
                   });
      hold_out.flush();
      if (!hold_out) {
        fail_hold_out_write(request);
      }
    }
  } catch (const BankShort& short_bank) {
    flush_output(console);
    console.report(short_bank.report);
    return NOT_DONE_STATUS;
  }
  return DONE_STATUS;
}

}  // namespace safe_puzzle
