# Runs the layer check over the screen_include fixture and holds it to the refusals it must
# report (a screen including another, a shared folder including a screen) and to the includes
# it must let through (own folder, shared folders, views/ itself, a listed exception).
# Run as: cmake -DCHECK=<check_layers.cmake> -DFIXTURE=<dir> -P check_screen_layers.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} "-DRANKS=views=5"
            -DSCREENS_IN=views "-DSCREEN_SHARED=lists;widgets;navigation"
            "-DSCREEN_EXCEPTIONS=views/player/player_model.h>views/reply"
            -P ${CHECK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(result EQUAL 0)
    message(FATAL_ERROR "The check accepted a screen folder including another:\n${out}")
endif()
set(refused
    "views/search/search_model.cpp: #include \"views/details/detail_model.h\""
    "views/navigation/opener.h: #include \"views/details/detail_model.h\"")
foreach(line IN LISTS refused)
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Not reported: ${line}\nOutput:\n${out}")
    endif()
endforeach()
set(accepted
    "views/app_services.h\"" "views/lists/record_list.h\"" "views/navigation/opener.h\""
    "views/search/search_model.h\"" "views/widgets/util.h\"" "views/reply/reply_model.h\"")
foreach(include IN LISTS accepted)
    string(FIND "${out}" "${include}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "Refused an allowed include ${include}\nOutput:\n${out}")
    endif()
endforeach()
