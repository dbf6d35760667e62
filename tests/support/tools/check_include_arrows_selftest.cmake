# cmake -DCHECKER=<check_include_arrows.cmake> -DWORK=<scratch folder> -P check_include_arrows_selftest.cmake
#
# Runs the include-arrow check on small trees written into WORK: a clean tree with one allowed
# arrow of every kind must pass; the same tree with one bad arrow added must fail, naming that
# file, its line and the rule it breaks, and nothing else.

cmake_minimum_required(VERSION 3.25)

# Lines that CMake's list handling would trip over, so that the line numbers are tested too.
set(awkward_lines [=[
// [unbalanced bracket; and a semicolon
#define WIDE(x) \
  x[0]
]=])

# The clean tree: file | what it includes.
set(clean_tree [[
core/text/box.h            | <string>
core/text/format.cpp       | "core/text/box.h"
core/model/state.h         | "core/text/format.h"
core/engine/si.h           | "core/model/state.h"
core/analysis/slopes.h     | "core/engine/si.h"
core/results/grid.h        | "core/analysis/slopes.h"
core/graphs/profile.h      | "core/draw/canvas.h"
core/editing/move.h        | "core/analysis/slopes.h"
core/reports/page.h        | "core/draw/canvas.h"
core/draw/canvas.h         | "core/text/format.h"
core/deepwell/well.h       | "core/model/state.h"
core/entry/keys.h          | "core/model/state.h"
core/utilities/convert.h   | "core/model/units.h"
core/shell/start.cpp       | "core/results/grid.h"
core/shell/switch.cpp      | "core/deepwell/well.h"
platform/message_box.h     | "core/model/notice.h"
platform/file_dialogs.h    | "core/model/file_dialog_request.h"
platform/qt_help.cpp       | <QTextBrowser>
app/main.cpp               | "app/shell/main_program.h"
app/shell/main_program.h   | "core/shell/session.h"
app/shell/mdiproject.cpp   | "app/entry/frmgeneral.h"
app/shell/hints.cpp        | "app/results/frmresults.h"
app/common/twips.h         | "platform/screen.h"
app/entry/frmgeneral.cpp   | "app/common/twips.h"
app/pictures/catalogue.cpp | "app/common/fonts.h"
app/results/frmresults.cpp | "app/pictures/catalogue.h"
app/entry/frmprofile.cpp   | "core/entry/keys.h"
app/entry/frmprofile2.cpp  | "core/shell/record_images.h"
app/utilities/frmconv.cpp  | "core/text/numeric_keys.h"
app/entry/frmpg.cpp        | <QLabel>
app/graphs/frmgraph.cpp    | "app/graphs/plot.h"
]])

# One bad arrow a case: file | what it includes | the rule the check must name.
set(bad_arrows [[
core/text/box.cpp          | "core/model/state.h"       | text is the core's bottom layer
core/model/open.cpp        | "core/engine/si.h"         | model uses only text
core/analysis/tables.cpp   | "core/results/grid.h"      | analysis uses only engine, model and text
core/results/panel.cpp     | "core/graphs/profile.h"    | results stands on analysis and below
core/graphs/frame.cpp      | "core/reports/page.h"      | graphs stands on analysis and below
core/deepwell/size.cpp     | "core/engine/si.h"         | deepwell uses only model and text
core/entry/typical.cpp     | "core/analysis/slopes.h"   | entry uses only model and text
core/draw/pen.cpp          | "core/model/state.h"       | draw uses only text
core/analysis/notice.cpp   | "platform/message_box.h"   | core includes nothing from platform/ or app/
core/shell/title.cpp       | "app/shell/mdiproject.h"   | core includes nothing from platform/ or app/
core/draw/colour.cpp       | <QColor>                   | core is plain C++: no Qt header
core/model/units.cpp       | "units.h"                  | a quoted include names its file from src/
core/session/session.cpp   | "core/model/state.h"       | core/session has no row in the table
platform/qt_platform.cpp   | "app/common/twips.h"       | platform includes nothing from app/
platform/file_dialogs.cpp  | "core/model/file_dialog.h" | platform includes nothing from app/ and of the core only small value types
platform/printers.cpp      | "core/model/state.h"       | platform includes nothing from app/ and of the core only small value types
platform/notices.cpp       | "core/model/notice.hpp"    | platform includes nothing from app/ and of the core only small value types
app/main.cpp               | "app/results/frmresults.h" | the program's start (main.cpp) only starts the program of app/shell
app/main.cpp               | "core/shell/session.h"     | the program's start (main.cpp) only starts the program of app/shell
app/common/fonts.cpp       | "app/shell/hints.h"        | app/common includes only app/common, platform and core
app/common/keys.cpp        | "core/entry/keys.h"        | app/common includes only app/common, platform and core, and neither
app/common/forms.cpp       | "core/shell/session.h"     | app/common includes only app/common, platform and core, and neither
app/common/graph_copy.cpp  | "app/pictures/catalogue.h" | app/common includes only app/common, platform and core
app/pictures/glyphs.cpp    | "platform/platform.h"      | app/pictures draws with the fonts of app/common
app/pictures/legend.cpp    | "core/entry/keys.h"        | app/pictures draws with the fonts of app/common and the core's ids but not core/entry
app/shell/import.cpp       | "core/entry/keys.h"        | app/shell may use every app folder and all of the core but core/entry
app/entry/host.cpp         | "app/shell/mdiproject.h"   | app/entry includes only its own folder
app/entry/frmimport.cpp    | <app/shell/toolbar.h>      | app/entry includes only its own folder
app/entry/frmprofile.cpp   | "core/shell/session.h"     | app/entry includes only its own folder, app/common, app/pictures, platform and core, and takes
app/results/frmanalyse.cpp | "app/entry/frmgeneral.h"   | an app folder includes only its own folder
app/graphs/frmclose.cpp    | "app/results/frmresults.h" | an app folder includes only its own folder
app/graphs/frmgraph.cpp    | "core/shell/session.h"     | an app folder includes only its own folder, app/common, app/pictures, platform and core, and takes
app/results/frmresults.cpp | <core/entry/keys.h>        | an app folder includes only its own folder, app/common, app/pictures, platform and core, and takes the parts of the session it needs, never the session, nor core/entry
]])

# Writes `file` under root/src with the awkward lines, then the include.
function(write_source root file include)
  file(WRITE "${root}/src/${file}" "${awkward_lines}#include ${include}\n")
endfunction()
string(REGEX MATCHALL "\n" newlines "${awkward_lines}")
list(LENGTH newlines include_line)
math(EXPR include_line "${include_line} + 1")

# Splits a table into its rows, one list of trimmed columns joined with `|` each.
function(table_rows table out)
  set(rows)
  string(REPLACE "\n" ";" lines "${table}")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]*\\|[ \t]*" "|" line "${line}")
    string(STRIP "${line}" line)
    list(APPEND rows "${line}")
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# Runs the check on root; sets <out>_status and <out>_output.
function(run_check root out)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_ROOT=${root} -P "${CHECKER}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out}_status "${status}" PARENT_SCOPE)
  set(${out}_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(clean "${WORK}/clean")
table_rows("${clean_tree}" clean_rows)
foreach(row IN LISTS clean_rows)
  string(REPLACE "|" ";" columns "${row}")
  list(GET columns 0 file)
  list(GET columns 1 include)
  write_source("${clean}" "${file}" "${include}")
endforeach()

set(failures)
run_check("${clean}" result)
if(NOT result_status EQUAL 0)
  list(APPEND failures "the clean tree was refused:\n${result_output}")
endif()

table_rows("${bad_arrows}" bad_rows)
set(case 0)
foreach(row IN LISTS bad_rows)
  math(EXPR case "${case} + 1")
  string(REPLACE "|" ";" columns "${row}")
  list(GET columns 0 file)
  list(GET columns 1 include)
  list(GET columns 2 rule)
  set(root "${WORK}/bad-${case}")
  file(COPY "${clean}/src" DESTINATION "${root}")
  write_source("${root}" "${file}" "${include}")
  string(REGEX REPLACE "^[\"<](.*)[\">]$" "\\1" target "${include}")
  run_check("${root}" result)
  string(REGEX MATCHALL "(^|\n)src/[^\n]*" reported "${result_output}")
  list(LENGTH reported count)
  string(REGEX REPLACE "([][+*.?()^$|\\\\])" "\\\\\\1" expected
    "src/${file}:${include_line}: includes ${target}: ${rule}")
  if(result_status EQUAL 0)
    list(APPEND failures "${file} including ${include} passed")
  elseif(NOT count EQUAL 1 OR NOT result_output MATCHES "${expected}")
    list(APPEND failures "${file} including ${include} was not told as src/${file}:${include_line} breaking \"${rule}\" alone:\n${result_output}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "the clean tree passes and each of the ${case} bad arrows is told")
