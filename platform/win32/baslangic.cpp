// Process preparation: the UI thread's COM apartment, the taskbar identity, the arguments.
#include "platform/platform.h"
#include "platform/win32/metin.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <cstdio>

namespace tanzo::platform {

void surecHazirla()
{
    // main() already runs on the process's first thread, which stays the UI thread.
    const HRESULT sonuc = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(sonuc))
        std::fprintf(stderr, "Warning: CoInitializeEx call failed: E=%08x\n", static_cast<unsigned>(sonuc));
}

void kimlikAta(const std::string& kimlik)
{
    using Islev = HRESULT(WINAPI*)(PCWSTR);
    static const auto ata = reinterpret_cast<Islev>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"shell32.dll"), "SetCurrentProcessExplicitAppUserModelID")));
    const auto genis = u16(kimlik);
    if (ata && genis) ata(genis->c_str());
}

std::vector<std::string> komutSatiri(int argc, char** argv)
{
    // The system's own splitting of the UTF-16 command line, so arguments keep
    // every character whatever the code page.
    int n = 0;
    wchar_t** parcalar = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> argumanlar;
    if (!parcalar) {
        for (int i = 1; i < argc; ++i) argumanlar.emplace_back(argv[i]);
        return argumanlar;
    }
    for (int i = 1; i < n; ++i) argumanlar.push_back(dar(parcalar[i]));
    LocalFree(parcalar);
    return argumanlar;
}

}  // namespace tanzo::platform
