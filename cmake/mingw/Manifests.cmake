# Gives every program and module of the project a manifest that asks for version 6 of the Common Controls, which alone
# has the TaskDialogIndirect that JUCE imports. JUCE asks for it only through a pragma to Microsoft's linker.
set(manifest_resource ${CMAKE_CURRENT_LIST_DIR}/Manifest.rc)

function(vellicor_embed_manifests folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)

    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)

        if(type STREQUAL "EXECUTABLE")
            set(id 1)
        elseif(type MATCHES "^(MODULE|SHARED)_LIBRARY$")
            set(id 2)
        else()
            continue()
        endif()

        target_sources(${target} PRIVATE ${manifest_resource})
        target_compile_definitions(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:VELLICOR_MANIFEST_ID=${id}>)
        set_property(SOURCE ${manifest_resource} TARGET_DIRECTORY ${target} PROPERTY
            OBJECT_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CommonControls.manifest)
    endforeach()

    # JUCE's own folder holds only its tools, which are built for this machine.
    get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)

    foreach(subfolder IN LISTS subfolders)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subfolder} ours)
        if(ours)
            vellicor_embed_manifests(${subfolder})
        endif()
    endforeach()
endfunction()

vellicor_embed_manifests(${PROJECT_SOURCE_DIR})
