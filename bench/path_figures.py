#!/usr/bin/env python3
"""Figures of the reasoning paths the built program writes, for comparing two builds in one run.

  bench/path_figures.py [program (build/safe-puzzle)] [other program ...]

For each program: over `random --seed 1000 --count 300`, the median and largest count of
numbered steps and of characters of the path after 推理過程：, and the most sub-lines of a step;
over `random --seed 0 --count 1000`, how many paths open with an exact count in step 1; and the
processor time of `solve --steps --json` beyond starting the process (`--version`), median of
40 puzzles (5 runs each) and the slowest.
"""
import resource
import json
import re
import statistics
import subprocess
import sys


def run(program, *arguments):
    return subprocess.run([program, *arguments], capture_output=True, text=True).stdout


def puzzles(program, seed, count):
    lines = run(program, "random", "--seed", str(seed), "--count", str(count), "--json")
    return [json.loads(line)["guesses"] for line in lines.splitlines() if line.strip()]


def processor_time(arguments, runs):
    times = []
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run(arguments, stdout=subprocess.DEVNULL)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        times.append(after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime)
    return statistics.median(times)


def solve_time(program):
    start = processor_time([program, "--version"], 40)
    solves = [processor_time([program, "solve", *guesses, "--steps", "--json"], 5)
              for guesses in puzzles(program, 1000, 40)]
    return (statistics.median(solves) - start) * 1000, (max(solves) - start) * 1000


def path_figures(program):
    steps, characters, sub_lines = [], [], 0
    for guesses in puzzles(program, 1000, 300):
        text = run(program, "solve", *guesses, "--steps").split("推理過程：", 1)[1]
        numbered = re.findall(r"^步驟 \d+", text, re.M)
        steps.append(len(numbered))
        characters.append(len(text.strip()))
        for block in re.split(r"^步驟 \d+", text, flags=re.M)[1:]:
            sub_lines = max(sub_lines, len(re.findall(r"^\s+- ", block, re.M)))
    exact = 0
    for guesses in puzzles(program, 0, 1000):
        first = json.loads(run(program, "solve", *guesses, "--steps", "--json", "--lang", "en"))
        step = first["steps"][0]
        if step["rule"] == "counting" and re.search(r"(just|exactly) the \d+ there are",
                                                    step["text"]):
            exact += 1
    return steps, characters, sub_lines, exact


for program in sys.argv[1:] or ["build/safe-puzzle"]:
    steps, characters, sub_lines, exact = path_figures(program)
    median_ms, slowest_ms = solve_time(program)
    print(f"{program}: seeds 1000-1299: median {statistics.median(steps)} numbered steps "
          f"(at most {max(steps)}), median {statistics.median(characters)} characters "
          f"(at most {max(characters)}), at most {sub_lines} sub-lines a step; "
          f"seeds 0-999: {exact} open with an exact count in step 1; solve --steps --json "
          f"{median_ms:.2f} ms beyond process start (slowest {slowest_ms:.2f} ms)")
