#pragma once
// Reading one JSON value, such as a line of JSON Lines, into plain values: what the scorer
// needs from the files people hand it.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace safe_puzzle {

struct JsonValue;

using JsonArray = std::vector<JsonValue>;
// A member given twice keeps its last value, as most readers do.
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

struct JsonNumber {
  std::string text;  // as written
};

struct JsonValue {
  std::variant<std::nullptr_t, bool, JsonNumber, std::string, JsonArray, JsonObject> value;
};

// Why a text is no JSON value: a short reason in English and in Chinese, and the byte (from 0)
// where reading stopped.
struct JsonError {
  std::string reason;
  std::string chinese_reason;
  std::size_t at = 0;
};

// The one value `text` holds, white space around it allowed; strings must be UTF-8 and come
// back as UTF-8. Nesting deeper than MAX_JSON_DEPTH is refused, so any text is read in bounded
// stack.
inline constexpr int MAX_JSON_DEPTH = 64;
std::variant<JsonValue, JsonError> read_json(std::string_view text);

// A member of an object when it is a string (a number, for a whole number of at most nine
// digits); nothing otherwise.
const std::string* string_member(const JsonObject& object, std::string_view name);
std::optional<int> small_number_member(const JsonObject& object, std::string_view name);

}  // namespace safe_puzzle
