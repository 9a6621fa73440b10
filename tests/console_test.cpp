// Line input: UTF-8 checks, trimming, the quit word, the seven-digit entry and line splitting.
#include <gtest/gtest.h>

#include <string>

#include "console/entry.hpp"
#include "console/input.hpp"
#include "console/line_buffer.hpp"
#include "console/utf16.hpp"
#include "console/utf8.hpp"
#include "puzzle/digits.hpp"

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
    const DigitEntry entry = parse_digit_entry(c.text);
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

TEST(Utf16, UnpairedSurrogatesBecomeInvalidUtf8) {
  for (const std::u16string& wide :
       {std::u16string(u"a\xD800"), std::u16string(u"\xDC00z"), std::u16string(u"\xD800\xD800")}) {
    EXPECT_FALSE(is_valid_utf8(utf16_to_utf8(wide)));
  }
}

TEST(ConsoleLines, JoinsASurrogatePairSplitBetweenReads) {
  std::u16string pending = u"1\xD83D";  // the first read ends inside a pair
  std::string line;
  EXPECT_EQ(take_console_line(pending, false, line), ConsoleLine::NeedMore);
  pending += u"\xDD12\r\n2\r\n";
  ASSERT_EQ(take_console_line(pending, false, line), ConsoleLine::Line);
  EXPECT_EQ(line, "1\xF0\x9F\x94\x92\r\n");
  ASSERT_EQ(take_console_line(pending, false, line), ConsoleLine::Line);
  EXPECT_EQ(line, "2\r\n");
  EXPECT_EQ(take_console_line(pending, false, line), ConsoleLine::NeedMore);
}

TEST(ConsoleLines, CtrlZAtTheStartOfALineEndsInput) {
  std::u16string pending = u"\x1A\r\n";
  std::string line;
  EXPECT_EQ(take_console_line(pending, false, line), ConsoleLine::End);
  pending = u"a\x1A\r\n";  // not at the start: an ordinary character
  ASSERT_EQ(take_console_line(pending, false, line), ConsoleLine::Line);
  EXPECT_EQ(line, "a\x1A\r\n");
}

TEST(ConsoleLines, WhatIsLeftAtTheEndIsALastLine) {
  std::u16string pending = u"q";
  std::string line;
  ASSERT_EQ(take_console_line(pending, true, line), ConsoleLine::Line);
  EXPECT_EQ(line, "q");
  EXPECT_EQ(take_console_line(pending, true, line), ConsoleLine::End);
}

}  // namespace
}  // namespace safe_puzzle
