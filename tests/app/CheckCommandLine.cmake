# Runs ZOLVEX with each option and checks status and output. No display is
# reachable and the platform plugin named does not exist, so a run that
# needed a window system would fail.
function(run_zolvex)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=none ${ZOLVEX} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status ${status} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(fail what)
  message(FATAL_ERROR "${what}\nstatus: ${status}\nstdout: ${out}\nstderr: ${err}")
endfunction()

run_zolvex(--version)
if(NOT status EQUAL 0 OR NOT out STREQUAL "zolvex ${VERSION}\n" OR NOT err STREQUAL "")
  fail("--version prints the version")
endif()

foreach(option --help -h)
  run_zolvex(${option})
  if(NOT status EQUAL 0)
    fail("${option} exits cleanly")
  endif()
  foreach(needle "Usage: zolvex" "Up, Down, Left, Right" "Space, Return, Enter" "Del, Backspace" "Esc" "Ctrl+N"
                 "Ctrl+S" "Ctrl+O" "FILE" "-style" "Ctrl+Z" "Ctrl+Shift+Z, Ctrl+Y" "4, 5, 6" "F1" "Shift+F1" "Ctrl+Q" "share/zolvex"
                 "Ctrl++, Ctrl+=" "Ctrl+-" "Ctrl+0")
    string(FIND "${out}" "${needle}" at)
    if(at EQUAL -1)
      fail("${option} mentions ${needle}")
    endif()
  endforeach()
endforeach()

# Refused before Qt starts, so with no display at all and in one line;
# Qt's options and their values are let through for Qt.
foreach(bad "--bogus" "-x" "first.zolvex;second.zolvex" "-style;fusion;--bogus" "-platform;offscreen;-x"
            "--style=fusion;-display;:5;first.zolvex;second.zolvex")
  run_zolvex(${bad})
  list(GET bad -1 refused)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  string(FIND "${err}" "'${refused}'" named)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT count EQUAL 1 OR named EQUAL -1)
    fail("${bad}: ${refused} is refused in one line naming it")
  endif()
endforeach()

# Output that cannot be written is an error, said on standard error.
foreach(option --version --help)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=none ${ZOLVEX} ${option}
    RESULT_VARIABLE status OUTPUT_FILE /dev/full ERROR_VARIABLE err)
  string(FIND "${err}" "cannot write the output" said)
  if(NOT status EQUAL 1 OR said EQUAL -1)
    fail("${option} into a full device exits 1 with its reason")
  endif()
endforeach()
