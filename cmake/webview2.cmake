# Microsoft's WebView2 SDK for the Windows build: its header and its loader DLL,
# laid out by tools/webview2_sdk.sh from the pinned, digest-checked package.
set(TANZO_WEBVIEW2_SDK "${CMAKE_SOURCE_DIR}/build/webview2/sdk" CACHE PATH
    "Folder holding include/WebView2.h and WebView2Loader.dll of Microsoft's WebView2 SDK")
set(TANZO_WEBVIEW2_YUKLEYICI "${TANZO_WEBVIEW2_SDK}/WebView2Loader.dll")
if(NOT EXISTS "${TANZO_WEBVIEW2_SDK}/include/WebView2.h" OR NOT EXISTS "${TANZO_WEBVIEW2_YUKLEYICI}")
  message(FATAL_ERROR "WebView2 SDK not found in ${TANZO_WEBVIEW2_SDK}: run tools/bagimliliklar.sh "
                      "(or tools/webview2_sdk.sh), or set TANZO_WEBVIEW2_SDK")
endif()

# What MinGW needs beside the header, generated here and nowhere else:
# - the header includes "EventToken.h", which MinGW ships as <eventtoken.h>;
# - MinGW's __uuidof knows an interface's IID only from __CRT_UUID_DECL, which
#   is written for every interface the header declares with MIDL_INTERFACE.
set(TANZO_WEBVIEW2_YARDIM ${CMAKE_BINARY_DIR}/uretilen/webview2)
file(WRITE ${TANZO_WEBVIEW2_YARDIM}/EventToken.h.yeni "#include <eventtoken.h>\n")
file(READ "${TANZO_WEBVIEW2_SDK}/include/WebView2.h" _baslik)
string(REGEX MATCHALL "MIDL_INTERFACE\\(\"[0-9a-fA-F-]+\"\\)[ \t\r\n]+[A-Za-z0-9_]+" _arayuzler "${_baslik}")
set(_bildirimler "// Generated from WebView2.h; do not edit.\n#pragma once\n#include <WebView2.h>\n\n")
foreach(_arayuz IN LISTS _arayuzler)
  string(REGEX REPLACE "MIDL_INTERFACE\\(\"([^\"]+)\"\\)[ \t\r\n]+([A-Za-z0-9_]+)" "\\2;\\1" _parca "${_arayuz}")
  list(GET _parca 0 _ad)
  list(GET _parca 1 _kimlik)
  string(REGEX REPLACE "^(........)-(....)-(....)-(....)-(............)$" "0x\\1, 0x\\2, 0x\\3, \\4\\5" _kimlik "${_kimlik}")
  string(REGEX REPLACE ", ([0-9a-fA-F][0-9a-fA-F]+)$" "" _bas "${_kimlik}")
  string(REGEX MATCH "[0-9a-fA-F]+$" _baytlar "${_kimlik}")
  string(REGEX REPLACE "(..)" ", 0x\\1" _baytlar "${_baytlar}")
  string(APPEND _bildirimler "__CRT_UUID_DECL(${_ad}, ${_bas}${_baytlar})\n")
endforeach()
file(WRITE ${TANZO_WEBVIEW2_YARDIM}/webview2_uuid.h.yeni "${_bildirimler}")
# Rewritten only when changed, so that a configure does not rebuild the backend.
foreach(_dosya EventToken.h webview2_uuid.h)
  file(COPY_FILE ${TANZO_WEBVIEW2_YARDIM}/${_dosya}.yeni ${TANZO_WEBVIEW2_YARDIM}/${_dosya} ONLY_IF_DIFFERENT)
  file(REMOVE ${TANZO_WEBVIEW2_YARDIM}/${_dosya}.yeni)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TANZO_WEBVIEW2_SDK}/include/WebView2.h")
