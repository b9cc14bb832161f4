// What the stand-in runtime records for the test, one JSON object a line, in
// the file that TANZO_SAHTE_KAYIT names; and the UI thread's own queue, through
// which completions and events arrive later, as they do from the real runtime.
#pragma once

#include <nlohmann/json.hpp>
#include <windows.h>

#include <functional>
#include <string>

namespace sahte {

void kaydet(nlohmann::json kayit);

std::string utf8(const wchar_t* metin);
std::wstring utf16(const std::string& metin);
// A copy the caller frees with CoTaskMemFree, as the interface asks for out texts.
wchar_t* gorevBellegi(const std::wstring& metin);

// A variable of this process's environment; null when unset.
nlohmann::json ortamDegeri(const wchar_t* ad);

// The settings of the run, from the environment: a failure HRESULT for a step, a delay.
HRESULT ayarHatasi(const char* ad);
unsigned ayarSayisi(const char* ad);

// Must run on the thread that created the environment; records a call from any other.
void iplikDenetle(const char* islem);
void uiIpliginiAl();

// Runs `is` later on the UI thread from its message loop (after `gecikme` ms).
void sonra(std::function<void()> is, unsigned gecikme = 0);

}  // namespace sahte
