/*
 * Assembles JSON from pieces of finished text. Every JsonObject::add ends in add_raw, which places
 * the comma and the escaped name, and arrays are joined from items already written.
 */
#include "text/page_json.hpp"

#include <vector>

#include "puzzle/digits.hpp"
#include "puzzle/explain.hpp"

namespace safe_puzzle::web {

JsonObject& JsonObject::add_raw(std::string_view name, std::string_view json) {
  // The body starts as "{", so a longer one already has a member.
  if (body_.size() > 1) {
    body_ += ',';
  }
  body_ += json_string(name);
  body_ += ':';
  // Inserted as it is, so it must already be valid JSON.
  body_ += json;
  return *this;
}

JsonObject& JsonObject::add(std::string_view name, std::string_view text) {
  return add_raw(name, json_string(text));
}

// A plain int must be cast first: it converts equally well to std::int64_t and bool, so the call
// would be ambiguous.
JsonObject& JsonObject::add(std::string_view name, std::int64_t number) {
  return add_raw(name, std::to_string(number));
}

JsonObject& JsonObject::add(std::string_view name, bool flag) {
  return add_raw(name, flag ? "true" : "false");
}

std::string json_digit_strings(std::span<const Guess> guesses) {
  std::vector<std::string> items;
  items.reserve(guesses.size());
  for (const Guess& guess : guesses) {
    items.push_back(json_string(digits_to_string(guess)));
  }
  return json_array(items);
}

std::string json_positions(MatchMask mask) {
  std::vector<std::string> items;
  for (const int position : positions_of(mask)) {
    // Kept from 0, unlike the numbering from 1 in the command line's JSON.
    items.push_back(std::to_string(position));
  }
  return json_array(items);
}

std::string json_array(std::span<const std::string> items) {
  std::string json = "[";
  const char* separator = "";
  for (const std::string& item : items) {
    json += separator;
    json += item;
    separator = ",";
  }
  return json + "]";
}

}  // namespace safe_puzzle::web
