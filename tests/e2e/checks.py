"""Runs the built program for the end-to-end cases and judges what it did.

A case's check gets the program and the case; it fails through pytest with a message that
says what differed. Standard input always comes from a file, as a shell's `<` gives it: the
program's reads then fill whole buffers, which the cases about long lines count on.
"""

import difflib
import json
import os
import re
import resource
import subprocess
import threading
import unicodedata
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, NoReturn

import pytest

CASE_FILES = Path(__file__).parent / "cases"
# One run of the program: far beyond what any case takes, far below a hang.
RUN_TIMEOUT_SECONDS = 60

MENU = "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): \n"
INVALID_CHOICE = "無效選擇，請輸入 1、2、3 或 q 以退出。\n"
PAUSE = "\n按下 Enter 鍵返回選單...\n"
PLAY_PROMPT = "\n請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）：\n"
ANSWER_MARK = "\n答案: "
ALL_STEPS_GIVEN = "\n提示：推理的步驟都已給過。\n"
NOT_UTF8 = "input is not valid UTF-8\n"


@dataclass(frozen=True)
class Case:
    """One line of the table: the program's arguments, the file typed into it (none: input
    that ends at once), the file its standard output must equal (none: nothing written), its
    exit status, and its standard error: a text it must equal or a pattern it must match
    whole. `check` runs the case; checks other than `exact` say which fields they use."""

    name: str
    args: tuple[str, ...] = ()
    stdin: str | None = None
    stdout: str | None = None
    status: int = 0
    stderr: str | re.Pattern = ""
    check: Callable[["Program", "Case"], None] | None = None  # None: `exact`

    def run(self, program: "Program") -> None:
        (self.check or exact)(program, self)


@dataclass(frozen=True)
class Result:
    status: int
    out: bytes
    err: bytes

    @property
    def text(self) -> str:
        return self.out.decode("utf-8")


def fail(message: str) -> NoReturn:
    """Fails the case with the message alone: it says what differed, no traceback needed."""
    pytest.fail(message, pytrace=False)


CLOSED = None  # standard input closed: no descriptor 0 at all


class Program:
    """The command that starts the program (an emulator's words first, if it needs one) and a
    scratch folder for the files a case writes."""

    def __init__(self, command: list[str], work: Path):
        self.command = command
        self.work = work

    def run(
        self,
        *args: str,
        stdin: bytes | Path | int | None = b"",
        stdout=subprocess.PIPE,
        cwd: Path | None = None,
        preexec_fn=None,
    ) -> Result:
        """Runs the program with `args` in `cwd`; `stdin` is the bytes typed (through a file),
        a file, an open descriptor, or CLOSED."""
        if isinstance(stdin, bytes):
            typed = self.work / "typed"
            typed.write_bytes(stdin)
            stdin = typed
        if isinstance(stdin, Path):
            with open(stdin, "rb") as file:
                return self.run(
                    *args, stdin=file.fileno(), stdout=stdout, cwd=cwd, preexec_fn=preexec_fn
                )
        close_stdin = stdin is CLOSED
        try:
            done = subprocess.run(
                [*self.command, *args],
                stdin=subprocess.DEVNULL if close_stdin else stdin,
                stdout=stdout,
                stderr=subprocess.PIPE,
                preexec_fn=(lambda: os.close(0)) if close_stdin else preexec_fn,
                timeout=RUN_TIMEOUT_SECONDS,
                cwd=cwd,
            )
        except subprocess.TimeoutExpired:
            fail(f"no end after {RUN_TIMEOUT_SECONDS} s (arguments {list(args)})")
        return Result(done.returncode, done.stdout or b"", done.stderr)

    def run_ok(self, *args: str, stdin: bytes | Path = b"") -> Result:
        """Runs the program and expects status 0 and nothing on standard error."""
        result = self.run(*args, stdin=stdin)
        expect_status(result, 0, args)
        expect_stderr(result, "")
        return result


def shown(data: bytes) -> str:
    return data.decode("utf-8", errors="backslashreplace")


def expect_status(result: Result, expected: int, args=()) -> None:
    if result.status != expected:
        fail(
            f"exit status {result.status}, expected {expected} (arguments {list(args)});"
            f" standard error:\n{shown(result.err)}"
        )


def expect_stderr(result: Result, expected: str | re.Pattern) -> None:
    err = shown(result.err)
    if isinstance(expected, re.Pattern):
        if not expected.fullmatch(err):
            fail(f"standard error does not match {expected.pattern!r}:\n{err}")
    elif err != expected:
        fail(f"standard error is not {expected!r}:\n{err}")


def expect_output(program: Program, actual: bytes, expected: bytes, source: str = "") -> None:
    """Standard output byte for byte; a failure shows the difference line by line and keeps
    what was written in the scratch folder."""
    if actual == expected:
        return
    kept = program.work / "actual.out"
    kept.write_bytes(actual)
    difference = difflib.unified_diff(
        shown(expected).splitlines(keepends=True),
        shown(actual).splitlines(keepends=True),
        source or "expected",
        str(kept),
    )
    what = source or "the expected text"
    fail(f"standard output differs from {what}:\n" + "".join(difference))


def expect_text(program: Program, result: Result, expected: str) -> None:
    expect_output(program, result.out, expected.encode("utf-8"))


def exact(program: Program, case: Case) -> None:
    """The table's fields as they stand: the input typed, the output byte for byte, the status
    and standard error."""
    stdin = CASE_FILES / case.stdin if case.stdin else b""
    result = program.run(*case.args, stdin=stdin)
    expected = (CASE_FILES / case.stdout).read_bytes() if case.stdout else b""
    expect_output(program, result.out, expected, f"cases/{case.stdout}")
    expect_status(result, case.status, case.args)
    expect_stderr(result, case.stderr)


# Failed reads and writes: the status and standard error of the table.


def full_device(program: Program, case: Case) -> None:
    """Standard output is /dev/full: every write fails."""
    with open("/dev/full", "wb") as full:
        result = program.run(*case.args, stdin=CASE_FILES / case.stdin, stdout=full)
    expect_status(result, case.status, case.args)
    expect_stderr(result, case.stderr)


def file_size_limit(program: Program, case: Case) -> None:
    """Standard output is a file that may not grow past 20 KiB (ulimit -f 20): the write that
    would pass it fails as a full disk's does, not by the signal that would end the process.
    Only natively: under Wine the signal would end Wine itself."""
    if any("wine" in Path(word).name for word in program.command[:-1]):
        pytest.skip("the limit would end Wine, not the program")
    limit = 20 * 1024

    def limited() -> None:
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    with open(program.work / "limited.out", "wb") as out:
        result = program.run(*case.args, stdout=out, preexec_fn=limited)
    expect_status(result, case.status, case.args)
    expect_stderr(result, case.stderr)
    if (program.work / "limited.out").stat().st_size != limit:
        fail("the output did not fill the file up to its limit")


def reader_leaves(program: Program, case: Case) -> None:
    """The reader of standard output leaves after the first byte. Many invalid choices make
    many lines (or the arguments ask for a long batch); the time limit is far below the time
    the whole output takes."""
    typed = program.work / "typed"
    typed.write_bytes(b"x\n\n" * 20000 + b"q\n")
    with open(typed, "rb") as stdin, subprocess.Popen(
        [*program.command, *case.args], stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE
    ) as process:
        # A program that hangs is stopped, and fails by its status.
        time_limit = threading.Timer(RUN_TIMEOUT_SECONDS, process.kill)
        time_limit.start()
        try:
            process.stdout.read(1)
            process.stdout.close()
            _, err = process.communicate()
        finally:
            time_limit.cancel()
    status = process.returncode
    result = Result(status, b"", err)
    expect_status(result, case.status, case.args)
    expect_stderr(result, case.stderr)


def closed_stdin(program: Program, case: Case) -> None:
    """No standard input at all: the menu is shown, then the read fails."""
    result = program.run(*case.args, stdin=CLOSED)
    expect_text(program, result, MENU)
    expect_status(result, case.status)
    expect_stderr(result, case.stderr)


def directory_stdin(program: Program, case: Case) -> None:
    """Standard input is a directory, which no read can take from."""
    directory = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
    try:
        result = program.run(*case.args, stdin=directory)
    finally:
        os.close(directory)
    expect_status(result, case.status)
    expect_stderr(result, case.stderr)


# Lines far longer than any buffer.


def long_line(program: Program, case: Case) -> None:
    """10 MB of digits on one line is an invalid choice like any other, and an invalid guess;
    the program goes on."""
    digits = "1234567890" * 1048576
    result = program.run_ok(stdin=f"{digits}\n\n1\n{digits}\nq\nq\n".encode())
    guess_prompt = "請輸入第 1 個猜測（或輸入 q 返回選單）：\n"
    expect_text(
        program,
        result,
        f"{MENU}{INVALID_CHOICE}{PAUSE}{MENU}\n請輸入四個7位數的猜測，每個數字不能重複：\n"
        f"{guess_prompt}輸入不合法，必須為 7 個數字\n{guess_prompt}{MENU}",
    )


def long_line_bad_utf8(program: Program, case: Case) -> None:
    """Invalid UTF-8 at the start, in the middle or at the very end of a long line, or cut by
    the end of the first 64 KiB read, is a failed read; the same sequence completed after the
    cut is an ordinary character."""
    long = b"x" * 1048576
    before_cut = b"x" * 65534
    stray, overlong, cut, completion = b"\xff", b"\xc0\xaf", b"\xe5\xaf", b"\x86"
    for line in (stray + long, long + overlong + long, long + cut, before_cut + cut + b"A" + long):
        result = program.run(stdin=line + b"\nq\n")
        expect_text(program, result, MENU)
        expect_status(result, 101)
        expect_stderr(result, "讀取模式失敗: " + NOT_UTF8)
    result = program.run_ok(stdin=before_cut + cut + completion + long + b"\n\nq\n")
    expect_text(program, result, f"{MENU}{INVALID_CHOICE}{PAUSE}{MENU}")


# Puzzles drawn from the system's seed, checked by their shape and solved back.

STATEMENT = re.compile(
    re.escape("\nPelto 的私人保險箱密碼為 7 個不同的數字。\n現有四人猜測密碼，")
    + "A 猜 ([0-9]{7}), B 猜 ([0-9]{7}), C 猜 ([0-9]{7}), D 猜 ([0-9]{7})"
    + re.escape("。\nPelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n")
    + "(?P<question>[^\n]+\n)"
    + re.escape(ANSWER_MARK)
    + "(?P<answer>[0-9]{7})\n"
)


def statement_in(text: str, question: str) -> tuple[str, list[str], str]:
    """The puzzle statement in `text` asking `question`: the statement, the guesses, the answer."""
    found = STATEMENT.search(text)
    if not found or found["question"] != question:
        fail(f"no puzzle statement asking {question!r} in:\n{text}")
    return found[0], list(found.groups()[:4]), found["answer"]


def solved_back(program: Program, guesses: list[str], answer: str) -> None:
    """The guesses typed into choice 1 give the answer as the one code."""
    result = program.run_ok(stdin=("1\n" + "".join(g + "\n" for g in guesses) + "\nq\n").encode())
    listed = "".join(f"Guess #{number}: {guess}\n" for number, guess in enumerate(guesses, 1))
    if f"\n根據您的猜測：\n{listed}唯一可能的密碼是: {answer}\n" not in result.text:
        fail(f"solving the statement's guesses did not give {answer}:\n{result.text}")


def random_puzzle(program: Program, case: Case) -> None:
    """Choice 2, typed with blanks around it: one puzzle whose guesses give its answer."""
    result = program.run_ok(stdin=b" 2 \n\nq\n")
    statement, guesses, answer = statement_in(
        result.text, "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n"
    )
    expect_text(program, result, f"{MENU}{statement}{PAUSE}{MENU}")
    solved_back(program, guesses, answer)


def code_puzzle(program: Program, case: Case) -> None:
    """Choice 3: a puzzle for the code typed, with four different guesses that give it back."""
    code = "0918273"
    result = program.run_ok(stdin=f"3\n{code}\n\nq\n".encode())
    statement, guesses, answer = statement_in(
        result.text, "假設四人足夠聰明，請問他們能否推理出正確的密碼？\n"
    )
    code_prompt = "\n請輸入一個7位數密碼（每個數字不能重複，或輸入 q 返回選單）：\n"
    expect_text(program, result, f"{MENU}{code_prompt}{statement}{PAUSE}{MENU}")
    if answer != code:
        fail(f"answer {answer}, expected the code typed")
    if len(set(guesses)) != 4:
        fail(f"the guesses are not pairwise different: {guesses}")
    solved_back(program, guesses, answer)


def two_runs_differ(program: Program, case: Case) -> None:
    """Two runs without a seed draw different puzzles."""
    typed = b"2\n\n2\n\nq\n"
    first = program.run_ok(stdin=typed)
    second = program.run_ok(stdin=typed)
    if first.out == second.out:
        fail("two runs wrote the same puzzles")


# The command line's batches: JSON Lines of puzzles.

# Any size: codes of 4 to 10 digits, any number of guesses (puzzle_lines checks that they are
# as long as the code).
PUZZLE_LINE = re.compile(
    r'\{"seed":"([0-9]+)","code":"([0-9]{4,10})",'
    r'"guesses":\[((?:"[0-9]{4,10}",)*"[0-9]{4,10}")\],'
    r'"difficulty":"(easy|medium|hard|expert)"\}\n'
)


@dataclass(frozen=True)
class PuzzleLine:
    line: str
    seed: str
    code: str
    guesses: list[str]
    difficulty: str


def puzzle_lines(text: str) -> list[PuzzleLine]:
    lines = text.splitlines(keepends=True)
    if not lines:
        fail("no puzzle written")
    puzzles = []
    for line in lines:
        found = PUZZLE_LINE.fullmatch(line)
        guesses = re.findall("[0-9]+", found[3]) if found else []
        if not found or any(len(guess) != len(found[2]) for guess in guesses):
            fail(f"not a puzzle's JSON line: {line!r}")
        puzzles.append(PuzzleLine(line, found[1], found[2], guesses, found[4]))
    return puzzles


def jobs_agree(program: Program, case: Case) -> None:
    """The same output, twice, with --jobs 1 and with --jobs 2."""
    first = program.run_ok(*case.args, "--jobs", "1").out
    for jobs in ("1", "2", "2"):
        expect_output(program, program.run_ok(*case.args, "--jobs", jobs).out, first, "--jobs 1")


def batch_seeds(*alone: str) -> Callable[[Program, Case], None]:
    """Each puzzle of the batch is the one `alone` makes with its seed."""

    def check(program: Program, case: Case) -> None:
        for puzzle in puzzle_lines(program.run_ok(*case.args).text):
            made_alone = program.run_ok(*alone, "--seed", puzzle.seed, "--json")
            batch_line = f"the batch's line of seed {puzzle.seed}"
            expect_output(program, made_alone.out, puzzle.line.encode(), batch_line)

    return check


def solve_back(program: Program, case: Case) -> None:
    """Each puzzle's guesses, given to `solve`, have its code as the one answer, and the path
    of `solve --steps` has the puzzle's grade."""
    for puzzle in puzzle_lines(program.run_ok(*case.args).text):
        quoted = ",".join(f'"{guess}"' for guess in puzzle.guesses)
        solved = program.run_ok("solve", *puzzle.guesses, "--json")
        unique = f'{{"guesses":[{quoted}],"result":"unique","codes":["{puzzle.code}"]}}\n'
        expect_text(program, solved, unique)
        steps = program.run_ok("solve", *puzzle.guesses, "--json", "--steps").text
        graded = unique[:-2] + f',"difficulty":"{puzzle.difficulty}","steps":['
        if not steps.startswith(graded):
            fail(f"solve --steps does not grade seed {puzzle.seed} {puzzle.difficulty}:\n{steps}")


def replay_steps(program: Program, case: Case) -> None:
    """Each puzzle's path, as `solve --steps --json --grid` writes it, replayed as the README's
    checker does: every step's removals and its "then"'s, never its "supposing", from every
    candidate; no removal is true of the answer, each step's "state" is the replay's, and the
    last leaves the answer. The grid of the text lines up by display width."""
    for puzzle in puzzle_lines(program.run_ok(*case.args).text):
        path = json.loads(
            program.run_ok("solve", *puzzle.guesses, "--steps", "--json", "--grid").text)
        length = len(puzzle.code)
        digits = [set(range(10)) for _ in range(length)]
        cases = [{(p, q) for p in range(1, length + 1) for q in range(p + 2, length + 1)}
                 for _ in puzzle.guesses]
        answer_cases = [tuple(p + 1 for p in range(length) if guess[p] == puzzle.code[p])
                        for guess in puzzle.guesses]

        def remove(step: dict) -> None:
            for candidate in step["removes"]:
                if "digit" in candidate:
                    place, digit = candidate["place"], candidate["digit"]
                    if puzzle.code[place - 1] == str(digit):
                        fail(f"seed {puzzle.seed}: {step['text']} removes the answer's digit")
                    digits[place - 1].discard(digit)
                else:
                    guess, places = candidate["guess"], tuple(candidate["places"])
                    if answer_cases[guess - 1] == places:
                        fail(f"seed {puzzle.seed}: {step['text']} removes the answer's case")
                    cases[guess - 1].discard(places)
            for entry in step["then"]:
                remove(entry)

        for step in path["steps"]:
            remove(step)
            state = step["state"]
            if [{int(d) for d in place} for place in state["digits"]] != digits or [
                {tuple(pair) for pair in guess} for guess in state["cases"]
            ] != cases:
                fail(f"seed {puzzle.seed}: the state after {step['text']} is not the replay's")
        if [len(place) for place in digits] != [1] * length or any(
            guess != {answer} for guess, answer in zip(cases, answer_cases)
        ):
            fail(f"seed {puzzle.seed}: the replay does not end at {puzzle.code}")
        for language in ("zh-Hant", "en"):
            grid_aligned(program.run_ok("solve", *puzzle.guesses, "--grid", "--lang",
                                        language).text)


def columns(text: str) -> int:
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


GRID_ROW = re.compile(r"    (\S.*?)  +([0-9.x](?: [0-9.x]){9}|x?\d+-\d+(?: x?\d+-\d+)*)?$")


def grid_aligned(text: str) -> None:
    """In every grid, the digits and the cases start at one display column."""
    blocks = re.split(r"\n  (?:步驟 \d+ 之後|After step \d+ )[^\n]*\n", text)[1:]
    if not blocks:
        fail(f"no grid in:\n{text}")
    for block in blocks:
        starts = set()
        for line in block.split("\n"):
            if not line.startswith("    "):
                break
            found = GRID_ROW.fullmatch(line)
            if not found or found[2] is None:
                fail(f"not a grid line: {line!r}")
            starts.add(columns(line[: found.start(2)]))
        if len(starts) != 1:
            fail(f"grid columns start at {sorted(starts)}:\n{block}")


# play, checked against the puzzle `random` makes from the same seed.


def story_and_answer(text: str) -> tuple[str, str]:
    """`random`'s text split where the answer starts."""
    answer_at = text.find(ANSWER_MARK)
    if answer_at < 0:
        fail(f"no answer in:\n{text}")
    return text[:answer_at], text[answer_at:]


def play_hides_code(program: Program, case: Case) -> None:
    """Whatever is typed, the code shows first in the congratulation or the answer: hints,
    wrong codes and invalid entries never show it before it is found, given up on or the
    input ends. The puzzle is the one `random` writes from the seed and size."""
    seed = case.args[case.args.index("--seed") + 1]
    options = case.args[1:]  # the seed's and the size's, which random takes as play does
    (puzzle,) = puzzle_lines(program.run_ok("random", *options, "--json").text)
    story, _ = story_and_answer(program.run_ok("random", *options).text)
    code, guesses = puzzle.code, puzzle.guesses
    # Every way to be wrong or ask, each several times: the guesses themselves, the code
    # turned by one place, its first two digits swapped, its first six digits, hints past the
    # last.
    wrong = "\n".join([*guesses, code[1:] + code[0], code[1] + code[0] + code[2:]])
    typed = f"h\n{wrong}\nh\nabcdefg\n{code[1:]}\nh\nh\n{wrong}\nh\nh\n"
    for ending, reveal in (
        (f"{code}\n", f"\n恭喜！{code} 正是保險箱的密碼。"),
        ("q\n", f"{ANSWER_MARK}{code}\n"),
        ("", f"{ANSWER_MARK}{code}\n"),
    ):
        played = program.run_ok(*case.args, stdin=(typed + ending).encode()).text
        if not played.startswith(story):
            fail(f"the story is not that of `random --seed {seed}`:\n{played}")
        # A hint past the path's last step gives the answer: then that shows the code first.
        if ALL_STEPS_GIVEN in played:
            reveal = f"{ALL_STEPS_GIVEN}{ANSWER_MARK}{code}\n"
        revealed_at = played.find(reveal)
        if revealed_at < 0 or played.find(code) != revealed_at + reveal.find(code):
            fail(f"the code {code} shows before it is found or given up on:\n{played}")


def play_system_seed(program: Program, case: Case) -> None:
    """Without --seed, the seed shown makes the same puzzle with `random`."""
    played = program.run_ok(*case.args, stdin=b"q\n").text
    seed = re.match("種子：([0-9]+)\n", played)
    if not seed:
        fail(f"no seed line:\n{played}")
    story, answer = story_and_answer(program.run_ok("random", "--seed", seed[1]).text)
    if not played.startswith(story + PLAY_PROMPT) or not played.endswith(answer):
        fail(f"the puzzle played is not the one `random` makes from its seed:\n{played}")


# Banks of puzzles for testing reasoning, and their scorer.


def bank_items(text: str) -> list[dict]:
    lines = text.splitlines()
    if not lines:
        fail("no item written")
    return [json.loads(line) for line in lines]


def same_size_random(item: dict, asked: str | None, *more: str) -> list[str]:
    """The `random` command that makes the item's puzzle from its seed."""
    grade = ["--difficulty", asked] if asked else []
    size = ["--digits", str(item["digits"]), "--people", str(item["people"])]
    return ["random", "--seed", item["seed"], *size, *grade, *more]


def bank_remade(program: Program, case: Case) -> None:
    """The bank is the same with --jobs 1 and 2, and each item is what the program makes and
    writes for its seed: the puzzle of `random --seed`, its story as the question, the
    solution of `solve --steps --json` byte for byte."""
    first = program.run_ok(*case.args, "--jobs", "1").out
    expect_output(program, program.run_ok(*case.args, "--jobs", "2").out, first, "--jobs 1")
    language = case.args[case.args.index("--lang") + 1:][:1] if "--lang" in case.args else []
    lang = ["--lang", *language] if language else []
    for item in bank_items(first.decode()):
        asked = item["id"].split("-")[2]
        asked = None if asked == "any" else asked
        (puzzle,) = puzzle_lines(program.run_ok(*same_size_random(item, asked, "--json")).text)
        if (puzzle.code, puzzle.guesses) != (item["answer"], item["guesses"]):
            fail(f"seed {item['seed']} does not make the item's puzzle: {puzzle.line}")
        text = program.run_ok(*same_size_random(item, asked, *lang)).text
        story = text[: text.rfind("\n\n") + 1]  # the answer follows a blank line, in any language
        if not story.endswith("\n\n" + item["question"]):
            fail(f"the question is not the story `random` writes:\n{story}\n{item['question']}")
        solved = program.run_ok("solve", *item["guesses"], "--steps", "--json", *lang).text
        solution = json.dumps(item["solution"], ensure_ascii=False, separators=(",", ":"))
        if solution + "\n" != solved:
            fail(f"the solution is not what solve --steps --json writes:\n{solved}")


def hold_out_is_output(program: Program, case: Case) -> None:
    """A held-out file that standard output already writes to is refused before anything is
    written: both streams would truncate and interleave one file. Only natively: under Wine a
    standard output that the Unix shell opened gives no file identity to compare."""
    if any("wine" in Path(word).name for word in program.command[:-1]):
        pytest.skip("Wine gives standard output no file identity")
    target = program.work / "both.jsonl"
    with open(target, "wb") as out:
        result = program.run(*case.args, "--hold-out-file", str(target), stdout=out)
    expect_status(result, case.status, case.args)
    expect_stderr(result, case.stderr)
    if target.read_bytes():
        fail("something was written to the file")


def hold_out_split(program: Program, case: Case) -> None:
    """--hold-out leaves the bank as it was and writes its items to the file, each a puzzle,
    an id and a seed of its own; made again, the file is the same."""
    split = program.work / "held-out.jsonl"
    alone = program.run_ok(*case.args).out
    with_split = program.run_ok(*case.args, "--hold-out", "6", "--hold-out-file", str(split))
    expect_output(program, with_split.out, alone, "the bank made without --hold-out")
    held = split.read_bytes()
    program.run_ok(*case.args, "--hold-out", "6", "--hold-out-file", str(split))
    expect_output(program, split.read_bytes(), held, "the held-out file made before")
    items = bank_items(alone.decode()) + bank_items(held.decode())
    if len(items) != int(case.args[case.args.index("--count") + 1]) + 6:
        fail(f"{len(items)} items in the bank and the split")
    for field in ("id", "seed"):
        if len({item[field] for item in items}) != len(items):
            fail(f"an {field} of the held-out split is one of the bank's")
    if len({tuple(sorted(item["guesses"])) for item in items}) != len(items):
        fail("a puzzle of the held-out split is one of the bank's")


def scored(stdout: str | None, status: int = 0, stderr: str = "") -> Callable[[Program, Case], None]:
    """`score` run in the cases' folder, so that the reports name the files as given:
    standard output byte for byte (nothing when `stdout` is None), the status and standard
    error."""

    def check(program: Program, case: Case) -> None:
        # The program's own path as seen from here, wherever it runs.
        command = [str(Path(word).resolve()) if Path(word).exists() else word for word in program.command]
        result = Program(command, program.work).run(*case.args, cwd=CASE_FILES)
        expected = (CASE_FILES / stdout).read_bytes() if stdout else b""
        expect_output(program, result.out, expected, f"cases/{stdout}")
        expect_status(result, status, case.args)
        expect_stderr(result, stderr)

    return check
