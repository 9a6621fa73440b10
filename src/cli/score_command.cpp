/*
 * Scores a file of answers against a bank of puzzles, both in JSON Lines, and gives the figures as
 * a table or as one JSON object. `run_score` reads both files, then `score_answers` goes through
 * the bank to build a lookup by id, and through the answers to judge each against its bank entry.
 * A last pass over the bank's ids adds the outcomes up in `Groups`, so items without an answer
 * count too. The first unusable line ends the scoring with a `ScoreFailure` in place of any
 * figures.
 */
#include "cli/score_command.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "cli/exit_status.hpp"
#include "cli/json_line.hpp"
#include "console/input.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/words.hpp"
#include "reasoning/reasoning.hpp"
#include "text/typed_text.hpp"

namespace safe_puzzle {

namespace {

struct BankEntry {
  Code answer{};
  Difficulty difficulty = Difficulty::Easy;
  Size size = CLASSIC_SIZE;
};

// An item's outcome; Missing until an answer line names it.
enum class Outcome { Missing, Unreadable, Answered };

// The defaults describe an item that no answer line names; score_answers uses them unchanged for
// such items.
struct Scored {
  Outcome outcome = Outcome::Missing;
  int places_right = 0;
  bool right = false;
};

// The figures of one group of items.
struct Tally {
  std::size_t items = 0;
  std::size_t right = 0;
  std::size_t wrong = 0;
  std::size_t missing = 0;
  std::size_t unreadable = 0;
  double places = 0;  // the sum over items of the share of places right

  // Each item lands in exactly one of right, wrong, missing and unreadable, so these four add up
  // to `items`. `right` is set only on answered items. `digits` is a divisor and must not be 0.
  void add(const Scored& scored, int digits) {
    ++items;
    right += scored.right ? 1 : 0;
    wrong += scored.outcome == Outcome::Answered && !scored.right ? 1 : 0;
    missing += scored.outcome == Outcome::Missing ? 1 : 0;
    unreadable += scored.outcome == Outcome::Unreadable ? 1 : 0;
    // Three of four places right adds 0.75. A missing or unreadable item adds 0 and so lowers the
    // share.
    places += static_cast<double>(scored.places_right) / digits;
  }
  // Needs at least one item. An empty bank fails before any tally is read, and a grade or size
  // gets a tally only when an item is added to it.
  double accuracy() const { return static_cast<double>(right) / static_cast<double>(items); }
  double place_share() const { return places / static_cast<double>(items); }
};

// "bank.jsonl line 3: …" in the report of a file that cannot be scored.
ScoreFailure failure(std::string_view name, std::size_t line, Message wrong, Language language,
                     std::initializer_list<std::string_view> arguments = {}) {
  // The inner text says what is wrong; the outer one puts the file's name and the line number with
  // it.
  return {say(Message::FailedLine, language,
              {name, std::to_string(line), say(wrong, language, arguments)})};
}

// Each line with its number (from 1), blank lines left out.
template <class Use>
std::optional<ScoreFailure> for_each_line(std::string_view text, Use use) {
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    // Without a closing newline `find` gives npos, which `min` turns into the end of the text, so
    // the last line is still read. A newline at the very end starts no further line.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++number;
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // The "\r" makes an empty line of a file with CRLF line ends count as blank.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
      continue;
    }
    if (std::optional<ScoreFailure> failed = use(number, line)) {
      return failed;
    }
  }
  return std::nullopt;
}

// The line as an object, or the failure that says why it is none.
std::variant<nlohmann::json, ScoreFailure> object_of(std::string_view line, std::string_view name,
                                                     std::size_t number, Language language) {
  std::variant<nlohmann::json, JsonError> read = read_json(line);
  if (const auto* error = std::get_if<JsonError>(&read)) {
    // `at` counts bytes from 0; the report counts from 1, so an error at the first byte is shown
    // as 1.
    const std::string at = std::to_string(error->at + 1);
    return failure(name, number, Message::NotJsonLine, language,
                   {at, error->reason, error->chinese_reason});
  }
  nlohmann::json& object = std::get<nlohmann::json>(read);
  if (!object.is_object()) {
    return failure(name, number, Message::NotJsonObject, language);
  }
  // `object` is a reference into `read`, so without the move the whole JSON value would be copied.
  return std::move(object);
}

// Whatever else the entry parses to, an error included, comes back as nothing, so callers need not
// tell the kinds apart.
std::optional<Code> code_of(std::string_view text, int length) {
  const DigitEntry entry = parse_typed_entry(normalize_typed_text(text), length);
  if (const auto* code = std::get_if<Code>(&entry)) {
    return *code;
  }
  return std::nullopt;
}

std::string percent(double share) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%.1f%%", share * 100);
  return text.data();
}

// Four decimals without quotes, for use as a JSON number: 2 of 3 gives 0.6667.
std::string fraction(double share) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%.4f", share);
  return text.data();
}

// Digits come first: 4 digits and 3 people give "4/3". The same text labels a table row and is a
// key in the JSON.
std::string size_name(Size size) {
  return std::to_string(size.digits) + "/" + std::to_string(size.people);
}

// Columns a text takes on a terminal: two for each character past ASCII (the labels are CJK).
std::size_t columns_of(std::string_view text) {
  std::size_t columns = 0;
  for (const char byte : text) {
    const auto unit = static_cast<unsigned char>(byte);
    // In UTF-8 a byte of the form 11xxxxxx starts a character and counts 2, while the 10xxxxxx
    // bytes after it count 0. Two Chinese characters of three bytes each thus take 4 columns, not
    // 6.
    columns += unit < 0x80 ? 1 : ((unit & 0xC0U) == 0xC0U ? 2 : 0);
  }
  return columns;
}

std::string padded_left(std::string_view text, std::size_t width) {
  const std::size_t columns = columns_of(text);
  // The test comes before the subtraction because the widths are unsigned: a text wider than its
  // column would otherwise wrap to a huge count of spaces. Such a text is kept whole and pushes
  // the rest of the row to the right.
  return std::string(width > columns ? width - columns : 0, ' ') + std::string{text};
}

std::string padded_right(std::string_view text, std::size_t width) {
  const std::size_t columns = columns_of(text);
  return std::string{text} + std::string(width > columns ? width - columns : 0, ' ');
}

constexpr std::size_t GROUP_WIDTH = 8;
constexpr std::size_t COLUMN_WIDTH = 11;

std::string table_row(std::string_view group, const std::array<std::string, 7>& cells) {
  std::string row = padded_right(group, GROUP_WIDTH);
  for (const std::string& cell : cells) {
    row += padded_left(cell, COLUMN_WIDTH);
  }
  return row + "\n";
}

// The order must match the headings in score_table; only the position ties a figure to its
// heading, so change both together.
std::array<std::string, 7> tally_cells(const Tally& tally) {
  return {std::to_string(tally.items),     std::to_string(tally.right),
          std::to_string(tally.wrong),     percent(tally.accuracy()),
          percent(tally.place_share()),    std::to_string(tally.missing),
          std::to_string(tally.unreadable)};
}

// `accuracy` and `places` are shares from 0 to 1 here, where the table shows percentages.
std::string tally_json(const Tally& tally) {
  return "{\"items\":" + std::to_string(tally.items) + ",\"right\":" + std::to_string(tally.right) +
         ",\"wrong\":" + std::to_string(tally.wrong) +
         ",\"missing\":" + std::to_string(tally.missing) +
         ",\"unreadable\":" + std::to_string(tally.unreadable) +
         ",\"accuracy\":" + fraction(tally.accuracy()) +
         ",\"places\":" + fraction(tally.place_share()) + "}";
}

// An item counts in `all`, in one grade and in one size. The maps keep their keys sorted, so rows
// come in the same order however the bank is arranged, and a grade or size absent from the bank
// has no row.
struct Groups {
  Tally all;
  std::map<Difficulty, Tally> by_grade;
  std::map<std::pair<int, int>, Tally> by_size;
};

std::string score_table(const Groups& groups, Language language) {
  const std::array<std::string, 7> columns{
      say(Message::ColumnItems, language),     say(Message::ColumnRight, language),
      say(Message::ColumnWrong, language),     say(Message::ColumnAccuracy, language),
      say(Message::ColumnPlaces, language),    say(Message::ColumnMissing, language),
      say(Message::ColumnUnreadable, language)};
  std::string text = table_row(say(Message::ColumnGroup, language), columns);
  text += table_row(say(Message::GroupAll, language), tally_cells(groups.all));
  for (const auto& [difficulty, tally] : groups.by_grade) {
    text += table_row(say(Message::GradeName, language,
                          {difficulty_name(difficulty), difficulty_label(difficulty)}),
                      tally_cells(tally));
  }
  for (const auto& [size, tally] : groups.by_size) {
    text += table_row(size_name({size.first, size.second}), tally_cells(tally));
  }
  return text;
}

std::string score_json(const Groups& groups) {
  std::string json = "{\"all\":" + tally_json(groups.all) + ",\"by_grade\":{";
  bool first = true;
  for (const auto& [difficulty, tally] : groups.by_grade) {
    json += (first ? "\"" : ",\"") + std::string{difficulty_name(difficulty)} +
            "\":" + tally_json(tally);
    first = false;
  }
  json += "},\"by_size\":{";
  first = true;
  for (const auto& [size, tally] : groups.by_size) {
    json +=
        (first ? "\"" : ",\"") + size_name({size.first, size.second}) + "\":" + tally_json(tally);
    first = false;
  }
  return json + "}}\n";
}

}  // namespace

// Finds the code in free text by taking the last run of exactly `length` digits that is a code.
// For length 4, "first 1234, not 12345, so 5678" gives 5678. Text is normalized first, and nothing
// comes back when no run fits.
std::optional<Code> answer_in_response(std::string_view response, int length) {
  const std::string text = normalize_typed_text(response);
  const auto is_digit = [](char character) { return character >= '0' && character <= '9'; };
  std::optional<Code> last;
  for (std::size_t start = 0; start < text.size();) {
    if (!is_digit(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && is_digit(text[end])) {
      ++end;
    }
    // Only a whole run counts: four digits inside a longer number are not an answer. A run of the
    // right length that is no code leaves the earlier find in place.
    if (end - start == static_cast<std::size_t>(length)) {
      if (std::optional<Code> code = code_of(text.substr(start, end - start), length)) {
        last = code;
      }
    }
    // Jumps past the whole run; moving on by one digit would read 2345 out of 12345.
    start = end;
  }
  return last;
}

std::variant<std::string, ScoreFailure> score_answers(std::string_view bank,
                                                      std::string_view bank_name,
                                                      std::string_view answers,
                                                      std::string_view answers_name, bool json,
                                                      Language language) {
  std::vector<std::string> order;  // the bank's ids in its order
  std::unordered_map<std::string, BankEntry> entries;
  std::optional<ScoreFailure> failed =
      for_each_line(bank, [&](std::size_t number, std::string_view line) {
        auto read = object_of(line, bank_name, number, language);
        if (auto* bad = std::get_if<ScoreFailure>(&read)) {
          return std::optional{*bad};
        }
        const nlohmann::json& object = std::get<nlohmann::json>(read);
        const std::string* id = string_member(object, "id");
        const std::string* answer = string_member(object, "answer");
        const std::string* grade = string_member(object, "difficulty");
        const std::optional<int> digits = small_number_member(object, "digits");
        const std::optional<int> people = small_number_member(object, "people");
        const std::optional<Difficulty> difficulty =
            grade != nullptr ? parse_difficulty(*grade) : std::nullopt;
        // The size is settled before the answer is parsed, since `digits` is the length the answer
        // must have and later the divisor of the places share.
        const bool sized = digits && people && is_puzzle_size({*digits, *people});
        const std::optional<Code> code =
            sized && answer != nullptr ? code_of(*answer, *digits) : std::nullopt;
        // One message covers a missing member, one of the wrong type and one with an unusable
        // value.
        if (id == nullptr || !difficulty || !code) {
          return std::optional{failure(bank_name, number, Message::NotBankItem, language)};
        }
        // A repeated id would stand twice in `order` and have one answer counted for two items, so
        // it fails the bank.
        if (entries.count(*id) > 0) {
          return std::optional{failure(bank_name, number, Message::IdTwiceInBank, language, {*id})};
        }
        entries.emplace(*id, BankEntry{*code, *difficulty, {*digits, *people}});
        order.push_back(*id);
        return std::optional<ScoreFailure>{};
      });
  if (failed) {
    return *failed;
  }
  if (order.empty()) {
    return failure(bank_name, 1, Message::NoBankItem, language);
  }
  std::unordered_map<std::string, Scored> scored;
  failed = for_each_line(answers, [&](std::size_t number, std::string_view line) {
    auto read = object_of(line, answers_name, number, language);
    if (auto* bad = std::get_if<ScoreFailure>(&read)) {
      return std::optional{*bad};
    }
    const nlohmann::json& object = std::get<nlohmann::json>(read);
    const std::string* id = string_member(object, "id");
    if (id == nullptr) {
      return std::optional{failure(answers_name, number, Message::NoIdString, language)};
    }
    const auto entry = entries.find(*id);
    // An id unknown to the bank fails the whole file rather than being skipped.
    if (entry == entries.end()) {
      return std::optional{
          failure(answers_name, number, Message::IdNotInBank, language, {*id, bank_name})};
    }
    // A second answer is refused even when it repeats the first, so the score cannot depend on
    // which of them is kept.
    if (scored.count(*id) > 0) {
      return std::optional{
          failure(answers_name, number, Message::IdAnsweredTwice, language, {*id})};
    }
    const int digits = entry->second.size.digits;
    std::optional<Code> answer;
    // An "answer" member wins over "response" whenever it is present. If it is null or of another
    // type, the item is unreadable and "response" is not looked at.
    if (const auto found = object.find("answer"); found != object.end()) {
      if (const auto* text = found->get_ptr<const std::string*>()) {
        answer = code_of(*text, digits);
      } else if (found->is_number_unsigned()) {
        // A code without a leading 0 may come as a number: a whole number is written as its
        // digits, and no other number can be a code.
        answer = code_of(std::to_string(found->get<std::uint64_t>()), digits);
      }
    } else if (const std::string* response = string_member(object, "response")) {
      answer = answer_in_response(*response, digits);
    }
    Scored result;
    // A line that names an item but yields no code makes it unreadable, which keeps it apart from
    // items with no line at all.
    result.outcome = answer ? Outcome::Answered : Outcome::Unreadable;
    if (answer) {
      const Code& code = entry->second.answer;
      // Compares digit by digit in place: 1243 against 1234 has 2 places right, a share of 0.5,
      // and is not right as a whole.
      for (int place = 0; place < digits; ++place) {
        const auto at = static_cast<std::size_t>(place);
        result.places_right += (*answer)[at] == code[at] ? 1 : 0;
      }
      result.right = result.places_right == digits;
    }
    scored.emplace(*id, result);
    return std::optional<ScoreFailure>{};
  });
  if (failed) {
    return *failed;
  }
  Groups groups;
  // Goes through the bank's ids rather than the answers; otherwise items without an answer line
  // would drop out of every count.
  for (const std::string& id : order) {
    const BankEntry& entry = entries.at(id);
    const auto found = scored.find(id);
    const Scored result = found == scored.end() ? Scored{} : found->second;
    groups.all.add(result, entry.size.digits);
    groups.by_grade[entry.difficulty].add(result, entry.size.digits);
    groups.by_size[{entry.size.digits, entry.size.people}].add(result, entry.size.digits);
  }
  return json ? score_json(groups) : score_table(groups, language);
}

namespace {

// The whole file, or the report of why it cannot be read.
std::variant<std::string, ScoreFailure> read_file(const std::string& name, Language language) {
  // The u8string marks the name as UTF-8. From a plain string, Windows would read the bytes in the
  // local code page and miss names with other characters.
  const std::filesystem::path path(std::u8string(name.begin(), name.end()));
  std::string text;
  std::string reason;
  std::error_code error;
  // Tested first because some systems open a directory as a file and fail only when it is read.
  // With `error` passed the call does not throw, and a path that does not exist gives false, so
  // the open below reports it.
  if (std::filesystem::is_directory(path, error)) {
    reason = std::strerror(EISDIR);
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
      reason = std::strerror(errno);
    } else {
      try {
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
      } catch (const std::exception& failure) {
        reason = failure.what();  // a read that failed on the way
      }
      if (reason.empty() && file.bad()) {
        reason = std::strerror(errno);
      }
    }
  }
  // `text` may hold part of the file after a failed read; it is returned only when no reason was
  // recorded.
  if (reason.empty()) {
    return text;
  }
  return ScoreFailure{say(Message::CannotReadFile, language, {name, reason})};
}

}  // namespace

int run_score(Console& console, const ScoreRequest& request) {
  const Language language = request.language;
  std::variant<std::string, ScoreFailure> bank = read_file(request.bank_file, language);
  std::variant<std::string, ScoreFailure> answers = read_file(request.answers_file, language);
  // Both files have been read by now; when neither could be, only the bank's failure is reported.
  std::variant<std::string, ScoreFailure> outcome =
      std::holds_alternative<ScoreFailure>(bank)
          ? std::get<ScoreFailure>(bank)
          : (std::holds_alternative<ScoreFailure>(answers)
                 ? std::get<ScoreFailure>(answers)
                 : score_answers(std::get<std::string>(bank), request.bank_file,
                                 std::get<std::string>(answers), request.answers_file, request.json,
                                 language));
  // A failure goes to the report stream and leaves the output empty. The status tells whether
  // scoring was possible, not how good the answers were: a score of 0% still ends with
  // DONE_STATUS.
  if (const auto* failed = std::get_if<ScoreFailure>(&outcome)) {
    console.report(failed->report);
    return NOT_DONE_STATUS;
  }
  write_text(console, std::get<std::string>(outcome));
  return DONE_STATUS;
}

}  // namespace safe_puzzle
