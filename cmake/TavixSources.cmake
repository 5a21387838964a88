# Sources are globbed, so a new header only shows up at re-configure time,
# and Ninja's moc step only watches the headers it already knew. When the
# list changes, dropping the step's time stamp makes moc run again.
#   tavix_watch_sources(<target> <sources...>)
function(tavix_watch_sources target)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    string(REPLACE ";" "\n" content "${ARGN}")
    tavix_write_if_changed("${list_file}" "${content}" changed)
    if(changed)
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# Writes a generated file only when its content changes, so what is built
# from it is not rebuilt; <changed_var>, if given, tells whether it wrote.
#   tavix_write_if_changed(<file> <content> [<changed_var>])
function(tavix_write_if_changed file content)
    set(changed TRUE)
    if(EXISTS "${file}")
        file(READ "${file}" old)
        if(old STREQUAL content)
            set(changed FALSE)
        endif()
    endif()
    if(changed)
        file(WRITE "${file}" "${content}")
    endif()
    if(ARGC GREATER 2)
        set(${ARGV2} ${changed} PARENT_SCOPE)
    endif()
endfunction()

# Writes one batch file, touching it only when its list changed, and leaves
# its sources in the target for moc and IDEs without compiling them again.
#   tavix_write_batch(<file> <sources...>)
function(tavix_write_batch file)
    get_filename_component(dir "${file}" DIRECTORY)
    set(content "// Generated: a batch of sources compiled together.\n")
    foreach(source IN LISTS ARGN)
        file(RELATIVE_PATH rel "${dir}" "${source}")
        string(APPEND content "#include \"${rel}\"\n")
    endforeach()
    tavix_write_if_changed("${file}" "${content}")
    set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()
