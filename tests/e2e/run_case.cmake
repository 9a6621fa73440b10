# Runs the program once (or twice) on a case and checks standard output byte for byte, the
# exit status and standard error. Works natively and under an emulator such as Wine.
#
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DCASE=<dir>/<name> -DMODE=<mode>
#         [-DSTATUS=<n>] [-DSTDERR=<regex>] -DWORK=<scratch dir> -P run_case.cmake
#
# Modes: exact (<name>.in gives <name>.out), dev_full (output to /dev/full), closed_pipe (the
# reader leaves after one byte), closed_stdin, stdin_directory, long_line (a 10 MB line),
# long_line_bad_utf8 (invalid UTF-8 far into long lines), random_puzzle and code_puzzle (the
# statement is parsed and solved back through choice 1), two_runs_differ.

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

# Runs the program on an input file; sets out, err and status in the caller.
macro(run_program input)
  execute_process(COMMAND ${run} INPUT_FILE "${input}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
endmacro()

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
  run_program("${CASE}.in")
  check_output("${out}" "${CASE}.out")
  check_status("${status}" "${STATUS}")
  check_stderr("${err}")

elseif(MODE STREQUAL "dev_full")
  execute_process(COMMAND ${run} INPUT_FILE "${CASE}.in" OUTPUT_FILE /dev/full
                  ERROR_VARIABLE err RESULT_VARIABLE status)
  check_status("${status}" 101)
  check_stderr("${err}")

elseif(MODE STREQUAL "closed_pipe")
  # Many invalid choices make many lines; `head` leaves after the first byte.
  string(REPEAT "x\n\n" 20000 lines)
  file(WRITE "${WORK}/${name}.in" "${lines}q\n")
  execute_process(COMMAND ${run} INPUT_FILE "${WORK}/${name}.in" COMMAND head -c 1
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULTS_VARIABLE statuses)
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
