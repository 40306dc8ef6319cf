# vorda_generate_font_families(<target>) writes FontFamilies.inc for <target>: the family names of
# assets/fonts.tsv as a list of string literals, font 1 first.
function(vorda_generate_font_families target)
    set(catalogue ${PROJECT_SOURCE_DIR}/assets/fonts.tsv)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
    file(STRINGS ${catalogue} rows ENCODING UTF-8)
    list(POP_FRONT rows)

    set(number 0)
    set(literals "")
    foreach(row IN LISTS rows)
        math(EXPR number "${number} + 1")
        if(NOT row MATCHES "^${number}\t([^\t]+)\t")
            message(FATAL_ERROR "${catalogue} has no font ${number} where it belongs.")
        endif()
        string(APPEND literals "R\"(${CMAKE_MATCH_1})\",\n")
    endforeach()

    set(folder ${CMAKE_CURRENT_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${folder}/FontFamilies.inc CONTENT "@literals@" @ONLY)
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
