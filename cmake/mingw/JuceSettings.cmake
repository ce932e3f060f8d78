# What JUCE needs in order to be built with MinGW-w64's headers, which it does not support.
target_compile_options(vellicor_juce_common PUBLIC --include=Prelude.h)
target_include_directories(vellicor_juce_common SYSTEM PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)

target_compile_definitions(vellicor_juce_common PUBLIC
    NTDDI_VERSION=0x0A000006
    JUCE_DONT_AUTOLINK_TO_WIN32_LIBRARIES=1
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0)

target_link_libraries(vellicor_juce_common PUBLIC
    comctl32 d2d1 d3d11 dbghelp dcomp dwmapi dwrite dxgi dxguid imm32 ksuser sapi shlwapi version vfw32
    wininet winmm winpthread ws2_32)

# Lets the module unload although JUCE has thread_local objects: see ThreadExit.cpp.
function(vellicor_let_module_unload target)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ThreadExit.cpp)
    target_link_options(${target} PRIVATE -Wl,--wrap=__cxa_thread_atexit)
endfunction()
