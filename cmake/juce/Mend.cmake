# JUCE's VST3 wrapper trusts the sizes and counts that it finds in a restored state, so that a damaged project takes the
# host down (docs/architecture.md). The module is built from a mended copy of the wrapper's source, made here in the
# build folder: no JUCE folder is ever written to.

function(vellicor_mend_vst3_wrapper)
    set(patch ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Vst3WrapperState.patch)
    set(wrapper modules/juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp)
    get_target_property(modules juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    get_filename_component(original "${modules}/../${wrapper}" ABSOLUTE)
    set(scratch ${CMAKE_BINARY_DIR}/juce-mending)
    set(mended ${CMAKE_BINARY_DIR}/juce-mended/${wrapper})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patch} ${original})

    file(REMOVE_RECURSE ${scratch})
    file(MAKE_DIRECTORY ${scratch})
    configure_file(${original} ${scratch}/${wrapper} COPYONLY)

    # git applies a patch as "patch" does, here and on Windows alike; the ceiling keeps it out of any repository.
    find_package(Git QUIET)
    set(failure "git was not found")
    if(Git_FOUND)
        set(apply ${CMAKE_COMMAND} -E env GIT_CEILING_DIRECTORIES=${CMAKE_BINARY_DIR} ${GIT_EXECUTABLE} apply)
        execute_process(
            COMMAND ${apply} --whitespace=nowarn ${patch}
            WORKING_DIRECTORY ${scratch}
            RESULT_VARIABLE result
            ERROR_VARIABLE failure)
        if(result EQUAL 0)
            set(failure "")
        else()
            execute_process(
                COMMAND ${apply} --reverse --check ${patch}
                WORKING_DIRECTORY ${scratch}
                RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_QUIET)
            if(result EQUAL 0)
                message(STATUS "JUCE's VST3 wrapper is mended already: ${original}")
                file(REMOVE_RECURSE ${scratch})
                return()
            endif()
        endif()
    endif()

    if(failure)
        set(consequence "JUCE's VST3 wrapper is built unmended: a damaged state can crash the host.\n${failure}")
        if(VELLICOR_JUCE_DIR)
            message(WARNING "The mend of ${original} does not apply. ${consequence}")
            return()
        endif()
        message(FATAL_ERROR "The mend of ${original} does not apply. ${consequence}")
    endif()

    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/juce-mended/modules/juce_audio_plugin_client)
    file(COPY_FILE ${scratch}/${wrapper} ${mended} ONLY_IF_DIFFERENT)
    file(REMOVE_RECURSE ${scratch})

    get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    list(FIND sources "${original}" index)
    if(index EQUAL -1)
        message(FATAL_ERROR "JUCE's VST3 wrapper is not compiled from ${original}: the mend would not be built.")
    endif()
    list(REMOVE_AT sources ${index})
    list(INSERT sources ${index} "${mended}")
    set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${sources}")
    message(STATUS "JUCE's VST3 wrapper is built from a mended copy: ${mended}")
endfunction()
