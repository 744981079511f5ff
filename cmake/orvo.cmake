# Warnings as errors on our own targets only.
function(orvo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
endfunction()

# Sources of one layer: every .cpp below the given folders of src/.
function(orvo_layer_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp
            ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
        list(APPEND files ${found})
    endforeach()
    # Windows implementations are plain Win32 and are built by the mingw suite.
    list(FILTER files EXCLUDE REGEX "/os/windows/")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

set(ORVO_PCH <QtCore> <QtGui> <QtWidgets> <QtNetwork> <memory> <optional> <string> <vector> <functional>
    <nlohmann/json.hpp> <QCoro/QCoroTask>)
