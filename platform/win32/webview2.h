// The WebView2 interfaces as Microsoft's SDK header declares them, with their
// IIDs made known to MinGW's __uuidof (cmake/webview2.cmake generates that
// header from WebView2.h).
#pragma once

#include <objbase.h>
#include <windows.h>

#include <webview2_uuid.h>
