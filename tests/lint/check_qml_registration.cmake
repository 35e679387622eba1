# Holds the QML registration to where it works: the view layer's types (src/views, src/app,
# in the QML module's own library) declare it in their own headers, and app/qml_types.h
# wraps only the lower layers' types, whose own registration macros the module would never
# see. A header that includes qqmlregistration.h uses it.
# Run as: cmake -DSOURCE_DIR=<src> -P check_qml_registration.cmake
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h)
set(problems "")
set(macros "QML_(ELEMENT|NAMED_ELEMENT|ANONYMOUS|SINGLETON|UNCREATABLE|VALUE_TYPE|FOREIGN)")
foreach(header IN LISTS headers)
    file(READ ${SOURCE_DIR}/${header} text)
    string(REGEX MATCH "${macros}" uses "${text}")
    if(text MATCHES "#include <QtQml/qqmlregistration.h>" AND NOT uses)
        list(APPEND problems "${header}: includes qqmlregistration.h and declares no QML type")
    endif()
    if(NOT header MATCHES "^(views|app)/" AND uses)
        list(APPEND problems "${header}: a lower layer's type declares its QML registration \
(the module registers it from app/qml_types.h)")
    endif()
endforeach()
file(STRINGS ${SOURCE_DIR}/app/qml_types.h includes REGEX "^#include \"(views|app)/")
foreach(line IN LISTS includes)
    list(APPEND problems "app/qml_types.h: ${line} (a view-layer type declares QML_ELEMENT \
in its own header)")
endforeach()
if(problems)
    list(JOIN problems "\n" report)
    message(FATAL_ERROR "QML registration out of place:\n${report}")
endif()
