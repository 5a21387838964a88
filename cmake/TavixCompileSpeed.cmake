# What keeps a fresh build short: a compiler cache that any checkout shares,
# sources compiled in small batches and, with clang, precompiled headers.

# The cache settings travel with the build (cmake/tavix-ccache).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(TAVIX_COMPILER_LAUNCHER
        "${PROJECT_SOURCE_DIR}/cmake/tavix-ccache" "${PROJECT_SOURCE_DIR}" "${CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER ${TAVIX_COMPILER_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TAVIX_COMPILER_LAUNCHER})
endif()

# The Qt and standard headers most sources include, compiled once per target
# and reused by every test. Only with clang, which reads what a source uses
# from a precompiled header of about 20 MB; GCC maps its 120 MB whole into
# every compiler, and with a job per core that made each compile slower
# than parsing the headers it stands for. A precompiled header carries no
# timestamp, so the compiler cache can compare it by content.
option(TAVIX_PCH "Precompile the headers most sources include (clang)" ON)
if(TAVIX_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(TAVIX_USE_PCH ON)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
endif()
set(TAVIX_PCH_CORE_HEADERS
    <algorithm> <functional> <memory> <optional> <vector>
    <QByteArray> <QCoreApplication> <QDebug> <QDir> <QElapsedTimer> <QFile> <QFileInfo>
    <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLoggingCategory> <QMap>
    <QMutex> <QObject> <QPointer> <QString> <QStringList> <QThread> <QTimer> <QUrl>
    <QVariant> <QVariantMap> <QVector> <QtEndian>)
set(TAVIX_PCH_UI_HEADERS ${TAVIX_PCH_CORE_HEADERS}
    <QGuiApplication> <QQmlContext> <QQmlEngine> <QQuickItem>)
set(TAVIX_PCH_TEST_HEADERS ${TAVIX_PCH_UI_HEADERS}
    <QQmlComponent> <QRegularExpression> <QSignalSpy> <QTemporaryDir> <QTest>)

# target_precompile_headers() where precompiled headers are used:
#   tavix_precompile_headers(<target> PRIVATE <header>...)
#   tavix_precompile_headers(<target> REUSE_FROM <target with the same flags>)
function(tavix_precompile_headers target)
    if(TAVIX_USE_PCH)
        target_precompile_headers(${target} ${ARGN})
    endif()
endfunction()

# gold links a test against the program's and Qt's libraries about five
# times faster than the default linker, and there are over 200 test links.
# Checking builds keep the default: gold warns on every link against
# clang's address-checking runtime.
if(NOT TAVIX_SANITIZE)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=gold" TAVIX_HAS_GOLD)
    if(TAVIX_HAS_GOLD)
        add_link_options(-fuse-ld=gold)
    endif()
endif()

# QtTest names the build folder in every test object for QFINDTESTDATA, which
# no test uses; it would keep each checkout's objects apart in the cache.
function(tavix_drop_test_build_dir)
    get_target_property(definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
    if(definitions)
        list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
        set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${definitions}")
    endif()
endfunction()

# Sources are compiled in batches of a few files of one folder, each batch as
# one file that includes them, so the headers they share are parsed once.
# Batches stay within a folder, so a new file only changes its folder's
# batches. The batch files name the sources relative to themselves (CMake's
# own UNITY_BUILD names them by absolute path, which ties the compiler cache
# to one checkout).
#
# Only sources without file-local names join: one that opens an anonymous
# namespace, or starts a line with `static`, `const`, `constexpr`,
# `using namespace` or `#define`, is compiled on its own, since such names
# clash with, or silently change, the other files of a batch. A source that
# must stay out for another reason is named by its path relative to the
# target's folder:
#   tavix_unity_build(<target> EXCLUDE shell/NewThing.cpp ...)
# -DTAVIX_UNITY=OFF compiles every source on its own.
option(TAVIX_UNITY "Compile sources in batches" ON)
set(TAVIX_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch")
set(TAVIX_FILE_LOCAL_NAMES
    "^[ \t]*namespace[ \t]*{|^static |^const |^constexpr |^using namespace |^#define ")

function(tavix_unity_build target)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    if(NOT TAVIX_UNITY)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_BINARY_DIR}/")
    list(SORT sources)

    # Group by folder, then cut each folder's list into batches.
    set(folders "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH rel "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
        file(STRINGS "${source}" file_local REGEX "${TAVIX_FILE_LOCAL_NAMES}")
        if(NOT file_local AND NOT rel IN_LIST ARG_EXCLUDE)
            get_filename_component(folder "${rel}" DIRECTORY)
            string(MAKE_C_IDENTIFIER "folder_${folder}" key)
            list(APPEND folders ${key})
            list(APPEND ${key} "${source}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(unity_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_unity")
    set(written "")
    foreach(key IN LISTS folders)
        list(LENGTH ${key} count)
        set(first 0)
        while(first LESS count)
            math(EXPR last "${first} + ${TAVIX_UNITY_BATCH_SIZE} - 1")
            if(last GREATER_EQUAL count)
                math(EXPR last "${count} - 1")
            endif()
            # A lone source is compiled as it is.
            if(last GREATER first)
                set(batch "")
                foreach(i RANGE ${first} ${last})
                    list(GET ${key} ${i} source)
                    list(APPEND batch "${source}")
                endforeach()
                list(LENGTH written index)
                tavix_write_batch("${unity_dir}/unity_${index}.cpp" ${batch})
                list(APPEND written "${unity_dir}/unity_${index}.cpp")
            endif()
            math(EXPR first "${last} + 1")
        endwhile()
    endforeach()
    file(GLOB stale "${unity_dir}/unity_*.cpp")
    list(REMOVE_ITEM stale ${written})
    if(stale)
        file(REMOVE ${stale})
    endif()
    target_sources(${target} PRIVATE ${written})
endfunction()
