// The stand-in WebView2 runtime installed the way the real one is, and the
// real program run against it: its windows, the scripted page's commands and
// what the runtime recorded.
#pragma once

#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tanzo::test {

constexpr const wchar_t* kSahteSurum = L"120.0.2210.91";

// Where the runtime is registered, as Microsoft's loader looks for it.
enum class SahteYer {
    MakineKaydi,        // per machine
    KullaniciKaydi,     // per user
};

// Sets an environment variable for the life of the object (and of the programs started meanwhile).
class OrtamDegeri {
public:
    OrtamDegeri(std::string ad, const std::string& deger);
    ~OrtamDegeri();
    OrtamDegeri(const OrtamDegeri&) = delete;
    OrtamDegeri& operator=(const OrtamDegeri&) = delete;

private:
    std::string ad_;
    std::optional<std::string> eski_;
};

// A test's own local application data folder (the program's data and
// installation folders), and the record file of the stand-in runtime.
class SahteOrtam {
public:
    SahteOrtam();
    ~SahteOrtam();
    const std::string& yerel() const { return yerel_.yol(); }
    // Registers the runtime as `yer` says, the stand-in DLL in the version folder it names.
    void calismaZamaniKur(SahteYer yer, const wchar_t* surum = kSahteSurum);

    // The records so far, one JSON object each.
    std::vector<nlohmann::json> kayitlar() const;
    // The first record (after `sonra` records) that `kosul` accepts, waiting up to `bekleme` ms.
    std::optional<nlohmann::json> bekle(const std::function<bool(const nlohmann::json&)>& kosul, int bekleme = 20000) const;
    std::optional<nlohmann::json> olay(const std::string& ad, int bekleme = 20000) const;

private:
    GeciciKlasor yerel_;
    GeciciKlasor calismaZamani_;
    OrtamDegeri yerelDegeri_;
    OrtamDegeri kayitDegeri_;
};

// One run of a program, ended at the latest with the object.
class Calisan {
public:
    Calisan(const std::string& program, const std::wstring& argumanlar);
    ~Calisan();
    // The program's main window once it exists; nullptr after `bekleme` ms.
    HWND pencere(int bekleme = 30000);
    // Windows the process opened besides its main window.
    std::vector<HWND> ayriPencereler() const;
    // The scripted page in the window, once the web view has been made.
    HWND sayfa(int bekleme = 30000);
    // A visible message box of the program, or nullptr after `bekleme` ms.
    HWND kutu(int bekleme = 30000);
    // The scripted page acts: raises an event, as the command says.
    bool komut(const nlohmann::json& komut);
    // Waits for the end; the exit status, or nothing when it did not end in `bekleme` ms.
    std::optional<DWORD> bitis(int bekleme = 30000);
    DWORD kimlik() const { return bilgi_.dwProcessId; }

private:
    PROCESS_INFORMATION bilgi_{};
    HWND ana_ = nullptr;
};

std::string pencereMetni(HWND h);

}  // namespace tanzo::test
