# embed_files(TARGET HEADER some/path.h NAMESPACE some::space FILES name file [name file ...])
#
# Puts the files into the target as constant data. The generated header declares, for each of them,
#     std::span<const std::uint8_t> name();
function(embed_files target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;NAMESPACE" "FILES")
    set(root ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded)
    string(REGEX REPLACE "\\.h$" ".cpp" source ${root}/${arg_HEADER})
    set(section "$<IF:$<BOOL:${WIN32}>,.rdata$<COMMA>\"dr\",.rodata>")

    while(arg_FILES)
        list(POP_FRONT arg_FILES name file)
        get_filename_component(file ${file} ABSOLUTE)
        string(MAKE_C_IDENTIFIER "${arg_NAMESPACE}_${name}" symbol)
        list(APPEND files ${file})
        string(APPEND declarations "std::span<const std::uint8_t> ${name}();\n")
        string(APPEND definitions
            "asm(R\"(\n.section ${section}\n.balign 16\n"
            "${symbol}_begin:\n.incbin \"${file}\"\n${symbol}_end:\n.text\n)\");\n"
            "extern \"C\" const std::uint8_t ${symbol}_begin[], ${symbol}_end[];\n"
            "std::span<const std::uint8_t> ${name}() { return {+${symbol}_begin, +${symbol}_end}; }\n\n")
    endwhile()

    file(GENERATE OUTPUT ${root}/${arg_HEADER} CONTENT
        "#pragma once\n#include <cstdint>\n#include <span>\n\nnamespace ${arg_NAMESPACE} {\n${declarations}}\n")
    file(GENERATE OUTPUT ${source} CONTENT
        "#include \"${arg_HEADER}\"\n\nnamespace ${arg_NAMESPACE} {\n${definitions}}\n")
    target_sources(${target} PRIVATE ${source})
    target_include_directories(${target} PUBLIC ${root})
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
endfunction()
