// Line input: UTF-8 checks, trimming, the quit word, the seven-digit entry and line splitting.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "console/input.hpp"
#include "console/input_line.hpp"
#include "console/line_buffer.hpp"
#include "console/utf16.hpp"
#include "input_line_probe.hpp"
#include "puzzle/digits.hpp"
#include "text/entry.hpp"
#include "text/utf8.hpp"

namespace safe_puzzle {
namespace {

TEST(Utf8, ValidAndInvalidSequences) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"abc", true},
      {std::string("a\0b", 3), true},
      {"密碼", true},
      {"\xF0\x9F\x94\x92", true},  // U+1F512
      {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
      {"\xED\x9F\xBF", true},      // U+D7FF
      {"\x80", false},             // stray continuation
      {"\xC3", false},             // truncated
      {"\xE5\xAF", false},         // truncated
      {"a\xE5\xAF"
       "b",
       false},                      // truncated in the middle
      {"\xC0\xAF", false},          // overlong '/'
      {"\xC1\xBF", false},          // overlong
      {"\xE0\x80\xAF", false},      // overlong
      {"\xF0\x80\x80\xAF", false},  // overlong
      {"\xED\xA0\x80", false},      // surrogate U+D800
      {"\xED\xBF\xBF", false},      // surrogate U+DFFF
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\xE5\x41\x41", false},  // lead followed by ASCII
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_valid_utf8(c.text), c.valid) << ::testing::PrintToString(c.text);
  }
}

// The columns a grid's labels take: Chinese characters and full-width punctuation two,
// ASCII one, a byte that is not UTF-8 (or a sequence cut short) one.
TEST(Utf8, ColumnsOfATerminal) {
  const std::pair<std::string_view, int> cases[] = {{"", 0},
                                                    {"place 10", 8},
                                                    {"第 10 位", 8},
                                                    {"位置", 4},
                                                    {"（x：）", 7},
                                                    {"A 8925407", 9},
                                                    {"\xff"
                                                     "1",
                                                     2},
                                                    {"\xe4\xbd", 1},
                                                    {"한글 かな", 9},
                                                    {"\xf0\xa0\x80\x80", 2}};
  for (const auto& [text, columns] : cases) {
    EXPECT_EQ(text_columns(text), columns) << text;
  }
}

TEST(Utf8, TrimsUnicodeWhiteSpaceOnBothEnds) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  const Case cases[] = {
      {"1\n", "1"},
      {"1\r\n", "1"},
      {" 2 ", "2"},
      {"\t 2 \t\n", "2"},
      {"\xE3\x80\x80"
       "1"
       "\xE3\x80\x80",
       "1"},  // U+3000
      {"\xC2\xA0"
       "q"
       "\xC2\x85",
       "q"},  // U+00A0, U+0085
      {"\xE2\x80\xA8"
       "x"
       "\xE2\x81\x9F",
       "x"},  // U+2028, U+205F
      {"\xE1\x9A\x80"
       "x"
       "\xE2\x80\x8A",
       "x"},  // U+1680, U+200A
      {"\x0B\x0C"
       "x"
       "\xE2\x80\xAF",
       "x"},           // U+000B, U+000C, U+202F
      {"1 2", "1 2"},  // inner blanks stay
      {"\xE2\x80\x8B"
       "1",
       "\xE2\x80\x8B"
       "1"},  // U+200B is not White_Space
      {" \xE3\x80\x80 \r\n", ""},
      {"", ""},
      {"密", "密"},
      {std::string("\0", 1), std::string("\0", 1)},  // NUL is not white space
      // Bytes that are not UTF-8 are text: kept, and the white space around them goes.
      {" \xFF ", "\xFF"},
      {"\xE3\x80 1 \xE3", "\xE3\x80 1 \xE3"},
      {"\xE3\x80\x80\xE3\x80", "\xE3\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trim_white_space(c.text), c.trimmed) << ::testing::PrintToString(c.text);
  }
}

TEST(QuitWord, OnlyOneLetterQ) {
  EXPECT_TRUE(is_quit_word("q"));
  EXPECT_TRUE(is_quit_word("Q"));
  for (const char* text : {"", "qq", "quit", "x", "\xEF\xBD\x91" /* full-width q */}) {
    EXPECT_FALSE(is_quit_word(text)) << text;
  }
}

TEST(DigitEntry, Outcomes) {
  struct Case {
    std::string text;
    std::string outcome;  // the digits, "quit" or the error's name
  };
  const Case cases[] = {
      {"0123456", "0123456"},
      {"9876543", "9876543"},
      {"q", "quit"},
      {"Q", "quit"},
      {"", "WrongLength"},
      {"123", "WrongLength"},
      {"01234567", "WrongLength"},  // eight digits
      {"qq", "WrongLength"},
      {"012345a", "NotDigit"},       // six digits and a letter
      {"0123455", "RepeatedDigit"},  // the last repeats another
      {"00abcde", "RepeatedDigit"},  // the first offence decides
      {"a000000", "NotDigit"},
      {"01234\xEF\xBC", "NotDigit"},  // seven bytes, a multi-byte tail
      {"0\xEF\xBC\x91"
       "234",
       "NotDigit"},  // a full-width digit inside
      {"11\xEF\xBC\x91"
       "23",
       "RepeatedDigit"},  // repeat before the wide digit
      {"\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x96",
       "WrongLength"},  // seven full-width digits
      {"0 23456", "NotDigit"},
  };
  for (const Case& c : cases) {
    const DigitEntry entry = parse_digit_entry(c.text, CLASSIC_SIZE.digits);
    std::string outcome;
    if (const auto* code = std::get_if<Code>(&entry)) {
      outcome = digits_to_string(*code);
    } else if (std::holds_alternative<QuitEntry>(entry)) {
      outcome = "quit";
    } else {
      const EntryError error = std::get<EntryError>(entry);
      outcome = error == EntryError::WrongLength ? "WrongLength"
                : error == EntryError::NotDigit  ? "NotDigit"
                                                 : "RepeatedDigit";
    }
    EXPECT_EQ(outcome, c.outcome) << ::testing::PrintToString(c.text);
  }
}

// A reader that hands out its stream a few bytes at a time, to cross chunk boundaries.
struct TrickleReader {
  std::string stream;
  std::size_t position = 0;
  std::size_t step = 1;
  bool fail_at_end = false;

  std::ptrdiff_t operator()(char* buffer, std::size_t capacity, std::string& error) {
    if (position == stream.size()) {
      if (fail_at_end) {
        error = "Input/output error";
        return -1;
      }
      return 0;
    }
    const std::size_t size = std::min({step, capacity, stream.size() - position});
    stream.copy(buffer, size, position);
    position += size;
    return static_cast<std::ptrdiff_t>(size);
  }
};

std::vector<std::string> read_all_lines(TrickleReader reader, ReadStatus& last) {
  LineBuffer buffer;
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    const ReadResult result = buffer.read_line(line, std::ref(reader));
    if (result.status != ReadStatus::Line) {
      last = result.status;
      return lines;
    }
    lines.push_back(line);
  }
}

TEST(LineBuffer, SplitsLinesAcrossChunksAndKeepsAFinalUnterminatedLine) {
  for (const std::size_t step : {1U, 2U, 3U, 100U}) {
    ReadStatus last{};
    const auto lines = read_all_lines({"1\r\nab\n\nlast", 0, step}, last);
    EXPECT_EQ(lines, (std::vector<std::string>{"1\r\n", "ab\n", "\n", "last"}));
    EXPECT_EQ(last, ReadStatus::End);
  }
}

TEST(LineBuffer, ReadsLinesLongerThanAChunk) {
  const std::string long_line(3 * LineBuffer::CHUNK_SIZE + 5, 'x');
  ReadStatus last{};
  const auto lines = read_all_lines({long_line + "\nq\n", 0, LineBuffer::CHUNK_SIZE}, last);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], long_line + "\n");
  EXPECT_EQ(last, ReadStatus::End);
}

TEST(LineBuffer, ReportsAFailedRead) {
  ReadStatus last{};
  const auto lines = read_all_lines({"1\npartial", 0, 4, true}, last);
  EXPECT_EQ(lines, (std::vector<std::string>{"1\n"}));
  EXPECT_EQ(last, ReadStatus::Failed);
}

std::string repeat(std::string_view piece, std::size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (std::size_t index = 0; index < count; ++index) {
    text += piece;
  }
  return text;
}

const std::string IDEOGRAPHIC_SPACE = "\xE3\x80\x80";

// What the program asks of a trimmed line: the quit word, a one-byte choice, a digit entry.
std::string decisions(std::string_view trimmed) {
  std::string answer = is_quit_word(trimmed) ? "quit " : "";
  if (trimmed.size() == 1) {
    answer += "choice " + std::string(trimmed) + " ";
  }
  const DigitEntry entry = parse_digit_entry(trimmed, CLASSIC_SIZE.digits);
  if (const auto* code = std::get_if<Code>(&entry)) {
    answer += "code " + digits_to_string(*code);
  } else if (const auto* error = std::get_if<EntryError>(&entry)) {
    answer += "error " + std::to_string(static_cast<int>(*error));
  }
  return answer;
}

InputLine take_in_pieces(std::string_view text, std::size_t first_piece) {
  InputLine line;
  line.append(text.substr(0, first_piece));
  line.append(text.substr(first_piece));
  return line;
}

// The line taken in pieces agrees with the rules applied to the whole line, wherever it is cut.
TEST(InputLine, AgreesWithTheWholeLineRulesWhereverTheBytesAreCut) {
  const std::string lines[] = {
      "",
      "1\n",
      " q\r\n",
      "\t 0123456 \t\n",
      IDEOGRAPHIC_SPACE + "2" + IDEOGRAPHIC_SPACE + "\r\n",
      "\xC2\xA0q\xC2\x85",
      "1 2",
      "\xE2\x80\x8B"
      "1",  // U+200B is not White_Space
      "\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x96",
      "01234\xEF\xBC\n",
      std::string("\0", 1),
      "\xF0\x9F\x94\x92 \xF4\x8F\xBF\xBF",
      "\x80",
      "\xC3",
      "a\xE5\xAF"
      "b",
      "\xC0\xAF",
      "\xE0\x80\xAF",
      "\xED\xA0\x80",
      "\xF0\x80\x80\xAF",
      "\xF4\x90\x80\x80",
      "\xFF",
      "\xE5\x41\x41",
      "1\xE3\x80\n",
  };
  for (const std::string& text : lines) {
    const bool valid = is_valid_utf8(text);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      const InputLine line = take_in_pieces(text, cut);
      ASSERT_EQ(line.is_valid_utf8(), valid) << ::testing::PrintToString(text) << " cut at " << cut;
      if (valid) {
        EXPECT_EQ(line.trimmed_text(), trim_white_space(text)) << ::testing::PrintToString(text);
        EXPECT_EQ(InputLineProbe::trimmed_size(line), trim_white_space(text).size());
      }
    }
  }
}

// Long lines are kept only in part, yet every decision on them is the one the whole line gives.
TEST(InputLine, ALongLineGivesTheAnswersOfTheWholeLine) {
  const std::size_t kept = InputLine::KEPT_SIZE;
  const std::string spaces = repeat(IDEOGRAPHIC_SPACE, 100000);
  const std::string lines[] = {
      spaces + "1" + spaces + "\r\n",
      spaces + "q" + repeat(" ", 300000) + "\n",
      "0123456" + repeat("\t", 300000) + spaces,
      "012345" + spaces + "6",
      "q" + spaces + "q",
      repeat("x", 1000000),
      repeat("x", kept) + "\n",                       // as long as is kept whole
      repeat("x", kept + 1) + "\n",                   // one byte more
      repeat("x", kept - 1) + "\xE5\xAF\x86" + "\n",  // a character across the kept size
      repeat("x", kept - 1) + spaces,
      repeat(" ", kept + 5) + "0123456",
  };
  for (const std::string& text : lines) {
    const std::string_view whole = trim_white_space(text);
    for (const std::size_t cut : {std::size_t{0}, kept, text.size() / 2}) {
      const InputLine line = take_in_pieces(text, cut);
      ASSERT_TRUE(line.is_valid_utf8());
      EXPECT_EQ(InputLineProbe::trimmed_size(line), whole.size());
      EXPECT_EQ(decisions(line.trimmed_text()), decisions(whole)) << whole.substr(0, 20);
      EXPECT_LE(line.trimmed_text().size(), kept);
      if (whole.size() <= kept) {
        EXPECT_EQ(line.trimmed_text(), whole);
      } else {
        EXPECT_GE(line.trimmed_text().size(), kept - 3);
        EXPECT_EQ(whole.substr(0, line.trimmed_text().size()), line.trimmed_text());
      }
    }
  }
}

// Invalid UTF-8 anywhere in a line longer than several chunks, also a sequence cut by a chunk's
// end, makes the line invalid; a valid sequence cut there does not.
TEST(InputLine, InvalidUtf8AnywhereInALongLineIsFound) {
  const std::size_t chunk = LineBuffer::CHUNK_SIZE;
  const std::string long_text = repeat("x", 3 * chunk);
  const std::string at_chunk_end = repeat("x", chunk - 1);
  struct Case {
    std::string line;
    bool valid;
  };
  const Case cases[] = {
      {"\xFF" + long_text + "\n", false},
      {long_text + "\xC0\xAF" + long_text + "\n", false},
      {long_text + "\xE5\xAF\n", false},  // a sequence cut short by the line feed
      {at_chunk_end + "\xE5\xAF\x86" + long_text + "\n", true},
      {at_chunk_end +
           "\xE5\xAF"
           "A" +
           long_text + "\n",
       false},
      {at_chunk_end + "\xED\xA0\x80" + long_text + "\n", false},
  };
  for (const Case& c : cases) {
    TrickleReader reader{c.line + "q\n", 0, chunk};
    LineBuffer buffer;
    InputLine line;
    ASSERT_EQ(buffer.read_line(line, std::ref(reader)).status, ReadStatus::Line);
    EXPECT_EQ(line.is_valid_utf8(), c.valid) << c.line.substr(c.line.size() - 3);
    ASSERT_EQ(buffer.read_line(line, std::ref(reader)).status, ReadStatus::Line);
    EXPECT_EQ(line.trimmed_text(), "q");
  }
}

}  // namespace
}  // namespace safe_puzzle

namespace safe_puzzle {
namespace {

TEST(Utf16, RoundTripsEveryPlane) {
  const std::string text = "q 密碼\xE3\x80\x80\xF0\x9F\x94\x92\x7F";
  const std::u16string wide = utf8_to_utf16(text);
  EXPECT_EQ(wide, u"q 密碼\u3000\U0001F512\x7F");
  EXPECT_EQ(utf16_to_utf8(wide), text);
}

// Each malformed sequence is one U+FFFD, and the byte that cut a sequence short starts the next
// character.
TEST(Utf16, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(utf8_to_utf16("a\xFF"
                          "b"),
            u"a\uFFFDb");
  EXPECT_EQ(utf8_to_utf16("\xE5\xAF"
                          "q"),
            u"\uFFFDq");
  EXPECT_EQ(utf8_to_utf16("\xE5\xAF\xE5\xAF\x86"), u"\uFFFD密");
  EXPECT_EQ(utf8_to_utf16("x\xF0\x9F"), u"x\uFFFD");
}

TEST(Utf16, UnpairedSurrogatesBecomeInvalidUtf8) {
  for (const std::u16string& wide :
       {std::u16string(u"a\xD800"), std::u16string(u"\xDC00z"), std::u16string(u"\xD800\xD800")}) {
    EXPECT_FALSE(is_valid_utf8(utf16_to_utf8(wide)));
  }
}

// Console reads, decoded as the Windows console decodes them and split into lines.
std::vector<std::string> console_lines(std::vector<std::u16string> reads, ReadStatus& last) {
  ConsoleInputDecoder decoder;
  std::size_t next = 0;
  auto read_console = [&](char* buffer, std::size_t, std::string&) -> std::ptrdiff_t {
    std::string bytes;
    while (bytes.empty() && !decoder.ended) {
      if (next == reads.size()) {
        finish_console_input(decoder, bytes);
      } else {
        decode_console_input(decoder, reads[next++], bytes);
      }
    }
    bytes.copy(buffer, bytes.size());
    return static_cast<std::ptrdiff_t>(bytes.size());
  };
  LineBuffer buffer;
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    const ReadResult result = buffer.read_line(line, read_console);
    if (result.status != ReadStatus::Line) {
      last = result.status;
      return lines;
    }
    lines.push_back(line);
  }
}

TEST(ConsoleLines, JoinsASurrogatePairSplitBetweenReads) {
  ReadStatus last{};
  // The first read ends inside a pair.
  const auto lines = console_lines({u"1\xD83D", u"\xDD12\r\n2\r\n"}, last);
  EXPECT_EQ(lines, (std::vector<std::string>{"1\xF0\x9F\x94\x92\r\n", "2\r\n"}));
  EXPECT_EQ(last, ReadStatus::End);
}

TEST(ConsoleLines, CtrlZAtTheStartOfALineEndsInput) {
  ReadStatus last{};
  EXPECT_EQ(console_lines({u"\x1A\r\n", u"1\r\n"}, last), std::vector<std::string>{});
  EXPECT_EQ(last, ReadStatus::End);
  EXPECT_EQ(console_lines({u"1\r\n\x1A\r\n2\r\n"}, last), std::vector<std::string>{"1\r\n"});
  EXPECT_EQ(last, ReadStatus::End);
  // Not at the start: an ordinary character.
  EXPECT_EQ(console_lines({u"a\x1A\r\n"}, last), std::vector<std::string>{"a\x1A\r\n"});
}

TEST(ConsoleLines, WhatIsLeftAtTheEndIsALastLine) {
  ReadStatus last{};
  EXPECT_EQ(console_lines({u"q"}, last), std::vector<std::string>{"q"});
  EXPECT_EQ(last, ReadStatus::End);
  // A high surrogate left unpaired at the end.
  const auto lines = console_lines({u"1\xD83D"}, last);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_FALSE(is_valid_utf8(lines[0]));
}

}  // namespace
}  // namespace safe_puzzle
