# Common helpers for the project's targets.

set(QUILLORA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# quillora_library(<name> SHARED|STATIC SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [PCH ...])
function(quillora_library name kind)
    cmake_parse_arguments(QL "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;PCH" ${ARGN})
    add_library(${name} ${kind} ${QL_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${QUILLORA_WARNINGS})
    target_link_libraries(${name} PUBLIC ${QL_PUBLIC_LIBS} PRIVATE ${QL_PRIVATE_LIBS})
    if(QL_PCH)
        target_precompile_headers(${name} PRIVATE ${QL_PCH})
    endif()
endfunction()

# quillora_test(<name> SOURCES ... LIBS ...)
# One Qt Test executable per area, registered with CTest and run offscreen.
function(quillora_test name)
    cmake_parse_arguments(QT "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${QT_SOURCES})
    target_compile_options(${name} PRIVATE ${QUILLORA_WARNINGS})
    target_link_libraries(${name} PRIVATE testsupport ${QT_LIBS} Qt5::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILLORA_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
        TIMEOUT 600)
endfunction()

# quillora_glob_library(<name> SHARED|STATIC [RECURSE] [EXCLUDE <file>...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [PCH ...])
# Builds every .cpp/.h/.ui of the current directory (and its sub-folders with
# RECURSE), so that adding a class needs no edit here.
function(quillora_glob_library name kind)
    cmake_parse_arguments(QG "RECURSE" "" "EXCLUDE;PUBLIC_LIBS;PRIVATE_LIBS;PCH" ${ARGN})
    set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
              ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    if(QG_RECURSE)
        file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${globs})
    else()
        file(GLOB srcs CONFIGURE_DEPENDS ${globs})
    endif()
    foreach(ex ${QG_EXCLUDE})
        list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    list(FILTER srcs EXCLUDE REGEX "/(build|\\.)[^/]*/")
    set(cpps ${srcs})
    list(FILTER cpps INCLUDE REGEX "\\.cpp$")
    if(NOT cpps)
        # A library whose classes are still to come builds from one empty unit.
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${empty} "// no classes yet\n")
        list(APPEND srcs ${empty})
    endif()
    quillora_library(${name} ${kind} SOURCES ${srcs}
        PUBLIC_LIBS ${QG_PUBLIC_LIBS} PRIVATE_LIBS ${QG_PRIVATE_LIBS} PCH ${QG_PCH})
    # Automoc learns of headers only through its own depfile, so a header
    # added later (a merge) would get no moc. When the globbed header list
    # changes, drop automoc's stamp so that it runs again.
    set(hdrs ${srcs})
    list(FILTER hdrs INCLUDE REGEX "\\.h$")
    string(SHA1 hdrhash "${hdrs}")
    if(NOT "${hdrhash}" STREQUAL "${QUILLORA_HEADERS_${name}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        set(QUILLORA_HEADERS_${name} "${hdrhash}" CACHE INTERNAL "")
    endif()
    if(QG_RECURSE)
        set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
endfunction()

# Adds every immediate sub-folder of the current directory that has a CMakeLists.txt.
function(quillora_add_subdirs)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT children)
    foreach(child ${children})
        get_filename_component(dir ${child} DIRECTORY)
        add_subdirectory(${dir})
    endforeach()
endfunction()

# quillora_bench(<name> SOURCES ... LIBS ...): a benchmark, built with the
# project but never run by the test suite.
function(quillora_bench name)
    cmake_parse_arguments(QB "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${QB_SOURCES})
    target_link_libraries(${name} PRIVATE testsupport ${QB_LIBS} Qt5::Test)
endfunction()

# quillora_fuzz(<name> SOURCES ... LIBS ...): a libFuzzer target. With clang
# it links -fsanitize=fuzzer; with other compilers it gets a small driver that
# runs the files named on its command line, and it is registered as a test
# over its seed corpus (fuzz/corpus/<name>) when that folder exists.
function(quillora_fuzz name)
    cmake_parse_arguments(QF "" "" "SOURCES;LIBS" ${ARGN})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND QUILLORA_LIBFUZZER)
        add_executable(${name} ${QF_SOURCES})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
    else()
        add_executable(${name} ${QF_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/FuzzDriver.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${QF_LIBS})
    set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    if(EXISTS ${corpus})
        add_test(NAME ${name}_corpus COMMAND ${name} ${corpus})
        set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
