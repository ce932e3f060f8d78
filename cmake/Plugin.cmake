# vellicor_add_plugin(): the plug-in's identity, and a module for each format that can be built here.
function(vellicor_add_plugin)
    set(formats VST3)

    # JUCE's own releases carry the AAX SDK; Debian's copy does not.
    get_target_property(modules juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    if(TARGET juce_aax_sdk OR EXISTS "${modules}/juce_audio_plugin_client/AAX/SDK")
        list(APPEND formats AAX)
    endif()

    # The manifest is written by a program that loads the finished module.
    set(can_load_module TRUE)
    if(CMAKE_CROSSCOMPILING)
        set(can_load_module FALSE)
    endif()

    juce_add_plugin(Vellicor
        PRODUCT_NAME "Vellicor"
        DESCRIPTION "Vellicor"
        COMPANY_NAME "Ruvel"
        BUNDLE_ID "com.Ruvel.Vellicor"
        PLUGIN_MANUFACTURER_CODE Ruvl
        PLUGIN_CODE Vlcr
        NEEDS_MIDI_INPUT TRUE
        FORMATS ${formats}
        VST3_CATEGORIES Fx
        VST3_AUTO_MANIFEST ${can_load_module}
        AAX_IDENTIFIER "com.Ruvel.Vellicor"
        AAX_CATEGORY Effect)

    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(exports ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Vst3Exports.map)
        target_link_options(Vellicor_VST3 PRIVATE "LINKER:--version-script=${exports}")
        set_property(TARGET Vellicor_VST3 APPEND PROPERTY LINK_DEPENDS ${exports})

        # Writing the manifest creates a processor, whose preset folders do not belong in the builder's real home. Its
        # message thread opens the display, and JUCE takes one that is not named for ":0", where a test's may be.
        set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM "env \"HOME=${CMAKE_CURRENT_BINARY_DIR}/home\" DISPLAY=none")
    endif()

    if(MINGW)
        vellicor_let_module_unload(Vellicor_VST3)
    endif()
endfunction()
