// The sentences that give a step's reason, built from the step alone in both languages.
#include "reasoning/reason_text.hpp"

#include <algorithm>
#include <cstddef>

#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/words.hpp"
#include "reasoning/knowledge.hpp"

namespace safe_puzzle {

namespace {

bool is_chinese(Language language) { return language == Language::TraditionalChinese; }

std::string name_of(int guess) { return guess_label(static_cast<std::size_t>(guess)); }

// Positions count from 0 in the masks and arrays and from 1 in the sentences, so position 2 is
// written as 3.
std::string number(int position) { return std::to_string(position + 1); }

// Items joined as each language lists them: "a、b 和 c" or "a, b and c"; `english_last` and
// `chinese_last` stand before the last item, the commas between the others.
template <typename Item, typename Text>
std::string joined(const std::vector<Item>& items, Text text, Language language,
                   std::string_view english_last = " and ", std::string_view chinese_last = "和",
                   std::string_view english_comma = ", ") {
  // One item gets no separator and two get only the last one, so the comma first appears with
  // three. `english_comma` has no effect on Chinese, where the mark between earlier items is
  // fixed.
  std::string joined_text;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (index > 0) {
      const bool last = index + 1 == items.size();
      joined_text += is_chinese(language) ? (last ? chinese_last : std::string_view{"、"})
                                          : (last ? english_last : english_comma);
    }
    joined_text += text(items[index]);
  }
  return joined_text;
}

// The guess's digits at a case's places: "0 和 6" or "0 and 6".
std::string digits_at(const Step& step, const PairCandidate& case_of, Language language) {
  // The digits are taken from the step's premises, not from a guess, so a place without a premise
  // adds nothing and the digits keep the order of the premises.
  std::vector<int> digits;
  for (const DigitCandidate& premise : step.premises) {
    if (has_place(case_of.places, premise.position)) {
      digits.push_back(premise.digit);
    }
  }
  return joined(
      digits, [](int digit) { return std::to_string(digit); }, language, " and ", " 和 ");
}

// RightThere also names a single cell, but it is left out because its sentence says the opposite,
// that the guess would be right there. A new kind of cell clash must be added here, or
// clashes_words will treat it as a whole case.
bool is_cell_clash(const Clash& clash) {
  return clash.kind == Clash::Kind::OtherDigit || clash.kind == Clash::Kind::WrongThere ||
         clash.kind == Clash::Kind::UsedElsewhere;
}

// A comparison of guesses in few words: each cell's reason grouped with the cells that fail
// for it, the cases that fail together, and neighbours named when they are what fails.

std::vector<std::string> numerals(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (const int value : numbers) {
    texts.push_back(std::to_string(value));
  }
  return texts;
}

// Cells that fail for one reason against one guess, under one word: "第 1 和 6 位（A 的數字）"
// or "places 1 and 6 (A's digits)".
std::string brief_cell_group_words(const std::vector<Clash>& group, Language language) {
  SAFE_PUZZLE_EXPECTS(!group.empty());
  const Clash& first = group.front();
  std::vector<int> positions;
  std::vector<int> theirs;  // the other guess's digits the reason names
  for (const Clash& clash : group) {
    positions.push_back(clash.cell.position);
    theirs.push_back(clash.digit);
  }
  const std::string places = numbered_places(positions, language);
  const std::string against = name_of(first.against.guess);
  const std::string digits = number_list(theirs, language);
  const bool several = group.size() > 1;
  switch (first.kind) {
    case Clash::Kind::OtherDigit:
      return say(several ? Message::CellsTheirDigits : Message::CellTheirDigit, language,
                 {places, against});
    case Clash::Kind::RightThere:
      return say(Message::CellsRightThere, language, {places, against, digits});
    case Clash::Kind::WrongThere:
      return say(Message::CellsWrongThere, language, {places, against});
    case Clash::Kind::UsedElsewhere:
      return say(several ? Message::CellsElsewhere : Message::CellElsewhere, language,
                 {places, against, digits});
    case Clash::Kind::NoDigitLeft:
    case Clash::Kind::DigitTwice:
      break;
  }
  SAFE_PUZZLE_EXPECTS(false && "a case clash written as a cell clash");
  return std::string{};
}

// The cells grouped by their reason and the guess it names, in the order each group first
// comes.
std::string brief_cells_words(const std::vector<Clash>& cells, ListJoint joint, Language language) {
  std::vector<std::vector<Clash>> groups;
  for (const Clash& clash : cells) {
    const auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
      return group.front().kind == clash.kind && group.front().against.guess == clash.against.guess;
    });
    if (found == groups.end()) {
      groups.push_back({clash});
    } else {
      found->push_back(clash);
    }
  }
  std::vector<std::string> texts;
  texts.reserve(groups.size());
  for (const std::vector<Clash>& group : groups) {
    texts.push_back(brief_cell_group_words(group, language));
  }
  if (!is_chinese(language)) {
    return joined_list(texts, language, joint);
  }
  // The groups hold 和 themselves: Chinese lists them with 、 alone.
  std::string listed;
  for (const std::string& text : texts) {
    listed += (listed.empty() ? "" : "、") + text;
  }
  return listed;
}

// What a failing case runs into: "，第 1 位和第 7 位都只能是 1" or " would leave place 1 and
// place 7 both only 1".
std::string brief_case_effect(const Clash& clash, Language language) {
  if (clash.kind == Clash::Kind::NoDigitLeft) {
    std::vector<int> left;
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (has_digit(clash.digits_left, digit)) {
        left.push_back(digit);
      }
    }
    return say(Message::CaseLeavesNoDigit, language,
               {places_words({clash.cell.position}, language),
                joined_list(numerals(left), language, ListJoint::Or)});
  }
  // Two places each on its own, not to be read as a case.
  const std::string both = places_words({std::min(clash.cell.position, clash.against.position),
                                         std::max(clash.cell.position, clash.against.position)},
                                        language);
  return say(Message::CaseLeavesDigitTwice, language, {both, std::to_string(clash.digit)});
}

// Failing cases with one effect together: "第 2 和第 4 位或第 2 和第 5 位，…".
std::string brief_cases_words(const std::vector<Clash>& cases, Language language) {
  std::vector<std::string> effects;
  std::vector<std::vector<std::string>> groups;
  for (const Clash& clash : cases) {
    const std::string effect = brief_case_effect(clash, language);
    const auto found = std::find(effects.begin(), effects.end(), effect);
    if (found == effects.end()) {
      effects.push_back(effect);
      groups.push_back({pair_words(clash.places, language)});
    } else {
      groups[static_cast<std::size_t>(found - effects.begin())].push_back(
          pair_words(clash.places, language));
    }
  }
  std::string text;
  for (std::size_t index = 0; index < effects.size(); ++index) {
    if (index > 0) {
      text += say(Message::AnotherCase, language);
    }
    text += joined_list(groups[index], language, ListJoint::Or) + effects[index];
  }
  return text;
}

bool are_neighbours(int left, int right) { return left - right == 1 || right - left == 1; }

// "B 在第 1 位（…）和第 3 位（…）都不會對；B 若猜對…" or "B could not be right at place 1 (...)
// or place 3 (...); B at ...": what the guess's cases run into.
std::string brief_clashes_words(const std::vector<Clash>& clashes, int guess, Language language) {
  std::vector<Clash> wrong;
  std::vector<Clash> right;
  std::vector<Clash> cases;
  for (const Clash& clash : clashes) {
    (clash.kind == Clash::Kind::RightThere ? right
     : is_cell_clash(clash)                ? wrong
                                           : cases)
        .push_back(clash);
  }
  const std::string name = name_of(guess);
  std::vector<std::string> parts;
  if (!wrong.empty()) {
    parts.push_back(say(wrong.size() > 1 ? Message::CellsNotRight : Message::CellNotRight, language,
                        {name, brief_cells_words(wrong, ListJoint::Or, language)}));
  }
  if (!right.empty()) {
    std::string part = say(right.size() > 1 ? Message::CellsRight : Message::CellRight, language,
                           {name, brief_cells_words(right, ListJoint::And, language)});
    // Two right places side by side, or three, are no case of a guess.
    bool side_by_side = false;
    for (const Clash& one : right) {
      for (const Clash& other : right) {
        side_by_side = side_by_side || are_neighbours(one.cell.position, other.cell.position);
      }
    }
    if (right.size() > REQUIRED_MATCHES) {
      part += say(Message::MoreThanTwo, language);
    } else if (side_by_side) {
      part += say(Message::Neighbours, language);
    } else if (right.size() == REQUIRED_MATCHES) {
      part += say(Message::NoLongerACase, language, {name});
    }
    parts.push_back(std::move(part));
  }
  if (!cases.empty()) {
    parts.push_back(say(Message::CasesOf, language, {name, brief_cases_words(cases, language)}));
  }
  std::string text;
  for (const std::string& part : parts) {
    text += (text.empty() ? "" : say(Message::ClauseSeparator, language)) + part;
  }
  return text;
}

// One removed case and why, without its conclusion: "若 A 猜對第 1 和第 6 位（1 和 6），…：B
// 就沒有可能".
// Under a line that names the guess, `named` false: "若是第 1 和第 6 位（1 和 6），…".
std::string brief_refutation_words(const Refutation& refutation, const Step& step,
                                   Language language, bool named = true) {
  const std::string pair = pair_words(refutation.supposed.places, language);
  const std::string digits = digits_at(step, refutation.supposed, language);
  std::string text = named ? say(Message::SupposeGuess, language,
                                 {name_of(refutation.supposed.guess), pair, digits})
                           : say(Message::SupposeCase, language, {pair, digits});
  const auto branch_words = [&](const Branch& branch) {
    return brief_clashes_words(branch.clashes, refutation.last, language);
  };
  const std::string last = name_of(refutation.last);
  if (refutation.middle < 0) {
    SAFE_PUZZLE_EXPECTS(refutation.branches.size() == 1);
    return text + branch_words(refutation.branches.front()) +
           say(Message::NoCaseLeft, language, {last});
  }
  std::vector<std::string> kept;
  for (const Branch& branch : refutation.branches) {
    kept.push_back(pair_words(branch.middle_places, language));
  }
  if (!refutation.narrowing.empty()) {
    text += say(Message::SoFollows, language,
                {brief_clashes_words(refutation.narrowing, refutation.middle, language)});
  }
  text += say(Message::MiddleOnly, language,
              {name_of(refutation.middle), joined_list(kept, language, ListJoint::Or)});
  if (refutation.branches.size() == 1) {
    return text + say(Message::ThenLast, language, {branch_words(refutation.branches.front())}) +
           say(Message::NoCaseLeft, language, {last});
  }
  for (const Branch& branch : refutation.branches) {
    text += say(Message::AtBranch, language,
                {pair_words(branch.middle_places, language), branch_words(branch)});
  }
  return text + say(Message::EitherWayNoCase, language, {last});
}

}  // namespace

// A mask with bits 2 and 5 set reads "places 3 and 6". The Chinese form puts "第" and "位" around
// the whole pair and repeats "第" in the separator; the empty English separator passed there is
// never used.
std::string pair_words(MatchMask places, Language language) {
  const std::vector<int> positions = positions_of(places);
  if (is_chinese(language)) {
    return "第 " + joined(positions, number, language, "", " 和第 ") + " 位";
  }
  return "places " + joined(positions, number, language);
}

std::string numbered_places(const std::vector<int>& positions, Language language) {
  if (positions.size() == 1) {
    return places_words(positions, language);
  }
  if (is_chinese(language)) {
    return "第 " + joined(positions, number, language, "", " 和 ") + " 位";
  }
  return "places " + joined(positions, number, language);
}

// Unlike pair_words, every place keeps its own word, as in "place 3 and place 6". That also suits
// a single position, which cell_clash_words and fixes_text pass.
std::string places_words(const std::vector<int>& positions, Language language) {
  if (is_chinese(language)) {
    return joined(
        positions, [](int position) { return "第 " + number(position) + " 位"; }, language);
  }
  return joined(
      positions, [](int position) { return "place " + number(position); }, language);
}

std::string number_list(const std::vector<int>& numbers, Language language) {
  return joined_list(numerals(numbers), language);
}

// Each case contains "and", so English separates cases with semicolons: "places 1 and 3; places 2
// and 5".
std::string cases_words(const std::vector<MatchMask>& cases, Language language) {
  return joined(
      cases, [language](MatchMask places) { return pair_words(places, language); }, language, "; ",
      "、", "; ");
}

std::string compared_guesses_text(const Step& step, Language language) {
  SAFE_PUZZLE_EXPECTS(step.reason.refutations.size() == step.removes.size());
  std::string text;
  for (const Refutation& refutation : step.reason.refutations) {
    if (!text.empty() && !is_chinese(language)) {
      text += ' ';
    }
    text += brief_refutation_words(refutation, step, language) +
            say(Message::NotRightThere, language, {name_of(refutation.supposed.guess)});
  }
  return text;
}

std::string brief_compared_text(const Step& step, Language language) {
  SAFE_PUZZLE_EXPECTS(step.reason.refutations.size() == step.removes.size());
  const std::vector<Refutation>& refutations = step.reason.refutations;
  if (refutations.size() == 1) {
    return compared_guesses_text(step, language);
  }
  // Several cases of one guess: the conclusion first, each case's reason on a line of its own.
  std::vector<std::string> removed;
  removed.reserve(refutations.size());
  for (const Refutation& refutation : refutations) {
    removed.push_back(pair_words(refutation.supposed.places, language));
  }
  std::string text = say(
      Message::CasesRemoved, language,
      {name_of(refutations.front().supposed.guess), joined_list(removed, language, ListJoint::Or)});
  // At most four lines: more removals share lines.
  constexpr std::size_t MOST_LINES = 4;
  const std::size_t per_line = (refutations.size() + MOST_LINES - 1) / MOST_LINES;
  for (std::size_t index = 0; index < refutations.size(); ++index) {
    text += index % per_line == 0 ? "\n  - " : is_chinese(language) ? "" : " ";
    text += brief_refutation_words(refutations[index], step, language, false) +
            say(Message::SentenceEnd, language);
  }
  return text;
}

// Turns what the step settles into one closing sentence. With `digits_said` set, settled digits
// are skipped because the caller's text already has them, and only pairs are listed.
std::string fixes_text(const Step& step, Language language, bool digits_said) {
  std::vector<std::string> facts;
  for (const Candidate& fix : step.fixes) {
    if (const auto* pair = std::get_if<PairCandidate>(&fix)) {
      facts.push_back(is_chinese(language)
                          ? name_of(pair->guess) + " 猜對的是" + pair_words(pair->places, language)
                          : name_of(pair->guess) + " is right at " +
                                pair_words(pair->places, language));
    } else if (!digits_said) {
      const auto& digit = std::get<DigitCandidate>(fix);
      facts.push_back(places_words({digit.position}, language) +
                      (is_chinese(language) ? "是 " : " is ") + std::to_string(digit.digit));
    }
  }
  // A step may settle nothing, or only digits already said; the result is then empty rather than a
  // bare "So". Past this point `fixes` has at least one element, which front() below needs.
  if (facts.empty()) {
    return "";
  }
  const std::string list = joined(
      facts, [](const std::string& fact) { return fact; }, language, " and ", "，");
  // A guess's letter stands apart from the Chinese before it, a place's "第" does not.
  const bool letter_first = std::holds_alternative<PairCandidate>(step.fixes.front());
  // The English sentence brings its own leading space, so it can be appended straight after
  // another sentence.
  return is_chinese(language) ? (letter_first ? "於是 " : "於是") + list + "。"
                              : " So " + list + ".";
}

}  // namespace safe_puzzle
