/*
 * Parses a single JSON value by recursive descent over a string view, with one cursor shared by
 * all the parsing methods. value_at looks at the next character and picks the method for that kind
 * of value; arrays and objects call back into it one level deeper. Failure travels as a false
 * return with the reason and position kept in error_, and read turns that into the error
 * alternative. The lookup functions at the end then fetch typed members from a parsed object.
 */
#include "text/json_reader.hpp"

#include "text/utf8.hpp"

namespace safe_puzzle {

namespace {

// Why reading stopped, in both languages.
struct Problem {
  // Views suffice here because the texts are string literals; fail copies them into the strings
  // the error owns.
  std::string_view english;
  std::string_view chinese;
};

// Serves one read: the cursor is not reset. A method that returns false has set error_, apart from
// take, and its caller must stop at once.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::variant<JsonValue, JsonError> read() {
    JsonValue value;
    if (!value_at(value, 0)) {
      return error_;
    }
    // Blanks are skipped before checking for the end, so "1 " is accepted, while "1 2" fails at
    // byte 2.
    skip_blanks();
    if (at_ < text_.size()) {
      fail(Problem{"text after the value", "值之後還有文字"});
      return error_;
    }
    return value;
  }

 private:
  // Returns false so that a caller can write `return fail(...)`. The cursor's present place
  // becomes the error's position, so it must be right before the call. A later call replaces an
  // earlier reason.
  bool fail(Problem problem) {
    error_ = {std::string{problem.english}, std::string{problem.chinese}, at_};
    return false;
  }

  void skip_blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  // A mismatch moves nothing and sets no error, which makes this usable as a plain test for
  // optional characters.
  bool take(char wanted) {
    if (at_ < text_.size() && text_[at_] == wanted) {
      ++at_;
      return true;
    }
    return false;
  }

  // A tail shorter than the word compares unequal, so "tru" fails with the cursor at its start.
  // Letters after a full match, as in "truex", are left for the caller to reject.
  bool word(std::string_view wanted) {
    if (text_.substr(at_, wanted.size()) != wanted) {
      return fail(Problem{"not a JSON value", "不是 JSON 的值"});
    }
    at_ += wanted.size();
    return true;
  }

  // May leave `value` set although it returns false, as the literals are stored before they are
  // checked. The result counts on true alone.
  bool value_at(JsonValue& value, int depth) {
    skip_blanks();
    if (at_ >= text_.size()) {
      return fail(Problem{"the text ends before a value", "文字在值之前就結束了"});
    }
    switch (text_[at_]) {
      case '{':
        return object_at(value, depth);
      case '[':
        return array_at(value, depth);
      case '"': {
        std::string text;
        if (!string_at(text)) {
          return false;
        }
        value.value = std::move(text);
        return true;
      }
      case 't':
        value.value = true;
        return word("true");
      case 'f':
        value.value = false;
        return word("false");
      case 'n':
        value.value = nullptr;
        return word("null");
      default:
        return number_at(value);
    }
  }

  bool object_at(JsonValue& value, int depth) {
    // The outermost value has depth 0, so 64 nested containers pass and the 65th is refused, with
    // the cursor still on its opening bracket. Arrays count towards the same limit.
    if (depth >= MAX_JSON_DEPTH) {
      return fail(Problem{"nested too deep", "巢狀太深"});
    }
    ++at_;
    JsonObject object;
    skip_blanks();
    // The empty object is settled before the loop, so a comma must be followed by another name:
    // {"a":1,} is refused at the closing brace.
    if (!take('}')) {
      for (;;) {
        skip_blanks();
        std::string name;
        if (at_ >= text_.size() || text_[at_] != '"') {
          // Running out of text and meeting a wrong character get different reasons, so a cut-off
          // line can be told from a malformed one.
          return fail(at_ >= text_.size()
                          ? Problem{"the text ends inside an object", "文字在物件中結束"}
                          : Problem{"a member's name is not a string", "成員名稱不是字串"});
        }
        if (!string_at(name)) {
          return false;
        }
        skip_blanks();
        if (!take(':')) {
          return fail(Problem{"no ':' after a member's name", "成員名稱之後沒有「:」"});
        }
        JsonValue member;
        if (!value_at(member, depth + 1)) {
          return false;
        }
        object.insert_or_assign(std::move(name), std::move(member));
        skip_blanks();
        if (take('}')) {
          break;
        }
        if (!take(',')) {
          return fail(at_ >= text_.size()
                          ? Problem{"the text ends inside an object", "文字在物件中結束"}
                          : Problem{"no ',' or '}' after a member", "成員之後沒有「,」或「}」"});
        }
      }
    }
    value.value = std::move(object);
    return true;
  }

  bool array_at(JsonValue& value, int depth) {
    if (depth >= MAX_JSON_DEPTH) {
      return fail(Problem{"nested too deep", "巢狀太深"});
    }
    ++at_;
    JsonArray array;
    skip_blanks();
    // As with objects, "]" is accepted at once only for an empty array. In [1,] the bracket
    // reaches number_at and is refused as no value.
    if (!take(']')) {
      for (;;) {
        JsonValue item;
        if (!value_at(item, depth + 1)) {
          return false;
        }
        array.push_back(std::move(item));
        skip_blanks();
        if (take(']')) {
          break;
        }
        if (!take(',')) {
          return fail(at_ >= text_.size()
                          ? Problem{"the text ends inside an array", "文字在陣列中結束"}
                          : Problem{"no ',' or ']' after an item", "項目之後沒有「,」或「]」"});
        }
      }
    }
    value.value = std::move(array);
    return true;
  }

  // Checks the form and keeps the text, so no digits are lost to rounding or overflow. Any
  // character that starts no other value also ends up here, and fails for want of a digit.
  bool number_at(JsonValue& value) {
    const std::size_t start = at_;
    const auto digits = [this] {
      const std::size_t first = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
        ++at_;
      }
      return at_ > first;
    };
    take('-');
    // A leading zero ends the whole part. In "01" the number is 0 and the 1 is left over, which
    // the caller refuses.
    if (take('0')) {
      // no more digits before a fraction
    } else if (!digits()) {
      return fail(Problem{"not a JSON value", "不是 JSON 的值"});
    }
    if (take('.') && !digits()) {
      return fail(Problem{"no digit after a decimal point", "小數點之後沒有數字"});
    }
    // The comma expression takes an optional sign and then demands digits. Short-circuiting means
    // the sign is looked for only after an e or E.
    if ((take('e') || take('E')) && ((void)(take('+') || take('-')), !digits())) {
      return fail(Problem{"no digit in an exponent", "指數沒有數字"});
    }
    value.value = JsonNumber{std::string{text_.substr(start, at_ - start)}};
    return true;
  }

  static int hex_value(char character) {
    if (character >= '0' && character <= '9') {
      return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
      return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
      return character - 'A' + 10;
    }
    return -1;
  }

  bool hex4(char32_t& unit) {
    unit = 0;
    // The cursor moves in the loop header, so on a bad digit it stays on that character for the
    // error.
    for (int count = 0; count < 4; ++count, ++at_) {
      const int digit = at_ < text_.size() ? hex_value(text_[at_]) : -1;
      if (digit < 0) {
        return fail(Problem{"a \\u escape needs four hex digits", "\\u 之後須有四個十六進位數字"});
      }
      unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return true;
  }

  // Encodes one code point in one to four bytes. U+00E9 takes the second branch: 0xC0 | 3 gives C3
  // and 0x80 | 0x29 gives A9. escape_at has dealt with surrogates before calling.
  static void append_utf8(std::string& text, char32_t point) {
    if (point < 0x80) {
      text += static_cast<char>(point);
    } else if (point < 0x800) {
      text += static_cast<char>(0xC0 | (point >> 6));
      text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      text += static_cast<char>(0xE0 | (point >> 12));
      text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (point >> 18));
      text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  bool escape_at(std::string& text) {
    if (at_ >= text_.size()) {
      return fail(Problem{"the text ends inside a string", "文字在字串中結束"});
    }
    // The cursor stands just after the backslash on entry and now passes the escape letter; the
    // default case steps back so that the error points at it.
    const char escaped = text_[at_++];
    switch (escaped) {
      case '"':
      case '\\':
      case '/':
        text += escaped;
        return true;
      case 'b':
        text += '\b';
        return true;
      case 'f':
        text += '\f';
        return true;
      case 'n':
        text += '\n';
        return true;
      case 'r':
        text += '\r';
        return true;
      case 't':
        text += '\t';
        return true;
      case 'u':
        break;
      default:
        --at_;
        return fail(Problem{"an unknown escape", "不認識的跳脫序列"});
    }
    char32_t unit = 0;
    if (!hex4(unit)) {
      return false;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return fail(Problem{"a lone low surrogate", "單獨的低代理項"});
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      char32_t low = 0;
      // If hex4 fails on the second half, its reason is replaced by the one about the missing low
      // surrogate.
      if (!(take('\\') && take('u')) || !hex4(low) || low < 0xDC00 || low > 0xDFFF) {
        return fail(Problem{"a high surrogate without its low one", "高代理項之後沒有低代理項"});
      }
      // Each half carries ten bits. D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(text, unit);
    return true;
  }

  // Expects the cursor on the opening quote and leaves it after the closing one. Text is appended
  // to `text`, so callers pass an empty string.
  bool string_at(std::string& text) {
    ++at_;  // the opening quote
    const std::size_t start = at_;
    for (;;) {
      if (at_ >= text_.size()) {
        return fail(Problem{"the text ends inside a string", "文字在字串中結束"});
      }
      const char character = text_[at_];
      if (character == '"') {
        ++at_;
        break;
      }
      // The cast is needed where char is signed: bytes from 0x80 up would be negative there and
      // count as control characters.
      if (static_cast<unsigned char>(character) < 0x20) {
        return fail(Problem{"a control character inside a string", "字串中有控制字元"});
      }
      ++at_;
      if (character == '\\' && !escape_at(text)) {
        return false;
      }
      if (character != '\\') {
        text += character;
      }
    }
    // Checks the raw bytes between the quotes in one go, the - 1 leaving out the closing quote.
    // Escapes are ASCII there. On failure the cursor goes back to the first byte of the contents,
    // not to the bad byte.
    if (!is_valid_utf8(text_.substr(start, at_ - 1 - start))) {
      at_ = start;
      return fail(Problem{"a string that is not UTF-8", "字串不是 UTF-8"});
    }
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  JsonError error_;
};

}  // namespace

std::variant<JsonValue, JsonError> read_json(std::string_view text) { return Reader(text).read(); }

// The pointer leads into `object` and is good as long as that member stays unchanged. A missing
// member and one of another type both give null.
const std::string* string_member(const JsonObject& object, std::string_view name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : std::get_if<std::string>(&found->second.value);
}

std::optional<int> small_number_member(const JsonObject& object, std::string_view name) {
  const auto found = object.find(name);
  const auto* number =
      found == object.end() ? nullptr : std::get_if<JsonNumber>(&found->second.value);
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
  // overflow.
  if (number == nullptr || number->text.empty() || number->text.size() > 9) {
    return std::nullopt;
  }
  int value = 0;
  for (const char digit : number->text) {
    // Refuses signs, fractions and exponents: "-5", "1.0" and "1e3" are valid JSON numbers but
    // give nothing here.
    if (digit < '0' || digit > '9') {
      return std::nullopt;
    }
    value = value * 10 + (digit - '0');
  }
  return value;
}

}  // namespace safe_puzzle
