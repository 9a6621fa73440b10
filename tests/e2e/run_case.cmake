# Runs the program once (or twice) on a case and checks standard output byte for byte, the
# exit status and standard error. Works natively and under an emulator such as Wine.
#
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DCASE=<dir>/<name> -DMODE=<mode>
#         [-DSTATUS=<n>] [-DSTDERR=<regex>] [-DARGS=<arguments>] [-DALONE=<arguments>]
#         [-DUSAGE_ERROR=<what> -DHELP_OF=<subcommand>] -DWORK=<scratch dir> -P run_case.cmake
#
# Modes: exact (<name>.in, or nothing, gives <name>.out, or nothing), dev_full (output to
# /dev/full), closed_pipe (the reader leaves after one byte), closed_stdin, stdin_directory,
# long_line (a 10 MB line), long_line_bad_utf8 (invalid UTF-8 far into long lines),
# random_puzzle and code_puzzle (the statement is parsed and solved back through choice 1),
# two_runs_differ. With ARGS, the program gets them as its arguments.
# Command-line modes: usage_error (USAGE_ERROR is the report's first line, after
# "safe-puzzle: ", and HELP_OF the subcommand its second line points to), jobs_agree (the
# same output twice with --jobs 1 and with --jobs 2), batch_seeds (each JSON line equals the
# puzzle made alone, by ALONE with --seed and --json), solve_back (each JSON puzzle's guesses
# go to the solve subcommand and give its code as the one answer), play_hides_code (ARGS play
# a seed's puzzle, which is the one `random` writes; hints, wrong codes and invalid entries do
# not show its code before it is found, given up on or the input ends), play_system_seed (ARGS
# play without a seed; the seed shown makes the same puzzle with `random`).

cmake_minimum_required(VERSION 3.25)

set(run ${EMULATOR} ${PROGRAM})
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${CASE}" NAME)

function(fail message)
  message(FATAL_ERROR "${name}: ${message}")
endfunction()

function(check_status actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    fail("exit status ${actual}, expected ${expected}")
  endif()
endfunction()

function(check_stderr actual)
  if("${STDERR}" STREQUAL "")
    if(NOT "${actual}" STREQUAL "")
      fail("unexpected standard error:\n${actual}")
    endif()
  elseif(NOT "${actual}" MATCHES "${STDERR}")
    fail("standard error does not match '${STDERR}':\n${actual}")
  endif()
endfunction()

# Fails unless standard output is the text of `expected_file`, printing the difference line by
# line ("-" expected, "+" got).
function(check_output actual expected_file)
  file(READ "${expected_file}" expected)
  if(actual STREQUAL expected)
    return()
  endif()
  file(WRITE "${WORK}/${name}.actual" "${actual}")
  find_program(DIFF_PROGRAM diff)
  if(DIFF_PROGRAM)
    execute_process(COMMAND ${DIFF_PROGRAM} --text -u "${expected_file}" "${WORK}/${name}.actual")
  else()
    message(NOTICE "expected:\n${expected}\ngot:\n${actual}")
  endif()
  fail("standard output differs from ${expected_file}; got ${WORK}/${name}.actual")
endfunction()

# check_output for an expected text made here.
function(check_output_text actual expected)
  file(WRITE "${WORK}/${name}.expected" "${expected}")
  check_output("${actual}" "${WORK}/${name}.expected")
endfunction()

# Runs the program on an input file with ARGS; sets out, err and status in the caller.
macro(run_program input)
  execute_process(COMMAND ${run} ${ARGS} INPUT_FILE "${input}" OUTPUT_VARIABLE out
                  ERROR_VARIABLE err RESULT_VARIABLE status)
endmacro()

# The same with other arguments and no input.
macro(run_with)
  execute_process(COMMAND ${run} ${ARGN} INPUT_FILE "${no_input}" OUTPUT_VARIABLE out
                  ERROR_VARIABLE err RESULT_VARIABLE status)
endmacro()
set(no_input "${WORK}/${name}.no_input")
file(WRITE "${no_input}" "")

# The JSON Lines of a batch of puzzles: sets `puzzles` in the caller, one "seed|code|guesses"
# entry per line, the guesses separated by commas.
function(parse_puzzle_lines text)
  string(REGEX MATCHALL "[^\n]+" lines "${text}")
  set(result "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^{\"seed\":([0-9]+),\"code\":\"([0-9]+)\",\"guesses\":\\[\"([0-9]+)\",\"([0-9]+)\",\"([0-9]+)\",\"([0-9]+)\"\\]}$")
      fail("not a puzzle's JSON line: ${line}")
    endif()
    list(APPEND result "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_MATCH_3},${CMAKE_MATCH_4},${CMAKE_MATCH_5},${CMAKE_MATCH_6}")
  endforeach()
  set(puzzles "${result}" PARENT_SCOPE)
endfunction()

set(menu "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): \n")
set(statement_pattern
    "\nPelto 的私人保險箱密碼為 7 個不同的數字。\n現有四人猜測密碼，A 猜 ([0-9]+), B 猜 ([0-9]+), C 猜 ([0-9]+), D 猜 ([0-9]+)。\nPelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n")

# Checks one statement in `text` and sets guesses and answer in the caller.
function(parse_statement text question)
  string(REGEX MATCH "${statement_pattern}${question}\n答案: ([0-9]+)\n" whole "${text}")
  if(whole STREQUAL "")
    fail("no puzzle statement in:\n${text}")
  endif()
  foreach(index 1 2 3 4 5)
    string(LENGTH "${CMAKE_MATCH_${index}}" length)
    if(NOT length EQUAL 7)
      fail("'${CMAKE_MATCH_${index}}' is not seven digits")
    endif()
  endforeach()
  set(guesses ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} PARENT_SCOPE)
  set(answer ${CMAKE_MATCH_5} PARENT_SCOPE)
  set(statement "${whole}" PARENT_SCOPE)
endfunction()

# Types the guesses into choice 1 and expects the answer back as the unique code.
function(solve_back guesses answer)
  set(input "${WORK}/${name}.solve.in")
  list(JOIN guesses "\n" lines)
  file(WRITE "${input}" "1\n${lines}\n\nq\n")
  run_program("${input}")
  check_status("${status}" 0)
  set(expected "\n根據您的猜測：\n")
  set(number 1)
  foreach(guess IN LISTS guesses)
    string(APPEND expected "Guess #${number}: ${guess}\n")
    math(EXPR number "${number} + 1")
  endforeach()
  string(APPEND expected "唯一可能的密碼是: ${answer}\n")
  string(FIND "${out}" "${expected}" found)
  if(found EQUAL -1)
    fail("solving the statement's guesses did not give ${answer}:\n${out}")
  endif()
endfunction()

if(MODE STREQUAL "exact")
  set(input "${no_input}")
  if(EXISTS "${CASE}.in")
    set(input "${CASE}.in")
  endif()
  run_program("${input}")
  if(EXISTS "${CASE}.out")
    check_output("${out}" "${CASE}.out")
  else()
    check_output_text("${out}" "")
  endif()
  check_status("${status}" "${STATUS}")
  check_stderr("${err}")

elseif(MODE STREQUAL "usage_error")
  run_program("${no_input}")
  check_status("${status}" 2)
  check_output_text("${out}" "")
  set(command safe-puzzle)
  if(NOT HELP_OF STREQUAL "")
    string(APPEND command " ${HELP_OF}")
  endif()
  set(expected "safe-puzzle: ${USAGE_ERROR}\n請執行「${command} --help」查看用法。\n")
  if(NOT err STREQUAL expected)
    fail("standard error is not the usage report:\n${err}\nexpected:\n${expected}")
  endif()

elseif(MODE STREQUAL "jobs_agree")
  run_with(${ARGS} --jobs 1)
  check_status("${status}" 0)
  set(first "${out}")
  foreach(jobs 1 2 2)
    run_with(${ARGS} --jobs ${jobs})
    check_status("${status}" 0)
    check_output_text("${out}" "${first}")
  endforeach()

elseif(MODE STREQUAL "batch_seeds")
  run_program("${no_input}")
  check_status("${status}" 0)
  parse_puzzle_lines("${out}")
  string(REGEX MATCHALL "[^\n]+\n" batch_lines "${out}")
  foreach(line puzzle IN ZIP_LISTS batch_lines puzzles)
    string(REGEX MATCH "^[0-9]+" seed "${puzzle}")
    run_with(${ALONE} --seed ${seed} --json)
    check_status("${status}" 0)
    if(NOT out STREQUAL line)
      fail("the batch's puzzle of seed ${seed} differs from the one made alone:\n${line}${out}")
    endif()
  endforeach()

elseif(MODE STREQUAL "solve_back")
  run_program("${no_input}")
  check_status("${status}" 0)
  parse_puzzle_lines("${out}")
  foreach(puzzle IN LISTS puzzles)
    string(REPLACE "|" ";" fields "${puzzle}")
    list(GET fields 1 code)
    list(GET fields 2 guesses)
    string(REPLACE "," ";" guess_list "${guesses}")
    run_with(solve ${guess_list} --json)
    check_status("${status}" 0)
    string(REPLACE "," "\",\"" quoted_guesses "${guesses}")
    set(expected "{\"guesses\":[\"${quoted_guesses}\"],\"result\":\"unique\",\"codes\":[\"${code}\"]}\n")
    if(NOT out STREQUAL expected)
      fail("solving ${guesses} did not give ${code} alone:\n${out}")
    endif()
  endforeach()

elseif(MODE STREQUAL "play_hides_code")
  # The puzzle as `random` writes it from the seed given in ARGS.
  list(FIND ARGS --seed seed_at)
  math(EXPR seed_at "${seed_at} + 1")
  list(GET ARGS ${seed_at} seed)
  run_with(random --seed ${seed} --json)
  parse_puzzle_lines("${out}")
  string(REPLACE "|" ";" fields "${puzzles}")
  list(GET fields 1 code)
  list(GET fields 2 guesses)
  string(REPLACE "," "\n" guess_lines "${guesses}")
  run_with(random --seed ${seed})
  string(FIND "${out}" "\n答案: " answer_at)
  string(SUBSTRING "${out}" 0 ${answer_at} story)
  # Every way to be wrong or ask, each several times: the guesses themselves, the code turned
  # by one place, its first two digits swapped, its first six digits, hints past the last.
  string(SUBSTRING "${code}" 1 6 code_tail)
  string(SUBSTRING "${code}" 0 1 code_first)
  string(SUBSTRING "${code}" 1 1 code_second)
  string(SUBSTRING "${code}" 2 5 code_rest)
  set(wrong "${guess_lines}\n${code_tail}${code_first}\n${code_second}${code_first}${code_rest}")
  set(typed "h\n${wrong}\nh\nabcdefg\n${code_tail}\nh\nh\n${wrong}\nh\nh\n")
  set(input "${WORK}/${name}.in")
  foreach(ending "${code}\n" "q\n" "")
    file(WRITE "${input}" "${typed}${ending}")
    run_program("${input}")
    check_status("${status}" 0)
    check_stderr("${err}")
    string(FIND "${out}" "${story}" story_at)
    if(NOT story_at EQUAL 0)
      fail("the story is not that of `random --seed ${seed}`:\n${out}")
    endif()
    set(reveal "\n答案: ${code}\n")
    if(ending STREQUAL "${code}\n")
      set(reveal "\n恭喜！${code} 正是保險箱的密碼。")
    endif()
    string(FIND "${out}" "${reveal}" revealed_at)
    string(FIND "${out}" "${code}" first_at)
    string(FIND "${reveal}" "${code}" code_in_reveal)
    math(EXPR expected_at "${revealed_at} + ${code_in_reveal}")
    if(revealed_at EQUAL -1 OR NOT first_at EQUAL expected_at)
      fail("the code ${code} shows before it is found or given up on:\n${out}")
    endif()
  endforeach()

elseif(MODE STREQUAL "play_system_seed")
  # Without --seed the seed shown makes the same puzzle with `random`.
  file(WRITE "${WORK}/${name}.in" "q\n")
  run_program("${WORK}/${name}.in")
  check_status("${status}" 0)
  check_stderr("${err}")
  if(NOT out MATCHES "^種子: ([0-9]+)\n")
    fail("no seed line:\n${out}")
  endif()
  set(played "${out}")
  run_with(random --seed ${CMAKE_MATCH_1})
  check_status("${status}" 0)
  string(FIND "${out}" "\n答案: " answer_at)
  string(SUBSTRING "${out}" 0 ${answer_at} story)
  string(SUBSTRING "${out}" ${answer_at} -1 answer)
  set(expected "${story}\n請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）：\n${answer}")
  string(FIND "${played}" "${expected}" found)
  if(NOT found EQUAL 0)
    fail("the puzzle played is not the one `random` makes from its seed:\n${played}\n${out}")
  endif()

elseif(MODE STREQUAL "dev_full")
  execute_process(COMMAND ${run} ${ARGS} INPUT_FILE "${CASE}.in" OUTPUT_FILE /dev/full
                  ERROR_VARIABLE err RESULT_VARIABLE status)
  check_status("${status}" 101)
  check_stderr("${err}")

elseif(MODE STREQUAL "closed_pipe")
  # Many invalid choices make many lines (or the arguments ask for a long batch); `head`
  # leaves after the first byte. The timeout is far below the time the whole output takes.
  string(REPEAT "x\n\n" 20000 lines)
  file(WRITE "${WORK}/${name}.in" "${lines}q\n")
  execute_process(COMMAND ${run} ${ARGS} INPUT_FILE "${WORK}/${name}.in" COMMAND head -c 1
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULTS_VARIABLE statuses TIMEOUT 60)
  list(GET statuses 0 status)
  check_status("${status}" 101)
  check_stderr("${err}")

elseif(MODE STREQUAL "closed_stdin")
  execute_process(COMMAND sh -c "exec \"$@\" <&-" sh ${run}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  check_status("${status}" 101)
  check_output_text("${out}" "${menu}")
  check_stderr("${err}")

elseif(MODE STREQUAL "stdin_directory")
  execute_process(COMMAND sh -c "exec \"$@\" < /" sh ${run}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  check_status("${status}" 101)
  check_stderr("${err}")

elseif(MODE STREQUAL "long_line")
  # 10 MB of digits on one line is an invalid choice like any other; the program goes on.
  string(REPEAT "1234567890" 1048576 digits)
  file(WRITE "${WORK}/${name}.in" "${digits}\n\n1\n${digits}\nq\nq\n")
  run_program("${WORK}/${name}.in")
  check_status("${status}" 0)
  set(expected "${menu}無效選擇，請輸入 1、2、3 或 q 以退出。\n\n按下 Enter 鍵返回選單...\n")
  string(APPEND expected "${menu}\n請輸入四個7位數的猜測，每個數字不能重複：\n")
  string(APPEND expected "請輸入第 1 個猜測（或輸入 q 返回選單）：\n輸入不合法，必須為 7 個數字\n")
  string(APPEND expected "請輸入第 1 個猜測（或輸入 q 返回選單）：\n${menu}")
  check_output_text("${out}" "${expected}")

elseif(MODE STREQUAL "long_line_bad_utf8")
  # Invalid UTF-8 at the start, in the middle or at the very end of a long line, or cut by the
  # end of the first 64 KiB read, is a failed read; the same sequence completed after the cut
  # is an ordinary character.
  string(REPEAT "x" 1048576 long)
  string(REPEAT "x" 65534 before_cut)
  string(ASCII 255 stray)
  string(ASCII 192 175 overlong)
  string(ASCII 229 175 cut)
  string(ASCII 134 completion)
  set(input "${WORK}/${name}.in")
  foreach(line "${stray}${long}" "${long}${overlong}${long}" "${long}${cut}"
               "${before_cut}${cut}A${long}")
    file(WRITE "${input}" "${line}\nq\n")
    run_program("${input}")
    check_status("${status}" 101)
    if(NOT out STREQUAL menu OR NOT err MATCHES "^讀取模式失敗: input is not valid UTF-8\n$")
      fail("expected the menu and a failed read, got:\n${out}\n${err}")
    endif()
  endforeach()
  file(WRITE "${input}" "${before_cut}${cut}${completion}${long}\n\nq\n")
  run_program("${input}")
  check_status("${status}" 0)
  set(expected "${menu}無效選擇，請輸入 1、2、3 或 q 以退出。\n\n按下 Enter 鍵返回選單...\n${menu}")
  if(NOT out STREQUAL expected)
    fail("unexpected output:\n${out}")
  endif()

elseif(MODE STREQUAL "random_puzzle")
  file(WRITE "${WORK}/${name}.in" " 2 \n\nq\n")
  run_program("${WORK}/${name}.in")
  check_status("${status}" 0)
  parse_statement("${out}" "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n")
  set(expected "${menu}${statement}\n按下 Enter 鍵返回選單...\n${menu}")
  check_output_text("${out}" "${expected}")
  solve_back("${guesses}" "${answer}")

elseif(MODE STREQUAL "code_puzzle")
  file(WRITE "${WORK}/${name}.in" "3\n0918273\n\nq\n")
  run_program("${WORK}/${name}.in")
  check_status("${status}" 0)
  parse_statement("${out}" "假設四人足夠聰明，請問他們能否推理出正確的密碼？\n")
  set(expected "${menu}\n請輸入一個7位數密碼（每個數字不能重複，或輸入 q 返回選單）：\n")
  string(APPEND expected "${statement}\n按下 Enter 鍵返回選單...\n${menu}")
  check_output_text("${out}" "${expected}")
  if(NOT answer STREQUAL "0918273")
    fail("answer ${answer}, expected the code as typed")
  endif()
  set(distinct ${guesses})
  list(REMOVE_DUPLICATES distinct)
  list(LENGTH distinct count)
  if(NOT count EQUAL 4)
    fail("the guesses are not pairwise different: ${guesses}")
  endif()
  solve_back("${guesses}" "${answer}")

elseif(MODE STREQUAL "two_runs_differ")
  file(WRITE "${WORK}/${name}.in" "2\n\n2\n\nq\n")
  run_program("${WORK}/${name}.in")
  set(first "${out}")
  run_program("${WORK}/${name}.in")
  if(first STREQUAL out)
    fail("two runs wrote the same puzzles")
  endif()

else()
  fail("unknown mode '${MODE}'")
endif()
