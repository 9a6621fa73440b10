"""The end-to-end cases' options: the command that runs the program, and the groups to run."""

import pytest

from checks import Program


def pytest_addoption(parser):
    parser.addoption(
        "--program",
        action="append",
        default=[],
        help="a word of the command that runs the program; repeated, an emulator's words"
        " first (--program=wine --program=safe-puzzle.exe)",
    )
    parser.addoption(
        "--group", action="append", default=[], help="run only this group of cases (repeatable)"
    )


def pytest_generate_tests(metafunc):
    if "case" not in metafunc.fixturenames:
        return
    groups = metafunc.config.getoption("group") or list(metafunc.module.CASES)
    unknown = [group for group in groups if group not in metafunc.module.CASES]
    if unknown:
        raise pytest.UsageError(f"no group of cases named {', '.join(unknown)}")
    cases = [case for group in groups for case in metafunc.module.CASES[group]]
    names = [case.name for case in cases]
    repeated = {name for name in names if names.count(name) > 1}
    if repeated:
        raise pytest.UsageError(f"cases named twice: {', '.join(sorted(repeated))}")
    metafunc.parametrize("case", cases, ids=names)


@pytest.fixture
def program(request, tmp_path) -> Program:
    command = request.config.getoption("program")
    if not command:
        raise pytest.UsageError("--program is missing: the command that runs the program")
    return Program(command, tmp_path)
