# Builds for Windows x64 on Linux: clang, with the MinGW-w64 headers and libraries that scripts/setup-windows fetches.
include(${CMAKE_CURRENT_LIST_DIR}/../CacheFolder.cmake)
set(sysroot ${VELLICOR_CACHE_DIR}/windows/sysroot)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_SYSROOT ${sysroot})
set(CMAKE_FIND_ROOT_PATH ${VELLICOR_CACHE_DIR}/windows/images)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_SYSTEM_PREFIX_PATH /)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_FLAGS_INIT "-I \"${sysroot}/include\"")

# GCC's runtime libraries were built with emulated thread-local storage.
set(CMAKE_CXX_FLAGS_INIT -femulated-tls)

foreach(kind EXE MODULE SHARED)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -static")
endforeach()
