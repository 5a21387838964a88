# What the user runs: the program and its device library. A program at rest
# keeps the pages of its code that starting it touched, so both are built for
# size and loaded with as little as possible.

# -Os: the code of both is about a fifth smaller than at -O2, and the
# program at rest about half a megabyte lighter; their work is mostly Qt's,
# which keeps its own flags. Checking builds keep theirs.
function(tavix_build_for_size target)
    if(NOT TAVIX_SANITIZE)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Os>)
    endif()
endfunction()

# Linked with the default linker, whose packed relative relocations are a
# twentieth the size of the classic ones (gold has none): the loader reads
# them all at start, and the program's tables of pointers need thousands.
function(tavix_pack_relocations target)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=bfd;LINKER:-z,pack-relative-relocs" TAVIX_HAS_RELR)
    if(TAVIX_HAS_RELR)
        target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
    endif()
endfunction()
