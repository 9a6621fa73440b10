// A trial's chain and a step's folded consequences as the lines under it, for every front end that
// writes a step; before them, the ways of a split, each with its steps beneath it.
#include "reasoning/reasoning.hpp"
#include "reasoning/sentences.hpp"

namespace safe_puzzle {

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

}  // namespace safe_puzzle
