# Warnings as errors on our own targets only.
function(orvo_warnings target)
    if(MSVC)
        # The sources are UTF-8 with Chinese texts.
        target_compile_options(${target} PRIVATE /utf-8 /W4 /WX)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
    endif()
endfunction()

# Sources of one layer: every .cpp below the given folders of src/.
function(orvo_layer_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp
            ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
        list(APPEND files ${found})
    endforeach()
    # Only the OS layer of the target system; on Linux the Windows one is built by the mingw suite
    # of tests/windows.
    if(WIN32)
        list(FILTER files EXCLUDE REGEX "/os/linux/")
    else()
        list(FILTER files EXCLUDE REGEX "/os/windows/")
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

set(ORVO_PCH <QtCore> <QtGui> <QtWidgets> <QtNetwork> <memory> <optional> <string> <vector> <functional>
    <nlohmann/json.hpp> <QCoro/QCoroTask>)
