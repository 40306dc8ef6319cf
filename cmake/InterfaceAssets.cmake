# vorda_embed_interface_assets(<target>) builds the interface's fonts and icons into the program.
function(vorda_embed_interface_assets target)
    set(packages ${VORDA_FETCHED}/interface/node_modules)
    if(NOT EXISTS ${packages})
        message(FATAL_ERROR "The interface's fonts and icons are missing. Run scripts/setup.")
    endif()

    set(files)
    macro(embed path alias)
        set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        list(APPEND files ${path})
    endmacro()

    embed(${packages}/@fontsource/poppins/files/poppins-latin-400-normal.woff2 regular.woff2)
    embed(${packages}/@fontsource/poppins/files/poppins-latin-600-normal.woff2 heavy.woff2)
    embed(${PROJECT_SOURCE_DIR}/assets/desktop/vorda.svg icon_0.svg)

    set(icon_list ${PROJECT_SOURCE_DIR}/assets/interface/icons.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_list})
    file(STRINGS ${icon_list} icons)
    foreach(icon IN LISTS icons)
        embed(${packages}/lucide-static/icons/${icon}.svg icons/${icon}.svg)
    endforeach()

    qt_add_resources(${target} interface PREFIX /interface FILES ${files})
endfunction()
