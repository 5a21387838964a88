# Sources are globbed, so a new header only shows up at re-configure time,
# and Ninja's moc step only watches the headers it already knew. When the
# list changes, dropping the step's time stamp makes moc run again.
#   tavix_watch_sources(<target> <sources...>)
function(tavix_watch_sources target)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    string(REPLACE ";" "\n" content "${ARGN}")
    set(old "")
    if(EXISTS "${list_file}")
        file(READ "${list_file}" old)
    endif()
    if(NOT old STREQUAL content)
        file(WRITE "${list_file}" "${content}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()
