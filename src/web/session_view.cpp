/*
 * Turns a replayed game into the one JSON object the page draws from. session_json walks the shown
 * items in order and hands each to shown_json, which picks the fields by the item's type;
 * cases_json and digits_json then describe the session as the last action left it. Small pieces
 * are built as JSON text first and joined with json_array, so they go in through add_raw, while
 * plain words go through add. Nothing here changes the game.
 */
#include "web/session_view.hpp"

#include <array>
#include <vector>

#include "play/hint_text.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/overloaded.hpp"
#include "reasoning/reason_text.hpp"
#include "text/page_json.hpp"
#include "text/play_text.hpp"
#include "web/views.hpp"

namespace safe_puzzle::web {

namespace {

// Each state's name, in the order of PlayState.
constexpr std::array<std::string_view, 3> STATE_NAMES{"playing", "solved", "revealed"};

// Each cell becomes a pair of bare numbers, guess first: guess 2, position 5 gives [2,5]. The
// order within the pair matters, since no names go with the numbers.
std::string json_cells(const std::vector<GuessCell>& cells) {
  std::vector<std::string> items;
  items.reserve(cells.size());
  for (const GuessCell& cell : cells) {
    std::string item{"["};
    item.append(std::to_string(cell.guess)).append(",");
    item.append(std::to_string(cell.position)).append("]");
    items.push_back(std::move(item));
  }
  return json_array(items);
}

// One list of places per guess, in the order of `guesses`, so the page can pair them by index.
std::string json_matches(const Code& code, std::span<const Guess> guesses) {
  std::vector<std::string> items;
  for (const MatchMask mask : matches_of(code, guesses)) {
    items.push_back(json_positions(mask));
  }
  return json_array(items);
}

// The fields a pointer and a whole step have in common. It returns the object it was given, so the
// caller can chain its own "text" after them.
JsonObject& add_hinted(JsonObject& object, const HintedStep& hinted, Language language) {
  return object.add("number", static_cast<std::int64_t>(hinted.number))
      .add("level", static_cast<std::int64_t>(hinted.step.level))
      .add_raw("restsOn", json_cells(hinted.rests_on))
      .add_raw("changes", json_cells(hinted.changes))
      .add("pointer", hint_pointer_text(hinted.step, language));
}

// std::visit needs a branch for every alternative of Shown, and all must return the same type, so
// a new kind of item will not compile until it is handled here. GameOver has its branch for that
// reason, though web_play answers "actions" before such a game gets this far.
std::string shown_json(const Shown& shown, const Puzzle& puzzle, Language language) {
  return std::visit(
      Overloaded{
          [&](const CodeWrong& wrong) {
            std::vector<std::string> verdicts;
            // Every guess is judged, fitting or not, so verdicts[i] belongs to guess i.
            for (const Guess& guess : puzzle.guesses) {
              const GuessFit fit = judge_guess(wrong.code, guess);
              verdicts.push_back(JsonObject()
                                     .add("verdict", verdict_name(fit.verdict))
                                     .add_raw("places", json_positions(fit.matches))
                                     .text());
            }
            return JsonObject()
                .add("kind", "wrong")
                .add("code", digits_to_string(wrong.code))
                .add("text", wrong_code_text(wrong.code, puzzle, language))
                .add_raw("verdicts", json_array(verdicts))
                .text();
          },
          [&](const CodeRight& right) {
            return JsonObject()
                .add("kind", "right")
                .add("code", digits_to_string(right.code))
                .add("tries", static_cast<std::int64_t>(right.tries))
                .add("hints", static_cast<std::int64_t>(right.hints))
                .add("text", congratulation_text(right.code, right.tries, right.hints, language))
                .text();
          },
          [&](const HintPointer& pointer) {
            // "text" repeats "pointer" for this kind, so each kind with words has them under
            // "text".
            JsonObject object;
            object.add("kind", "pointer");
            add_hinted(object, pointer.hinted, language)
                .add("text", hint_pointer_text(pointer.hinted.step, language));
            return object.text();
          },
          [&](const HintWhole& whole) {
            // The object still carries the short pointer from add_hinted; "text" is the step's
            // heading followed by its body in brief.
            JsonObject object;
            object.add("kind", "step");
            add_hinted(object, whole.hinted, language)
                .add("text", hint_step_head(whole.hinted, language) +
                                 step_body(whole.hinted.step, language, Detail::Brief));
            return object.text();
          },
          [&](const HintWrongMark& wrong) {
            // The single cell is wrapped in a list, so "restsOn" has the same shape as in the
            // hints.
            return JsonObject()
                .add("kind", "wrong-mark")
                .add_raw("restsOn", json_cells({wrong.cell}))
                .add("text", wrong_mark_text(wrong, puzzle, language))
                .text();
          },
          [&](const HintMarksSettle&) {
            return JsonObject()
                .add("kind", "marks-settle")
                .add("text", marks_settle_text(language))
                .text();
          },
          [&](const AnswerShown& answer) {
            // The wording depends on how the answer came out: through a hint it is the hint's
            // text, otherwise the answer with its reason. The matches are sent in both cases.
            return JsonObject()
                .add("kind", "answer")
                .add("byHint", answer.by_hint)
                .add("code", digits_to_string(answer.code))
                .add("text", answer.by_hint ? answer_hint_text(answer.code, language)
                                            : answer_with_reason(puzzle, language))
                .add_raw("matches", json_matches(answer.code, puzzle.guesses))
                .text();
          },
          [&](const GameOver&) { return JsonObject().add("kind", "over").text(); },
      },
      shown);
}

// Each guess's open cases: how many, each as its places from 0, and each as the reasoning
// words it in `language`.
std::string cases_json(const PlaySession& session, Language language) {
  std::vector<std::string> guesses;
  const auto people = static_cast<int>(session.puzzle.guesses.size());
  for (int guess = 0; guess < people; ++guess) {
    std::vector<std::string> pairs;
    std::vector<std::string> texts;
    // Both lists grow in the same pass, so texts[i] words pairs[i], and "count" is the length of
    // either.
    for (const MatchMask pair : open_cases(session, guess)) {
      pairs.push_back(json_positions(pair));
      texts.push_back(json_string(pair_words(pair, language)));
    }
    guesses.push_back(JsonObject()
                          .add("count", static_cast<std::int64_t>(pairs.size()))
                          .add_raw("pairs", json_array(pairs))
                          .add_raw("texts", json_array(texts))
                          .text());
  }
  return json_array(guesses);
}

// Per place, the digits the hints given so far leave possible there, as text ("0125"): what
// the page offers to fill in the notes grid with.
std::string digits_json(const PlaySession& session) {
  std::vector<std::string> places;
  for (int position = 0; position < session.known.length; ++position) {
    const DigitSet digits = session.known.digits[static_cast<std::size_t>(position)];
    std::string open;
    // Digits are tried in rising order, so a set of 7, 2 and 4 reads "247". An empty set gives an
    // empty string, which keeps later places at their own index.
    for (int digit = 0; digit < DIGIT_COUNT; ++digit) {
      if ((digits & digit_bit(digit)) != 0) {
        open.push_back(static_cast<char>('0' + digit));
      }
    }
    places.push_back(json_string(open));
  }
  return json_array(places);
}

}  // namespace

std::string session_json(const Replayed& game, Language language) {
  const PlaySession& session = game.session;
  std::vector<std::string> shown;
  shown.reserve(game.shown.size());
  for (const Shown& item : game.shown) {
    shown.push_back(shown_json(item, session.puzzle, language));
  }
  // The state's value is the index into STATE_NAMES, unchecked: 1 reads "solved". A change to
  // PlayState must be matched in that array.
  return JsonObject()
      .add("ok", true)
      .add("state", STATE_NAMES[static_cast<std::size_t>(session.state)])
      .add("tries", static_cast<std::int64_t>(session.tries))
      .add("hints", static_cast<std::int64_t>(session.hints))
      .add_raw("shown", json_array(shown))
      .add_raw("cases", cases_json(session, language))
      .add_raw("digits", digits_json(session))
      .text();
}

}  // namespace safe_puzzle::web
