/*
 * Builds the help texts, in Chinese or English, and the one-line pointer to them that follows a
 * usage error. A request for a subcommand's help is answered with its usage line, a blank line and
 * a body of options, and the body is put together from blocks that several subcommands share.
 * Lists that depend on the program's limits (people per length, grades per length, reasoning
 * rules, thread count) are built from the tables and constants when the help is asked for, while
 * the rest is fixed prose kept once per language. The functions keep no state, so they can be
 * called in any order. Blocks end with a line feed and option lines carry their own indentation,
 * so a block can be followed directly by the next.
 */
#include "cli/help.hpp"

#include <algorithm>

#include "cli/bank_command.hpp"
#include "cli/jobs.hpp"
#include "generate/graded.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/words.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/rule_table.hpp"

namespace safe_puzzle {

namespace {

// Used only by help_pointer. The usage lines and the prose below spell the program's name out in
// their literals, so a new name has to be changed there as well.
constexpr std::string_view PROGRAM = "safe-puzzle";
constexpr Language CHINESE = Language::TraditionalChinese;

// Where a usage that takes two lines goes on, in every help that shows it.
constexpr std::string_view USAGE_GOES_ON = "\n        ";

// A subcommand's usage; its values are named in `language`.
std::string usage_line(Subcommand subcommand, Language language) {
  // The language changes only the placeholders a user replaces, such as GUESS... or CODE; option
  // names and their value letters are the same in both. The callers add what goes before the text,
  // "Usage: " or two blanks, and rely on the line feed that ends it.
  const bool english = language == Language::English;
  // Score leaves the switch and is answered by the return after it, so every path returns a
  // string. A subcommand added without a case of its own would therefore be shown with Score's
  // usage.
  switch (subcommand) {
    case Subcommand::Solve:
      // The expression starts from a std::string because two character literals cannot be joined
      // with +. In the other cases the conversion of USAGE_GOES_ON does the same job.
      return std::string{"safe-puzzle solve "} + (english ? "GUESS..." : "猜測...") +
             " [--all] [--explain] [--steps[=full]] [--grid] [--json]" +
             std::string{USAGE_GOES_ON} + "[--lang L]\n";
    case Subcommand::Random:
      return "safe-puzzle random [--digits D] [--people P] [--count N] [--seed S]" +
             std::string{USAGE_GOES_ON} + "[--difficulty G] [--jobs J] [--json] [--lang L]\n";
    case Subcommand::ForCode:
      return std::string{"safe-puzzle for-code "} + (english ? "CODE" : "密碼") +
             " [--digits D] [--people P] [--count N] [--seed S]" + std::string{USAGE_GOES_ON} +
             "[--difficulty G] [--jobs J] [--json] [--lang L]\n";
    case Subcommand::Play:
      // A game is one puzzle on one screen, so its usage has no --count, --jobs or --json, unlike
      // the line for random.
      return "safe-puzzle play [--digits D] [--people P] [--seed S] [--difficulty G] [--lang L]\n";
    case Subcommand::Bank:
      return "safe-puzzle bank [--digits D] [--people P] [--count N] [--seed S]" +
             std::string{USAGE_GOES_ON} +
             "[--difficulty G[:SHARE],...] [--hold-out K --hold-out-file FILE]" +
             std::string{USAGE_GOES_ON} + "[--jobs J] [--lang L]\n";
    case Subcommand::Score:
      break;
  }
  return std::string{"safe-puzzle score "} + (english ? "BANK ANSWERS" : "題庫 答案") +
         " [--json] [--lang L]\n";
}

// The program's own help uses this line too. The language option below goes only into the
// subcommands' help, as the program's help explains --lang in a paragraph of its own.
constexpr std::string_view HELP_OPTION = "  -h, --help   顯示這份說明\n";
constexpr std::string_view LANGUAGE_OPTION =
    "  --lang L     文字的語言：zh-Hant（中文，預設）或 en（英文）\n";

constexpr std::string_view HELP_OPTION_ENGLISH = "  -h, --help   show this help\n";
// A further line of an option starts after 15 blanks, the column where the descriptions start. The
// functions that build lists below write the same 15 blanks by hand, so moving the column means
// changing them all.
constexpr std::string_view LANGUAGE_OPTION_ENGLISH =
    "  --lang L     the language of every text: zh-Hant (Chinese, the default) or\n"
    "               en (English)\n";

// What follows either subcommand's own line on --seed, in English.
constexpr std::string_view SEED_VALUES_ENGLISH =
    "               S is a decimal whole number from 0 to 18446744073709551615;\n"
    "               without it the operating system picks one at random\n";

// What follows either subcommand's own line on --seed.
constexpr std::string_view SEED_VALUES =
    "               S 為 0 到 18446744073709551615 的十進位整數；\n"
    "               省略時由作業系統隨機選取\n";

// The grades each length has, from grade_offered: "4 位數：易；5 位數：易、中；…", "4: easy;
// 5: easy, medium; …", three lines that start at the options' column (after six digits and
// after eight, which keeps every line within 80 columns).
std::string grades_by_length(Language language) {
  const bool english = language == Language::English;
  // Only the first line's indentation is written here; those of the other lines come with the line
  // breaks inside the loop.
  std::string text = "               ";
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    text += std::to_string(digits) + (english ? ": " : " 位數：");
    bool first = true;
    // The separator is written before each grade but the first, so two grades give "5: easy,
    // medium" with nothing left over at the end. A length with no grades would show its number and
    // colon alone.
    for (const Difficulty grade : offered_grades(digits)) {
      text += first ? "" : english ? ", " : "、";
      text += english ? difficulty_name(grade) : difficulty_label(grade);
      first = false;
    }
    if (digits == 6 || digits == 8) {
      text += english ? ";\n               " : "；\n               ";
    } else if (digits != MAX_CODE_LENGTH) {
      text += english ? "; " : "；";
    }
  }
  // The closing line feed matters to the callers of difficulty_option: they go straight on with
  // another indented line that still belongs to --difficulty.
  return text + "\n";
}

// --difficulty in the help of every subcommand that takes it.
std::string difficulty_option(Language language) {
  // The text before the table is fixed, including the four grade names and the exit statuses; only
  // the table of grades per length follows the program's data. A new grade has to be added to the
  // prose in both languages.
  if (language == Language::English) {
    return "  --difficulty G\n"
           "               only puzzles of grade G: easy, medium, hard or expert;\n"
           "               for example --difficulty hard; a puzzle of another grade is\n"
           "               changed one guess at a time until it has G. The grades each\n"
           "               length has (at its usual and fewest people; another grade is\n"
           "               refused, status 2; at other people one not found is said,\n"
           "               status 1):\n" +
           grades_by_length(language);
  }
  return "  --difficulty G\n"
         "               只出難度為 G 的題目：easy（易）、medium（中）、hard（難）或\n"
         "               expert（極難）；例如 --difficulty hard。別的難度的題目會一次\n"
         "               換一個人的猜測，直到難度為 G。各位數有的難度（常用與最少人數；\n"
         "               沒有的難度會被拒絕，結束狀態為 2；其他人數找不到時會說明，\n"
         "               結束狀態為 1）：\n" +
         grades_by_length(language);
}

// The people each length of code can have, from the sizes' table: "4 個數字 2 到 4 人、…",
// "4 digits: 2 to 4, …", in lines that start at the options' column.
std::string people_ranges(Language language) {
  const bool english = language == Language::English;
  std::string text;
  // Counts the sizes already on the current line, from 0 to 2. Zero means that a line is about to
  // start and needs its indentation.
  std::size_t on_line = 0;
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    // The upper end is the length itself: a code of D digits can have at most D people. Only the
    // lower end comes from the sizes' table, as in "2 to 4" for four digits.
    const std::string range = std::to_string(fewest_people(digits)) + (english ? " to " : " 到 ") +
                              std::to_string(digits);
    const std::string length = std::to_string(digits);
    const bool last = digits == MAX_CODE_LENGTH;
    if (on_line == 0) {
      text += "               ";
    }
    text += length;
    text += english ? " digits: " + range : " 個數字 " + range + " 人";
    // The separator stays at the end of a full line, before the line feed, and is left out after
    // the last size alone.
    text += last ? "" : (english ? "," : "、");
    // Three sizes a line keep the lines within 80 columns in both languages.
    on_line = (on_line + 1) % 3;
    text += on_line == 0 || last ? "\n" : (english ? " " : "");
  }
  return text;
}

// --digits and --people; for-code's code has the digits, which --digits can only confirm.
std::string size_options(Subcommand subcommand, Language language) {
  // Only the --digits entry differs for for-code, where the code given sets the length and the
  // option can do no more than agree with it. The --people entry is the same for every subcommand
  // that takes a size.
  const bool for_code = subcommand == Subcommand::ForCode;
  if (language == Language::English) {
    // The parentheses are needed because + binds tighter than ?:. The choice gives a plain
    // character pointer, so the text after it is made a std::string for + to work. The limits 4 to
    // 10 and the default sizes are typed into this prose, unlike the ranges that people_ranges
    // adds, and must be changed by hand along with the tables.
    return (for_code
                ? "  --digits D   the code must have D digits (when not given, any length from\n"
                  "               4 to 10; the code's length is the puzzle's)\n"
                : "  --digits D   a code of D different digits, 4 to 10 (7 when not given)\n") +
           std::string{
               "  --people P   P people guess; when not given, D-3 from 6 digits up and D-2\n"
               "               below (four for 7 digits). P can be, by digits:\n"} +
           people_ranges(language);
  }
  return (for_code ? "  --digits D   密碼必須有 D 個數字（省略時可為 4 到 10 個；密碼的數字個數\n"
                     "               就是題目的大小）\n"
                   : "  --digits D   密碼有 D 個不同的數字，D 為 4 到 10（預設 7）\n") +
         std::string{
             "  --people P   P 人猜測（預設：6 個數字以上為 D-3 人，以下為 D-2 人，\n"
             "               7 個數字即為四人）；可用的人數：\n"} +
         people_ranges(language);
}

// The short names the steps of --steps carry, each with what it says and a small example, from
// the rules' table, easiest first.
std::string rules_explained(Language language) {
  const bool english = language == Language::English;
  // The heading begins with a line feed to leave a blank line after the options, since solve's
  // help puts this list directly behind its last option.
  std::string text = english ? "\nThe rules (the short name in a step's brackets), easiest first:\n"
                             : "\n推理規則（步驟括號中的簡稱），由易到難：\n";
  // A Chinese name is written two columns a character: its explanation starts at column 13.
  constexpr std::size_t INDENT = 13;
  // The two languages are laid out differently. In English the name has a line to itself and the
  // explanation follows, indented by 4; in Chinese the explanation starts on the name's line at
  // column INDENT, and its further lines are indented to that same column.
  for (const RuleRow& row : reasoning_rules()) {
    std::string_view explained = english ? row.english_explained : row.chinese_explained;
    if (english) {
      text += "  " + std::string{row.english_name} + "\n";
    } else {
      const std::string name{row.chinese_name};
      // Right only for names made wholly of three-byte characters, each two columns wide. The name
      // 數位置 has 9 bytes, so 3 characters and 6 columns; an ASCII letter in a name would put the
      // alignment out.
      const std::size_t columns = 2 * (name.size() / 3);  // three UTF-8 bytes a character
      // The 2 stands for the blanks before the name: 數位置 gets 13 - 2 - 6 = 5 blanks. A name may
      // have at most five characters, which leaves 1 blank; with six the unsigned subtraction
      // would wrap to a huge length. The round parentheses matter, as braces would make a string
      // of two characters instead of a repeated blank.
      text += "  " + name + std::string(INDENT - 2 - columns, ' ');
    }
    // True only in Chinese, where the first line of the explanation continues the line that
    // already holds the name and so must not be indented again.
    bool first = !english;
    // Splits the explanation at its line feeds. "ab\ncd" has size 5: the first pass takes 0 to 2,
    // the second 3 to 5, and then start is 6 and the loop ends. The test is <= so that an empty
    // explanation still writes one line; without it a Chinese name would have no line feed after
    // it.
    for (std::size_t start = 0; start <= explained.size();) {
      // find returns npos, the largest size_t, when no line feed is left; the minimum turns that
      // into the end of the text, which also keeps end + 1 from wrapping to 0 and looping for
      // ever.
      const std::size_t end = std::min(explained.find('\n', start), explained.size());
      text += (first ? std::string{} : std::string(english ? 4 : INDENT, ' ')) +
              std::string{explained.substr(start, end - start)} + "\n";
      first = false;
      start = end + 1;
    }
  }
  return text;
}

// The options of random and for-code in Chinese; the subcommand only selects the wording of
// --digits. play and bank build their own lists, because play makes a single puzzle and bank's
// --difficulty takes several grades with shares.
std::string batch_options(Subcommand subcommand) {
  // The order of the pieces carries meaning: SEED_VALUES and the line after difficulty_option have
  // no option name of their own and continue the entry just above them, so nothing may be put in
  // between. The string_view constants are turned into std::string because + does not join the two
  // types in the standards up to C++23. The upper limit of --jobs is taken from MAX_JOBS, so it
  // follows that constant.
  return size_options(subcommand, CHINESE) +
         "  --count N    生成 N 題，N 至少為 1（預設 1）\n"
         "  --seed S     第 k 題（從 0 算起）由種子 S+k 生成；\n" +
         std::string{SEED_VALUES} + difficulty_option(CHINESE) +
         "               有 --seed 時，第 k 題是由種子 S+k 出發改成該難度的題目\n"
         "  --jobs J     以 J 個執行緒生成，J 為 1 到 " +
         std::to_string(MAX_JOBS) +
         "（預設為處理器數）\n"
         "  --json       每題輸出一行 JSON\n" +
         std::string{LANGUAGE_OPTION} + std::string{HELP_OPTION} +
         "\n每題之前有一行標出它的種子，接著一行標出它的難度（例如「難度：中」），\n"
         "JSON 則多一個成員 \"difficulty\":\"medium\"，種子寫成字串（\"seed\":\"42\"）。\n"
         "以 --seed 指定同一個種子，就得到同一題。難度依推理所需的步驟而定，見 README 的\n"
         "「Reasoning and grades」。\n";
}

// The counterpart of batch_options, option for option. Nothing ties the two together, so a change
// to one has to be repeated in the other.
std::string batch_options_english(Subcommand subcommand) {
  return size_options(subcommand, Language::English) +
         "  --count N    make N puzzles, N at least 1 (1 when not given)\n"
         "  --seed S     puzzle k (counted from 0) is made from seed S+k;\n" +
         std::string{SEED_VALUES_ENGLISH} + difficulty_option(Language::English) +
         "               with --seed, puzzle k is the one of that grade built from\n"
         "               seed S+k\n"
         "  --jobs J     make them on J threads, J from 1 to " +
         std::to_string(MAX_JOBS) +
         " (the number of\n"
         "               processors when not given)\n"
         "  --json       write each puzzle as one line of JSON\n" +
         std::string{LANGUAGE_OPTION_ENGLISH} + std::string{HELP_OPTION_ENGLISH} +
         "\nEach puzzle comes after a line naming its seed and a line naming its grade\n"
         "(for example \"Grade: medium\"); in JSON these are \"seed\":\"42\", a string,\n"
         "and \"difficulty\":\"medium\". The same seed given with --seed makes the same\n"
         "puzzle. The grade follows the reasoning the puzzle needs: see \"Reasoning and\n"
         "grades\" in the README.\n";
}

// Written in Chinese alone, because --lang belongs to a subcommand and none has been given when
// this help is asked for; the text tells readers how to get a subcommand's help in English.
std::string program_help() {
  // Each usage line ends with its own line feed, so the pieces between them only add the two
  // blanks of indentation. The exit statuses are typed in: 0, 1 and 2 are DONE_STATUS,
  // NOT_DONE_STATUS and USAGE_STATUS of exit_status.hpp, and changing a constant does not change
  // this list.
  return "保險箱的密碼是 7 個不同的數字；四人各猜一次，每人都恰好猜對兩個位置不相鄰的數字。\n"
         "不加參數時開啟互動選單，加上子命令時直接解題或出題；子命令也處理其他大小：\n"
         "4 到 10 個數字的密碼，猜的人數可選（見 --digits、--people）。\n\n"
         "用法：\n"
         "  safe-puzzle                開啟互動選單\n  " +
         usage_line(Subcommand::Solve, CHINESE) + "  " + usage_line(Subcommand::Random, CHINESE) +
         "  " + usage_line(Subcommand::ForCode, CHINESE) + "  " +
         usage_line(Subcommand::Play, CHINESE) + "  " + usage_line(Subcommand::Bank, CHINESE) +
         "  " + usage_line(Subcommand::Score, CHINESE) +
         "  safe-puzzle --help | -h\n"
         "  safe-puzzle --version\n\n"
         "子命令：\n"
         "  solve        找出符合所有猜測的密碼\n"
         "  random       隨機生成有唯一答案的題目\n"
         "  for-code     為指定的密碼生成題目\n"
         "  play         玩一道隨機題目：輸入密碼、取得提示，或放棄並查看答案\n"
         "  bank         生成測試推理用的題庫：每題一行 JSON，附題目敘述、答案、難度與推理\n"
         "  score        依題庫為一份答案評分：全對比例與位置正確的比例，依難度與大小\n\n"
         "子命令加上 --lang en 時，所寫的一切（說明與錯誤訊息在內）都是英文，\n"
         "例如「safe-puzzle solve --lang en --help」；預設為 --lang zh-Hant（中文）。\n"
         "選單不受影響。\n\n"
         "選項：\n" +
         std::string{HELP_OPTION} +
         "  --version    顯示版本\n\n"
         "結束狀態：\n"
         "  0    完成所要求的事（solve：恰有一個密碼符合；play：猜中、放棄或輸入結束）\n"
         "  1    solve：沒有或多於一個密碼符合；for-code：有密碼無法生成題目；\n"
         "       random、for-code、play、bank：找不到所要難度的題目；bank：不同的題目\n"
         "       不夠；score：檔案無法讀取或不是題庫與其答案\n"
         "  2    用法錯誤\n"
         "  101  無法讀取標準輸入，或無法寫入標準輸出或檔案（輸出中斷、磁碟已滿、超過\n"
         "       檔案大小上限），或無法取得隨機種子，或記憶體或執行緒不足\n\n"
         "執行「safe-puzzle 子命令 --help」查看子命令的說明。\n";
}

// What follows the usage line in a subcommand's help.
std::string subcommand_help(Subcommand subcommand) {
  // Play leaves the switch and is answered by the return after it, so a subcommand added without a
  // case here would be given play's text. The English function is built the same way and needs the
  // same new case.
  switch (subcommand) {
    case Subcommand::Solve:
      // solve has no size options, as the guesses themselves set the length. The rules come last
      // because --steps and --grid print their short names, and the list is how a reader looks
      // those up.
      return "找出符合所有猜測的密碼。猜測的個數不限（通常是四個），每個都是 4 到 10 個\n"
             "不重複的數字（通常 7 個），且個數都相同：密碼就有那麼多個數字。前後的空白\n"
             "會被去掉。恰有一個密碼符合時列出它，否則說明沒有或多於一個。\n\n"
             "選項：\n"
             "  --all        列出所有符合的密碼，一行一個\n"
             "  --explain    說明理由：恰有一個密碼時標出每個猜測位置正確的兩個數字；\n"
             "               沒有時列出已找不到密碼的最少幾個猜測；多於一個時說明共有幾個\n"
             "  --steps      恰有一個密碼時，接著寫出一步步的推理與難度，每步標出所用\n"
             "               規則的簡稱，例如「步驟 1（數位置）：…」、「難度：中」，其下\n"
             "               一行寫它定下的事；--steps=full 則把推得的每一步各寫一行；\n"
             "               JSON 則多出 \"difficulty\" 與 \"steps\" 兩個成員\n"
             "  --grid       同 --steps，並在每步之後畫出紙上的表格：每一位還可能的數字、\n"
             "               每個猜測還剩的可能，這一步刪去的標 x；JSON 的每步多出 \"state\"\n"
             "  --json       輸出一行 JSON；密碼為最小的兩個，加上 --all 時為全部\n" +
             std::string{LANGUAGE_OPTION} + std::string{HELP_OPTION} +
             rules_explained(Language::TraditionalChinese);
    case Subcommand::Random:
      // The sentence names the default size, and for-code's below does too; both repeat what
      // size_options says, so the defaults are to be changed in all these places together.
      return "隨機生成有唯一答案的題目，附上答案；預設為 7 個數字、四人猜測的題目。\n\n選項：\n" +
             batch_options(Subcommand::Random);
    case Subcommand::ForCode:
      return "為一個 4 到 10 個不同數字的密碼找出不同的猜測（7 個數字時預設四個），使它\n"
             "成為唯一的答案，寫成題目並附上答案。\n\n選項：\n" +
             batch_options(Subcommand::ForCode);
    case Subcommand::Bank:
      // Bank writes out its own options instead of using batch_options: --difficulty accepts a
      // list with shares, --hold-out exists only here, and there is no --json as the output is
      // JSON already. The number of tries in the closing paragraph comes from BANK_ITEM_ATTEMPTS.
      return "生成測試推理用的題庫，寫到標準輸出：每題一行 JSON（JSON Lines），各題都是不同的\n"
             "題目，有唯一的答案：\n"
             "  {\"id\":…,\"seed\":…,\"version\":…,\"digits\":7,\"people\":4,\"guesses\":[…],\n"
             "   \"question\":題目敘述,\"answer\":…,\"difficulty\":…,\n"
             "   \"effort\":{\"steps\":…,\"characters\":…,\"hardest_level\":…},\"solution\":…}\n"
             "question 是程式以 --lang 的語言所寫的題目；solution 是「safe-puzzle solve 猜測...\n"
             "--steps --json」所寫的推理；effort 是推理的步數、中文字數與最難的層級。同樣的\n"
             "--seed、大小與版本生成同樣的題庫；每題的 seed 以「safe-puzzle random --seed」\n"
             "（同樣的大小與 --difficulty）生成同一題。題庫的資料與本程式同樣以 MIT 授權\n"
             "（LICENSE）釋出。\n\n選項：\n" +
             size_options(Subcommand::Bank, CHINESE) +
             "  --count N    N 題，N 至少為 1（預設 1）\n"
             "  --seed S     題庫的種子；各題的種子由它以帶密鑰的雜湊導出，題庫本身不寫出它；\n" +
             std::string{SEED_VALUES} +
             "  --difficulty G[:SHARE],...\n"
             "               只出這些難度的題目，依所給的份數輪流（預設各一份）；\n"
             "               例如 hard、easy,hard 或 easy:3,hard:1\n"
             "  --hold-out K --hold-out-file FILE\n"
             "               另寫 K 題留存的題目到 FILE，與題庫的題目都不同；它們的種子\n"
             "               由另一條雜湊導出，沒有題庫的種子 S 就無法由題庫推出\n"
             "  --jobs J     以 J 個執行緒生成，J 為 1 到 " +
             std::to_string(MAX_JOBS) + "（預設為處理器數）\n" + std::string{LANGUAGE_OPTION} +
             std::string{HELP_OPTION} + "\n找不到所要難度的題目，或連續 " +
             std::to_string(BANK_ITEM_ATTEMPTS) +
             " 次都抽到題庫已有的題目（該大小的不同題目\n"
             "不夠）時，說明原因並以狀態 1 結束；之前的題目已寫出。\n";
    case Subcommand::Score:
      // Score makes no puzzles, so it takes none of the shared size, seed or difficulty blocks. It
      // lists its exit statuses itself because its status 1 covers several faults in the two
      // files.
      return "依題庫 BANK 為答案檔 ANSWERS 評分。答案檔每行一個 JSON 物件：\n"
             "{\"id\":…,\"answer\":\"5208146\"}，或 {\"id\":…,\"response\":\"…\"}，此時答案是\n"
             "文字中最後一個與題目同樣位數的密碼。全形數字與前後的空白照網頁的輸入規則讀取。\n"
             "寫出全部、各難度與各大小的題數、答對、答錯、正確率、位置正確的比例（部分分數，\n"
             "每題同樣權重；缺答與無法讀取的答案為 0）、缺答與無法讀取的答案數。\n\n"
             "選項：\n"
             "  --json       輸出一行 JSON\n" +
             std::string{LANGUAGE_OPTION} + std::string{HELP_OPTION} +
             "\n結束狀態：0 已評分；1 檔案無法讀取、有一行不是 JSON、題庫的 id 重複、答案的\n"
             "id 不在題庫中或答了兩次（錯誤訊息指出檔案與行，且什麼都不寫）；2 用法錯誤；\n"
             "101 無法寫入標準輸出 (stdout)。\n";
    case Subcommand::Play:
      break;
  }
  return "玩一道隨機題目：先寫出種子、難度與題目，不附答案，再請您輸入密碼。密碼不對\n"
         "時，說明它與哪幾個猜測不符；輸入 h 先指出推理的下一步該看哪裡，再輸入 h 給出\n"
         "完整的一步；每一步都給過後，提示答案並結束；輸入 q 或輸入結束時放棄，並寫出\n"
         "完整的推理與答案。輸入 g 畫出提示至今所知的表格（每一位還可能的數字、每個\n"
         "猜測還剩的可能，上一步刪去的標 x），不算提示。\n\n"
         "選項：\n" +
         size_options(Subcommand::Play, CHINESE) +
         "  --seed S     由種子 S 生成題目，與同樣大小的「safe-puzzle random --seed S」\n"
         "               同一題；\n" +
         std::string{SEED_VALUES} + difficulty_option(CHINESE) +
         "               與「safe-puzzle random --seed S --difficulty G」同一題\n" +
         std::string{LANGUAGE_OPTION} + std::string{HELP_OPTION};
}

// The same in English.
std::string subcommand_help_english(Subcommand subcommand) {
  // The same cases as in subcommand_help, with Play again answered after the switch. The layout of
  // the blocks is the same too, so the two functions can be compared case by case when an option
  // changes.
  switch (subcommand) {
    case Subcommand::Solve:
      return "Finds the codes that fit all the guesses. There are usually four guesses, each\n"
             "seven different digits, but any number of guesses of 4 to 10 different digits\n"
             "work, all of one length, which is the code's; blanks around them are dropped.\n"
             "When exactly one code fits it is shown; otherwise the program says that none\n"
             "or several fit.\n\n"
             "Options:\n"
             "  --all        list every code that fits, one per line\n"
             "  --explain    give the reason: for one code, each guess's two digits in the\n"
             "               right place, marked; for none, the fewest guesses that already\n"
             "               leave no code; for several, how many fit\n"
             "  --steps      for one code, then the reasoning step by step, each step with\n"
             "               the short name of its rule and a line with what it settles,\n"
             "               and the grade, such as \"Step 1 (Counting places): ...\" and\n"
             "               \"Grade: medium\"; --steps=full writes each consequence on a\n"
             "               line of its own; JSON gets the members \"difficulty\" and\n"
             "               \"steps\"\n"
             "  --grid       --steps, with the grid a solver keeps on paper after each step:\n"
             "               the digits each place may still hold and the cases left to each\n"
             "               guess, those the step ruled out marked x; JSON steps get \"state\"\n"
             "  --json       write one line of JSON; its codes are the smallest two, or all\n"
             "               of them with --all\n" +
             std::string{LANGUAGE_OPTION_ENGLISH} + std::string{HELP_OPTION_ENGLISH} +
             rules_explained(Language::English);
    case Subcommand::Random:
      return "Makes random puzzles that have one answer, each with its answer; seven digits\n"
             "and four people unless told otherwise.\n\nOptions:\n" +
             batch_options_english(Subcommand::Random);
    case Subcommand::ForCode:
      return "Finds different guesses (four for seven digits, unless told otherwise) that make\n"
             "a code of 4 to 10 different digits their only answer, and writes them as a\n"
             "puzzle with its answer.\n\nOptions:\n" +
             batch_options_english(Subcommand::ForCode);
    case Subcommand::Bank:
      // The long JSON lines are cut into several literals that the compiler joins; the line feed
      // is a separate literal, so the sample still prints as three lines.
      return "Writes a bank of puzzles for testing reasoning on standard output: one item a\n"
             "line of JSON (JSON Lines), each a different puzzle with one answer:\n"
             "  "
             "{\"id\":...,\"seed\":...,\"version\":...,\"digits\":7,\"people\":4,\"guesses\":[...],"
             "\n"
             "   \"question\":the story,\"answer\":...,\"difficulty\":...,\n"
             "   "
             "\"effort\":{\"steps\":...,\"characters\":...,\"hardest_level\":...},\"solution\":...}"
             "\n"
             "The question is the puzzle as the program states it in the --lang language; the\n"
             "solution is what \"safe-puzzle solve GUESS... --steps --json\" writes; the effort\n"
             "is the reasoning's steps, its characters in Chinese and its hardest level. The\n"
             "same --seed, size and version make the same bank; an item's seed makes its\n"
             "puzzle with \"safe-puzzle random --seed\" (the same size and --difficulty). The\n"
             "bank's data is under the program's own licence, MIT (LICENSE).\n\nOptions:\n" +
             size_options(Subcommand::Bank, Language::English) +
             "  --count N    N items, N at least 1 (1 when not given)\n"
             "  --seed S     the bank's seed; the items' seeds come from it through a keyed\n"
             "               hash, and the bank does not write it;\n" +
             std::string{SEED_VALUES_ENGLISH} +
             "  --difficulty G[:SHARE],...\n"
             "               only puzzles of these grades, in turn by the shares given (one\n"
             "               each when not given): hard, easy,hard or easy:3,hard:1\n"
             "  --hold-out K --hold-out-file FILE\n"
             "               also write K held-out items to FILE, none of them a puzzle of\n"
             "               the bank; their seeds come from another stream of the hash, and\n"
             "               cannot be found from the bank without its seed S\n"
             "  --jobs J     make them on J threads, J from 1 to " +
             std::to_string(MAX_JOBS) +
             " (the number of\n"
             "               processors when not given)\n" +
             std::string{LANGUAGE_OPTION_ENGLISH} + std::string{HELP_OPTION_ENGLISH} +
             "\nWhen a grade asked for does not turn up, or " + std::to_string(BANK_ITEM_ATTEMPTS) +
             " tries in a row draw only puzzles\n"
             "already in the bank (the size has too few distinct puzzles), the program says\n"
             "so and ends with status 1; the items before are written.\n";
    case Subcommand::Score:
      return "Scores the file ANSWERS against the bank BANK. Each line of ANSWERS is a JSON\n"
             "object, {\"id\":...,\"answer\":\"5208146\"}, or {\"id\":...,\"response\":\"...\"}, "
             "whose\n"
             "answer is the last code of the puzzle's length the text writes. Full-width\n"
             "digits and blanks around them are read as the web page's entry reads them.\n"
             "Writes for all items, each grade and each size the items, right, wrong,\n"
             "accuracy, the share of places right (partial credit, each item weighing the\n"
             "same, a missing or unreadable answer counting 0), the missing and the\n"
             "unreadable answers.\n\n"
             "Options:\n"
             "  --json       write one line of JSON\n" +
             std::string{LANGUAGE_OPTION_ENGLISH} + std::string{HELP_OPTION_ENGLISH} +
             "\nExit status: 0 scored; 1 a file cannot be read, a line is not JSON, the bank\n"
             "has an id twice, or an answer's id is not in the bank or comes twice (the\n"
             "report names the file and line, and nothing is written); 2 a usage error; 101\n"
             "standard output cannot be written.\n";
    case Subcommand::Play:
      break;
  }
  return "Plays a random puzzle: first the seed, the grade and the puzzle, without its\n"
         "answer; then you type codes. A wrong code is answered with the guesses it does\n"
         "not fit; h gives the next step of the reasoning, and once every step is given,\n"
         "the answer; q or the end of input gives up and shows the whole reasoning and the\n"
         "answer. g draws the grid of what the hints have shown (the digits each place may\n"
         "still hold, the cases left to each guess, those the last step ruled out marked\n"
         "x); it is not a hint.\n\n"
         "Options:\n" +
         size_options(Subcommand::Play, Language::English) +
         "  --seed S     make the puzzle from seed S, the one that\n"
         "               \"safe-puzzle random --seed S\" makes at the same size;\n" +
         std::string{SEED_VALUES_ENGLISH} + difficulty_option(Language::English) +
         "               the puzzle of \"safe-puzzle random --seed S --difficulty G\"\n" +
         std::string{LANGUAGE_OPTION_ENGLISH} + std::string{HELP_OPTION_ENGLISH};
}

}  // namespace

std::string help_text(HelpTopic topic, Language language) {
  // Comes before any use of *topic, which must not be read when there is none. The language asked
  // for has no effect on the program's help.
  if (!topic) {
    return program_help();
  }
  if (language == Language::English) {
    // usage_line already ends its line, so this extra line feed makes the blank line before the
    // body. The usage's second line, indented by 8, stays just to the right of the 7 columns of
    // "Usage: ".
    return "Usage: " + usage_line(*topic, language) + "\n" + subcommand_help_english(*topic);
  }
  return "用法：" + usage_line(*topic, language) + "\n" + subcommand_help(*topic);
}

std::string help_pointer(HelpTopic topic, Language language) {
  // Builds the command the message names: the program alone when the topic is empty, otherwise the
  // program, a blank and the subcommand's name.
  std::string command{PROGRAM};
  if (topic) {
    command += ' ';
    command += subcommand_name(*topic);
  }
  // Without a subcommand the language is not yet known.
  return say(Message::HelpPointer, topic ? language : Language::TraditionalChinese, {command});
}

}  // namespace safe_puzzle
