#include "cli/help.hpp"

#include "cli/jobs.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view PROGRAM = "safe-puzzle";

std::string usage_line(Subcommand subcommand) {
  switch (subcommand) {
    case Subcommand::Solve:
      return "safe-puzzle solve 猜測... [--all] [--explain] [--steps] [--json]\n";
    case Subcommand::Random:
      return "safe-puzzle random [--count N] [--seed S] [--difficulty G] [--jobs J] [--json]\n";
    case Subcommand::ForCode:
      return "safe-puzzle for-code 密碼 [--count N] [--seed S] [--difficulty G] [--jobs J] "
             "[--json]\n";
    case Subcommand::Play:
      break;
  }
  return "safe-puzzle play [--seed S] [--difficulty G]\n";
}

constexpr std::string_view HELP_OPTION = "  -h, --help   顯示這份說明\n";

// What follows either subcommand's own line on --seed.
constexpr std::string_view SEED_VALUES =
    "               S 為 0 到 18446744073709551615 的十進位整數；\n"
    "               省略時由作業系統隨機選取\n";

// --difficulty in the help of every subcommand that takes it.
constexpr std::string_view DIFFICULTY_OPTION =
    "  --difficulty G\n"
    "               只出難度為 G 的題目：easy（易）、medium（中）、hard（難）或\n"
    "               expert（極難）；例如 --difficulty hard\n";

// The short names the steps of --steps carry, each with a small example.
constexpr std::string_view RULES_EXPLAINED =
    "\n推理規則（步驟括號中的簡稱），由易到難：\n"
    "  重複數字   一人在兩位猜同一數字，最多只有一位猜對\n"
    "             （A 在第 1 位和第 5 位都猜 3：不會兩位都對）\n"
    "  數字已定   某位只剩一個數字，其他位都不是它（第 2 位只剩 1：別處都不是 1）\n"
    "  此位不是   某位不可能是某人在那裡猜的數字，他在那裡沒猜對\n"
    "             （第 3 位不可能是 2：A 在第 3 位猜的 2 不對）\n"
    "  此位已知   某位已知是某人在那裡猜的數字，那裡是他猜對的位置之一\n"
    "             （第 3 位已知是 2，A 在那裡也猜 2：第 3 位是 A 猜對的位置之一）\n"
    "  每種都對   某人剩下的每種可能都含某位，那位就是他猜的數字\n"
    "             （A 只剩第 1 和第 3 位、第 3 和第 5 位：第 3 位是 A 的數字）\n"
    "  每種都錯   某人剩下的可能都不含某位，那位就不是他猜的數字\n"
    "             （A 剩下的可能都不含第 2 位：第 2 位不是 A 在那裡猜的 1）\n"
    "  數位置     四人各猜對 2 位，共 8 個，分在 7 位上；同一位只有猜同一數字的人\n"
    "             能一起猜對（只有第 7 位 A、C 都猜 6：第 7 位是 6，其他每位恰有一人對）\n"
    "  兩人對照   若甲猜對某兩位，乙的每種可能都有一位與之衝突，所以甲不是那兩位\n"
    "             （若 A 猜對第 2 和第 5 位，B 在第 1 位、第 2 位…都不會猜對，\n"
    "             B 就沒有可能了）\n"
    "  三人對照   同上，經過第三人：若甲猜對某兩位，乙只能猜對某兩位，丙就沒有可能了\n"
    "  假設       假設一種情況，把由此推出的各步列在其下，直到有人沒有可能或某位\n"
    "             沒有數字可填，所以假設不成立\n";

std::string batch_options() {
  return "  --count N    生成 N 題，N 至少為 1（預設 1）\n"
         "  --seed S     第 k 題（從 0 算起）由種子 S+k 生成；\n" +
         std::string{SEED_VALUES} + std::string{DIFFICULTY_OPTION} +
         "               有 --seed 時，第 k 題是種子 S+k 依序生成的題目中第一個該難度的\n"
         "  --jobs J     以 J 個執行緒生成，J 為 1 到 " +
         std::to_string(MAX_JOBS) +
         "（預設為處理器數）\n"
         "  --json       每題輸出一行 JSON\n" +
         std::string{HELP_OPTION} +
         "\n每題之前有一行標出它的種子，接著一行標出它的難度（例如「難度: 中」），\n"
         "JSON 則多一個成員 \"difficulty\":\"medium\"。以 --seed 指定同一個種子，\n"
         "就得到同一題。難度依推理所需的步驟而定，見 README 的「Reasoning and grades」。\n";
}

std::string program_help() {
  return "保險箱的密碼是 7 個不同的數字；四人各猜一次，每人都恰好猜對兩個位置不相鄰的數字。\n"
         "不加參數時開啟互動選單，加上子命令時直接解題或出題。\n\n"
         "用法：\n"
         "  safe-puzzle                開啟互動選單\n  " +
         usage_line(Subcommand::Solve) + "  " + usage_line(Subcommand::Random) + "  " +
         usage_line(Subcommand::ForCode) + "  " + usage_line(Subcommand::Play) +
         "  safe-puzzle --help | -h\n"
         "  safe-puzzle --version\n\n"
         "子命令：\n"
         "  solve        找出符合所有猜測的密碼\n"
         "  random       隨機生成有唯一答案的題目\n"
         "  for-code     為指定的密碼生成題目\n"
         "  play         玩一道隨機題目：輸入密碼、取得提示，或放棄並查看答案\n\n"
         "選項：\n" +
         std::string{HELP_OPTION} +
         "  --version    顯示版本\n\n"
         "結束狀態：\n"
         "  0    完成所要求的事（solve：恰有一個密碼符合；play：猜中、放棄或輸入結束）\n"
         "  1    solve：沒有或多於一個密碼符合；for-code：有密碼無法生成題目\n"
         "  2    用法錯誤\n"
         "  101  無法讀取標準輸入或寫入標準輸出，或無法取得隨機種子\n\n"
         "執行「safe-puzzle 子命令 --help」查看子命令的說明。\n";
}

// What follows the usage line in a subcommand's help.
std::string subcommand_help(Subcommand subcommand) {
  switch (subcommand) {
    case Subcommand::Solve:
      return "找出符合所有猜測的密碼。猜測通常是四個，每個都是 7 個不重複的數字，\n"
             "前後的空白會被去掉。恰有一個密碼符合時列出它，否則說明沒有或多於一個。\n\n"
             "選項：\n"
             "  --all        列出所有符合的密碼，一行一個\n"
             "  --explain    說明理由：恰有一個密碼時標出每個猜測位置正確的兩個數字；\n"
             "               沒有時列出已找不到密碼的最少幾個猜測；多於一個時說明共有幾個\n"
             "  --steps      恰有一個密碼時，接著寫出一步步的推理與難度，每步標出所用\n"
             "               規則的簡稱，例如「步驟 1（數位置）：…」、「難度: 中」；\n"
             "               JSON 則多出 \"difficulty\" 與 \"steps\" 兩個成員\n"
             "  --json       輸出一行 JSON；密碼為最小的兩個，加上 --all 時為全部\n" +
             std::string{HELP_OPTION} + std::string{RULES_EXPLAINED};
    case Subcommand::Random:
      return "隨機生成有唯一答案的題目，附上答案。\n\n選項：\n" + batch_options();
    case Subcommand::ForCode:
      return "為一個 7 個不同數字的密碼找出四個不同的猜測，使它成為唯一的答案，\n"
             "寫成題目並附上答案。\n\n選項：\n" +
             batch_options();
    case Subcommand::Play:
      break;
  }
  return "玩一道隨機題目：先寫出種子、難度與題目，不附答案，再請您輸入密碼。密碼不對\n"
         "時，說明它與哪幾個猜測不符；輸入 h 提示推理的下一步，每一步都給過後提示答案；\n"
         "輸入 q 或輸入結束時放棄，並寫出完整的推理與答案。\n\n"
         "選項：\n"
         "  --seed S     由種子 S 生成題目，與「safe-puzzle random --seed S」同一題；\n" +
         std::string{SEED_VALUES} + std::string{DIFFICULTY_OPTION} +
         "               與「safe-puzzle random --seed S --difficulty G」同一題\n" +
         std::string{HELP_OPTION};
}

}  // namespace

std::string help_text(HelpTopic topic) {
  if (!topic) {
    return program_help();
  }
  return "用法：" + usage_line(*topic) + "\n" + subcommand_help(*topic);
}

std::string help_pointer(HelpTopic topic) {
  std::string command{PROGRAM};
  if (topic) {
    command += ' ';
    command += subcommand_name(*topic);
  }
  return "請執行「" + command + " --help」查看用法。\n";
}

}  // namespace safe_puzzle
