# vorda_add_qml_module(<target>) makes the module Vorda of the files in src/qml and the adaptors
# and items that <target> holds.
function(vorda_add_qml_module target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} qml/*.qml)
    foreach(file IN LISTS files)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY qml OUTPUT_VARIABLE alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    set_source_files_properties(qml/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

    # Byte code is enough for looks, and builds far faster than QML compiled to C++.
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # The generated type registration includes headers by their bare names.
    target_include_directories(${target} PRIVATE qt/adaptors qt/items)
    qt_add_qml_module(${target}
        URI Vorda
        VERSION 1.0
        RESOURCE_PREFIX /
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Vorda
        DEPENDENCIES QtQuick
        QML_FILES ${files}
    )
endfunction()
