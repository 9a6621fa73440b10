#pragma once
// One line of JSON Lines read with nlohmann::json, why a line is no JSON value in both of the
// program's languages, and the members the scorer takes from an object.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace safe_puzzle {

// Why a text is no JSON value: a short reason in English and in Chinese, and the byte (from 0)
// where reading stopped.
struct JsonError {
  std::string reason;
  std::string chinese_reason;
  std::size_t at = 0;
};

// The one value `text` holds, white space around it allowed; strings must be UTF-8. No
// exception escapes: a text that is no value gives its error.
std::variant<nlohmann::json, JsonError> read_json(std::string_view text);

// A member of an object when it is a string (a number, for a whole number of at most nine
// digits); nothing otherwise, and nothing when `object` is no object.
const std::string* string_member(const nlohmann::json& object, std::string_view name);
std::optional<int> small_number_member(const nlohmann::json& object, std::string_view name);

}  // namespace safe_puzzle
