# The third-party libraries as deps:: targets. scripts/setup installs all of them.
set(DEPENDENCY_SOURCES ${PROJECT_SOURCE_DIR}/build/sources)
if(NOT EXISTS ${DEPENDENCY_SOURCES}/lz4)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/setup COMMAND_ERROR_IS_FATAL ANY)
endif()

# A header-only library. Its folder is linked into the build tree, because the native include
# directory as a whole must never be on the cross compiler's path.
function(add_header_dependency name folder)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK /usr/include/${folder} ${root}/${folder} SYMBOLIC)
    add_library(deps::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(deps::${name} INTERFACE ${root})
endfunction()

function(add_source_dependency name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "INCLUDE" "SOURCES")
    add_library(deps_${name} STATIC EXCLUDE_FROM_ALL ${arg_SOURCES})
    add_library(deps::${name} ALIAS deps_${name})
    target_include_directories(deps_${name} SYSTEM PUBLIC ${arg_INCLUDE})
endfunction()

add_header_dependency(stb stb)
add_header_dependency(xsimd xsimd)
add_header_dependency(cli11 CLI)

add_source_dependency(lz4 INCLUDE ${DEPENDENCY_SOURCES}/lz4/lib SOURCES ${DEPENDENCY_SOURCES}/lz4/lib/lz4.c)

set(gtest_root /usr/src/googletest/googletest)
add_source_dependency(gtest INCLUDE ${gtest_root}/include
                      SOURCES ${gtest_root}/src/gtest-all.cc ${gtest_root}/src/gtest_main.cc)
target_include_directories(deps_gtest PRIVATE ${gtest_root})
target_compile_options(deps_gtest PRIVATE -O0)

if(QUORVANE_BENCHMARKS)
    file(GLOB benchmark_sources ${DEPENDENCY_SOURCES}/benchmark/src/*.cc)
    add_source_dependency(benchmark INCLUDE ${DEPENDENCY_SOURCES}/benchmark/include SOURCES ${benchmark_sources})
    target_compile_definitions(deps_benchmark PUBLIC BENCHMARK_STATIC_DEFINE PRIVATE HAVE_STD_REGEX)
    target_compile_options(deps_benchmark PRIVATE -UUNICODE)
    target_link_libraries(deps_benchmark PUBLIC $<$<BOOL:${WIN32}>:shlwapi>)
endif()
