# vorda_folder(<folder> [<library>...]) makes the library vorda_<folder> from src/<folder>.
#
# Its include path holds a link to that one folder and nothing else of src/, so a folder can
# include only the folders that it links: breaking the floors is a compile error.
function(vorda_folder folder)
    set(root ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
    add_library(vorda_${folder} STATIC ${sources})
    target_link_libraries(vorda_${folder} PUBLIC ${ARGN})

    set(include_root ${PROJECT_BINARY_DIR}/src/include/${folder})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${root} ${include_root}/${folder} SYMBOLIC)
    target_include_directories(vorda_${folder} PUBLIC ${include_root})
endfunction()
