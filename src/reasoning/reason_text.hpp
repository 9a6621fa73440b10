#pragma once
// The words a step's reason is written in: a pair of places written apart from separate places,
// the cases left, the clashes of a comparison of guesses, and what a step leaves fixed.
#include <string>
#include <vector>

#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// A guess's case: "第 1 和第 5 位" or "places 1 and 5".
std::string pair_words(MatchMask places, Language language);

// Places each on its own: "第 2 位、第 4 位和第 7 位" or "place 2, place 4 and place 7".
std::string places_words(const std::vector<int>& positions, Language language);

// Places under one word: "第 1、3 和 6 位" or "places 1, 3 and 6"; one is "第 2 位", "place 2".
std::string numbered_places(const std::vector<int>& positions, Language language);

// Numbers listed: "1、3 和 9" or "1, 3 and 9".
std::string number_list(const std::vector<int>& numbers, Language language);

// Cases listed: "第 1 和第 3 位、第 3 和第 6 位" or "places 1 and 3; places 3 and 6".
std::string cases_words(const std::vector<MatchMask>& cases, Language language);

// The sentence of a step of two or three guesses, one per removed case, from its refutations.
// Precondition: the step has a refutation for each removal.
std::string compared_guesses_text(const Step& step, Language language);

// The same for a step's brief text: one removal as compared_guesses_text writes it, several as a
// line that names them and a line for each, "\n  - " before it.
// Precondition: the step has a refutation for each removal.
std::string brief_compared_text(const Step& step, Language language);

// What the step leaves as the last case of a guess, and the digits it leaves as the last of a
// place unless `digits_said`: " So A is right at places 1 and 5." or "" when it leaves none.
std::string fixes_text(const Step& step, Language language, bool digits_said);

}  // namespace safe_puzzle
