# The few kinds of target that the project is made of. Each takes SOURCES and DEPENDS.

# Includes are written from the top folder that the target lives in (src/, tools/, tests/, bench/).
function(configure_own_target name)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" top ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${top})
    target_compile_options(${name} PRIVATE ${QUORVANE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A static library, built when something needs it.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${arg_SOURCES})
    configure_own_target(${name} ${arg_DEPENDS})
endfunction()

# A command-line program, in the top of the build directory. The sanitizer builds leave it out.
function(add_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    configure_own_target(${name} ${arg_DEPENDS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
                                             EXCLUDE_FROM_ALL $<BOOL:$<1:${QUORVANE_SANITIZERS}>>)
endfunction()

# A GoogleTest program. THREADED ones also run under the thread sanitizer; DISPLAY ones open
# real windows and therefore run one at a time.
function(add_module_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED;DISPLAY" "" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    configure_own_target(${name} ${arg_DEPENDS} deps::gtest)
    # Test bodies are long and run once: optimising them costs far more time than it saves.
    target_compile_options(${name} PRIVATE -O0)
    if(NOT QUORVANE_TESTS OR (QUORVANE_THREADED_TESTS_ONLY AND NOT arg_THREADED))
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    if(arg_DISPLAY)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
    endif()
endfunction()

# A Google Benchmark program, in bench/ of the build directory; the `benchmarks` target builds them all.
function(add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_executable(${name} EXCLUDE_FROM_ALL ${arg_SOURCES})
    configure_own_target(${name} ${arg_DEPENDS} deps::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    add_dependencies(benchmarks ${name})
endfunction()

# A libFuzzer program, and a short run of it as a test, starting from the folders in SEEDS.
function(add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS;SEEDS")
    add_executable(${name} ${arg_SOURCES})
    configure_own_target(${name} ${arg_DEPENDS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${name} COMMAND ${name} -seed=1 -max_total_time=10 -timeout=60 ${corpus} ${arg_SEEDS})
endfunction()
