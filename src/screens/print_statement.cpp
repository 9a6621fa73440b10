/*
 * Joins the story and the answer into one string, so both reach the console in a single write.
 */
#include "screens/print_statement.hpp"

#include "console/input.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {

void print_puzzle_statement(Console& console, const Puzzle& puzzle, std::string_view question) {
  write_text(console, puzzle_story(puzzle, question) + answer_text(puzzle.code));
}

}  // namespace safe_puzzle
