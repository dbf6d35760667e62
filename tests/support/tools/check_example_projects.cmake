# Writes the example projects with GENERATOR into the fresh folder WORK and checks that they are
# byte for byte the files in EXAMPLES, so the installed samples stay what the save makes.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${GENERATOR}" "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed with status ${status}")
endif()
foreach(name "Pumping example.qla" "Gravitation example.qla" "Deep well example.qdw")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${name}" "${EXAMPLES}/${name}"
    RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${name} differs from what the generator writes")
  endif()
endforeach()
