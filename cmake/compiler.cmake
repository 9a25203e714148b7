# Language level, warnings and sanitizers.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Nothing reads errno after a mathematical function, and without it a square root is one instruction.
add_compile_options(-fno-math-errno)

if(WIN32)
    add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE)
    add_link_options(-static)
endif()

if(QUORVANE_SANITIZERS)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=${QUORVANE_SANITIZERS}
                        -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUORVANE_SANITIZERS})
endif()

# For our own code only; the dependencies are compiled as their authors left them.
set(QUORVANE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wshadow -Wfloat-conversion -Wold-style-cast
                      -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers)

# For sources whose code runs only after a check of the processor. The Windows compiler does not
# align the stack for 32-byte vectors, so there the assembler makes every vector move unaligned.
# Products and sums are fused only where the source says so.
function(compile_for_avx2)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS
                 -mavx2 -mfma -ffp-contract=off $<$<BOOL:${WIN32}>:-Wa,-muse-unaligned-vector-move>)
endfunction()

# For modules that spend their time in plain loops over samples, which -O2 leaves scalar.
function(vectorize_loops target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O3>)
endfunction()
