// The sentences that give a step's reason, built from the step alone in both languages.
#include "reasoning/reason_text.hpp"

#include <algorithm>
#include <cstddef>

#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "reasoning/knowledge.hpp"

namespace safe_puzzle {

namespace {

bool is_chinese(Language language) { return language == Language::TraditionalChinese; }

std::string name_of(int guess) { return guess_label(static_cast<std::size_t>(guess)); }

std::string number(int position) { return std::to_string(position + 1); }

// Items joined as each language lists them: "a、b 和 c" or "a, b and c"; `english_last` and
// `chinese_last` stand before the last item, the commas between the others.
template <typename Item, typename Text>
std::string joined(const std::vector<Item>& items, Text text, Language language,
                   std::string_view english_last = " and ", std::string_view chinese_last = "和",
                   std::string_view english_comma = ", ") {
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
  std::vector<int> digits;
  for (const DigitCandidate& premise : step.premises) {
    if (has_place(case_of.places, premise.position)) {
      digits.push_back(premise.digit);
    }
  }
  return joined(
      digits, [](int digit) { return std::to_string(digit); }, language, " and ", " 和 ");
}

bool is_cell_clash(const Clash& clash) {
  return clash.kind == Clash::Kind::OtherDigit || clash.kind == Clash::Kind::WrongThere ||
         clash.kind == Clash::Kind::UsedElsewhere;
}

// A comparison of guesses in few words: each cell's reason grouped with the cells that fail
// for it, the cases that fail together, and neighbours named when they are what fails.

// Cells that fail for one reason against one guess, under one word: "第 1 和 6 位（是 A 的 1
// 和 6）" or "places 1 and 6 (A's 1 and 6)".
std::string brief_cell_group_words(const std::vector<Clash>& group, Language language) {
  SAFE_PUZZLE_EXPECTS(!group.empty());
  const Clash& first = group.front();
  std::vector<int> positions;
  std::vector<int> theirs;  // the other guess's digits the reason names
  for (const Clash& clash : group) {
    positions.push_back(clash.cell.position);
    theirs.push_back(first.kind == Clash::Kind::OtherDigit ? clash.against_digit : clash.digit);
  }
  const std::string places = numbered_places(positions, language);
  const std::string against = name_of(first.against.guess);
  const std::string digits = number_list(theirs, language);
  const bool chinese = is_chinese(language);
  switch (first.kind) {
    case Clash::Kind::OtherDigit:
      return chinese ? places + "（" + against + " 的數字）"
                     : places + " (" + against + (group.size() > 1 ? "'s digits)" : "'s digit)");
    case Clash::Kind::RightThere:
      return chinese ? places + "（是 " + against + " 的 " + digits + "）"
                     : places + " (" + against + "'s " + digits + ")";
    case Clash::Kind::WrongThere:
      return chinese ? places + "（和 " + against + " 一樣錯）"
                     : places + " (wrong, as " + against + " is there)";
    case Clash::Kind::UsedElsewhere:
      return chinese ? places + "（" + against + " 的 " + digits + " 在別處）"
                     : places + " (" + against + "'s " + digits +
                           (group.size() > 1 ? " are" : " is") + " elsewhere)";
    case Clash::Kind::NoDigitLeft:
    case Clash::Kind::DigitTwice:
      break;
  }
  SAFE_PUZZLE_EXPECTS(false && "a case clash written as a cell clash");
  return std::string{};
}

// The cells grouped by their reason and the guess it names, in the order each group first
// comes.
std::string brief_cells_words(const std::vector<Clash>& cells, std::string_view last,
                              Language language) {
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
  return joined(
      groups, [language](const auto& group) { return brief_cell_group_words(group, language); },
      language, last, "、");
}

// What a failing case runs into: "，第 1 和第 7 位都只能是 1" or " would leave places 1 and 7
// both only 1".
std::string brief_case_effect(const Clash& clash, Language language) {
  const bool chinese = is_chinese(language);
  if (clash.kind == Clash::Kind::NoDigitLeft) {
    std::vector<int> left;
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (has_digit(clash.digits_left, digit)) {
        left.push_back(digit);
      }
    }
    const std::string digits = joined(
        left, [](int digit) { return std::to_string(digit); }, language, " or ", " 或 ");
    const std::string place = places_words({clash.cell.position}, language);
    return chinese ? "，" + place + "（只剩 " + digits + "）就沒有數字"
                   : " would leave " + place + " (only " + digits + ") no digit";
  }
  // Two places each on its own, not to be read as a case.
  const std::string both = places_words({std::min(clash.cell.position, clash.against.position),
                                         std::max(clash.cell.position, clash.against.position)},
                                        language);
  const std::string digit = std::to_string(clash.digit);
  return chinese ? "，" + both + "都只能是 " + digit
                 : " would leave " + both + " both only " + digit;
}

// Failing cases with one effect together: "第 2 和第 4 位或第 2 和第 5 位都會讓…".
std::string brief_cases_words(const std::vector<Clash>& cases, Language language) {
  const bool chinese = is_chinese(language);
  std::vector<std::string> effects;
  std::vector<std::vector<MatchMask>> groups;
  for (const Clash& clash : cases) {
    const std::string effect = brief_case_effect(clash, language);
    const auto found = std::find(effects.begin(), effects.end(), effect);
    if (found == effects.end()) {
      effects.push_back(effect);
      groups.push_back({clash.places});
    } else {
      groups[static_cast<std::size_t>(found - effects.begin())].push_back(clash.places);
    }
  }
  std::string text;
  for (std::size_t index = 0; index < effects.size(); ++index) {
    const std::string pairs = joined(
        groups[index], [language](MatchMask places) { return pair_words(places, language); },
        language, " or ", "或", ", ");
    if (index > 0) {
      text += chinese ? "；若猜對" : "; at ";
    }
    text += pairs + effects[index];
  }
  return text;
}

bool are_neighbours(int left, int right) { return left - right == 1 || right - left == 1; }

// "B 在第 1 位（…）、第 3 位（…）都不會對；若是第 2 和第 4 位，…" or "B could not be right at
// place 1 (...) or place 3 (...); ...": what the guess's cases run into.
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
  const bool chinese = is_chinese(language);
  const auto cells_words = [language](const std::vector<Clash>& cells, std::string_view last) {
    return brief_cells_words(cells, last, language);
  };
  const std::string name = name_of(guess);
  std::vector<std::string> parts;
  if (!wrong.empty()) {
    parts.push_back(chinese ? name + " 在" + cells_words(wrong, "、") +
                                  (wrong.size() > 1 ? "都不會對" : "不會對")
                            : name + " could not be right at " + cells_words(wrong, " or "));
  }
  if (!right.empty()) {
    std::string part =
        chinese ? name + " 在" + cells_words(right, "、") + (right.size() > 1 ? "都會對" : "會對")
                : name + " would be right at " + cells_words(right, " and ");
    // Two right places side by side, or three, are no case of a guess.
    bool side_by_side = false;
    for (const Clash& one : right) {
      for (const Clash& other : right) {
        side_by_side = side_by_side || are_neighbours(one.cell.position, other.cell.position);
      }
    }
    if (right.size() > REQUIRED_MATCHES) {
      part += chinese ? "，多於兩位" : ", more than two";
    } else if (side_by_side) {
      part += chinese ? "，而這兩位相鄰" : ", which are neighbours";
    } else if (right.size() == REQUIRED_MATCHES) {
      part += chinese ? "，但 " + name + " 已沒有這種可能" : ", a case no longer left for " + name;
    }
    parts.push_back(std::move(part));
  }
  if (!cases.empty()) {
    const std::string listed = brief_cases_words(cases, language);
    parts.push_back(chinese ? name + " 若猜對" + listed : name + " at " + listed);
  }
  std::string text;
  for (const std::string& part : parts) {
    text += (text.empty() ? "" : chinese ? "；" : "; ") + part;
  }
  return text;
}

std::string brief_no_case(int guess, Language language) {
  return is_chinese(language) ? "：" + name_of(guess) + " 就沒有可能"
                              : ": no case is left for " + name_of(guess);
}

// One removed case and why, without its conclusion: "若 A 猜對第 1 和第 6 位（1 和 6），…：B
// 就沒有可能了".
// Under a line that names the guess, `named` false: "若是第 1 和第 6 位（1 和 6），…".
std::string brief_refutation_words(const Refutation& refutation, const Step& step,
                                   Language language, bool named = true) {
  const bool chinese = is_chinese(language);
  const std::string guess = name_of(refutation.supposed.guess);
  const std::string pair = pair_words(refutation.supposed.places, language);
  const std::string digits = digits_at(step, refutation.supposed, language);
  std::string text = !named    ? (chinese ? "若是" : "At ") + pair
                     : chinese ? "若 " + guess + " 猜對" + pair
                               : "Were " + guess + " right at " + pair;
  text += chinese ? "（" + digits + "），" : " (" + digits + "), ";
  const auto branch_words = [&](const Branch& branch) {
    return brief_clashes_words(branch.clashes, refutation.last, language);
  };
  if (refutation.middle < 0) {
    SAFE_PUZZLE_EXPECTS(refutation.branches.size() == 1);
    return text + branch_words(refutation.branches.front()) +
           brief_no_case(refutation.last, language);
  }
  const std::string middle = name_of(refutation.middle);
  std::vector<std::string> kept;
  for (const Branch& branch : refutation.branches) {
    kept.push_back(pair_words(branch.middle_places, language));
  }
  const std::string only = joined(
      kept, [](const std::string& words) { return words; }, language, " or ", "或", ", ");
  if (!refutation.narrowing.empty()) {
    text += brief_clashes_words(refutation.narrowing, refutation.middle, language) +
            (chinese ? "，所以 " : ", so ");
  }
  text += chinese ? middle + " 只能猜對" + only : middle + " could only be right at " + only;
  if (refutation.branches.size() == 1) {
    return text + (chinese ? "；那麼 " : "; then ") + branch_words(refutation.branches.front()) +
           brief_no_case(refutation.last, language);
  }
  for (const Branch& branch : refutation.branches) {
    const std::string at = pair_words(branch.middle_places, language);
    text += chinese ? "；若是" + at + "，" + branch_words(branch)
                    : "; at " + at + ", " + branch_words(branch);
  }
  return text + (chinese ? "：無論哪種，" + name_of(refutation.last) + " 都沒有可能"
                         : ": either way no case is left for " + name_of(refutation.last));
}

}  // namespace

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

std::string places_words(const std::vector<int>& positions, Language language) {
  if (is_chinese(language)) {
    return joined(
        positions, [](int position) { return "第 " + number(position) + " 位"; }, language);
  }
  return joined(
      positions, [](int position) { return "place " + number(position); }, language);
}

std::string number_list(const std::vector<int>& numbers, Language language) {
  return joined(
      numbers, [](int value) { return std::to_string(value); }, language, " and ", " 和 ");
}

std::string cases_words(const std::vector<MatchMask>& cases, Language language) {
  return joined(
      cases, [language](MatchMask places) { return pair_words(places, language); }, language, "; ",
      "、", "; ");
}

std::string compared_guesses_text(const Step& step, Language language) {
  SAFE_PUZZLE_EXPECTS(step.reason.refutations.size() == step.removes.size());
  const bool chinese = is_chinese(language);
  std::string text;
  for (const Refutation& refutation : step.reason.refutations) {
    if (!text.empty() && !chinese) {
      text += ' ';
    }
    const std::string guess = name_of(refutation.supposed.guess);
    text += brief_refutation_words(refutation, step, language) +
            (chinese ? "，所以 " + guess + " 猜對的不是這兩位。"
                     : ", so " + guess + " is not right there.");
  }
  return text;
}

std::string brief_compared_text(const Step& step, Language language) {
  SAFE_PUZZLE_EXPECTS(step.reason.refutations.size() == step.removes.size());
  const bool chinese = is_chinese(language);
  const std::vector<Refutation>& refutations = step.reason.refutations;
  if (refutations.size() == 1) {
    return compared_guesses_text(step, language);
  }
  // Several cases of one guess: the conclusion first, each case's reason on a line of its own.
  std::vector<MatchMask> removed;
  for (const Refutation& refutation : refutations) {
    removed.push_back(refutation.supposed.places);
  }
  const std::string guess = name_of(refutations.front().supposed.guess);
  const std::string listed = joined(
      removed, [language](MatchMask places) { return pair_words(places, language); }, language,
      " or at ", "或", ", at ");
  std::string text = chinese ? guess + " 猜對的不會是" + listed + "："
                             : guess + " cannot be right at " + listed + ":";
  // At most four lines: more removals share lines.
  constexpr std::size_t MOST_LINES = 4;
  const std::size_t per_line = (refutations.size() + MOST_LINES - 1) / MOST_LINES;
  for (std::size_t index = 0; index < refutations.size(); ++index) {
    text += index % per_line == 0 ? "\n  - " : chinese ? "" : " ";
    text +=
        brief_refutation_words(refutations[index], step, language, false) + (chinese ? "。" : ".");
  }
  return text;
}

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
  if (facts.empty()) {
    return "";
  }
  const std::string list = joined(
      facts, [](const std::string& fact) { return fact; }, language, " and ", "，");
  // A guess's letter stands apart from the Chinese before it, a place's "第" does not.
  const bool letter_first = std::holds_alternative<PairCandidate>(step.fixes.front());
  return is_chinese(language) ? (letter_first ? "於是 " : "於是") + list + "。"
                              : " So " + list + ".";
}

}  // namespace safe_puzzle
