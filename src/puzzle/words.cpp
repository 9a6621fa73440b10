// The catalogue: one table per language, in the order of the messages, formatted by {fmt} with
// positional arguments.
#include "puzzle/words.hpp"

#ifndef __EMSCRIPTEN__
#include <fmt/args.h>
#include <fmt/format.h>
#endif

#include <array>
#include <cstdint>

#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

// Indexed by the number itself, so slot 10 holds 十. Slot 0 is empty on purpose: number_word writes
// zero as a digit and number_words puts in a word of its own, so the blank is not read. Two is 兩,
// the form used when counting people or things, as in 兩人, and not 二. The size of this table, 11,
// is also the bound number_word and number_words go by for both languages.
constexpr std::array<std::string_view, 11> CHINESE_NUMBERS{"",   "一", "兩", "三", "四", "五",
                                                           "六", "七", "八", "九", "十"};
// Has to stay as long as CHINESE_NUMBERS: number_word tests a number against that table's size
// alone and then reads this one with the same index. To give eleven a word, both tables need a new
// entry. A size raised without a new word would still compile and leave an empty string in the
// last slot.
constexpr std::array<std::string_view, 11> ENGLISH_NUMBERS{
    "", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// One message in both languages. A caller passes the same arguments whatever the language, and
// each text picks those it needs by index, so the two may order them differently or leave some
// out. DifficultyLine is such a row: the Chinese reads {1} and the English {0}, so both must be
// passed. Renumbering a placeholder in one text therefore means checking the other text and the
// callers. The views point at string literals, which live as long as the program.
struct Pattern {
  // Not used to find a row at run time. It is there so that the assertion below the table can
  // compare it with the row's index while compiling.
  Message message;
  // Also the text for any language value other than English, since message_pattern tests for
  // English alone.
  std::string_view chinese;
  // Chosen only when the language is exactly Language::English. Where the English needs another
  // form of an argument than the Chinese, that form travels as an extra argument: StoryPeople
  // takes the number of digits from {1} here and from {0} in the Chinese.
  std::string_view english;
};

// Chinese with full-width punctuation and 「」; a guess's letter stands apart from the Chinese
// around it, a place's 第 does not.
constexpr std::array CATALOGUE{
    Pattern{Message::SettledLine, "於是{0}。", "So {0}."},
    Pattern{Message::SupposedLine, "推下去：{0}。", "Following it: {0}."},
    Pattern{Message::FactSeparator, "；", "; "},
    Pattern{Message::GuessRightAt, "{0} 猜對的是{1}", "{0} is right at {1}"},
    Pattern{Message::PlaceIs, "{0}是 {1}", "{0} is {1}"},
    Pattern{Message::PlaceIsInEveryCase, "{0}是 {1}（{2} 剩下的可能都含此位）",
            "{0} is {1} (every case left for {2} has it)"},
    Pattern{Message::PlaceIsByElimination, "{0}是 {1}（{2} 已排除）", "{0} is {1} ({2} ruled out)"},
    Pattern{Message::HintPointer, "用「{0}」：{1}", "Use \u201c{0}\u201d: {1}"},
    Pattern{Message::IdeaCountAgreeing, "數一數猜對的位置，只有{0}。",
            "count the right places; guesses agree only at {0}."},
    Pattern{Message::IdeaCountNoneAgree, "數一數猜對的位置，沒有一位有兩人猜同一數字。",
            "count the right places; no two guesses agree at any place."},
    Pattern{Message::IdeaRepeatedDigit, "{0} 猜了不只一個 {1}，而密碼的數字各不相同。",
            "{0} has {1} more than once; the code's digits all differ."},
    Pattern{Message::IdeaDigitTaken, "{0}只剩一個數字可填：其他位置呢？",
            "{0} has one digit left: what does that mean for the other places?"},
    Pattern{Message::IdeaDigitRuledOut, "{0}不可能是 {1}：誰在那裡猜 {1}？",
            "{0} cannot be {1}: who guessed {1} there?"},
    Pattern{Message::IdeaKnownDigit, "{0}已知是 {1}：誰在那裡猜 {1}？",
            "{0} is known to be {1}: who guessed {1} there?"},
    Pattern{Message::IdeaRightInEveryCase, "列出 {0} 剩下的可能{1}：哪一位每種都有？",
            "list the cases left for {0}{1}: which place is in all of them?"},
    Pattern{Message::IdeaWrongInEveryCase, "列出 {0} 剩下的可能{1}：哪一位每種都沒有？",
            "list the cases left for {0}{1}: which place is in none of them?"},
    Pattern{Message::IdeaTwoGuesses, "假設 {0} 猜對{1}，再找 {2} 還剩的可能。",
            "suppose {0} is right at {1} and look for a case left for {2}."},
    Pattern{Message::IdeaThreeGuesses, "假設 {0} 猜對{1}，看 {2} 還能怎樣，再找 {3} 還剩的可能。",
            "suppose {0} is right at {1}, see what that leaves {2}, and look for a case left for "
            "{3}."},
    Pattern{Message::IdeaTrialOnPair, "試著假設 {0} 猜對{1}，一路推下去。",
            "try supposing {0} is right at {1} and follow it through."},
    Pattern{Message::IdeaTrialOnDigit, "試著假設{0}是 {1}，一路推下去。",
            "try supposing {0} is {1} and follow it through."},
    Pattern{Message::IdeaLookAt, "看{0}。", "look at {0}."},
    Pattern{Message::CasesListed, "（{0}）", " ({0})"},
    Pattern{Message::AgreeingGroup, "{0} {1} 都猜 {2}", "{0} ({1} on {2})"},
    Pattern{Message::GroupSeparator, "，", ", "},
    Pattern{Message::CellTheirDigit, "{0}（{1} 的數字）", "{0} ({1}'s digit)"},
    Pattern{Message::CellsTheirDigits, "{0}（{1} 的數字）", "{0} ({1}'s digits)"},
    Pattern{Message::CellsRightThere, "{0}（是 {1} 的 {2}）", "{0} ({1}'s {2})"},
    Pattern{Message::CellsWrongThere, "{0}（和 {1} 一樣錯）", "{0} (wrong, as {1} is there)"},
    Pattern{Message::CellElsewhere, "{0}（{1} 的 {2} 在別處）", "{0} ({1}'s {2} is elsewhere)"},
    Pattern{Message::CellsElsewhere, "{0}（{1} 的 {2} 在別處）", "{0} ({1}'s {2} are elsewhere)"},
    Pattern{Message::CaseLeavesNoDigit, "，{0}（只剩 {1}）就沒有數字",
            " would leave {0} (only {1}) no digit"},
    Pattern{Message::CaseLeavesDigitTwice, "，{0}都只能是 {1}", " would leave {0} both only {1}"},
    Pattern{Message::AnotherCase, "；若猜對", "; at "},
    Pattern{Message::CellNotRight, "{0} 在{1}不會對", "{0} could not be right at {1}"},
    Pattern{Message::CellsNotRight, "{0} 在{1}都不會對", "{0} could not be right at {1}"},
    Pattern{Message::CellRight, "{0} 在{1}會對", "{0} would be right at {1}"},
    Pattern{Message::CellsRight, "{0} 在{1}都會對", "{0} would be right at {1}"},
    Pattern{Message::MoreThanTwo, "，多於兩位", ", more than two"},
    Pattern{Message::Neighbours, "，而這兩位相鄰", ", which are neighbours"},
    Pattern{Message::NoLongerACase, "，但 {0} 已沒有這種可能", ", a case no longer left for {0}"},
    Pattern{Message::CasesOf, "{0} 若猜對{1}", "{0} at {1}"},
    Pattern{Message::ClauseSeparator, "；", "; "},
    Pattern{Message::SupposeGuess, "若 {0} 猜對{1}（{2}），", "Were {0} right at {1} ({2}), "},
    Pattern{Message::SupposeCase, "若是{0}（{1}），", "At {0} ({1}), "},
    Pattern{Message::NoCaseLeft, "：{0} 就沒有可能", ": no case is left for {0}"},
    Pattern{Message::SoFollows, "{0}，所以 ", "{0}, so "},
    Pattern{Message::MiddleOnly, "{0} 只能猜對{1}", "{0} could only be right at {1}"},
    Pattern{Message::ThenLast, "；那麼 {0}", "; then {0}"},
    Pattern{Message::AtBranch, "；若是{0}，{1}", "; at {0}, {1}"},
    Pattern{Message::EitherWayNoCase, "：無論哪種，{0} 都沒有可能",
            ": either way no case is left for {0}"},
    Pattern{Message::NotRightThere, "，所以 {0} 猜對的不是這兩位。",
            ", so {0} is not right there."},
    Pattern{Message::CasesRemoved, "{0} 猜對的不會是{1}：", "{0} cannot be right at {1}:"},
    Pattern{Message::SentenceEnd, "。", "."},
    Pattern{Message::RepeatedDigitSentence,
            "{0} 在{1}都猜 {2}，而密碼的數字各不相同，所以其中最多只有一位猜對。",
            "{0} has {2} at {1}, and the code's digits are all different, so at most one of them "
            "is right."},
    Pattern{Message::DigitTakenSentence, "{0}只剩 {2} 可填，所以其他位置都不是 {2}。",
            "Place {1} can only be {2}, so no other place is {2}."},
    Pattern{Message::DigitRuledOutSentence, "{0}不可能是 {2}，所以 {3} 在{0}猜的 {2} 不對。",
            "Place {1} cannot be {2}, so {3}'s {2} at {0} is not right."},
    Pattern{Message::KnownDigitSentence,
            "{0}已知是 {2}，正是 {3} 在那裡猜的數字，所以{0}是 {3} 猜對的位置之一。",
            "Place {1} is known to be {2}, as {3} has it, so {0} is one of {3}'s right places."},
    Pattern{Message::CaseLeft, "{0} 猜對的位置剩下的可能{1}", "The case left for {0}{1}"},
    Pattern{Message::EveryCaseLeft, "{0} 猜對的位置剩下的每種可能{1}",
            "Every case left for {0}{1}"},
    Pattern{Message::CasesLeftUnlisted, "{0} 猜對的位置剩下的可能", "Every case left for {0}"},
    Pattern{Message::RightInEveryCaseSentence, "{0}都含{1}，所以{2}。",
            "{0} includes {1}, so {2}."},
    Pattern{Message::WrongInEveryCaseSentence, "{0}都不含{1}，所以{2}。",
            "{0} leaves out {1}, so {2}."},
    Pattern{Message::NoneAgree, "沒有一位有兩人猜同一數字", "No two guesses agree at any place"},
    Pattern{Message::AgreeOnlyAt, "只有{0}", "Guesses agree only at {0}"},
    Pattern{Message::JustThoseThereAre, "正好是 {0} 個", "just the {0} there are"},
    Pattern{Message::MoreThanThereAre, "只比 {0} 多 {1}", "{1} more than there are"},
    Pattern{Message::CountingSentence,
            "{0} 人各猜對 {1} 位，共 {2} 個，分在 {3} 位上，而一位上只有猜同一數字的人能一起猜對。"
            "{4}，所以最多容得下 {5} 個，{6}：{7}。",
            "{0} guesses with {1} right places each make {2} right places over {3} places, and "
            "only guesses showing one digit at a place can be right there together. {4}, so the "
            "places hold at most {5} right guesses, {6}: {7}."},
    Pattern{Message::NoCaseLeftFor, "{0} 猜對的位置就沒有任何可能了", "no case is left for {0}"},
    Pattern{Message::NoDigitLeftAt, "{0}就沒有數字可填了", "{0} is left with no digit"},
    Pattern{Message::TrialSentence,
            "試一種情況：假設{0}，由此推下去（見下方），{1}，所以這個假設不成立。",
            "Try a case: suppose {0}; following it (see below), {1}, so that supposition is "
            "false."},
    Pattern{Message::CountingNeighboursSentence,
            "{0} 人各猜對 {1} 位，共 {2} 個，分在 {3} 位上，而一位上只有猜同一數字的人能一起猜對。"
            "{4}；{8}。於是最多容得下 {5} 個，{6}：{7}。",
            "{0} guesses with {1} right places each make {2} right places over {3} places, and "
            "only guesses showing one digit at a place can be right there together. {4}; {8}. So "
            "the places hold at most {5} right guesses, {6}: {7}."},
    Pattern{Message::IdeaCountNeighbours,
            "數一數猜對的位置：{0} 在{3}猜的 {1} 和 {2} 相鄰，不會都對。",
            "count the right places: {0}'s {1} and {2} at {3} are neighbours, so {0} is not right "
            "at both."},
    Pattern{Message::IdeaCountSameDigit, "數一數猜對的位置：{1}相鄰，不能都是 {0}。",
            "count the right places: {1} are neighbours and cannot both be {0}."},
    Pattern{Message::IdeaSplit, "{0}只剩 {1}：每種都試，看哪種走不通。",
            "{0} can only be {1}: try each and see which fails."},
    Pattern{Message::NeighboursNotBoth, "{0}不能都是 {1}", "{0} cannot both be {1}"},
    Pattern{Message::NeighbourGuessClash,
            "{0} 在第 {1} 位猜 {2}、在第 {3} 位猜 {4}，兩位相鄰，{0} 不會都對",
            "{0}'s {2} at place {1} and {4} at place {3} are neighbours and {0} is not right at "
            "both"},
    Pattern{Message::NeighboursHoldAtMost, "{0}，所以{1}合起來最多有 {2} 人猜對{3}，不是 {4} 人",
            "{0}, so {1} together hold at most {2} right guesses{3}, not {4}"},
    Pattern{Message::NoOtherDigitsMore, "（換成別的數字，猜中的人也不會更多）",
            " (no other two digits there are shown by more)"},
    Pattern{Message::MisfitHead, "{0} 猜 {1}：", "{0} guesses {1}: "},
    Pattern{Message::MisfitNoneRight, "沒有任何數字在正確的位置，應有 {0} 個。\n",
            "no digit in the right place; it should have {0}.\n"},
    Pattern{Message::MisfitOneRight, "只有 {0} 個數字在正確的位置（{1}），應有 {2} 個。\n",
            "only {0} digit in the right place ({1}); it should have {2}.\n"},
    Pattern{Message::MisfitFewRight, "只有 {0} 個數字在正確的位置（{1}），應有 {2} 個。\n",
            "only {0} digits in the right place ({1}); it should have {2}.\n"},
    Pattern{Message::MisfitTooManyRight, "有 {0} 個數字在正確的位置（{1}），應只有 {2} 個。\n",
            "{0} digits in the right place ({1}); it should have only {2}.\n"},
    Pattern{Message::MisfitNeighbours, "在正確位置的 {0} 個數字相鄰（{1}），但它們不應相鄰。\n",
            "its {0} digits in the right place are neighbours ({1}), which they may not be.\n"},
    Pattern{Message::WrongCode, "\n密碼 {0} 不正確：\n", "\nCode {0} is not right:\n"},
    Pattern{Message::GuessHint, "\n提示：{0} 猜對的兩個數字\n",
            "\nHint: the two digits {0} has in the right place\n"},
    Pattern{Message::Congratulation, "\n恭喜！{0} 正是保險箱的密碼。您猜了 {1}，用了 {2}。\n",
            "\nCongratulations! {0} is the safe\u2019s code. You tried {1} and used {2}.\n"},
    Pattern{Message::TriedOneCode, "{0} 次", "{0} code"},
    Pattern{Message::TriedCodes, "{0} 次", "{0} codes"},
    Pattern{Message::UsedOneHint, "{0} 個提示", "{0} hint"},
    Pattern{Message::UsedHints, "{0} 個提示", "{0} hints"},
    Pattern{Message::StepHintHead, "\n提示（共 {0} 步）：\n", "\nHint ({0} steps):\n"},
    Pattern{Message::AllStepsGiven, "\n提示：推理的步驟都已給過。\n",
            "\nHint: every step of the reasoning has been given.\n"},
    Pattern{Message::GameHint, "\n提示：{0}", "\nHint: {0}"},
    Pattern{Message::GameHintLine, "\n提示：{0}\n", "\nHint: {0}\n"},
    Pattern{Message::GameHintPointer, "\n提示：{0}再輸入 h 看完整的一步。\n",
            "\nHint: {0} Type h again for the whole step.\n"},
    Pattern{Message::NoCodeFits, "找不到符合條件的密碼！\n", "No code fits the guesses!\n"},
    Pattern{Message::NoSingleAnswer, "這些猜測無法得出唯一解！\n",
            "These guesses do not give a single answer!\n"},
    Pattern{Message::OneCodeFits, "唯一可能的密碼是: {0}\n", "The one code that fits: {0}\n"},
    Pattern{Message::FromYourGuesses, "根據您的猜測：\n", "From your guesses:\n"},
    Pattern{Message::NumberedGuess, "Guess #{0}: {1}\n", "Guess #{0}: {1}\n"},
    Pattern{Message::RightDigitsHeading, "每個猜測中位置正確的兩個數字：\n",
            "The two digits in the right place of each guess:\n"},
    Pattern{Message::ConflictHeading, "光是以下 {0} 個猜測就已找不到符合的密碼，可能有輸入錯誤：\n",
            "These {0} guesses alone leave no code, so something may be mistyped:\n"},
    Pattern{Message::SeveralCodesFit, "符合所有猜測的密碼共有 {0} 個。\n",
            "Several codes fit: {0} of them.\n"},
    Pattern{Message::NumberRange, "{0} 到 {1}", "{0} to {1}"},
    Pattern{Message::CodeLengths, "密碼可有 {0} 個數字", "a code has {0} digits"},
    Pattern{Message::PeopleRange, "{0} 個數字的密碼可有 {1} 人", "people for {0} digits: {1}"},
    Pattern{Message::MixedLengths,
            "第 1 個猜測有 {0} 個數字，第 {1} 個猜測卻有 {2} 個；每個猜測的數字個數必須相同。",
            "Guess 1 has {0} digits but guess {1} has {2}; all guesses must have one length."},
    Pattern{Message::DifficultyLine, "難度：{1}\n", "Grade: {0}\n"},
    Pattern{Message::NoPuzzleOfGrade,
            "找不到難度為「{1}」的題目：從這個種子出發改出的 {2} 題都不是這個難度。\n"
            "請換個種子、難度或大小再試。\n",
            "No {0} puzzle turned up: none of the {2} puzzles built from this seed has that "
            "grade.\nTry another seed, grade or size.\n"},
    Pattern{Message::StepHead, "步驟 {0}（{1}）：", "Step {0} ({1}): "},
    Pattern{Message::ReasoningHeading, "\n推理過程：\n", "\nThe reasoning:\n"},
    Pattern{Message::GridHeading, "步驟 {0} 之後（x：這一步刪去的）：",
            "After step {0} (x: ruled out by this step):"},
    Pattern{Message::GridPlaceColumn, "位置", "place"},
    Pattern{Message::GridPlaceLabel, "第 {0} 位", "place {0}"},
    Pattern{Message::SeedLine, "種子：{0}\n", "Seed: {0}\n"},
    Pattern{Message::AnswerLine, "\n答案: {0}\n", "\nAnswer: {0}\n"},
    // A numeral stands apart from the Chinese after it, a number word does not.
    Pattern{Message::PeopleAsNumeral, "{0} 人", "{0}"},
    Pattern{Message::PeopleAsWord, "{0}人", "{0}"},
    Pattern{Message::RandomPuzzleQuestion,
            "假設{0}足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n",
            "If the {0} are clever enough, can they reason out the code? What is it?\n"},
    Pattern{Message::CodePuzzleQuestion, "假設{0}足夠聰明，請問他們能否推理出正確的密碼？\n",
            "If the {0} are clever enough, can they reason out the code?\n"},
    Pattern{Message::StoryOnePerson,
            "\nPelto 的私人保險箱密碼為 {0} 個不同的數字。\n現有{2}猜測密碼，{4}。\n"
            "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n{5}",
            "\nThe code of Pelto\u2019s private safe is {1} different digits.\n"
            "{3} person guesses it: {4}.\nPelto says: \"Each of you has exactly two digits in "
            "the right place, and those places are not next to each other.\"\n{5}"},
    Pattern{Message::StoryPeople,
            "\nPelto 的私人保險箱密碼為 {0} 個不同的數字。\n現有{2}猜測密碼，{4}。\n"
            "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n{5}",
            "\nThe code of Pelto\u2019s private safe is {1} different digits.\n"
            "{3} people guess it: {4}.\nPelto says: \"Each of you has exactly two digits in "
            "the right place, and those places are not next to each other.\"\n{5}"},
    Pattern{Message::StoryGuess, "{0} 猜 {1}", "{0} guesses {1}"},
    Pattern{Message::StoryGuessSeparator, ", ", ", "},
    // A guess's errors in Chinese, their reasons in English, which follow the guess named.
    Pattern{Message::GuessWrongLength, "輸入不合法，必須為 {0} 個數字\n", "must be {0} digits."},
    Pattern{Message::GuessNotDigit, "輸入不合法，請只輸入數字。\n", "may hold digits only."},
    Pattern{Message::GuessRepeatedDigit, "輸入不合法，不能有重複的數字。\n",
            "may not repeat a digit."},
    Pattern{Message::CodeWrongLength, "密碼格式不正確！需要 {0} 個不同的數字。\n",
            "That is no code: it must be {0} digits.\n"},
    Pattern{Message::CodeNotDigit, "密碼格式不正確！請只輸入數字。\n",
            "That is no code: it may hold digits only.\n"},
    Pattern{Message::CodeRepeatedDigit, "密碼格式不正確！每個數字必須不同。\n",
            "That is no code: it may not repeat a digit.\n"},
    Pattern{Message::MarkedRightButWrong, "{0} 在{2}的 {1} 標了「對」，但它其實不對。",
            "{0}'s {1} at {2} is marked right, but it is wrong."},
    Pattern{Message::MarkedWrongButRight, "{0} 在{2}的 {1} 標了「錯」，但它其實是對的。",
            "{0}'s {1} at {2} is marked wrong, but it is right."},
    Pattern{Message::MarksSettle, "您的標記已經只剩一個密碼了，請輸入它。",
            "Your marks already leave one code: type it."},
    Pattern{Message::DigitOr, " 或 ", " or "},
    Pattern{Message::Quoted, "「{0}」", "\u201c{0}\u201d"},
    Pattern{Message::ValueMissing, "選項 {0} 需要一個值", "option {0} needs a value"},
    Pattern{Message::ValueNamed, "{0} 的值{1}", "the value {1} of {0}"},
    Pattern{Message::NotDecimal, "{0}不是十進位的非負整數", "{0} is not a decimal whole number"},
    Pattern{Message::ValueDoesNotWork, "{0}不可用（{1}）", "{0} does not work ({1})"},
    Pattern{Message::ValueTooLarge, "{0}太大（最大為 {1}）", "{0} is too large (at most {1})"},
    Pattern{Message::ValueTooSmall, "{0}太小（最小為 {1}）", "{0} is too small (at least {1})"},
    // As the page says it: "Guess 1, \u201c123\u201d, must be 7 digits."
    Pattern{Message::EntryRefused, "{0}{1}：{2}", "{0}, {1}, {2}"},
    Pattern{Message::EntryRefusedUnshown, "{0}{1}：{2}", "{0} {2}"},
    Pattern{Message::NotAGrade, "{0}不是難度（可用 {1}）", "{0} is not a grade (one of {1})"},
    Pattern{Message::GradeTwice, "{0}重複了難度", "{0} names a grade twice"},
    Pattern{Message::NotALanguage, "{0}不是語言（可用 {1}）", "{0} is not a language (one of {1})"},
    Pattern{Message::ChoiceSeparator, "、", ", "},
    Pattern{Message::Seconds, "{0} 秒", "{0} s"},
    Pattern{Message::MinutesSeconds, "{0} 分 {1} 秒", "{0} min {1} s"},
    Pattern{Message::HoursMinutes, "{0} 小時 {1} 分", "{0} h {1} min"},
    Pattern{Message::Progress, "已完成 {0}/{1} 題，約剩 {2}",
            "{0}/{1} puzzles done, about {2} left"},
    Pattern{Message::NoNewPuzzle,
            "safe-puzzle: 已有 {0}/{1} 題，連續 {2} 次抽到的都是題庫已有的題目：{3}（位數/人數）"
            "的不同題目太少，請減少題數或改用其他大小。\n",
            "safe-puzzle: after {0} of {1} items, {2} tries in a row drew only puzzles already in "
            "the bank: size {3} (digits/people) has too few distinct puzzles; ask for fewer items "
            "or another size.\n"},
    Pattern{Message::NoNewPuzzleOfGrades,
            "safe-puzzle: 已有 {0}/{1} 題，連續 {2} 次抽到的都是題庫已有的題目：{3}（位數/人數）"
            "所要難度的不同題目太少，請減少題數或改用其他大小。\n",
            "safe-puzzle: after {0} of {1} items, {2} tries in a row drew only puzzles already in "
            "the bank: size {3} (digits/people) has too few distinct puzzles of the grades asked; "
            "ask for fewer items or another size.\n"},
    Pattern{Message::ProgramSays, "safe-puzzle: {0}", "safe-puzzle: {0}"},
    Pattern{Message::UnknownOption, "不認識的選項{0}", "unknown option {0}"},
    Pattern{Message::UnexpectedArgument, "多餘的參數{0}", "unexpected argument {0}"},
    Pattern{Message::UnknownSubcommand, "不認識的子命令{0}", "unknown subcommand {0}"},
    Pattern{Message::StepsTakesOnlyFull, "選項 --steps 只接受 =full",
            "option --steps takes no value but full"},
    Pattern{Message::TakesNoValue, "選項 {0} 不接受值", "option {0} takes no value"},
    Pattern{Message::NoGuessesGiven, "缺少猜測", "no guesses given"},
    Pattern{Message::GuessNumbered, "第 {0} 個猜測", "Guess {0}"},
    Pattern{Message::NoCodeGiven, "缺少密碼", "no code given"},
    Pattern{Message::TheCode, "密碼", "The code"},
    Pattern{Message::HoldOutNeedsFile, "--hold-out 需要 --hold-out-file 檔案，寫入留存的題目",
            "--hold-out needs --hold-out-file FILE, the file for its items"},
    Pattern{Message::HoldOutFileNeedsCount, "--hold-out-file 需要 --hold-out K，K 至少為 1",
            "--hold-out-file needs --hold-out K, at least 1"},
    Pattern{Message::ScoreNeedsTwoFiles, "score 需要兩個檔案：題庫與答案",
            "score needs two files: BANK and ANSWERS"},
    Pattern{Message::CommandLineUnreadable, "無法解讀命令列（{0}）",
            "cannot read the command line ({0})"},
    Pattern{Message::FailedLine, "safe-puzzle: {0} 第 {1} 行：{2}\n",
            "safe-puzzle: {0} line {1}: {2}\n"},
    Pattern{Message::NotJsonLine, "不是一行 JSON（第 {0} 個位元組：{2}）",
            "not a line of JSON ({1} at byte {0})"},
    Pattern{Message::NotJsonObject, "不是 JSON 物件", "not a JSON object"},
    Pattern{Message::NotBankItem, "不是題庫的題目（須有 id、位數相符的答案、難度與大小）",
            "not an item of a bank (an id, an answer of its digits, a grade and a size)"},
    Pattern{Message::IdTwiceInBank, "id「{0}」重複", "the id \"{0}\" comes twice"},
    Pattern{Message::NoBankItem, "題庫沒有題目", "no item in the bank"},
    Pattern{Message::NoIdString, "沒有字串 \"id\"", "no \"id\" string"},
    Pattern{Message::IdNotInBank, "id「{0}」不在題庫 {1} 中",
            "the id \"{0}\" is not in the bank {1}"},
    Pattern{Message::IdAnsweredTwice, "id「{0}」答了兩次", "the id \"{0}\" is answered twice"},
    Pattern{Message::CannotReadFile, "safe-puzzle: 無法讀取 {0}: {1}\n",
            "safe-puzzle: cannot read {0}: {1}\n"},
    Pattern{Message::ColumnGroup, "分組", "group"},
    Pattern{Message::ColumnItems, "題數", "items"},
    Pattern{Message::ColumnRight, "答對", "right"},
    Pattern{Message::ColumnWrong, "答錯", "wrong"},
    Pattern{Message::ColumnAccuracy, "正確率", "accuracy"},
    Pattern{Message::ColumnPlaces, "位置正確", "places"},
    Pattern{Message::ColumnMissing, "缺答", "missing"},
    Pattern{Message::ColumnUnreadable, "無法讀取", "unreadable"},
    Pattern{Message::GroupAll, "全部", "all"},
    Pattern{Message::GradeName, "{1}", "{0}"},
    Pattern{Message::PlayPrompt, "\n請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）：\n",
            "\nType the code (h for a hint, or q to give up and see the answer):\n"},
    Pattern{Message::KnownGridHeading, "提示至今所知（x：上一步刪去的）：",
            "What the hints have shown (x: ruled out by the last step):"},
    Pattern{Message::CodeReadFailed, "讀取密碼失敗", "Reading the code failed"},
    Pattern{Message::HoldOutWriteFailed, "寫入 {0} 失敗", "Writing {0} failed"},
    Pattern{Message::HelpPointer, "請執行「{0} --help」查看用法。\n",
            "Run \"{0} --help\" to see the usage.\n"},
    Pattern{Message::EveryCodeThatFits, "所有符合的密碼（共 {0} 個）：\n",
            "Every code that fits ({0} in all):\n"},
    Pattern{Message::HoldOutIsOutput, "--hold-out-file 不能是標準輸出 (stdout) 寫入的檔案",
            "--hold-out-file cannot be the file standard output writes to"},
    Pattern{Message::GradeNotAtLength, "{0} 位數的密碼沒有難度為「{2}」的題目；它有的難度：{3}",
            "Codes of {0} digits make no {1} puzzles; the grades they have: {3}"},
};
// The table's size is deduced from its rows, so leaving one out is no error in itself. The order
// check that follows looks only at rows that are present: with the last row missing, all the
// others would still sit at their own index and pass. Comparing the counts catches that case.
static_assert(CATALOGUE.size() == MESSAGE_COUNT, "every message has its patterns");
// The table is indexed by the message: say() needs no search.
static_assert([] {
  // Runs while compiling, so a misplaced row stops the build and does not show up as a wrong text.
  // A row inserted in the middle shifts the later ones by one and fails at the first row whose
  // index no longer agrees. A message listed twice fails as well, because one value cannot equal
  // two indices.
  for (std::size_t index = 0; index < CATALOGUE.size(); ++index) {
    // Row 3, for example, is GuessRightAt, so that enumerator must have the value 3. A new message
    // therefore goes to the same place in the enumeration and in the table.
    if (static_cast<std::size_t>(CATALOGUE[index].message) != index) {
      return false;
    }
  }
  return true;
}());

}  // namespace

// Gives a word for 1 to 10 and decimal digits for everything else: 4 becomes "four" or "四", 12
// becomes "12" and 0 becomes "0". The caller gets a string of its own, not a view into the tables.
std::string number_word(std::size_t number, Language language) {
  // Both tests guard the look-up below. Zero would otherwise find the empty slot 0 and vanish from
  // the sentence, and 11 or more would read past the end of the tables. The type is unsigned, so
  // there is no negative case to handle.
  if (number == 0 || number >= CHINESE_NUMBERS.size()) {
    return std::to_string(number);
  }
  return std::string{language == Language::English ? ENGLISH_NUMBERS[number]
                                                   : CHINESE_NUMBERS[number]};
}

// Builds a list in which the index is the number: entries 0 to 10, eleven in all. It differs from
// number_word at zero only, where it holds a word and not the digit "0".
std::vector<std::string> number_words(Language language) {
  // Entry 0 has to be in place before the loop, so that the word for n lands at index n. The two
  // literals have different lengths in bytes; the conditional turns both into plain pointers, and
  // the braces then make one string of the chosen one.
  std::vector<std::string> words{language == Language::English ? "no" : "零"};
  // Starts at 1 because entry 0 is already there, and ends at 10, the last number with a word, so
  // number_word's branch for digits is not taken from here.
  for (std::size_t number = 1; number < CHINESE_NUMBERS.size(); ++number) {
    words.push_back(number_word(number, language));
  }
  return words;
}

namespace {

// Tells whether the text begins, or with `end` set finishes, with an ASCII character. One byte is
// enough at either end, because in UTF-8 every byte of a longer character is 0x80 or more. "A" is
// the byte 0x41 and gives true; "三" is E4 B8 89 and gives false from both sides. An empty text
// gives false, so it asks for no space.
bool ascii_at(std::string_view text, bool end) {
  // The emptiness test must come first, as front() and back() are undefined on an empty view. The
  // cast matters where char is signed: there the byte E4 is negative, would compare as less than
  // 0x80, and Chinese text would be taken for ASCII.
  return !text.empty() && static_cast<unsigned char>(end ? text.back() : text.front()) < 0x80;
}

}  // namespace

// Joins the items with commas and puts the joining word before the last one. "A", "B", "C" give
// "A, B and C" in English, with no comma before the word, and "A、B 和 C" in Chinese. An empty list
// gives an empty string, and a single item comes back unchanged.
std::string joined_list(const std::vector<std::string>& items, Language language, ListJoint joint) {
  const bool english = language == Language::English;
  // A value of `joint` other than Or is written as "and", so a further kind of joint would need
  // its own case in both language branches below.
  const bool either = joint == ListJoint::Or;
  std::string text;
  for (std::size_t index = 0; index < items.size(); ++index) {
    // The separator is written in front of an item and not behind it. The first item therefore
    // gets none, and nothing has to be trimmed from the end.
    if (index > 0) {
      // Decides between comma and word. With two items the second is already the last, so the
      // comma branch is skipped: "A or B". With three, index 1 takes the comma and index 2 the
      // word.
      const bool last = index + 1 == items.size();
      if (!last) {
        // The Chinese comma is full-width and brings its own spacing, so the neighbours are not
        // examined here as they are for the joining word.
        text += english ? ", " : "、";
      } else if (english) {
        // The spaces belong to the word on both sides, which is why the English branch does not
        // look at the characters next to it.
        text += either ? " or " : " and ";
      } else {
        // A letter or a digit stands apart from the Chinese word beside it.
        text += ascii_at(text, true) ? " " : "";
        // The order of these three steps counts. The left side is judged while `text` still ends
        // with what came before, since once the word is added its last byte is Chinese. The right
        // side is judged from the item about to be added. The sides are independent: "A" and "B"
        // give "A 或 B", "一" and "三" give "一或三", and "A" and "三" give "A 或三".
        text += either ? "或" : "和";
        text += ascii_at(items[index], false) ? " " : "";
      }
    }
    text += items[index];
  }
  return text;
}

// Returns the raw pattern, placeholders included, in constant time. The view points into the
// catalogue's literals, so it stays valid for the whole run and need not be copied.
std::string_view message_pattern(Message message, Language language) {
  const auto index = static_cast<std::size_t>(message);
  SAFE_PUZZLE_EXPECTS(index < CATALOGUE.size());
  // The index is tested again so that the read stays inside the table even if execution goes on
  // past the check above. Such a message would get the pattern of row 0.
  const Pattern& pattern = CATALOGUE[index < CATALOGUE.size() ? index : 0];
  return language == Language::English ? pattern.english : pattern.chinese;
}

// Replaces {N} with argument N and a doubled brace with a single one, in one pass from left to
// right. "the value {1} of {0}" with "--seed" and "12" gives "the value 12 of --seed". Arguments
// are copied as they are and not scanned again, so braces inside them stay. That matters because a
// finished message can itself be an argument of another.
std::string positional_format(std::string_view pattern,
                              std::initializer_list<std::string_view> arguments) {
  std::string text;
  // Moves by bytes, not characters. That does no harm to the Chinese texts, since no byte of a
  // multi-byte UTF-8 character can equal a brace or a digit. `at` is also moved inside the body,
  // where more than one byte is consumed.
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char character = pattern[at];
    // Must come before the placeholder is parsed, or the first half of "{{" would be taken for the
    // start of one. "{{0}}" comes out as "{0}": one brace from the first pair, the 0 as ordinary
    // text, one brace from the second pair. The test on the length keeps a brace at the very end
    // from reading beyond the pattern.
    if ((character == '{' || character == '}') && at + 1 < pattern.size() &&
        pattern[at + 1] == character) {
      text += character;
      // Steps over the second brace of the pair; the loop's own increment then goes on to the
      // character after it.
      ++at;
      continue;
    }
    // Ordinary text. The closing brace of a placeholder does not come through here, because the
    // code below moves `at` onto it and the loop then steps past it.
    if (character != '{') {
      text += character;
      continue;
    }
    std::size_t index = 0;
    // Starts just behind the opening brace. If it still stands there after the loop, the braces
    // held no digit, which is what the check below tests with `end > at + 1`.
    std::size_t end = at + 1;
    // Stops at the first character that is not a digit, or at the end of the pattern. The length
    // is tested first, so an unclosed placeholder does not lead to a read beyond the text.
    while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') {
      // Reads all the digits, not just one, so indices above 9 work: "{12}" gives 1, then 1 * 10 +
      // 2 = 12.
      index = index * 10 + static_cast<std::size_t>(pattern[end] - '0');
      ++end;
    }
    // The only form accepted is digits followed directly by the closing brace, with an argument
    // for that index. Neither "{}" nor a format such as "{0:>3}" meets it, so catalogue texts have
    // to keep to plain numbered placeholders. `end < pattern.size()` stands before the look at
    // `pattern[end]` because the digits may run to the end of the text.
    SAFE_PUZZLE_EXPECTS(end > at + 1 && end < pattern.size() && pattern[end] == '}' &&
                        index < arguments.size());
    // Tested again for the case that execution goes on past the check: an index without an
    // argument then adds nothing, and the list is not read beyond its end.
    if (index < arguments.size()) {
      // An initializer_list has no subscript operator, so the element is reached through the
      // pointer to its first one.
      text += arguments.begin()[index];
    }
    // Leaves `at` on the closing brace, not behind it, because the loop adds one more. For "{0}."
    // `end` is 2, and the next round reads the full stop at 3. Adding one here as well would
    // swallow that character.
    at = end;
  }
  return text;
}

// Picks the text for the message and language and fills in the arguments, the first of them being
// {0}. Both builds accept arguments that a text does not use, which is what lets the two languages
// share one list. NotJsonLine, for instance, reads {0} and {2} in Chinese but {1} and {0} in
// English, so its caller has to pass all three. The result is a string of its own, so the
// arguments need to live only for the length of the call.
std::string say(Message message, Language language,
                std::initializer_list<std::string_view> arguments) {
  const std::string_view pattern = message_pattern(message, language);
#ifdef __EMSCRIPTEN__
  // The page: {fmt}'s formatting would add 45 KB to its WebAssembly, and the catalogue needs
  // only positional strings, which this does as {fmt} does (a test compares the two).
  return positional_format(pattern, arguments);
#else
  // How many arguments there are is known only at run time, so they cannot be handed to {fmt} as a
  // fixed parameter list; this store gathers them one by one.
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // The order of pushing sets the numbering: the argument pushed first answers to {0}, the next to
  // {1}.
  for (const std::string_view argument : arguments) {
    store.push_back(argument);
  }
  // The pattern comes from a table and is parsed at run time, so the compiler does not check it
  // against the arguments. A placeholder whose index has no argument makes {fmt} throw a
  // format_error here, where positional_format would go through SAFE_PUZZLE_EXPECTS.
  return fmt::vformat(pattern, store);
#endif
}

}  // namespace safe_puzzle
