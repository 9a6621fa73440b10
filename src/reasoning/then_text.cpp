// A step's folded consequences and a trial's chain as the lines under it, for every front end
// that writes a step: in full, each on its own line, after a split's ways with their steps; in
// brief, one line with what they settle (a split's sentence says where each way ends).
#include <algorithm>
#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

#include "puzzle/names.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/words.hpp"
#include "reasoning/reason_text.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/sentences.hpp"

namespace safe_puzzle {

namespace {

bool is_chinese(Language language) { return language == Language::TraditionalChinese; }

// The consequences in the order the full text writes them, each before its own.
void flatten(const std::vector<Step>& lines, std::vector<const Step*>& entries) {
  for (const Step& entry : lines) {
    entries.push_back(&entry);
    flatten(entry.then, entries);
  }
}

bool is_known(const std::vector<Candidate>& known, const Candidate& fact) {
  return std::find(known.begin(), known.end(), fact) != known.end();
}

// The digits the consequences up to `last` rule out at `position`, other than `kept`, ascending.
// `entries` starts with the step, whose own removals its sentence says.
std::vector<int> ruled_out_at(const std::vector<const Step*>& entries, std::size_t last,
                              int position, Digit kept) {
  unsigned out = 0;  // bit d: digit d ruled out
  for (std::size_t index = last == 0 ? 0 : 1; index <= last; ++index) {
    for (const Candidate& removed : entries[index]->removes) {
      const auto* digit = std::get_if<DigitCandidate>(&removed);
      if (digit != nullptr && digit->position == position && digit->digit != kept) {
        out |= 1U << digit->digit;
      }
    }
  }
  std::vector<int> digits;
  for (int digit = 0; digit < DIGIT_COUNT; ++digit) {
    if ((out >> digit & 1U) != 0) {
      digits.push_back(digit);
    }
  }
  return digits;
}

// One fact a consequence settles, with the reason a reader cannot see at a glance: a place
// left one digit names the digits ruled out there, a place in every case of a guess names it.
std::string settled_fact(const std::vector<const Step*>& entries, std::size_t index,
                         const Candidate& fact, Language language) {
  if (const auto* pair = std::get_if<PairCandidate>(&fact)) {
    return say(
        Message::GuessRightAt, language,
        {guess_label(static_cast<std::size_t>(pair->guess)), pair_words(pair->places, language)});
  }
  const auto& digit = std::get<DigitCandidate>(fact);
  const Step& entry = *entries[index];
  const std::string place = places_words({digit.position}, language);
  const std::string value = std::to_string(digit.digit);
  if (entry.rule == RuleId::RightInEveryCase && !entry.guesses.empty()) {
    return say(Message::PlaceIsInEveryCase, language,
               {place, value, guess_label(static_cast<std::size_t>(entry.guesses.front()))});
  }
  const std::vector<int> out = ruled_out_at(entries, index, digit.position, digit.digit);
  if (out.empty()) {
    return say(Message::PlaceIs, language, {place, value});
  }
  return say(Message::PlaceIsByElimination, language, {place, value, number_list(out, language)});
}

}  // namespace

std::string then_text(const Step& step, Language language, const std::string& indent) {
  std::string text;
  for (const SplitBranch& branch : step.branches) {
    text += indent + "- " + split_branch_text(step, branch, language) + "\n";
    for (const Step& entry : branch.steps) {
      text += indent + "  - " + step_text(entry, language) + "\n" +
              then_text(entry, language, indent + "    ");
    }
  }
  for (const auto* lines : {&step.supposing, &step.then}) {
    for (const Step& entry : *lines) {
      text += indent + "- " + step_text(entry, language) + "\n" +
              then_text(entry, language, indent + "  ");
    }
  }
  return text;
}

namespace {

bool compares_guesses(const Step& step) {
  return (step.rule == RuleId::TwoGuesses || step.rule == RuleId::ThreeGuesses) &&
         !step.reason.refutations.empty();
}

// What the consequences settle; with `own`, the step's own fixes first, for a sentence that
// leaves them out.
std::string settled_facts(const Step& step, Language language, bool own) {
  std::vector<const Step*> entries;
  // A trial's facts are those of its chain, which holds under its supposition alone.
  flatten(step.assumption ? step.supposing : step.then, entries);
  // What the step's own sentence says is known. A trial's chain holds only under its
  // supposition: its facts are what the supposition leads to, without their reasons.
  const bool supposed = step.assumption.has_value();
  std::vector<Candidate> known;
  std::vector<std::pair<std::size_t, Candidate>> found;  // each new fact with its entry
  for (const Candidate& fact : step.fixes) {
    known.push_back(fact);
  }
  std::vector<const Step*> sources{&step};
  if (own) {
    for (const Candidate& fact : step.fixes) {
      found.emplace_back(0, fact);
    }
  }
  for (std::size_t index = 0; index < entries.size(); ++index) {
    sources.push_back(entries[index]);
    for (const Candidate& fact : entries[index]->fixes) {
      if (!is_known(known, fact)) {
        known.push_back(fact);
        found.emplace_back(index + 1, fact);
      }
    }
  }
  if (found.empty()) {
    return "";
  }
  // A few facts each with its reason; more as a summary, the places in order, then the guesses.
  constexpr std::size_t MOST_REASONED = 4;
  std::vector<std::string> facts;
  if (found.size() <= MOST_REASONED && !supposed) {
    for (const auto& [index, fact] : found) {
      facts.push_back(settled_fact(sources, index, fact, language));
    }
  } else {
    // The places in order, then the guesses in order: a place or a guess is fixed once.
    std::vector<std::string> places;
    std::vector<std::string> guesses;
    for (int index = 0; index < MAX_PEOPLE; ++index) {
      for (const auto& [entry, fact] : found) {
        const auto* digit = std::get_if<DigitCandidate>(&fact);
        const auto* pair = std::get_if<PairCandidate>(&fact);
        if (digit != nullptr && digit->position == index) {
          places.push_back(
              say(Message::PlaceIs, language,
                  {places_words({digit->position}, language), std::to_string(digit->digit)}));
        } else if (pair != nullptr && pair->guess == index) {
          guesses.push_back(say(Message::GuessRightAt, language,
                                {guess_label(static_cast<std::size_t>(pair->guess)),
                                 pair_words(pair->places, language)}));
        }
      }
    }
    // Chinese lists clauses with 、 alone: 和 joins words, not sentences.
    for (const std::vector<std::string>* group : {&places, &guesses}) {
      if (group->empty()) {
        continue;
      }
      std::string clauses;
      for (const std::string& clause : *group) {
        clauses += (clauses.empty() ? "" : "、") + clause;
      }
      facts.push_back(is_chinese(language) ? clauses : joined_list(*group, language));
    }
  }
  std::string joined;
  for (const std::string& fact : facts) {
    joined += (joined.empty() ? "" : say(Message::FactSeparator, language)) + fact;
  }
  // A guess's letter stands apart from the Chinese before it.
  const bool letter_first = !joined.empty() && static_cast<unsigned char>(joined.front()) < 0x80;
  return say(supposed ? Message::SupposedLine : Message::SettledLine, language,
             {(letter_first && is_chinese(language) ? " " : "") + joined});
}

}  // namespace

std::string settled_text(const Step& step, Language language) {
  return settled_facts(step, language, false);
}

std::string step_body(const Step& step, Language language, Detail detail) {
  std::string text = step_text(step, language) + "\n";
  if (detail == Detail::Full) {
    return text + then_text(step, language);
  }
  const bool brief_sentence = compares_guesses(step);
  if (brief_sentence) {
    text = brief_compared_text(step, language) + "\n";
  }
  const std::string settled = settled_facts(step, language, brief_sentence);
  return settled.empty() ? text : text + "  - " + settled + "\n";
}

}  // namespace safe_puzzle
