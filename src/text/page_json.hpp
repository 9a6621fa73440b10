#pragma once
// JSON text for the page: what the binding hands to JavaScript, which parses it with
// JSON.parse. Only what the binding writes: strings, integers, booleans, arrays and objects.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "puzzle/types.hpp"
#include "text/json_string.hpp"

namespace safe_puzzle::web {

using safe_puzzle::json_string;

// An object written member by member: JsonObject().add("a", true).text() is {"a":true}.
class JsonObject {
 public:
  JsonObject& add_raw(std::string_view name, std::string_view json);
  JsonObject& add(std::string_view name, std::string_view text);
  JsonObject& add(std::string_view name, const char* text) {
    return add(name, std::string_view{text});
  }
  JsonObject& add(std::string_view name, std::int64_t number);
  JsonObject& add(std::string_view name, bool flag);
  std::string text() const { return body_ + "}"; }

 private:
  std::string body_ = "{";
};

// ["8925407","0491236",…]
std::string json_digit_strings(std::span<const Guess> guesses);

// The positions of a mask, from 0: [1,5].
std::string json_positions(MatchMask mask);

// [a,b,…] of JSON texts already written.
std::string json_array(std::span<const std::string> items);

}  // namespace safe_puzzle::web
