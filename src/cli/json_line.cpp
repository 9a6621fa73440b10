#include "cli/json_line.hpp"

#include <array>
#include <cstdint>

namespace safe_puzzle {

namespace {

using nlohmann::json;

struct Reason {
  std::string_view found;  // in the library's message
  std::string_view english;
  std::string_view chinese;
};

// The library's message of a text that is no value, as the scorer's reports say it. The first
// match counts: what follows a whole value first, then the reader's faults, then what the
// parser met where it was (its message names the place: "while parsing object key - ...").
constexpr std::array<Reason, 20> REASONS{{
    {"; expected end of input", "text after the value", "值之後還有文字"},
    {"missing closing quote", "the text ends inside a string", "文字在字串中結束"},
    {"ill-formed UTF-8", "a string that is not UTF-8", "字串不是 UTF-8"},
    {"control character", "a control character inside a string", "字串中有控制字元"},
    {"4 hex digits", "a \\u escape needs four hex digits", "\\u 之後須有四個十六進位數字"},
    {"must be followed by U+DC00", "a high surrogate without its low one",
     "高代理項之後沒有低代理項"},
    {"must follow U+D800", "a lone low surrogate", "單獨的低代理項"},
    {"after backslash", "an unknown escape", "不認識的跳脫序列"},
    {"after '.'", "no digit after a decimal point", "小數點之後沒有數字"},
    {"exponent", "no digit in an exponent", "指數沒有數字"},
    {"value - unexpected end of input", "the text ends before a value", "文字在值之前就結束了"},
    {"object key - unexpected end of input", "the text ends inside an object", "文字在物件中結束"},
    {"object separator", "no ':' after a member's name", "成員名稱之後沒有「:」"},
    {"object - unexpected end of input", "the text ends inside an object", "文字在物件中結束"},
    {"array - unexpected end of input", "the text ends inside an array", "文字在陣列中結束"},
    {"object key", "a member's name is not a string", "成員名稱不是字串"},
    {"object -", "no ',' or '}' after a member", "成員之後沒有「,」或「}」"},
    {"array -", "no ',' or ']' after an item", "項目之後沒有「,」或「]」"},
    {"value -", "not a JSON value", "不是 JSON 的值"},
    {"", "not a JSON value", "不是 JSON 的值"},
}};

// Events of a text read again only to learn why it is no value: where and what stopped it.
struct ErrorOnly {
  JsonError error;

  bool null() { return true; }
  bool boolean(bool /*value*/) { return true; }
  bool number_integer(json::number_integer_t /*value*/) { return true; }
  bool number_unsigned(json::number_unsigned_t /*value*/) { return true; }
  bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return true; }
  bool string(json::string_t& /*value*/) { return true; }
  bool binary(json::binary_t& /*value*/) { return true; }
  bool start_object(std::size_t /*size*/) { return true; }
  bool key(json::string_t& /*name*/) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t /*size*/) { return true; }
  bool end_array() { return true; }

  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& problem) {
    const std::string_view message = problem.what();
    for (const Reason& reason : REASONS) {
      if (message.find(reason.found) != std::string_view::npos) {
        error = {std::string{reason.english}, std::string{reason.chinese}, 0};
        break;
      }
    }
    // The library counts the bytes read, the one that stopped it included. A string that is
    // not UTF-8 is shown from its start, past its opening quote: the token read so far is that
    // string as written, as no control character (shown otherwise) can come before the fault.
    error.at = position > 0 ? position - 1 : 0;
    if (message.find(REASONS[2].found) != std::string_view::npos && last_token.size() <= position) {
      error.at = position - last_token.size() + 1;
    }
    return false;
  }
};

}  // namespace

std::variant<json, JsonError> read_json(std::string_view text) {
  json value = json::parse(text, nullptr, false);
  if (!value.is_discarded()) {
    return value;
  }
  ErrorOnly reader;
  json::sax_parse(text, &reader);
  return reader.error;
}

const std::string* string_member(const json& object, std::string_view name) {
  if (!object.is_object()) {
    return nullptr;
  }
  const auto found = object.find(name);
  return found == object.end() ? nullptr : found->get_ptr<const std::string*>();
}

std::optional<int> small_number_member(const json& object, std::string_view name) {
  if (!object.is_object()) {
    return std::nullopt;
  }
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_unsigned()) {
    return std::nullopt;
  }
  const std::uint64_t number = found->get<std::uint64_t>();
  return number <= 999'999'999 ? std::optional<int>{static_cast<int>(number)} : std::nullopt;
}

}  // namespace safe_puzzle
