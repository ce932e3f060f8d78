# Finds JUCE 8 and compiles its modules once, into libraries that the plug-in, the host and the tests share.

include(${CMAKE_CURRENT_LIST_DIR}/CacheFolder.cmake)

if(MINGW)
    set(fetched_juce "${VELLICOR_CACHE_DIR}/windows/juce")
else()
    set(fetched_juce "${VELLICOR_CACHE_DIR}/juce")
endif()

set(VELLICOR_JUCE_DIR "" CACHE PATH "A JUCE 8 folder. If empty: the one that scripts/setup fetched, or else a download.")

if(VELLICOR_JUCE_DIR)
    add_subdirectory("${VELLICOR_JUCE_DIR}" juce EXCLUDE_FROM_ALL SYSTEM)
elseif(EXISTS "${fetched_juce}/CMakeLists.txt")
    add_subdirectory("${fetched_juce}" juce EXCLUDE_FROM_ALL SYSTEM)
else()
    include(FetchContent)
    FetchContent_Declare(JUCE GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 8.0.7 GIT_SHALLOW ON SYSTEM)
    FetchContent_MakeAvailable(JUCE)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/juce/Mend.cmake)
vellicor_mend_vst3_wrapper()

# JUCE hands a module's sources to every target that links it. They are taken away here, and kept for
# vellicor_add_juce_library; what remains of the module is its settings.
set(VELLICOR_JUCE_COMMON_MODULES
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_formats juce_dsp)

foreach(module IN LISTS VELLICOR_JUCE_COMMON_MODULES ITEMS juce_audio_processors juce_audio_devices)
    get_target_property(VELLICOR_SOURCES_OF_${module} ${module} INTERFACE_SOURCES)
    set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "")
endforeach()

function(vellicor_add_juce_library name)
    add_library(${name} STATIC EXCLUDE_FROM_ALL)
    foreach(module IN LISTS ARGN)
        target_sources(${name} PRIVATE ${VELLICOR_SOURCES_OF_${module}})
        target_link_libraries(${name} PUBLIC juce::${module})
    endforeach()
endfunction()

vellicor_add_juce_library(vellicor_juce_common ${VELLICOR_JUCE_COMMON_MODULES})
target_compile_definitions(vellicor_juce_common
    PUBLIC
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_STRICT_REFCOUNTEDPOINTER=1
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0 # only notes are used, and this would add 2,080 parameters
        $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>
    PRIVATE
        JUCE_STANDALONE_APPLICATION=0
        JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1)

# Debian takes JUCE's own copies of these libraries out.
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(vellicor_juce_common PUBLIC PNG::PNG JPEG::JPEG)
endif()

if(MINGW)
    include(${CMAKE_CURRENT_LIST_DIR}/mingw/JuceSettings.cmake)
endif()

# The plug-in's side: no code for hosting other plug-ins.
vellicor_add_juce_library(vellicor_juce juce_audio_processors)
target_link_libraries(vellicor_juce PUBLIC vellicor_juce_common)

# The side of whatever loads the built module.
vellicor_add_juce_library(vellicor_juce_hosting juce_audio_processors juce_audio_devices)
target_link_libraries(vellicor_juce_hosting PUBLIC vellicor_juce_common)
target_compile_definitions(vellicor_juce_hosting PUBLIC JUCE_PLUGINHOST_VST3=1)
