// A trial's chain and a step's folded consequences as the lines under it, for every front end that
// writes a step.
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

std::string then_text(const Step& step, Language language, const std::string& indent) {
  std::string text;
  for (const auto* lines : {&step.supposing, &step.then}) {
    for (const Step& entry : *lines) {
      text += indent + "- " + step_text(entry, language) + "\n" +
              then_text(entry, language, indent + "  ");
    }
  }
  return text;
}

}  // namespace safe_puzzle
