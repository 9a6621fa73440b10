// One game played through the core's session: what each action shows, replay equal to live
// play, hints in rungs, and hints that start from the player's marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "generate/puzzles.hpp"
#include "generate/random.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "play/hint_text.hpp"
#include "play/session.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/sizes.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"
#include "web/session_view.hpp"

namespace safe_puzzle {
namespace {

using testing::code_of;

// seed 42's puzzle, as `play --seed 42` shows it.
Puzzle seed_42() {
  Puzzle puzzle;
  puzzle.code = code_of("5208146");
  puzzle.guesses = {code_of("9405128"), code_of("3248960"), code_of("5819076"), code_of("8906241")};
  return puzzle;
}

constexpr Language CHINESE = Language::TraditionalChinese;

// What a shown thing is, in a word and its facts, so that two can be compared and a failure
// reads plainly.
std::string describe(const Shown& shown) {
  if (const auto* wrong = std::get_if<CodeWrong>(&shown)) {
    return "wrong " + digits_to_string(wrong->code);
  }
  if (const auto* right = std::get_if<CodeRight>(&shown)) {
    return "right " + digits_to_string(right->code) + " " + std::to_string(right->tries) + "/" +
           std::to_string(right->hints);
  }
  const auto cells = [](const std::vector<GuessCell>& list) {
    std::string text;
    for (const GuessCell& cell : list) {
      text.append(" ").append(std::to_string(cell.guess)).append(":");
      text.append(std::to_string(cell.position));
    }
    return text;
  };
  if (const auto* pointer = std::get_if<HintPointer>(&shown)) {
    return "pointer " + hint_pointer_text(pointer->hinted.step, CHINESE) +
           cells(pointer->hinted.rests_on);
  }
  if (const auto* whole = std::get_if<HintWhole>(&shown)) {
    return "step " + hint_step_head(whole->hinted, CHINESE) +
           step_text(whole->hinted.step, CHINESE) + cells(whole->hinted.rests_on) + " |" +
           cells(whole->hinted.changes);
  }
  if (const auto* wrong = std::get_if<HintWrongMark>(&shown)) {
    return "wrong-mark" + cells({wrong->cell});
  }
  if (std::holds_alternative<HintMarksSettle>(shown)) {
    return "marks-settle";
  }
  if (const auto* answer = std::get_if<AnswerShown>(&shown)) {
    return std::string{answer->by_hint ? "answer by hint " : "answer "} +
           digits_to_string(answer->code);
  }
  return "over";
}

std::vector<std::string> describe_all(const std::vector<Shown>& shown) {
  std::vector<std::string> words;
  words.reserve(shown.size());
  for (const Shown& item : shown) {
    words.push_back(describe(item));
  }
  return words;
}

std::vector<PlayAction> actions_of(std::string_view text) {
  return *parse_actions(text, CLASSIC_SIZE);
}

TEST(PlaySession, EachActionShowsWhatItShould) {
  // The path opens with the count: only at place 3 do two guesses (A and D) agree.
  const std::string pointer_1 =
      "pointer 用「數位置」：數一數猜對的位置，只有第 3 位 A 和 D 都猜 0。 0:2 3:2";
  const std::string step_1 =
      "step 步驟 1（數位置）：4 人各猜對 2 位，共 8 個，分在 7 位上，而一位上只有猜同一數字的人能一"
      "起猜對。只有第 3 位 A 和 D 都猜 0，所以最多容得下 8 個，正好是 8 個：第 3 位是 0；第 "
      "1、2、4、"
      "5、6 和 7 位每位都恰有 1 人猜對，是那裡有人猜的數字之一。 0:2 3:2 | 0:1 0:2 0:3 1:2 1:6 2:2 "
      "2:4 3:1 3:2 3:3";
  struct Case {
    const char* actions;
    std::vector<std::string> shown;
    PlayState state;
    std::size_t tries;
    std::size_t hints;
  };
  const Case cases[] = {
      {"", {}, PlayState::Playing, 0, 0},
      {"c0123456", {"wrong 0123456"}, PlayState::Playing, 1, 0},
      {"c5208146 c5208146 h q",
       {"right 5208146 1/0", "over", "over", "over"},
       PlayState::Solved,
       1,
       0},
      {"h", {pointer_1}, PlayState::Playing, 0, 1},
      {"h h", {pointer_1, step_1}, PlayState::Playing, 0, 2},
      // A code between the rungs leaves the pointed step to give.
      {"h c0123456 h c5208146",
       {pointer_1, "wrong 0123456", step_1, "right 5208146 2/2"},
       PlayState::Solved,
       2,
       2},
      {"c5208146 q", {"right 5208146 1/0", "over"}, PlayState::Solved, 1, 0},
      {"h q", {pointer_1, "answer 5208146"}, PlayState::Revealed, 0, 1},
  };
  for (const Case& c : cases) {
    const Replayed game = replay(seed_42(), actions_of(c.actions));
    EXPECT_EQ(describe_all(game.shown), c.shown) << c.actions;
    EXPECT_EQ(game.session.state, c.state) << c.actions;
    EXPECT_EQ(game.session.tries, c.tries) << c.actions;
    EXPECT_EQ(game.session.hints, c.hints) << c.actions;
  }
}

// Without marks the hints walk the puzzle's path, each step in two presses; the press after
// the last step shows the answer and ends the game.
void expect_hints_walk_the_path(const Puzzle& puzzle, const std::string& where) {
  const ReasoningPath path = *reason_out(puzzle.guesses);
  PlaySession session = start_play(puzzle);
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    const Shown pointer = play(session, AskHint{});
    ASSERT_TRUE(std::holds_alternative<HintPointer>(pointer)) << where << " " << index;
    const Shown whole = play(session, AskHint{});
    ASSERT_TRUE(std::holds_alternative<HintWhole>(whole)) << where << " " << index;
    const HintedStep& hinted = std::get<HintWhole>(whole).hinted;
    EXPECT_EQ(hinted.number, index + 1);
    EXPECT_EQ(step_text(hinted.step, CHINESE), step_text(path.steps[index], CHINESE));
    EXPECT_EQ(step_text(std::get<HintPointer>(pointer).hinted.step, CHINESE),
              step_text(hinted.step, CHINESE));
    EXPECT_EQ(hinted.rests_on, path.steps[index].cells);
  }
  EXPECT_EQ(describe(play(session, AskHint{})), "answer by hint " + digits_to_string(puzzle.code));
  EXPECT_EQ(session.state, PlayState::Revealed);
  EXPECT_EQ(session.hints, 2 * path.steps.size() + 1) << where;
  // Every guess is down to its one pair, the answer's.
  for (int guess = 0; guess < static_cast<int>(puzzle.guesses.size()); ++guess) {
    EXPECT_EQ(open_cases(session, guess),
              std::vector<MatchMask>{match_mask(puzzle.code, puzzle.guesses[guess])})
        << where;
  }
}

TEST(PlaySession, HintsInRungsWalkThePathThenShowTheAnswer) {
  for (std::uint64_t seed : {42U, 7U, 331U}) {
    RandomEngine engine = seeded_engine(seed);
    expect_hints_walk_the_path(generate_random_puzzle(engine, CLASSIC_SIZE), std::to_string(seed));
  }
}

// The marks that the answer gives every cell of the listed guesses' places.
std::vector<GuessMarks> true_marks(const Puzzle& puzzle, const std::vector<GuessCell>& cells) {
  std::vector<GuessMarks> marks(puzzle.guesses.size(), GuessMarks(puzzle.code.size()));
  for (const GuessCell& cell : cells) {
    const bool right = puzzle.guesses[cell.guess][cell.position] == puzzle.code[cell.position];
    marks[cell.guess][cell.position] = right ? Mark::Right : Mark::Wrong;
  }
  return marks;
}

// A trial on a digit rests on no premise: its pointer names the place it supposes a digit at.
// The state is the reasoning's own digit trial: A right at places 1 and 3, every place's digits
// narrowed, and supposing place 5 is 7 leaves place 4 no digit.
TEST(HintPointer, PointsATrialOnADigitAtItsPlace) {
  const std::vector<Guess> guesses{code_of("0123456")};
  Knowledge knowledge = initial_knowledge(guesses);
  for (const MatchMask pair : pair_masks(pairs_of_length(CLASSIC_SIZE.digits))) {
    if (pair != testing::mask_of({0, 2})) {
      rule_out(knowledge, PairCandidate{0, pair});
    }
  }
  const std::array<std::string_view, CLASSIC_SIZE.digits> digits{"0",   "78", "2", "78",
                                                                 "789", "3",  "4"};
  for (int position = 0; position < CLASSIC_SIZE.digits; ++position) {
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (digits[position].find(static_cast<char>('0' + digit)) == std::string_view::npos) {
        rule_out(knowledge, DigitCandidate{position, digit});
      }
    }
  }
  const std::optional<Step> trial = next_step(knowledge);
  ASSERT_TRUE(trial.has_value());
  ASSERT_EQ(trial->assumption, (Candidate{DigitCandidate{4, 7}}));
  ASSERT_TRUE(trial->premises.empty());
  EXPECT_EQ(hint_pointer_text(*trial, CHINESE), "用「" + std::string{rule_name(*trial, CHINESE)} +
                                                    "」：試著假設第 5 位是 7，一路推下去。");
  EXPECT_EQ(hint_pointer_text(*trial, Language::English),
            "Use \u201c" + std::string{rule_name(*trial, Language::English)} +
                "\u201d: try supposing place 5 is 7 and follow it through.");
}

// Two people over four places make four right places over four places: a count where no two
// guesses agree rests on no cell, and its pointer names the first place it narrows. A = 0123
// and B = 4567 agree nowhere, and no two neighbours clash, so each place is one of their two
// digits there.
TEST(HintPointer, PointsACountWithoutAgreementAtItsFirstPlace) {
  const std::vector<Guess> guesses{code_of("0123"), code_of("4567")};
  const std::optional<Step> count = next_step(initial_knowledge(guesses));
  ASSERT_TRUE(count.has_value());
  ASSERT_EQ(count->rule, RuleId::Counting);
  ASSERT_TRUE(count->premises.empty());
  EXPECT_EQ(hint_pointer_text(*count, CHINESE),
            "用「數位置」：數一數猜對的位置，沒有一位有兩人猜同一數字。");
  EXPECT_EQ(hint_pointer_text(*count, Language::English),
            "Use \u201cCounting places\u201d: count the right places; no two guesses agree at any "
            "place.");
}

TEST(PlaySession, AWrongMarkIsPointedOutFirst) {
  const Puzzle puzzle = seed_42();
  // A's 9 at place 1 is wrong (the code has 5), A's 0 at place 3 is right.
  std::vector<GuessMarks> marks = true_marks(puzzle, {});
  marks[0][0] = Mark::Right;
  marks[0][2] = Mark::Wrong;
  PlaySession session = start_play(puzzle);
  EXPECT_EQ(describe(play(session, AskHint{})),
            "pointer 用「數位置」：數一數猜對的位置，只有第 3 位 A 和 D 都猜 0。 0:2 3:2");
  const Shown first = play(session, AskHint{marks});
  EXPECT_EQ(describe(first), "wrong-mark 0:0");
  EXPECT_EQ(wrong_mark_text(std::get<HintWrongMark>(first), puzzle, CHINESE),
            "A 在第 1 位的 9 標了「對」，但它其實不對。");
  marks[0][0] = Mark::None;
  const Shown second = play(session, AskHint{marks});
  EXPECT_EQ(describe(second), "wrong-mark 0:2");
  EXPECT_EQ(wrong_mark_text(std::get<HintWrongMark>(second), puzzle, Language::English),
            "A's 0 at place 3 is marked wrong, but it is right.");
  // Set right, the marks let the pointed step be given whole; every press counted.
  marks[0][2] = Mark::Right;
  EXPECT_TRUE(std::holds_alternative<HintWhole>(play(session, AskHint{marks})));
  EXPECT_EQ(session.hints, 4);
}

// A wrong mark left on the board is pointed out once; the presses after it walk the path as if
// it were not there, and each counts as one hint given.
TEST(PlaySession, AWrongMarkLeftOnTheBoardHoldsNoHintBack) {
  const Puzzle puzzle = seed_42();
  std::vector<GuessMarks> marks = true_marks(puzzle, {});
  marks[0][0] = Mark::Right;  // A's 9 at place 1: the code has 5 there
  PlaySession plain = start_play(puzzle);
  PlaySession marked = start_play(puzzle);
  std::vector<Shown> unmarked;
  std::vector<Shown> shown{play(marked, AskHint{marks})};
  while (plain.state == PlayState::Playing) {
    unmarked.push_back(play(plain, AskHint{}));
    shown.push_back(play(marked, AskHint{marks}));
  }
  EXPECT_EQ(describe(shown.front()), "wrong-mark 0:0");
  shown.erase(shown.begin());
  EXPECT_EQ(describe_all(shown), describe_all(unmarked));
  EXPECT_EQ(marked.hints, plain.hints + 1);
  EXPECT_EQ(marked.state, PlayState::Revealed);
}

// A step whose result the player has marked is not given: the hint is a step of what is left,
// and settles no marked cell.
TEST(PlaySession, AStepWhoseResultIsMarkedIsSkipped) {
  for (std::uint64_t seed = 0; seed < 30; ++seed) {
    RandomEngine engine = seeded_engine(seed);
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    // The first step of the path that settles cells, and the marks it would lead to.
    PlaySession plain = start_play(puzzle);
    std::optional<HintedStep> settling;
    for (int press = 0; !settling && press < 400; ++press) {
      const Shown shown = play(plain, AskHint{});
      if (const auto* whole = std::get_if<HintWhole>(&shown);
          whole != nullptr && !whole->hinted.changes.empty()) {
        settling = whole->hinted;
      }
      ASSERT_EQ(plain.state, PlayState::Playing) << seed;
    }
    ASSERT_TRUE(settling.has_value()) << seed;
    const std::vector<GuessMarks> marks = true_marks(puzzle, settling->changes);
    // The same hints up to that step, then asked with its result marked.
    PlaySession marked = start_play(puzzle);
    for (std::size_t press = 0; press + 2 < plain.hints; ++press) {
      play(marked, AskHint{});
    }
    const Shown shown = play(marked, AskHint{marks});
    if (std::holds_alternative<HintMarksSettle>(shown)) {
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<HintPointer>(shown)) << seed << describe(shown);
    const HintedStep& hinted = std::get<HintPointer>(shown).hinted;
    // A count rules out digits, which marks cannot say: with its cells marked it may be given
    // again, and then it settles none of them.
    if (hinted.step.rule != RuleId::Counting) {
      EXPECT_NE(step_text(hinted.step, CHINESE), step_text(settling->step, CHINESE)) << seed;
    }
    for (const GuessCell& cell : hinted.changes) {
      EXPECT_EQ(marks[cell.guess][cell.position], Mark::None) << seed;
    }
  }
}

TEST(PlaySession, MarksThatSettleEveryCellLeaveNoStep) {
  const Puzzle puzzle = seed_42();
  std::vector<GuessCell> every;
  for (int guess = 0; guess < CLASSIC_SIZE.people; ++guess) {
    for (int position = 0; position < CLASSIC_SIZE.digits; ++position) {
      every.push_back({guess, position});
    }
  }
  PlaySession session = start_play(puzzle);
  EXPECT_EQ(describe(play(session, AskHint{true_marks(puzzle, every)})), "marks-settle");
  EXPECT_EQ(session.state, PlayState::Playing);
  // Asked again of the same marks it is the same answer, not one more hint; of other marks, it is.
  EXPECT_EQ(describe(play(session, AskHint{true_marks(puzzle, every)})), "marks-settle");
  EXPECT_EQ(session.hints, 1);
  every.pop_back();
  EXPECT_EQ(describe(play(session, AskHint{true_marks(puzzle, every)})), "marks-settle");
  EXPECT_EQ(session.hints, 2);
}

// Played live, one action at a time, or rebuilt from the actions' text: the same game. Random
// actions on the puzzle of `seed` and `size`: codes, hints with marks the answer agrees with,
// now and then one it does not, and giving up.
void expect_replay_equals_live_play(std::uint64_t seed, Size size) {
  RandomEngine engine = seeded_engine(seed);
  const Puzzle puzzle = generate_random_puzzle(engine, size);
  const auto people = static_cast<std::uint32_t>(size.people);
  const auto places = static_cast<std::uint32_t>(size.digits);
  PlaySession live = start_play(puzzle);
  std::vector<PlayAction> actions;
  std::vector<Shown> shown;
  for (int turn = 0; turn < 40; ++turn) {
    const auto draw = draw_below(engine, 10);
    PlayAction action = AskHint{};
    if (draw == 0) {
      action = TryCode{random_code(engine, size.digits)};
    } else if (draw == 1 && turn > 30) {
      action = GiveUp{};
    } else if (draw < 5) {
      std::vector<GuessCell> cells;
      cells.reserve(3);
      for (int cell = 0; cell < 3; ++cell) {
        cells.push_back({static_cast<int>(draw_below(engine, people)),
                         static_cast<int>(draw_below(engine, places))});
      }
      std::vector<GuessMarks> marks = true_marks(puzzle, cells);
      if (draw == 4) {
        marks[0][0] = marks[0][0] == Mark::Right ? Mark::Wrong : Mark::Right;
      }
      action = AskHint{marks};
    }
    actions.push_back(action);
    shown.push_back(play(live, action));
    if (std::holds_alternative<GiveUp>(action)) {
      break;  // a game given up takes no further word
    }
  }
  const std::vector<PlayAction> parsed = *parse_actions(actions_text(actions), size);
  EXPECT_EQ(parsed, actions);
  const Replayed game = replay(puzzle, parsed);
  EXPECT_EQ(describe_all(game.shown), describe_all(shown)) << seed;
  EXPECT_EQ(game.session.hints, live.hints);
  EXPECT_EQ(game.session.tries, live.tries);
  EXPECT_EQ(game.session.state, live.state);
  EXPECT_EQ(game.session.known.pairs, live.known.pairs);
  EXPECT_EQ(game.session.known.digits, live.known.digits);
}

TEST(PlaySession, ReplayEqualsLivePlay) {
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    expect_replay_equals_live_play(seed, CLASSIC_SIZE);
  }
}

// Every size but the menu's, with its default people and with one per digit: the hints walk
// the path, every cell marked leaves no step where it settles every place, and replay equals
// live play.
TEST(PlaySession, EverySize) {
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    for (const int people : {default_people(digits), digits}) {
      const Size size{digits, people};
      if (size == CLASSIC_SIZE) {
        continue;
      }
      const std::string where = std::to_string(digits) + "/" + std::to_string(people);
      // Nine and ten digits take most of a second a path: one puzzle each.
      const std::uint64_t seeds = digits <= 8 ? 4 : 1;
      for (std::uint64_t seed = 0; seed < seeds; ++seed) {
        RandomEngine engine = seeded_engine(seed);
        const Puzzle puzzle = generate_random_puzzle(engine, size);
        expect_hints_walk_the_path(puzzle, where);
        std::vector<GuessCell> every;
        for (int guess = 0; guess < people; ++guess) {
          for (int position = 0; position < digits; ++position) {
            every.push_back({guess, position});
          }
        }
        // Every cell marked settles each place some guess is right at; a place no guess is
        // right at may still need a step, from the digits left (2P right places over N places
        // leave some out from eight digits up).
        bool every_place_right = true;
        for (int position = 0; position < digits; ++position) {
          every_place_right =
              every_place_right &&
              std::any_of(puzzle.guesses.begin(), puzzle.guesses.end(), [&](const Guess& guess) {
                return guess[position] == puzzle.code[position];
              });
        }
        PlaySession session = start_play(puzzle);
        const Shown shown = play(session, AskHint{true_marks(puzzle, every)});
        if (every_place_right) {
          EXPECT_EQ(describe(shown), "marks-settle") << where;
        } else {
          EXPECT_TRUE(std::holds_alternative<HintMarksSettle>(shown) ||
                      std::holds_alternative<HintPointer>(shown))
              << where << ": " << describe(shown);
        }
        expect_replay_equals_live_play(seed, size);
      }
    }
  }
}

TEST(PlayActions, TextRoundTripsAndRefusesWhatIsNoAction) {
  const std::string marks(std::size_t{CLASSIC_SIZE.people} * CLASSIC_SIZE.digits, '.');
  const std::string text = std::string{"c5208146 h h"}.append(marks).append(" q");
  const std::optional<std::vector<PlayAction>> actions = parse_actions(text, CLASSIC_SIZE);
  ASSERT_TRUE(actions.has_value());
  EXPECT_EQ(actions->size(), 4);
  EXPECT_EQ(actions_text(*actions), text);
  EXPECT_EQ(parse_actions("  h   q ", CLASSIC_SIZE)->size(), 2);
  const std::vector<std::string> bad_texts{"x",
                                           "c520814",
                                           "c5208145",
                                           "c52081467",
                                           "c520814a",
                                           "hq",
                                           std::string{"h"}.append(marks, 1),
                                           std::string{"h"}.append(marks).append("."),
                                           "qq",
                                           "q h",
                                           "Q"};
  for (const std::string& bad : bad_texts) {
    EXPECT_FALSE(parse_actions(bad, CLASSIC_SIZE).has_value()) << bad;
  }
}

// Each size reads codes and marks of its own lengths only.
TEST(PlayActions, EachSizeReadsItsOwnLengths) {
  struct Case {
    Size size;
    const char* text;
    std::vector<const char*> bad;  // a code or marks a cell short or long
  };
  const Case cases[] = {
      {{4, 2}, "c3012 hrw..wr.. q", {"c301", "c30124", "hrw..wr.", "hrw..wr..w"}},
      {{6, 3},
       "c501234 h..r.r.....w...r.r. h",
       {"c50123", "h..r.r.....w...r.r", "h..r.r.....w...r.r.."}},
      {{10, 7},
       "c9876543210 h"
       "r.r.......w.........r.r.......w.........r.r.......w.........r.r.......",
       {"c987654321", "c98765432100", "hr.r......."}},
  };
  for (const Case& c : cases) {
    const std::optional<std::vector<PlayAction>> actions = parse_actions(c.text, c.size);
    ASSERT_TRUE(actions.has_value()) << c.text;
    EXPECT_EQ(actions_text(*actions), c.text);
    for (const char* bad : c.bad) {
      EXPECT_FALSE(parse_actions(bad, c.size).has_value()) << bad;
    }
  }
}

// The page's view of a game: each action's kind and text, the counts and the open cases.
TEST(SessionView, ShowsEachActionWithItsFacts) {
  const std::string json =
      web::session_json(replay(seed_42(), actions_of("c0123456 h h c5208146")), Language::English);
  const std::string expected_start =
      R"({"ok":true,"state":"solved","tries":2,"hints":2,"shown":[{"kind":"wrong","code":"0123456",)";
  EXPECT_EQ(json.substr(0, expected_start.size()), expected_start);
  for (
      const char* part :
      {R"({"kind":"pointer","number":1,"level":1,"restsOn":[[0,2],[3,2]],"changes":[[0,1],)",
       R"("text":"Use “Counting places”: count the right places; guesses agree only at place 3 (A and D on 0).")",
       R"("text":"Step 1 (Counting places): 4 guesses with 2 right places each make 8 right)",
       // Its consequences settle no place or guess: the brief step has no line under it.
       R"(so each holds a digit guessed there.\n"})",
       R"({"kind":"right","code":"5208146","tries":2,"hints":2,)",
       // Codes and the answer are worded in the game's language too.
       R"("text":"\nCongratulations! 5208146 is the safe)",
       // A, right at place 3 after the count, keeps the 4 pairs with it and no neighbour.
       R"("cases":[{"count":4,"pairs":[[0,2],[2,4],[2,5],[2,6]],)",
       R"("texts":["places 1 and 3","places 3 and 5","places 3 and 6","places 3 and 7"]},)"}) {
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
  }
  EXPECT_EQ(json.find("密碼"), std::string::npos) << json;
  // Per place the digits the hints left: after the count, place 3 holds only 0.
  const std::string key = R"("digits":[)";
  const std::size_t start = json.find(key) + key.size();
  ASSERT_NE(json.find(key), std::string::npos) << json;
  std::vector<std::string> places;
  for (std::size_t at = start; json[at] == '"'; at = json.find('"', at + 1) + 2) {
    places.push_back(json.substr(at + 1, json.find('"', at + 1) - at - 1));
  }
  ASSERT_EQ(places.size(), 7U) << json;
  EXPECT_EQ(places[2], "0");
  EXPECT_EQ(places[0].find('0'), std::string::npos);
  EXPECT_NE(web::session_json(replay(seed_42(), actions_of("q")), Language::TraditionalChinese)
                .find(R"("state":"revealed")"),
            std::string::npos);
}

}  // namespace
}  // namespace safe_puzzle
