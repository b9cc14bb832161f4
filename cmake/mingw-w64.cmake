# Cross build for Windows x86-64 with Debian's MinGW-w64 (posix threads);
# tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
find_program(WINE_PROGRAM NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-ile.sh ${WINE_PROGRAM})
# nlohmann-json is header-only, so the MinGW build uses Debian's copy, seen
# through a prefix of its own: its package files sit under /usr, and /usr/include
# (glibc's headers) must never reach the MinGW compiler.
set(_json_onek ${CMAKE_BINARY_DIR}/mingw-json)
if(NOT EXISTS ${_json_onek}/include/nlohmann)
  file(MAKE_DIRECTORY ${_json_onek}/include ${_json_onek}/share/cmake)
  file(CREATE_LINK /usr/include/nlohmann ${_json_onek}/include/nlohmann SYMBOLIC)
  file(COPY /usr/share/cmake/nlohmann_json DESTINATION ${_json_onek}/share/cmake)
endif()
set(nlohmann_json_DIR ${_json_onek}/share/cmake/nlohmann_json)
