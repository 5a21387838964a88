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
#                 [QML_UNITS <target>] [AT_REST <list file>])
# With QML_UNITS, every QML and JavaScript file of it is also compiled ahead
# of time into the object library <target>, to be linked wherever the
# resource is (see _tavix_compile_qml).
# AT_REST names a file listing resource paths the program reads while it
# sits on its home page. Those files go into <name>_at_rest.qrc, appended
# first, and their compiled QML into a batch of its own, so they lie side by
# side in the program: touching a file maps the pages around it, and among
# the others that maps pictures and faces nothing shows. The list only
# arranges the program: a file missing from it still works.
function(tavix_add_qrc list_var name)
    cmake_parse_arguments(ARG "" "BASE;QML_UNITS;AT_REST" "FOLDERS" ${ARGN})
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
    set(rest_output "${CMAKE_CURRENT_BINARY_DIR}/${name}_at_rest.qrc")
    set(files "")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false "${folder}/*")
        list(SORT found)
        list(APPEND files ${found})
    endforeach()
    set(at_rest "")
    if(ARG_AT_REST)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ARG_AT_REST}")
        file(STRINGS "${ARG_AT_REST}" at_rest REGEX "^[^#]")
    endif()
    set(first "")
    set(later "")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH alias "${ARG_BASE}" "${file}")
        if(alias IN_LIST at_rest)
            list(APPEND first "${file}")
        else()
            list(APPEND later "${file}")
        endif()
    endforeach()
    set(written "")
    if(first AND NOT ARG_QML_UNITS)
        _tavix_write_qrc("${rest_output}" "${ARG_BASE}" ${first})
        list(APPEND written "${rest_output}")
        set(files ${later})
    else()
        file(REMOVE "${rest_output}")
    endif()
    if(files)
        _tavix_write_qrc("${output}" "${ARG_BASE}" ${files})
        list(APPEND written "${output}")
    else()
        file(REMOVE "${output}")
    endif()
    set(${list_var} ${${list_var}} ${written} PARENT_SCOPE)
    if(ARG_QML_UNITS AND files)
        list(FILTER files INCLUDE REGEX "\\.(qml|js|mjs)$")
        _tavix_compile_qml(${ARG_QML_UNITS} ${name} "${ARG_BASE}" "${first}" ${files})
    endif()
endfunction()

# Writes a .qrc naming each file by its path relative to base. QML and
# JavaScript sources are compressed: the engine runs them compiled, and only
# checks that they are there, which maps the pages around each one. So are
# the texts the program reads once and lets go (drawings, icons, tables):
# what a page read stays mapped after the page is gone, a third of it when
# packed. Fonts are used where they lie, and pictures in PNG are packed
# already.
function(_tavix_write_qrc output base)
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias "${base}" "${file}")
        set(packing "")
        if(file MATCHES "\\.(qml|js|mjs|svg|ico|json)$")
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
# program starts, and the resource <name> with them. The files in <first>
# (a list) are compiled in one batch ahead of the others.
function(_tavix_compile_qml target name base first)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_qml")
    set(folders "")
    if(first)
        set(folders units_at_rest)
        set(units_at_rest_dir "${dir}/at_rest")
        file(MAKE_DIRECTORY "${units_at_rest_dir}")
    endif()
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias "${base}" "${file}")
        set(unit "${dir}/${alias}.cpp")
        get_filename_component(folder "${unit}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        add_custom_command(OUTPUT "${unit}"
            COMMAND "${TAVIX_QMLCACHEGEN}" --resource-path "/${alias}" -o "${unit}" "${file}"
            DEPENDS "${file}" "${TAVIX_QMLCACHEGEN}"
            VERBATIM)
        if(file IN_LIST first)
            set(key units_at_rest)
        else()
            string(MAKE_C_IDENTIFIER "units_${folder}" key)
            set(${key}_dir "${folder}")
        endif()
        list(APPEND folders ${key})
        list(APPEND ${key} "${unit}")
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
