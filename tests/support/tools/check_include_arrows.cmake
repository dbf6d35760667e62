# cmake -DSOURCE_ROOT=<folder holding src/> -P check_include_arrows.cmake
#
# Reads every #include line of the files under SOURCE_ROOT/src and fails, naming file, line and
# rule, on an include that points the wrong way between the folders. The compilers do not see
# these arrows: every target has src/ on its include path, so a wrong one builds until the day
# it makes a cycle or drags Qt into the core.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED SOURCE_ROOT)
  message(FATAL_ERROR "usage: cmake -DSOURCE_ROOT=<folder holding src/> -P check_include_arrows.cmake")
endif()

# A file's place is its folder under src/, one level deep: core/<folder>, platform or
# app/<folder> (app for main.cpp). "app/*" stands for every app folder without a row of its
# own, and <own> for that folder. A file may include what one of the entries of its row names:
# a folder (and everything under it) or a single header. An entry with a leading "!" refuses
# what it names even where another entry allows it. Angle includes are arrows too when they
# name core/, platform/ or app/.
set(arrow_rules [[
place          | may include                                                          | rule
core/text      | core/text                                                            | text is the core's bottom layer and uses no other folder
core/model     | core/model core/text                                                 | model uses only text
core/engine    | core/engine core/model core/text                                     | engine uses only model and text
core/analysis  | core/analysis core/draw core/engine core/model core/text             | analysis uses only engine, model and text, and keeps drawings of draw
core/results   | core/results core/analysis core/engine core/model core/text          | results stands on analysis and below, never on graphs, editing or reports
core/graphs    | core/graphs core/draw core/analysis core/engine core/model core/text | graphs stands on analysis and below and draws with draw, never on results, editing or reports
core/editing   | core/editing core/analysis core/engine core/model core/text          | editing stands on analysis and below, never on results, graphs or reports
core/reports   | core/reports core/draw core/deepwell core/analysis core/engine core/model core/text | reports stands on analysis and the deep-well core and draws with draw, never on results, graphs or editing
core/draw      | core/draw core/text                                                  | draw uses only text
core/deepwell  | core/deepwell core/model core/text                                   | deepwell uses only model and text
core/entry     | core/entry core/model core/text                                      | entry uses only model and text
core/utilities | core/utilities core/model core/text                                  | utilities use only model and text
core/shell     | core                                                                 | shell may use everything in core
platform       | platform core/model/notice.h core/model/file_dialog_request.h        | platform includes nothing from app/ and of the core only small value types that carry no project state
app            | app/shell/main_program.h                                             | the program's start (main.cpp) only starts the program of app/shell
app/shell      | app platform core !core/entry                                        | app/shell may use every app folder and all of the core but core/entry, which only app/entry includes
app/common     | app/common platform core !core/shell/session.h !core/entry           | app/common includes only app/common, platform and core, and neither the session nor the entry windows' rules
app/pictures   | app/pictures app/common core !core/shell/session.h !core/entry       | app/pictures draws with the fonts of app/common and the core's ids but not core/entry, which only app/entry includes, and app/common never includes it
app/entry      | app/entry app/common app/pictures platform core !core/shell/session.h | app/entry includes only its own folder, app/common, app/pictures, platform and core, and takes the parts of the session it needs, never the session, and it alone includes core/entry
app/*          | <own> app/common app/pictures platform core !core/shell/session.h !core/entry | an app folder includes only its own folder, app/common, app/pictures, platform and core, and takes the parts of the session it needs, never the session, nor core/entry, which only app/entry includes
]])

# The table as lists per place: rule_allowed_<place> and rule_text_<place>.
string(REPLACE "\n" ";" rule_lines "${arrow_rules}")
list(POP_FRONT rule_lines)  # the heading
foreach(line IN LISTS rule_lines)
  if(line MATCHES "^([^|]*)\\|([^|]*)\\|(.*)$")
    string(STRIP "${CMAKE_MATCH_1}" place)
    string(STRIP "${CMAKE_MATCH_2}" allowed)
    string(STRIP "${CMAKE_MATCH_3}" text)
    separate_arguments(allowed UNIX_COMMAND "${allowed}")
    set("rule_allowed_${place}" "${allowed}")
    set("rule_text_${place}" "${text}")
  endif()
endforeach()

# The place of a file by its path under src/.
function(place_of relative out)
  if(relative MATCHES "^((core|app)/[^/]+)/")
    set(place "${CMAKE_MATCH_1}")
  elseif(relative MATCHES "^platform/")
    set(place platform)
  else()
    get_filename_component(place "${relative}" DIRECTORY)
  endif()
  set(${out} "${place}" PARENT_SCOPE)
endfunction()

# The rule that an include of `target` (opened with `bracket`, " or <) breaks in a file at
# `place`, or empty.
function(broken_rule place bracket target out)
  set(broken "")
  if(place MATCHES "^core(/|$)" AND target MATCHES "^Q")
    set(broken "core is plain C++: no Qt header")
  elseif(NOT target MATCHES "^(core|platform|app)/")
    # Angle brackets: a system or library header.
    if(bracket STREQUAL "\"")
      set(broken "a quoted include names its file from src/: core/, platform/ or app/")
    endif()
  elseif(place MATCHES "^core(/|$)" AND NOT target MATCHES "^core/")
    set(broken "core includes nothing from platform/ or app/")
  else()
    set(row "${place}")
    if(NOT DEFINED "rule_allowed_${row}" AND place MATCHES "^app/")
      set(row "app/*")
    endif()
    if(NOT DEFINED "rule_allowed_${row}")
      set(broken "${place} has no row in the table of check_include_arrows.cmake")
    else()
      set(allowed_by_row FALSE)
      set(refused_by_row FALSE)
      foreach(entry IN LISTS "rule_allowed_${row}")
        string(REPLACE "<own>" "${place}" entry "${entry}")
        set(refusing FALSE)
        if(entry MATCHES "^!(.*)$")
          set(refusing TRUE)
          set(entry "${CMAKE_MATCH_1}")
        endif()
        # The header itself, or anything under the folder.
        string(FIND "${target}" "${entry}/" at)
        if(target STREQUAL entry OR at EQUAL 0)
          if(refusing)
            set(refused_by_row TRUE)
          else()
            set(allowed_by_row TRUE)
          endif()
        endif()
      endforeach()
      if(NOT allowed_by_row OR refused_by_row)
        set(broken "${rule_text_${row}}")
      endif()
    endif()
  endif()
  set(${out} "${broken}" PARENT_SCOPE)
endfunction()

set(src "${SOURCE_ROOT}/src")
if(NOT IS_DIRECTORY "${src}")
  message(FATAL_ERROR "${src} is no folder")
endif()
file(GLOB_RECURSE files RELATIVE "${src}" LIST_DIRECTORIES false
  "${src}/*.h" "${src}/*.hpp" "${src}/*.cpp" "${src}/*.cc" "${src}/*.cxx" "${src}/*.inl")
list(SORT files)
set(violations 0)
foreach(relative IN LISTS files)
  place_of("${relative}" place)
  file(READ "${src}/${relative}" content)
  # One list element a line: characters that CMake reads as list syntax go first.
  string(REGEX REPLACE "[][;\\\\]" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">]")
      continue()
    endif()
    set(target "${CMAKE_MATCH_2}")
    broken_rule("${place}" "${CMAKE_MATCH_1}" "${target}" broken)
    if(broken)
      message(NOTICE "src/${relative}:${number}: includes ${target}: ${broken}")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include arrows break the rules (${count} files read)")
endif()
message(STATUS "include arrows keep the rules (${count} files read)")
