"""End-to-end cases: the built program driven through its standard streams.

One line per case, in groups (each group is one CTest test, e2e_<group>). A case names its
arguments, the file under cases/ typed into it, the file its standard output must equal byte
for byte, its exit status and its standard error; checks other than the byte-for-byte one
say what they do in checks.py. A new case is a line here and its files under cases/. By hand
(-k picks cases by name):

    /usr/bin/python3 -m pytest tests/e2e --program=build-dev/safe-puzzle -k solve
    tests/windows/with_wine.sh env LC_ALL=C.UTF-8 /usr/bin/python3 -m pytest tests/e2e \
        --program=wine --program=build-windows/safe-puzzle.exe"""

import re
import shlex

from checks import (
    NOT_UTF8,
    Case,
    bank_remade,
    hold_out_is_output,
    batch_seeds,
    closed_stdin,
    code_puzzle,
    directory_stdin,
    file_size_limit,
    full_device,
    hold_out_split,
    jobs_agree,
    long_line,
    long_line_bad_utf8,
    play_hides_code,
    play_system_seed,
    random_puzzle,
    reader_leaves,
    replay_steps,
    scored,
    solve_back,
    two_runs_differ,
)


def words(args: str) -> tuple[str, ...]:
    """Arguments written as a shell would split them: quotes keep blanks inside one."""
    return tuple(shlex.split(args))


def typed(name: str, args: str = "", **fields) -> Case:
    """cases/<name>.in typed, cases/<name>.out expected."""
    return Case(name, words(args), stdin=f"{name}.in", stdout=f"{name}.out", **fields)


def command(name: str, args: str, out: str = "", **fields) -> Case:
    """Nothing typed, cases/<out, or else name>.out expected."""
    return Case(name, words(args), stdout=f"{out or name}.out", **fields)


def checked(name: str, args: str, check, **fields) -> Case:
    """A case judged by a check of checks.py."""
    return Case(name, words(args), check=check, **fields)


def usage_error(name: str, args: str, message: str) -> Case:
    """Status 2, nothing on standard output, and on standard error the report with the help
    it points to: the subcommand's, or the program's when none is named."""
    first = words(args)[0]
    help_command = f"safe-puzzle {first}" if first in SUBCOMMANDS else "safe-puzzle"
    stderr = f"safe-puzzle: {message}\n請執行「{help_command} --help」查看用法。\n"
    return Case(f"cli_usage_{name}", words(args), status=2, stderr=stderr)


def usage_error_en(name: str, args: str, message: str) -> Case:
    """A usage error in English, under --lang en: the report and the English pointer to the
    subcommand's help."""
    first = words(args)[0]
    stderr = f'safe-puzzle: {message}\nRun "safe-puzzle {first} --help" to see the usage.\n'
    return Case(f"cli_en_usage_{name}", words(args), status=2, stderr=stderr)


def write_failure(name: str, args: str, check, **fields) -> Case:
    """Status 101 and the report of the failed write."""
    return Case(name, words(args), status=101, stderr=WRITE_FAILURE, check=check, **fields)


def failed_read(when: str) -> str:
    return f"讀取{when}失敗: {NOT_UTF8}"


SUBCOMMANDS = ("solve", "random", "for-code", "play", "bank", "score")
WRITE_FAILURE = re.compile("寫入標準輸出 \\(stdout\\) 失敗: [^\n]+\n")
FAILED_MENU_READ = re.compile("讀取模式失敗: [^\n]+\n")
UNIQUE = "8925407 0491236 9463852 2193580"
NO_CODE = "1506789 6384017 4325798 3780465"
SEVERAL = "6374215 6374215 6374215 6374215"
THREE_CODES = "0593864 7169540 3470298 8541027"
# Five guesses with no common code, whose first smallest group without one leaves out C.
CONFLICT = "9017264 8964721 7210645 1340687 3176529"
# Six digits, three people: the size reads from the guesses; its one answer is 597836.
SIX_DIGITS = "891735 517384 721846"
BIG_SEED = "18446744073709551616"
GRADES_MESSAGE = "--difficulty 的值「{}」不是難度（可用 easy、medium、hard、expert）"
BIG_SEED_MESSAGE = f"--seed 的值「{BIG_SEED}」太大（最大為 18446744073709551615）"

CASES = {
    # The menu, typed at.
    "menu": [
        typed("quit"),
        typed("quit_upper"),
        typed("quit_padded"),
        typed("invalid_choices"),
        typed("quit_at_pause"),
        typed("padded_choices"),
        typed("crlf_solve"),
        typed("guess_messages"),
        typed("quit_at_third_guess"),
        typed("solve_unique"),
        typed("solve_none"),
        typed("solve_many"),
        typed("code_messages"),
        typed("code_quit"),
        typed("nul_bytes"),
        typed("final_line_without_line_feed"),
        typed("end_at_menu"),
        typed("end_at_pause"),
        typed("end_at_guess"),
        typed("end_at_code"),
        typed("bad_utf8_at_menu", status=101, stderr=failed_read("模式")),
        typed("bad_utf8_at_pause", status=101, stderr=failed_read("")),
        typed("bad_utf8_at_guess", status=101, stderr=failed_read("猜測")),
        typed("bad_utf8_at_code", status=101, stderr=failed_read("密碼")),
    ],
    # The menu's streams: failed writes and reads, lines far longer than any buffer.
    "menu_streams": [
        write_failure("dev_full", "", full_device, stdin="quit.in"),
        write_failure("closed_pipe", "", reader_leaves),
        checked("closed_stdin", "", closed_stdin, status=101, stderr=FAILED_MENU_READ),
        checked("stdin_directory", "", directory_stdin, status=101, stderr=FAILED_MENU_READ),
        checked("long_line", "", long_line),
        checked("long_line_bad_utf8", "", long_line_bad_utf8),
    ],
    # The menu's puzzles from the system's seed: their shape, solved back through choice 1.
    "menu_puzzles": [
        checked("random_puzzle", "", random_puzzle),
        checked("code_puzzle", "", code_puzzle),
        checked("two_runs_differ", "", two_runs_differ),
    ],
    "solve": [
        command("cli_solve_unique", f"solve {UNIQUE}"),
        command("cli_solve_unique_json", f"solve {UNIQUE} --json"),
        command("cli_solve_unique_all", f"solve --all {UNIQUE}"),
        command("cli_solve_none", f"solve {NO_CODE}", status=1),
        command("cli_solve_none_json", f"solve --json {NO_CODE}", status=1),
        command("cli_solve_several", f"solve {SEVERAL}", status=1),
        command("cli_solve_several_json", f"solve {SEVERAL} --json", status=1),
        command("cli_solve_three_all", f"solve --all {THREE_CODES}", status=1),
        command("cli_solve_three_all_json", f"solve --all --json {THREE_CODES}", status=1),
        # --explain: the marked places, the conflict group or the count, in text and in JSON;
        # with --all the full list as well.
        command("cli_solve_unique_explain", f"solve {UNIQUE} --explain"),
        command("cli_solve_unique_explain_json", f"solve --explain --json {UNIQUE}"),
        command("cli_solve_none_explain", f"solve --explain {CONFLICT}", status=1),
        command("cli_solve_none_explain_json", f"solve {CONFLICT} --json --explain", status=1),
        command("cli_solve_several_explain", f"solve --explain {THREE_CODES}", status=1),
        command("cli_solve_several_explain_json", f"solve --explain --json {THREE_CODES}", status=1),
        command("cli_solve_three_all_explain", f"solve --all --explain {THREE_CODES}", status=1),
        command("cli_solve_three_all_explain_json", f"solve --all --explain --json {THREE_CODES}", status=1),
        # --steps: the path and the grade after the outcome when one code fits, after the
        # explanation and before the full list; nothing when none or several fit.
        command("cli_solve_unique_steps", f"solve {UNIQUE} --steps"),
        # --steps=full: every consequence of a step on a line of its own.
        command("cli_solve_unique_steps_full", f"solve {UNIQUE} --steps=full"),
        command("cli_solve_unique_steps_json", f"solve --steps --json {UNIQUE}"),
        command("cli_solve_unique_steps_explain_all", f"solve --all --steps --explain {UNIQUE}"),
        command("cli_solve_unique_steps_explain_all_json", f"solve --all --steps --explain --json {UNIQUE}"),
        command("cli_solve_none_steps", f"solve --steps {NO_CODE}", out="cli_solve_none", status=1),
        command("cli_solve_several_steps_json", f"solve {SEVERAL} --json --steps", out="cli_solve_several_json", status=1),
        # Arguments are trimmed as typed lines are: ideographic spaces, a tab, a no-break space.
        command("cli_solve_padded", "solve '\u30008925407\u3000' '\t0491236' '9463852\u00a0' 2193580", out="cli_solve_unique"),
        # After "--" every argument is a guess, wherever the mark stands.
        command("cli_solve_after_mark", "solve 8925407 -- 0491236 9463852 2193580", out="cli_solve_unique"),
        # Other sizes: the outcome, the marked places and the path as for seven digits.
        command("cli_solve_six_digits", f"solve {SIX_DIGITS}"),
        command("cli_solve_six_digits_steps_explain", f"solve {SIX_DIGITS} --steps --explain"),
        command("cli_solve_six_digits_steps_json", f"solve --steps --explain --json {SIX_DIGITS}"),
        command("cli_solve_four_digits_several_all", "solve 0123 0145 --all", status=1),
        command("cli_solve_four_digits_none_all", "solve 0123 1032 --all --explain", status=1),
        command("cli_solve_ten_digits_several_explain", "solve 0123456789 1023456789 9876543210 --explain", status=1),
    ],
    # Other sizes than seven digits and four people; the same seed and size make the same
    # puzzle with any --jobs.
    "sizes": [
        command("cli_random_four_digits", "random --digits 4 --seed 1"),
        command("cli_random_ten_digits_json", "random --digits 10 --seed 3 --json"),
        command("cli_random_six_digits_four_people_easy", "random --digits 6 --people 4 --count 3 --difficulty easy --seed 5"),
        command("cli_random_four_digits_three_people_json", "random --people 3 --digits 4 --seed 2 --count 3 --json"),
        command("cli_for_code_six_digits", "for-code 012345 --seed 2"),
        command("cli_for_code_six_digits_confirmed", "for-code 012345 --digits 6 --seed 2", out="cli_for_code_six_digits"),
        command("cli_for_code_eight_digits_json", "for-code 97531864 --people 6 --seed 4 --count 2 --json"),
        # A grade a length does not make is refused, naming those it has.
        usage_error("four_digits_no_expert", "random --digits 4 --seed 1 --count 2 --difficulty expert", "4 位數的密碼沒有難度為「極難」的題目；它有的難度：easy（易）"),
        usage_error("four_digits_no_expert_json", "random --digits 4 --seed 1 --difficulty expert --json", "4 位數的密碼沒有難度為「極難」的題目；它有的難度：easy（易）"),
        usage_error("for_code_four_digits_no_hard", "for-code 0123 --difficulty hard --seed 1 --count 2", "4 位數的密碼沒有難度為「難」的題目；它有的難度：easy（易）"),
        usage_error("play_four_digits_no_hard", "play --digits 4 --difficulty hard --seed 1", "4 位數的密碼沒有難度為「難」的題目；它有的難度：easy（易）"),
        usage_error("ten_digits_no_easy", "random --digits 10 --difficulty easy", "10 位數的密碼沒有難度為「易」的題目；它有的難度：medium（中）、hard（難）、expert（極難）"),
        usage_error("bank_six_digits_no_expert", "bank --digits 6 --difficulty medium:2,expert:1", "6 位數的密碼沒有難度為「極難」的題目；它有的難度：medium（中）、hard（難）"),
        # At other people than a length's usual and fewest, a grade is searched for, and said
        # when not found, with status 1.
        command("cli_random_four_digits_three_people_no_expert", "random --digits 4 --people 3 --seed 1 --difficulty expert", status=1),
        # Six-digit entries: a seven-digit one and a five-digit one are refused as not six.
        typed("cli_play_six_digits", "play --digits 6 --seed 3"),
        # g draws the grid of what the hints have shown, the last step's removals marked; it is
        # no hint. G too, and with blanks around it.
        typed("cli_play_grid", "play --seed 42"),
        typed("cli_en_play_grid", "play --seed 42 --lang en"),
        checked("cli_play_hides_code_six_digits", "play --digits 6 --seed 3", play_hides_code),
        checked("cli_play_hides_code_ten_digits", "play --seed 8 --digits 10 --people 8", play_hides_code),
        checked("cli_random_five_digits_jobs_agree", "random --digits 5 --seed 40 --count 30", jobs_agree),
        checked("cli_random_nine_digits_batch_seeds", "random --digits 9 --seed 18446744073709551614 --count 3 --json --jobs 2", batch_seeds("random", "--digits", "9")),
        checked("cli_random_sizes_solve_back", "random --digits 8 --people 6 --seed 70 --count 4 --json", solve_back),
        checked("cli_for_code_sizes_solve_back", "for-code 4071 --seed 9 --count 5 --json", solve_back),
        # The JSON a checker replays: a step does its removals and its then's, never a trial's
        # supposing (step 14 of the ten-digit puzzle supposes place 1 is 1).
        checked("cli_random_ten_digits_replay_steps", "random --digits 10 --people 7 --seed 12 --json", replay_steps),
        checked("cli_random_sizes_replay_steps", "random --digits 4 --seed 5 --count 4 --json", replay_steps),
        checked("cli_for_code_replay_steps", "for-code 0123456 --seed 3 --count 4 --json", replay_steps),
        # The grid beside each step, in both languages, and its JSON.
        command("cli_solve_six_digits_grid", f"solve {SIX_DIGITS} --grid"),
        command("cli_solve_four_digits_steps_grid", "solve 2543 7486 --steps --grid"),
        command("cli_solve_six_digits_grid_json", f"solve --grid --json {SIX_DIGITS}"),
    ],
    "generate": [
        command("cli_random", "random --seed 42 --count 3"),
        command("cli_random_json", "random --seed 42 --count 3 --json"),
        # Seeds wrap around at 2^64; the last of the same option counts.
        command("cli_random_wrap_json", "random --count 3 --seed 1 --json --seed 18446744073709551614"),
        # Puzzle k of a grade: the first of that grade the engine seeded with S+k draws.
        command("cli_random_easy", "random --seed 42 --count 2 --difficulty easy"),
        command("cli_random_medium_json", "random --difficulty medium --seed 42 --count 3 --json"),
        command("cli_random_hard_json", "random --difficulty ' hard ' --seed 42 --count 3 --json"),
        command("cli_random_expert", "random --seed 42 --difficulty expert"),
        command("cli_for_code", "for-code 0918273 --seed 7 --count 2"),
        command("cli_for_code_expert_json", "for-code 0918273 --seed 7 --count 2 --difficulty expert --json"),
        command("cli_for_code_json", "for-code --seed 7 --count 2 --json 0918273"),
        # For this code and seed a guess is drawn twice: the repeat is thrown away.
        command("cli_for_code_repeated_draw_json", "for-code 9876543 --seed 7 --json"),
    ],
    "help": [
        command("cli_help", "--help"),
        command("cli_help_short", "-h", out="cli_help"),
        command("cli_help_solve", "solve --help"),
        command("cli_help_random", "random --count 0 -h"),
        command("cli_help_for_code", "for-code --help"),
        command("cli_help_play", "play --seed x --help"),
        command("cli_help_bank", "bank --help"),
        command("cli_help_score", "score --help"),
        command("cli_en_help_bank", "bank --help --lang en"),
        command("cli_en_help_score", "score --lang en --help"),
        command("cli_version", "--version"),
    ],
    # The puzzle of seed 42 (its code is 5208146), typed at.
    "play": [
        typed("cli_play_right_code", "play --seed 42"),  # at the first try
        # none or one place right, three right, two right but neighbours
        typed("cli_play_wrong_codes", "play --seed 42"),
        # every step in two rungs, then the answer, which ends the game: the rest is unread
        typed("cli_play_hints", "play --seed 42"),
        # a puzzle of the grade asked for: two hints, a wrong code, the right one
        typed("cli_play_easy_hints", "play --difficulty easy --seed 42"),
        command("cli_play_end_of_input", "play --seed 42"),  # gives up as the quit word does
        # the code entry's messages; they count as no try
        typed("cli_play_invalid_entries", "play --seed 42"),
        typed("cli_play_bad_utf8", "play --seed 42", status=101, stderr=failed_read("密碼")),
        checked("cli_play_hides_code_42", "play --seed 42", play_hides_code),
        checked("cli_play_hides_code_7", "play --seed 7", play_hides_code),
        checked("cli_play_hides_code_2024", "play --seed 2024", play_hides_code),
        checked("cli_play_system_seed", "play", play_system_seed),
    ],
    "usage": [
        usage_error("unknown_subcommand", "guess", "不認識的子命令「guess」"),
        usage_error("unknown_option", "--json", "不認識的選項「--json」"),
        usage_error("no_subcommand", "--", "缺少子命令"),
        usage_error("unknown_solve_option", "solve --count 2", "不認識的選項「--count」"),
        usage_error("no_guess", "solve --json", "缺少猜測"),
        usage_error("short_guess", "solve 0123456 123", "第 2 個猜測「123」：輸入不合法，必須為 7 個數字"),
        usage_error("letter_guess", "solve 012345a", "第 1 個猜測「012345a」：輸入不合法，請只輸入數字。"),
        usage_error("repeated_guess", "solve 0123455", "第 1 個猜測「0123455」：輸入不合法，不能有重複的數字。"),
        usage_error("full_width_guess", "solve ０１２３４５６", "第 1 個猜測「０１２３４５６」：輸入不合法，必須為 7 個數字"),
        usage_error("quit_word_guess", "solve q", "第 1 個猜測「q」：輸入不合法，必須為 4 到 10 個數字"),
        usage_error("flag_value", "solve --all=yes 0123456", "選項 --all 不接受值"),
        usage_error("steps_value", "solve --steps=all 0123456", "選項 --steps 只接受 =full"),
        usage_error("no_code", "for-code", "缺少密碼"),
        usage_error("two_codes", "for-code 0123456 0123457", "多餘的參數「0123457」"),
        usage_error("short_code", "for-code 123", "密碼「123」：密碼格式不正確！需要 4 到 10 個不同的數字。"),
        usage_error("letter_code", "for-code 012345x", "密碼「012345x」：密碼格式不正確！請只輸入數字。"),
        usage_error("repeated_code", "for-code 0123450", "密碼「0123450」：密碼格式不正確！每個數字必須不同。"),
        usage_error("extra_argument", "random 5", "多餘的參數「5」"),
        usage_error("option_after_mark", "solve 0123456 -- --all", "第 2 個猜測「--all」：輸入不合法，必須為 7 個數字"),
        usage_error("value_after_mark", "play -- x", "多餘的參數「x」"),
        usage_error("count_missing", "random --count", "選項 --count 需要一個值"),
        usage_error("count_zero", "random --count 0", "--count 的值「0」太小（最小為 1）"),
        usage_error("count_negative", "random --count -3", "--count 的值「-3」不是十進位的非負整數"),
        usage_error("count_junk", "for-code 0123456 --count 5x", "--count 的值「5x」不是十進位的非負整數"),
        usage_error("seed_overflow", f"random --seed {BIG_SEED}", BIG_SEED_MESSAGE),
        usage_error("seed_sign", "random --seed +1", "--seed 的值「+1」不是十進位的非負整數"),
        usage_error("jobs_zero", "random --jobs 0", "--jobs 的值「0」太小（最小為 1）"),
        usage_error("jobs_too_many", "for-code 0123456 --jobs 257", "--jobs 的值「257」太大（最大為 256）"),
        usage_error("play_extra_argument", "play 5208146", "多餘的參數「5208146」"),
        usage_error("play_json", "play --json", "不認識的選項「--json」"),
        usage_error("play_count", "play --count 2", "不認識的選項「--count」"),
        usage_error("play_explain", "play --seed 1 --explain", "不認識的選項「--explain」"),
        usage_error("play_seed_missing", "play --seed", "選項 --seed 需要一個值"),
        usage_error("play_seed_junk", "play --seed 4x2", "--seed 的值「4x2」不是十進位的非負整數"),
        usage_error("play_seed_overflow", f"play --seed {BIG_SEED}", BIG_SEED_MESSAGE),
        usage_error("explain_elsewhere", "random --explain", "不認識的選項「--explain」"),
        usage_error("steps_elsewhere", "for-code 0123456 --steps", "不認識的選項「--steps」"),
        usage_error("unknown_grade", "random --difficulty simple", GRADES_MESSAGE.format("simple")),
        usage_error("unknown_grade_for_code", "for-code 0123456 --difficulty 易", GRADES_MESSAGE.format("易")),
        usage_error("unknown_grade_play", "play --difficulty Hard", GRADES_MESSAGE.format("Hard")),
        usage_error("grade_missing", "play --difficulty", "選項 --difficulty 需要一個值"),
        # An unknown option and a stray value: the first of them on the line is reported.
        usage_error("stray_subcommand_first", "guess --bogus", "不認識的子命令「guess」"),
        usage_error("option_before_subcommand", "--bogus guess", "不認識的選項「--bogus」"),
        usage_error("stray_value_first", "random 5 -x", "多餘的參數「5」"),
        usage_error("unknown_option_first", "random -x 5", "不認識的選項「-x」"),
        usage_error("option_value_not_stray", "random --seed 5 -x 5", "不認識的選項「-x」"),
        usage_error("second_code_first", "for-code 0123456 0123457 --bogus", "多餘的參數「0123457」"),
        # Sizes: one length of guesses, 4 to 10 digits, and people the length can have.
        usage_error("mixed_lengths", "solve 891735 5173842 721846", "第 1 個猜測有 6 個數字，第 2 個猜測卻有 7 個；每個猜測的數字個數必須相同。"),
        usage_error("three_digits", "solve 123 4567", "第 1 個猜測「123」：輸入不合法，必須為 4 到 10 個數字"),
        usage_error("eleven_digits", "solve 01234567891", "第 1 個猜測「01234567891」：輸入不合法，必須為 4 到 10 個數字"),
        usage_error("short_second_guess", "solve 891735 123", "第 2 個猜測「123」：輸入不合法，必須為 6 個數字"),
        usage_error("eleven_digit_code", "for-code 01234567891", "密碼「01234567891」：密碼格式不正確！需要 4 到 10 個不同的數字。"),
        usage_error("code_not_of_digits", "for-code 012345 --digits 7", "密碼「012345」：密碼格式不正確！需要 7 個不同的數字。"),
        usage_error("digits_three", "random --digits 3", "--digits 的值「3」不可用（密碼可有 4 到 10 個數字）"),
        usage_error("digits_eleven", "play --digits 11", "--digits 的值「11」不可用（密碼可有 4 到 10 個數字）"),
        usage_error("digits_junk", "random --digits 6x", "--digits 的值「6x」不是十進位的非負整數"),
        usage_error("people_too_few", "random --digits 6 --people 2", "--people 的值「2」不可用（6 個數字的密碼可有 3 到 6 人）"),
        usage_error("people_too_many", "play --people 8", "--people 的值「8」不可用（7 個數字的密碼可有 4 到 7 人）"),
        usage_error("people_for_code", "for-code 0123 --people 5", "--people 的值「5」不可用（4 個數字的密碼可有 2 到 4 人）"),
        usage_error("people_missing", "random --people", "選項 --people 需要一個值"),
        usage_error("size_for_solve", "solve 0123 --digits 4", "不認識的選項「--digits」"),
    ],
    # --lang en: every text of the subcommands in English; the menu and the program's own help
    # stay Chinese, and an unknown language is refused in Chinese, listing the known ones.
    "english": [
        command("cli_en_solve_unique_steps_explain", f"solve {UNIQUE} --steps --explain --lang en"),
        command("cli_en_solve_unique_steps_json", f"solve --lang en --steps --json {UNIQUE}"),
        command("cli_en_solve_none_explain", f"solve --explain {CONFLICT} --lang en", status=1),
        command("cli_en_solve_none", f"solve --lang=en {NO_CODE}", status=1),
        command("cli_en_solve_several_explain_all", f"solve --all --explain {THREE_CODES} --lang en", status=1),
        command("cli_en_random", "random --seed 42 --count 2 --lang en"),
        command("cli_en_random_json", "random --seed 42 --count 2 --lang en --json", out="cli_random_json_2"),
        command("cli_en_for_code", "for-code 0918273 --seed 7 --count 2 --lang en"),
        # wrong codes, the entry's messages, two hints, then the right code
        typed("cli_en_play", "play --seed 42 --lang en"),
        command("cli_en_play_end_of_input", "play --lang en --seed 42"),
        command("cli_en_help_solve", "solve --lang en --help"),
        command("cli_en_help_solve_after", "solve --help --lang en", out="cli_en_help_solve"),
        command("cli_en_help_random", "random -h --lang en"),
        command("cli_en_help_for_code", "for-code --lang en --help"),
        command("cli_en_help_play", "play --lang en --help"),
        command("cli_zh_help_solve", "solve --lang zh-Hant --help", out="cli_help_solve"),
        usage_error_en("short_guess", "solve 0123456 123 --lang en", "Guess 2, “123”, must be 7 digits."),
        usage_error_en("no_guess", "solve --lang en", "no guesses given"),
        usage_error_en("no_code", "for-code --lang en", "no code given"),
        usage_error_en("repeated_code", "for-code 0123450 --lang en", "The code, “0123450”, may not repeat a digit."),
        usage_error_en("two_codes", "for-code --lang en 0123456 0123457", "unexpected argument “0123457”"),
        usage_error_en("count_zero", "random --lang en --count 0", "the value “0” of --count is too small (at least 1)"),
        usage_error_en("seed_junk", "play --seed 4x2 --lang en", "the value “4x2” of --seed is not a decimal whole number"),
        usage_error_en("jobs_too_many", "random --jobs 257 --lang en", "the value “257” of --jobs is too large (at most 256)"),
        usage_error_en("unknown_option", "random --bogus --lang en", "unknown option “--bogus”"),
        usage_error_en("flag_value", "solve --lang en --all=yes 0123456", "option --all takes no value"),
        usage_error_en("steps_value", "solve --lang en --steps=all 0123456", "option --steps takes no value but full"),
        usage_error_en("seed_missing", "play --lang en --seed", "option --seed needs a value"),
        usage_error_en("unknown_grade", "play --lang en --difficulty Hard", "the value “Hard” of --difficulty is not a grade (one of easy, medium, hard, expert)"),
        command("cli_en_solve_six_digits_steps_explain", f"solve {SIX_DIGITS} --steps --explain --lang en"),
        command("cli_en_solve_six_digits_grid", f"solve {SIX_DIGITS} --grid --lang en"),
        command("cli_en_random_five_digits", "random --digits 5 --seed 8 --count 2 --lang en"),
        command("cli_en_for_code_ten_digits", "for-code 9876543210 --seed 1 --lang en"),
        usage_error_en("four_digits_no_expert", "random --lang en --digits 4 --seed 1 --difficulty expert", "Codes of 4 digits make no expert puzzles; the grades they have: easy"),
        usage_error_en("for_code_four_digits_no_hard", "for-code 0123 --difficulty hard --seed 1 --lang en", "Codes of 4 digits make no hard puzzles; the grades they have: easy"),
        typed("cli_en_play_six_digits", "play --digits 6 --seed 3 --lang en"),
        usage_error_en("mixed_lengths", "solve 0123 01234 --lang en", "Guess 1 has 4 digits but guess 2 has 5; all guesses must have one length."),
        usage_error_en("three_digits", "solve 012 --lang en", "Guess 1, “012”, must be 4 to 10 digits."),
        usage_error_en("eleven_digit_code", "for-code 01234567891 --lang en", "The code, “01234567891”, must be 4 to 10 digits."),
        usage_error_en("digits_three", "random --digits 3 --lang en", "the value “3” of --digits does not work (a code has 4 to 10 digits)"),
        usage_error_en("digits_eleven", "for-code 0123 --lang en --digits 11", "the value “11” of --digits does not work (a code has 4 to 10 digits)"),
        usage_error_en("people_too_few", "play --digits 10 --people 5 --lang en", "the value “5” of --people does not work (people for 10 digits: 6 to 10)"),
        usage_error_en("people_too_many", "random --lang en --digits 5 --people 6", "the value “6” of --people does not work (people for 5 digits: 3 to 5)"),
        usage_error("unknown_language", "random --lang fr", "--lang 的值「fr」不是語言（可用 zh-Hant、en）"),
        usage_error("language_missing", "solve 0123456 --lang", "選項 --lang 需要一個值"),
        usage_error("language_before_subcommand", "--lang en solve 0123456", "不認識的選項「--lang」"),
    ],
    # Failed writes end with status 101 and the report, a long batch included, promptly.
    "write_failures": [
        write_failure("cli_dev_full", "random --count 3", full_device, stdin="quit.in"),
        write_failure("cli_closed_pipe", "random --count 1000000 --jobs 2", reader_leaves),
        write_failure("cli_closed_pipe_solve", "solve --all 0123456", reader_leaves),
        write_failure("cli_play_dev_full", "play --seed 42", full_device, stdin="quit.in"),
        write_failure("cli_play_closed_pipe", "play --seed 42", reader_leaves),
        write_failure("cli_file_size_limit", "random --count 1000 --seed 1", file_size_limit),
        write_failure("cli_bank_closed_pipe", "bank --count 100000 --jobs 2", reader_leaves),
    ],
    # Banks for testing reasoning: made again from their seed, each item from its own; and the
    # scorer of answers against a bank (score_bank.jsonl: bank --seed 2027 --count 5 --lang en;
    # its answers: right, wrong in two places, right in a response, right in full-width digits
    # between blanks, and one missing).
    "bank": [
        command("cli_bank_en", "bank --seed 42 --count 2 --lang en"),
        command("cli_bank_six_digits_mix", "bank --seed 42 --digits 6 --count 3 --difficulty medium:2,hard"),
        checked("cli_bank_remade", "bank --seed 7 --count 6 --difficulty easy,medium,hard", bank_remade),
        checked("cli_bank_remade_en", "bank --seed 8 --count 4 --digits 5 --lang en", bank_remade),
        checked("cli_bank_hold_out", "bank --seed 9 --count 8 --digits 4", hold_out_split),
        Case("cli_bank_no_grade", words("bank --digits 4 --people 3 --difficulty expert --seed 1"), status=1,
                stderr="safe-puzzle: 找不到難度為「極難」的題目：從這個種子出發改出的 20000 題都不是這個難度。\n請換個種子、難度或大小再試。\n"),
        usage_error("bank_four_digits_no_expert", "bank --digits 4 --difficulty expert --seed 1", "4 位數的密碼沒有難度為「極難」的題目；它有的難度：easy（易）"),
        # The held-out file is opened first: a path that cannot be written fails before the bank.
        Case("cli_bank_hold_out_unwritable", words("bank --count 2 --hold-out 2 --hold-out-file /no/such/folder/split.jsonl"),
             status=101, stderr=re.compile("寫入 /no/such/folder/split.jsonl 失敗: [^\n]+\n")),
        Case("cli_bank_hold_out_is_output", words("bank --count 2 --hold-out 2"), status=2,
             stderr="safe-puzzle: --hold-out-file 不能是標準輸出 (stdout) 寫入的檔案\n"
             "請執行「safe-puzzle bank --help」查看用法。\n", check=hold_out_is_output),
        usage_error("bank_hold_out_alone", "bank --hold-out 3", "--hold-out 需要 --hold-out-file 檔案，寫入留存的題目"),
        usage_error("bank_hold_out_file_alone", "bank --hold-out-file x", "--hold-out-file 需要 --hold-out K，K 至少為 1"),
        usage_error("bank_grade_twice", "bank --difficulty hard,easy,hard", "--difficulty 的值「hard,easy,hard」重複了難度"),
        usage_error("bank_share_zero", "bank --difficulty easy:0", "--difficulty 的值「0」太小（最小為 1）"),
        usage_error("bank_unknown_grade", "bank --difficulty easy,simple", GRADES_MESSAGE.format("simple")),
        usage_error("bank_json", "bank --json", "不認識的選項「--json」"),
        usage_error("bank_value", "bank 5", "多餘的參數「5」"),
        checked("cli_score", "score score_bank.jsonl score_answers.jsonl --lang en", scored("cli_score.out")),
        checked("cli_score_zh", "score score_bank.jsonl score_answers.jsonl", scored("cli_score_zh.out")),
        checked("cli_score_json", "score --json score_bank.jsonl score_answers.jsonl", scored("cli_score_json.out")),
        checked("cli_score_truncated", "score score_bank_truncated.jsonl score_answers.jsonl --lang en", scored(None, 1, "safe-puzzle: score_bank_truncated.jsonl line 3: not a line of JSON (the text ends inside an object at byte 14092)\n")),
        checked("cli_score_truncated_zh", "score score_bank_truncated.jsonl score_answers.jsonl", scored(None, 1, "safe-puzzle: score_bank_truncated.jsonl 第 3 行：不是一行 JSON（第 14092 個位元組：文字在物件中結束）\n")),
        checked("cli_score_duplicate", "score score_bank_duplicate.jsonl score_answers.jsonl --lang en", scored(None, 1, 'safe-puzzle: score_bank_duplicate.jsonl line 6: the id "1.0.0-7x4-any-7253372869009166875" comes twice\n')),
        checked("cli_score_other_bank", "score score_bank.jsonl score_answers_other.jsonl", scored(None, 1, "safe-puzzle: score_answers_other.jsonl 第 1 行：id「1.0.0-7x4-any-153502110231810690」不在題庫 score_bank.jsonl 中\n")),
        checked("cli_score_no_file", "score score_bank.jsonl no_such_answers.jsonl --lang en", scored(None, 1, "safe-puzzle: cannot read no_such_answers.jsonl: No such file or directory\n")),
        checked("cli_score_directory", "score . score_answers.jsonl --lang en", scored(None, 1, "safe-puzzle: cannot read .: Is a directory\n")),
        usage_error("score_one_file", "score score_bank.jsonl", "score 需要兩個檔案：題庫與答案"),
        usage_error("score_three_files", "score a b c", "多餘的參數「c」"),
    ],
    # Seeds: the same output whatever --jobs is, each puzzle of a batch is the one its seed
    # makes alone, and every puzzle's only answer is its code.
    "seeds": [
        checked("cli_random_jobs_agree", "random --seed 12345 --count 40", jobs_agree),
        checked("cli_for_code_jobs_agree", "for-code 9876543 --seed 5 --count 20 --json", jobs_agree),
        checked("cli_random_expert_jobs_agree", "random --seed 12345 --count 30 --difficulty expert", jobs_agree),
        checked("cli_for_code_easy_jobs_agree", "for-code 9876543 --seed 5 --count 12 --difficulty easy --json", jobs_agree),
        checked("cli_random_hard_batch_seeds", "random --difficulty hard --seed 18446744073709551614 --count 4 --json --jobs 2", batch_seeds("random", "--difficulty", "hard")),
        checked("cli_random_batch_seeds", "random --seed 18446744073709551613 --count 5 --json", batch_seeds("random")),
        checked("cli_for_code_batch_seeds", "for-code 0918273 --seed 900 --count 4 --json --jobs 2", batch_seeds("for-code", "0918273")),
        checked("cli_random_solve_back", "random --seed 2024 --count 8 --json", solve_back),
        checked("cli_for_code_solve_back", "for-code 0123456 --seed 99 --count 6 --json --jobs 2", solve_back),
    ],
}


def test_case(case: Case, program) -> None:
    case.run(program)
