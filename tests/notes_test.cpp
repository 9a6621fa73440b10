// The player's notes: which markings break a rule, and which cells the page shows as breaking it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "oracle.hpp"
#include "puzzle/rules.hpp"
#include "web/conflict_text.hpp"
#include "web/digit_notes.hpp"
#include "web/notes.hpp"

namespace safe_puzzle::web {
namespace {

using testing::code_of;

// Seed 42's puzzle, whose answer is 5208146.
const std::vector<Guess> GUESSES{code_of("9405128"), code_of("3248960"), code_of("5819076"),
                                 code_of("8906241")};

// Marks written one guess a string, as the page keeps them: "r.r...." marks places 1 and 3 of
// a guess right.
std::vector<GuessMarks> marks_of(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text += row;
  }
  const auto marks = parse_marks(text, rows.size(), 7);
  EXPECT_TRUE(marks.has_value()) << text;
  return marks.value_or(std::vector<GuessMarks>(rows.size()));
}

struct ConflictCase {
  const char* what;
  std::vector<std::string> marks;
  std::vector<Conflict> expected;
};

TEST(FindConflicts, EachKindWithItsCellsAndMarkingsThatHold) {
  using enum ConflictKind;
  const std::string none = ".......";
  const std::vector<ConflictCase> cases{
      {"three rights", {"r.r.r..", none, none, none}, {{TooManyRights, {{0, 0}, {0, 2}, {0, 4}}}}},
      {"rights side by side", {none, "..rr...", none, none}, {{NeighbourRights, {{1, 2}, {1, 3}}}}},
      {"five wrongs",
       {"wwwww..", none, none, none},
       {{NoPairLeft, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}}}},
      // Two places are left, but they are neighbours.
      {"wrongs that leave neighbours",
       {"w..wwww", none, none, none},
       {{NoPairLeft, {{0, 0}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}}}},
      // Place 1's partner would be 3, 4, 5, 6 or 7, all marked wrong.
      {"a right with no partner left",
       {"r.wwwww", none, none, none},
       {{NoPairLeft, {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}}}},
      {"a right whose partner is the last place", {"r.wwww.", none, none, none}, {}},
      {"different digits right at one place",
       {"r......", "r......", none, none},
       {{DigitsAtOnePlace, {{0, 0}, {1, 0}}}}},
      // 8 is A's last digit and D's first.
      {"one digit right at two places",
       {"......r", none, none, "r......"},
       {{DigitAtTwoPlaces, {{0, 6}, {3, 0}}}}},
      // 0 is the third digit of A and of D.
      {"one digit right and wrong at one place",
       {"..r....", none, none, "..w...."},
       {{RightAndWrong, {{0, 2}, {3, 2}}}}},
      {"two faults, in the order of their kinds",
       {"rr.....", "r......", none, none},
       {{NeighbourRights, {{0, 0}, {0, 1}}}, {DigitsAtOnePlace, {{0, 0}, {1, 0}}}}},
      {"nothing marked", {none, none, none, none}, {}},
      {"the answer's right places, every other cell wrong",
       {"wwrwrww", "wrwrwww", "rwwwwwr", "wwrwwrw"},
       {}},
      {"two rights apart, the rest open", {".r...r.", none, none, none}, {}},
      {"first and last place are no neighbours", {"r.....r", none, none, none}, {}},
      {"four wrongs leave places apart", {"w.w.ww.", none, none, none}, {}},
      {"the same digit right at one place twice", {"..r....", none, none, "..r...."}, {}},
  };
  for (const ConflictCase& test : cases) {
    EXPECT_EQ(find_conflicts(GUESSES, marks_of(test.marks)), test.expected) << test.what;
  }
}

// Every marking of one guess against the codes that fit it: the marks hold exactly when some
// such code has the marked-right digits and not the marked-wrong ones.
TEST(FindConflicts, OneGuessMarkingsAgainstEveryFittingCode) {
  const Guess& guess = GUESSES[0];
  std::set<MatchMask> right_places;
  for (const Code& code : testing::brute_force_all(std::span(&guess, 1))) {
    right_places.insert(match_mask(code, guess));
  }
  std::vector<GuessMarks> marks(1, GuessMarks(CLASSIC_SIZE.digits));
  int markings = 1;
  for (int position = 0; position < CLASSIC_SIZE.digits; ++position) {
    markings *= 3;
  }
  for (int marking = 0; marking < markings; ++marking) {
    unsigned rights = 0;
    unsigned wrongs = 0;
    int rest = marking;
    for (int position = 0; position < CLASSIC_SIZE.digits; ++position, rest /= 3) {
      marks[0][position] = static_cast<Mark>(rest % 3);
      rights |= marks[0][position] == Mark::Right ? 1U << position : 0U;
      wrongs |= marks[0][position] == Mark::Wrong ? 1U << position : 0U;
    }
    bool held = false;
    for (const MatchMask places : right_places) {
      held = held || ((places & rights) == rights && (places & wrongs) == 0);
    }
    EXPECT_EQ(find_conflicts(std::span(&guess, 1), marks).empty(), held) << marking;
  }
}

TEST(ParseMarks, RefusesAnotherLengthOrCharacter) {
  EXPECT_TRUE(parse_marks(std::string(14, '.'), 2, 7).has_value());
  EXPECT_FALSE(parse_marks(std::string(13, '.'), 2, 7).has_value());
  EXPECT_FALSE(parse_marks(std::string(15, '.'), 2, 7).has_value());
  EXPECT_FALSE(parse_marks("r.w.R..", 1, 7).has_value());
}

TEST(ConflictText, NamesTheGuessesAndPlacesInEachLanguage) {
  const Conflict neighbours{ConflictKind::NeighbourRights, {{1, 2}, {1, 3}}};
  EXPECT_EQ(conflict_text(neighbours, Language::TraditionalChinese),
            "B 第 3、4 位都標了「對」，但猜對的位置不相鄰。");
  const Conflict far{ConflictKind::DigitAtTwoPlaces, {{0, 6}, {27, 0}}};
  EXPECT_EQ(conflict_text(far, Language::English),
            "One digit is marked right at place 7 of A and at place 1 of AB.");
  const Conflict no_pair{ConflictKind::NoPairLeft, {{3, 0}, {3, 3}}};
  EXPECT_EQ(conflict_text(no_pair, Language::TraditionalChinese),
            "依 D 的標記，找不到 2 個互不相鄰的位置給猜對的數字。");
}

// The notes grid: ten characters a place; what it cannot hold, alone and with the marks.
TEST(DigitNotes, ParsedAndEachConflictWithItsDigitsAndCells) {
  EXPECT_FALSE(parse_digit_notes(std::string(69, '.'), 7).has_value());
  EXPECT_FALSE(parse_digit_notes(std::string(69, '.') + "r", 7).has_value());
  const auto notes_of = [](std::vector<std::pair<int, std::string>> crossed) {
    std::string text(70, '.');
    for (const auto& [place, digits] : crossed) {
      for (const char digit : digits) {
        text[static_cast<std::size_t>(place * 10 + (digit - '0'))] = 'x';
      }
    }
    return parse_digit_notes(text, 7).value();
  };
  const std::vector<GuessMarks> none = marks_of({".......", ".......", ".......", "......."});
  EXPECT_TRUE(find_note_conflicts(GUESSES, none, notes_of({{0, "012346789"}})).empty());
  // Every digit out at place 2; 5 left alone at places 1 and 4.
  const std::vector<NoteConflict> found = find_note_conflicts(
      GUESSES, none, notes_of({{1, "0123456789"}, {0, "012346789"}, {3, "012346789"}}));
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].kind, NoteConflictKind::NoDigitLeft);
  EXPECT_EQ(found[0].digits.size(), 10U);
  EXPECT_EQ(found[1], (NoteConflict{NoteConflictKind::DigitLeftTwice, {{0, 5}, {3, 5}}, {}}));
  EXPECT_EQ(note_conflict_text(found[1], Language::TraditionalChinese),
            "第 1 位和第 4 位都只剩 5，但密碼的數字各不相同。");
  // A's 0 at place 3 marked right, and 0 crossed out at place 3.
  const std::vector<NoteConflict> marked = find_note_conflicts(
      GUESSES, marks_of({"..r....", ".......", ".......", "......."}), notes_of({{2, "0"}}));
  ASSERT_EQ(marked.size(), 1U);
  EXPECT_EQ(marked[0], (NoteConflict{NoteConflictKind::RightMarkCrossed, {{2, 0}}, {{0, 2}}}));
  EXPECT_EQ(note_conflict_text(marked[0], Language::English),
            "A's 0 at place 3 is marked right, but the notes cross 0 out there.");
}

}  // namespace
}  // namespace safe_puzzle::web
