# Writes the manual page zolvex-engine(6), gzipped as Debian ships it, from
# the tool's own --help, so the two never differ. The help is laid out for a
# terminal, so the page shows it as it is.
#
#   cmake -DENGINE=... -DVERSION=... -DOUTPUT=.../zolvex-engine.6 -P ManPage.cmake
execute_process(COMMAND ${ENGINE} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${ENGINE} --help failed: ${status}")
endif()
# roff: a backslash is written \e, a minus \-, and a line may not begin
# with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE ${OUTPUT} ".TH ZOLVEX\\-ENGINE 6 \"\" \"Zolvex ${VERSION}\" \"Games\"
.SH NAME
zolvex\\-engine \\- the computer players of Zolvex on the command line
.SH DESCRIPTION
.nf
${help}.fi
.SH SEE ALSO
.BR zolvex (6)
")
execute_process(COMMAND gzip -9nf ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${OUTPUT} failed: ${status}")
endif()
