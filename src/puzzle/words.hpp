#pragma once
// The words every text of the program shares, in Traditional Chinese and in English: the number
// words, the one way to list items, and the catalogue of messages with positional arguments.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/language.hpp"

namespace safe_puzzle {

// One to ten as words, "四" or "four" ("兩" for two, as Chinese counts people and digits);
// zero and larger numbers as numerals.
std::string number_word(std::size_t number, Language language);

// The number words the page shows, one to ten, as `number_word` writes them: index 0 is zero's.
std::vector<std::string> number_words(Language language);

// How the last two items of a list are joined.
enum class ListJoint : std::uint8_t { And, Or };

// "A、B 和 C" or "A, B and C"; "A、B 或 C" or "A, B or C". One item stands alone; none is "".
std::string joined_list(const std::vector<std::string>& items, Language language,
                        ListJoint joint = ListJoint::And);

// The messages of the catalogue: each has one pattern per language, with positional arguments
// {0}, {1}, ... that a translation may put in any order.
enum class Message : std::uint8_t {
  // What a step settles (reasoning/then_text.cpp).
  SettledLine,           // {0}: the facts
  SupposedLine,          // {0}: the facts a trial's supposition leads to
  FactSeparator,         // between two facts of a settled line
  GuessRightAt,          // {0} guess, {1} its case
  PlaceIs,               // {0} place, {1} digit
  PlaceIsInEveryCase,    // {0} place, {1} digit, {2} guess
  PlaceIsByElimination,  // {0} place, {1} digit, {2} the digits ruled out
  // The first rung of a hint (play/hint_text.cpp).
  HintPointer,        // {0} the rule's name, {1} the idea
  IdeaCountAgreeing,  // {0} the groups that agree
  IdeaCountNoneAgree,
  IdeaRepeatedDigit,     // {0} guess, {1} digit
  IdeaDigitTaken,        // {0} place
  IdeaDigitRuledOut,     // {0} place, {1} digit
  IdeaKnownDigit,        // {0} place, {1} digit
  IdeaRightInEveryCase,  // {0} guess, {1} its cases listed or ""
  IdeaWrongInEveryCase,  // {0} guess, {1} its cases listed or ""
  IdeaTwoGuesses,        // {0} guess, {1} its case, {2} the guess left with no case
  IdeaThreeGuesses,      // {0} guess, {1} its case, {2} the middle guess, {3} the last
  IdeaTrialOnPair,       // {0} guess, {1} its case
  IdeaTrialOnDigit,      // {0} place, {1} digit
  IdeaLookAt,            // {0} place
  CasesListed,           // {0} the cases, in brackets after a guess's cases
  AgreeingGroup,         // {0} place, {1} guesses, {2} digit
  GroupSeparator,        // between two groups of agreeing guesses
  // A comparison of guesses (reasoning/reason_text.cpp).
  CellTheirDigit,        // {0} place, {1} the guess whose digit is there
  CellsTheirDigits,      // {0} places, {1} the guess whose digits are there
  CellsRightThere,       // {0} places, {1} guess, {2} its digits there
  CellsWrongThere,       // {0} places, {1} the guess wrong there with the same digits
  CellElsewhere,         // {0} place, {1} guess, {2} its digit, right at another place
  CellsElsewhere,        // {0} places, {1} guess, {2} its digits, right at other places
  CaseLeavesNoDigit,     // {0} place, {1} the digits it had left
  CaseLeavesDigitTwice,  // {0} two places, {1} the one digit left to both
  AnotherCase,           // between failing cases of one guess
  CellNotRight,          // {0} guess, {1} the cell and its reason
  CellsNotRight,         // {0} guess, {1} the cells and their reasons
  CellRight,             // {0} guess, {1} the cell and its reason
  CellsRight,            // {0} guess, {1} the cells and their reasons
  MoreThanTwo,
  Neighbours,
  NoLongerACase,  // {0} guess
  CasesOf,        // {0} guess, {1} its failing cases
  ClauseSeparator,
  SupposeGuess,     // {0} guess, {1} its case, {2} its digits there
  SupposeCase,      // {0} a case of the guess the line above names, {1} its digits
  NoCaseLeft,       // {0} guess
  SoFollows,        // {0} what rules out the middle guess's other cases
  MiddleOnly,       // {0} the middle guess, {1} the cases it keeps
  ThenLast,         // {0} what the last guess runs into
  AtBranch,         // {0} a case of the middle guess, {1} what the last guess runs into
  EitherWayNoCase,  // {0} the last guess
  NotRightThere,    // {0} the guess supposed
  CasesRemoved,     // {0} guess, {1} the cases it loses
  SentenceEnd,
  // The one-guess rules' sentences (reasoning/sentences.cpp).
  RepeatedDigitSentence,     // {0} guess, {1} its places, {2} the digit
  DigitTakenSentence,        // {0} place, {1} its number, {2} digit
  DigitRuledOutSentence,     // {0} place, {1} its number, {2} digit, {3} guess
  KnownDigitSentence,        // {0} place, {1} its number, {2} digit, {3} guess
  CaseLeft,                  // {0} guess, {1} its case listed
  EveryCaseLeft,             // {0} guess, {1} its cases listed or ""
  CasesLeftUnlisted,         // {0} guess, too many cases to list
  RightInEveryCaseSentence,  // {0} the cases left, {1} places, {2} what they hold
  WrongInEveryCaseSentence,  // {0} the cases left, {1} places, {2} what they do not hold
  // The count and the trial (reasoning/sentences.cpp).
  NoneAgree,
  AgreeOnlyAt,        // {0} the groups that agree
  JustThoseThereAre,  // {0} the right places there are
  MoreThanThereAre,   // {0} the right places there are, {1} how many more the places hold
  CountingSentence,   // {0} guesses, {1} right places each, {2} in all, {3} places, {4} who
                      // agrees, {5} the most the places hold, {6} the bound, {7} what follows
  NoCaseLeftFor,      // {0} guess
  NoDigitLeftAt,      // {0} place
  TrialSentence,      // {0} the supposition, {1} where it ends
  CountingNeighboursSentence,  // CountingSentence's, and {8} what pairs of neighbours hold
  IdeaCountNeighbours,         // {0} guess, {1} and {2} its digits at the two places {3}
  IdeaCountSameDigit,          // {0} digit, {1} the two places
  IdeaSplit,                   // {0} place, {1} the digits it may hold
  NeighboursNotBoth,           // {0} the two places, {1} the digit
  NeighbourGuessClash,   // {0} guess, {1} place and {2} its digit, {3} the next place and {4} its
  NeighboursHoldAtMost,  // {0} the reasons, {1} the two places, {2} at most, {3} a remark or "",
                         // {4} their largest groups added
  NoOtherDigitsMore,
  // The game's and the command line's texts (text/*.cpp).
  MisfitHead,          // {0} guess, {1} its digits
  MisfitNoneRight,     // {0} the right places a guess has
  MisfitOneRight,      // {0} count, {1} places, {2} the right places a guess has
  MisfitFewRight,      // {0} count, {1} places, {2} the right places a guess has
  MisfitTooManyRight,  // {0} count, {1} places, {2} the right places a guess has
  MisfitNeighbours,    // {0} count, {1} places
  WrongCode,           // {0} the code
  GuessHint,           // {0} guess
  Congratulation,      // {0} the code, {1} the codes tried, {2} the hints used
  TriedOneCode,        // {0} how many
  TriedCodes,          // {0} how many
  UsedOneHint,         // {0} how many
  UsedHints,           // {0} how many
  StepHintHead,        // {0} the steps
  AllStepsGiven,
  GameHint,         // {0} the hint with its line end
  GameHintLine,     // {0} the hint
  GameHintPointer,  // {0} the idea
  NoCodeFits,
  NoSingleAnswer,
  OneCodeFits,  // {0} the code
  FromYourGuesses,
  NumberedGuess,  // {0} its number, {1} its digits
  RightDigitsHeading,
  ConflictHeading,  // {0} how many guesses
  SeveralCodesFit,  // {0} how many
  NumberRange,      // {0} least, {1} most
  CodeLengths,      // {0} the range
  PeopleRange,      // {0} the code's length, {1} the range
  MixedLengths,     // {0} the first length, {1} the other guess's number, {2} its length
  DifficultyLine,   // {0} the grade's English name, {1} its Chinese label
  NoPuzzleOfGrade,  // {0} the grade's English name, {1} its Chinese label, {2} draws
  StepHead,         // {0} the step's number, {1} the rule's name
  ReasoningHeading,
  GridHeading,  // {0} the step's number
  GridPlaceColumn,
  GridPlaceLabel,        // {0} the place's number
  SeedLine,              // {0} the seed
  AnswerLine,            // {0} the code
  PeopleAsNumeral,       // {0} the numeral
  PeopleAsWord,          // {0} the number word
  RandomPuzzleQuestion,  // {0} the people
  CodePuzzleQuestion,    // {0} the people
  StoryOnePerson,        // {0} length as a numeral, {1} as a word, {2} the people, {3} their
                         // number word with a capital, {4} the guesses, {5} the question
  StoryPeople,           // as StoryOnePerson
  StoryGuess,            // {0} guess, {1} its digits
  StoryGuessSeparator,
  GuessWrongLength,  // {0} the digits a guess must have
  GuessNotDigit,
  GuessRepeatedDigit,
  CodeWrongLength,  // {0} the digits a code must have
  CodeNotDigit,
  CodeRepeatedDigit,
  // The game's hints about marks (play/hint_text.cpp).
  MarkedRightButWrong,  // {0} guess, {1} digit, {2} place
  MarkedWrongButRight,  // {0} guess, {1} digit, {2} place
  MarksSettle,
  DigitOr,  // between the digits a place may hold
  // The command line's complaints about its arguments (cli/argument_checks.cpp).
  Quoted,               // {0} the argument
  ValueMissing,         // {0} option
  ValueNamed,           // {0} option, {1} its value quoted
  NotDecimal,           // {0} the value named
  ValueDoesNotWork,     // {0} the value named, {1} the values that do
  ValueTooLarge,        // {0} the value named, {1} the largest
  ValueTooSmall,        // {0} the value named, {1} the least
  EntryRefused,         // {0} what the entry is, {1} it quoted, {2} the reason
  EntryRefusedUnshown,  // {0} what the entry is, {1} "", {2} the reason
  NotAGrade,            // {0} the value named, {1} the grades
  GradeTwice,           // {0} the value named
  NotALanguage,         // {0} the value named, {1} the languages
  ChoiceSeparator,      // between the grades or languages a value may be
  // The command line's progress and the bank's report (cli/progress.cpp, cli/bank_command.cpp).
  Seconds,              // {0}
  MinutesSeconds,       // {0} minutes, {1} seconds
  HoursMinutes,         // {0} hours, {1} minutes
  Progress,             // {0} done, {1} in all, {2} the time left
  NoNewPuzzle,          // {0} made, {1} asked, {2} tries, {3} digits/people
  NoNewPuzzleOfGrades,  // as NoNewPuzzle
  ProgramSays,          // {0} what the program reports
  // The command line's complaints about what it was given (cli/command_line.cpp).
  UnknownOption,       // {0} the option quoted
  UnexpectedArgument,  // {0} the argument quoted
  UnknownSubcommand,   // {0} the word quoted
  StepsTakesOnlyFull,
  TakesNoValue,  // {0} option
  NoGuessesGiven,
  GuessNumbered,  // {0} its number
  NoCodeGiven,
  TheCode,
  HoldOutNeedsFile,
  HoldOutFileNeedsCount,
  ScoreNeedsTwoFiles,
  CommandLineUnreadable,  // {0} why
  // The scorer's reports and its table (cli/score_command.cpp).
  FailedLine,   // {0} file, {1} line number, {2} what is wrong there
  NotJsonLine,  // {0} the byte, {1} the reason in English, {2} in Chinese
  NotJsonObject,
  NotBankItem,
  IdTwiceInBank,  // {0} id
  NoBankItem,
  NoIdString,
  IdNotInBank,      // {0} id, {1} the bank's file
  IdAnsweredTwice,  // {0} id
  CannotReadFile,   // {0} file, {1} why
  ColumnGroup,
  ColumnItems,
  ColumnRight,
  ColumnWrong,
  ColumnAccuracy,
  ColumnPlaces,
  ColumnMissing,
  ColumnUnreadable,
  GroupAll,
  GradeName,  // {0} the grade's English name, {1} its Chinese label
  // The game on the command line (cli/play.cpp).
  PlayPrompt,
  KnownGridHeading,
  CodeReadFailed,
  HoldOutWriteFailed,  // {0} file
  HelpPointer,         // {0} the command whose help to ask for
  EveryCodeThatFits,   // {0} how many
  HoldOutIsOutput,
  GradeNotAtLength,  // {0} the length of code, {1} the grade's name, {2} its label, {3} the grades
};

// The message's pattern in `language`: "{0} 猜對的是{1}".
std::string_view message_pattern(Message message, Language language);

// How many messages the catalogue holds: each from 0 to this less one is a Message.
inline constexpr std::size_t MESSAGE_COUNT =
    static_cast<std::size_t>(Message::GradeNotAtLength) + 1;

// `pattern` with "{N}" replaced by argument N and "{{", "}}" by one brace: {fmt}'s positional
// formatting of strings, which the page uses in its place.
// Precondition: every "{" opens "{N}" with N below the arguments' count, or is doubled.
std::string positional_format(std::string_view pattern,
                              std::initializer_list<std::string_view> arguments);

// The message's pattern in `language`, with its arguments in place: "{0} 猜對的是{1}" with
// {"A", "第 1 和第 3 位"} gives "A 猜對的是第 1 和第 3 位".
// Precondition: the pattern names no argument past those given.
std::string say(Message message, Language language,
                std::initializer_list<std::string_view> arguments = {});

}  // namespace safe_puzzle
