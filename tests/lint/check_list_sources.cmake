# scripts/list-sources.py on a copy of the tree: --check and --help write nothing, --check
# fails on a stale list, and a plain run brings the list up to date.
# -DSOURCE_DIR=<the repository> -DWORK_DIR=<a scratch folder>
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SOURCE_DIR}/scripts/list-sources.py DESTINATION ${WORK_DIR}/scripts)
file(COPY ${SOURCE_DIR}/cmake/VelmoraLayers.cmake DESTINATION ${WORK_DIR}/cmake)
file(COPY ${SOURCE_DIR}/src DESTINATION ${WORK_DIR})
set(script ${WORK_DIR}/scripts/list-sources.py)
set(lists ${WORK_DIR}/cmake/VelmoraLayers.cmake)

function(run expected_status)
    execute_process(COMMAND python3 ${script} ${ARGN} RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "list-sources.py ${ARGN}: exit ${status}, expected ${expected_status}")
    endif()
endfunction()

function(expect_unchanged what)
    file(SHA256 ${lists} now)
    if(NOT now STREQUAL before)
        message(FATAL_ERROR "list-sources.py ${what} rewrote the lists")
    endif()
endfunction()

run(0 --check)
file(SHA256 ${lists} before)
run(0 --help)
expect_unchanged(--help)

file(TOUCH ${WORK_DIR}/src/shared/added_for_check.h)
run(1 --check)
expect_unchanged(--check)

run(0)
file(READ ${lists} text)
string(FIND "${text}" "    src/shared/added_for_check.h\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "list-sources.py did not list the new file")
endif()
run(0 --check)
