cmake_minimum_required(VERSION 3.25)
# Builds the libFuzzer programs with clang in their own folder (ccache makes a rebuild quick)
# and runs every target's seeds through its program, under ASan and UBSan.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLANG=... -DCLANGXX=... -DJOBS=n
#         -P check_fuzz_build.cmake
foreach(var SOURCE_DIR BUILD_DIR CLANG CLANGXX JOBS)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
include(${SOURCE_DIR}/tests/fuzz/targets.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G Ninja
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=${CLANG}
                        -DCMAKE_CXX_COMPILER=${CLANGXX} -DVELMORA_FUZZ=ON
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the fuzz build failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target fuzz_all -j ${JOBS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fuzz build failed:\n${out}")
endif()

foreach(target ${VELMORA_FUZZ_TARGETS})
    file(GLOB seeds ${SOURCE_DIR}/tests/fuzz/corpus/${target}/*)
    if(NOT seeds)
        message(FATAL_ERROR "fuzz_${target} has no seeds")
    endif()
    # Given files, libFuzzer runs each once and stops at the first finding.
    execute_process(COMMAND ${BUILD_DIR}/tests/fuzz/fuzz_${target} ${seeds}
                    WORKING_DIRECTORY ${BUILD_DIR}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "fuzz_${target} failed on its seeds:\n${out}")
    endif()
endforeach()
message(STATUS "fuzz build: every program built and ran its seeds")
