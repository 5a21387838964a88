# Qt's QML compiler, beside its qmake.
get_target_property(_tavix_qmake Qt5::qmake IMPORTED_LOCATION)
get_filename_component(_tavix_qt_bin "${_tavix_qmake}" DIRECTORY)
find_program(TAVIX_QMLCACHEGEN qmlcachegen HINTS "${_tavix_qt_bin}")
if(NOT TAVIX_QMLCACHEGEN)
    message(FATAL_ERROR "qmlcachegen, Qt's QML compiler, is missing (Debian: qtdeclarative5-dev-tools)")
endif()

# Writes <binary dir>/<name>.qrc listing every file below the given folders,
# each under its path relative to BASE, so new QML and pictures need no list
# edits, and appends the .qrc to <list_var> unless it would be empty.
#   tavix_add_qrc(<list_var> <name> BASE <folder> FOLDERS <folder> ...
#                 [QML_UNITS <target>])
# With QML_UNITS, every QML and JavaScript file of it is also compiled ahead
# of time into the object library <target>, to be linked wherever the
# resource is (see _tavix_compile_qml).
function(tavix_add_qrc list_var name)
    cmake_parse_arguments(ARG "" "BASE;QML_UNITS" "FOLDERS" ${ARGN})
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
    set(files "")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false "${folder}/*")
        list(SORT found)
        list(APPEND files ${found})
    endforeach()
    if(NOT files)
        file(REMOVE "${output}")
        return()
    endif()
    _tavix_write_qrc("${output}" "${ARG_BASE}" ${files})
    set(${list_var} ${${list_var}} "${output}" PARENT_SCOPE)
    if(ARG_QML_UNITS)
        list(FILTER files INCLUDE REGEX "\\.(qml|js|mjs)$")
        _tavix_compile_qml(${ARG_QML_UNITS} ${name} "${ARG_BASE}" ${files})
    endif()
endfunction()

# Writes a .qrc naming each file by its path relative to base. QML and
# JavaScript sources are compressed: the engine runs them compiled, and only
# checks that they are there, which maps the pages around each one.
function(_tavix_write_qrc output base)
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias "${base}" "${file}")
        set(packing "")
        if(file MATCHES "\\.(qml|js|mjs)$")
            set(packing " compression-algorithm=\"zlib\" compress=\"9\" threshold=\"0\"")
        endif()
        string(APPEND entries "        <file alias=\"${alias}\"${packing}>${file}</file>\n")
    endforeach()
    set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n${entries}    </qresource>\n</RCC>\n")
    tavix_write_if_changed("${output}" "${content}")
endfunction()

# Compiles the QML and JavaScript files of the resource <name> ahead of time
# into the object library <target>. The engine takes such a file compiled, by
# its resource path, and never compares it with the source or its date; so
# each file is compiled again whenever it changes, and after the next build
# an edited file runs as edited. The sources stay in the resource: an engine
# of another Qt version refuses the compiled files and compiles those.
# Their C++ is compiled a folder at a time. The loader, made from
# <name>_qml.qrc, the list of the compiled files, registers them as the
# program starts, and the resource <name> with them.
function(_tavix_compile_qml target name base)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_qml")
    set(folders "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias "${base}" "${file}")
        set(unit "${dir}/${alias}.cpp")
        get_filename_component(folder "${unit}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        add_custom_command(OUTPUT "${unit}"
            COMMAND "${TAVIX_QMLCACHEGEN}" --resource-path "/${alias}" -o "${unit}" "${file}"
            DEPENDS "${file}" "${TAVIX_QMLCACHEGEN}"
            VERBATIM)
        string(MAKE_C_IDENTIFIER "units_${folder}" key)
        list(APPEND folders ${key})
        list(APPEND ${key} "${unit}")
        set(${key}_dir "${folder}")
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(sources "")
    foreach(key IN LISTS folders)
        set(batch "${${key}_dir}/units.cpp")
        tavix_write_batch("${batch}" ${${key}})
        list(APPEND sources "${batch}" ${${key}})
    endforeach()

    set(list_qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}_qml.qrc")
    _tavix_write_qrc("${list_qrc}" "${base}" ${ARGN})
    # qmlcachegen writes a loader when the output's name ends in
    # qmlcache_loader.cpp.
    set(loader "${dir}/${name}_qmlcache_loader.cpp")
    add_custom_command(OUTPUT "${loader}"
        COMMAND "${TAVIX_QMLCACHEGEN}" "--resource-file-mapping=${list_qrc}=${name}.qrc" -o "${loader}" "${list_qrc}"
        DEPENDS "${list_qrc}" "${TAVIX_QMLCACHEGEN}"
        VERBATIM)

    add_library(${target} OBJECT "${loader}" ${sources})
    target_link_libraries(${target} PRIVATE Qt5::Qml)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
