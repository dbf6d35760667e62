# Writes the fixture projects with GENERATOR into the fresh folder WORK and checks that they
# are byte for byte the files in FIXTURES, so the checked-in files stay what the save makes.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${GENERATOR}" "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed with status ${status}")
endif()
foreach(name pumping-20.qla gravitation.qla short-spacing.qla ridges.qla tall-head.qla
    deep-well.qdw deep-well-shallow-head.qdw)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${name}" "${FIXTURES}/${name}"
    RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${name} differs from what the generator writes")
  endif()
endforeach()
