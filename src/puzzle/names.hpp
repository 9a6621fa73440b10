#pragma once
// How every text of the program names a guess and a group of places, in one spot so that the
// screens, the reasoning's sentences and any other front end say them alike.

#include <cstddef>
#include <span>
#include <string>

#include "puzzle/language.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// Guess `index` (from 0) named as the statement names it: A, B, C, D, and past Z on to AA, AB
// and so on.
std::string guess_label(std::size_t index);

// Positions (from 0) as the Chinese texts number places, from 1, in the order given:
// {2, 5} gives "第 3、6 位".
// Precondition: at least one position.
std::string places_text(std::span<const int> positions);

// The positions of a mask the same way, in ascending order: "第 3、6 位".
// Precondition: the mask holds a position.
std::string places_text(MatchMask places);

// The positions of a mask in `language`, ascending: "第 3、6 位", or in English "places 3, 6"
// ("place 3" for one).
// Precondition: the mask holds a position.
std::string places_text(MatchMask places, Language language);

}  // namespace safe_puzzle
