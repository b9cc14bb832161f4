// What the program needs from an operating system. platform/gtk and
// platform/win32 each implement all of it; a build links exactly one.
// Texts are UTF-8 throughout; paths are UTF-8 texts.
#pragma once

#include "cekirdek/hata.h"
#include "platform/kayitlar.h"
#include "platform/webview.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tanzo::platform {

// --- process -----------------------------------------------------------------

// Before any start-up step: pins the UI thread and prepares COM where there is COM.
void surecHazirla();

// The taskbar identity of the process (AppUserModelID / window class); result unexamined.
void kimlikAta(const std::string& kimlik);

// Version text of the installed web view runtime, "" when none is installed.
Sonuc<std::string> calismaZamaniSurumu();
// The program's installation folder when it runs from there, else "": the one
// folder besides the system's own from which the runtime's loader DLL may be
// loaded. Set before the first runtime query.
void yukleyiciKlasoru(const std::string& klasor);

// --- windows -----------------------------------------------------------------

// A window with its web view, or nothing when it cannot be made; `neden`, when
// given, then gets what the user is to be told.
std::unique_ptr<WebView> NewWithOptions(const PencereSecenekleri& secenekler, std::string* neden = nullptr);

// Information box (caption, text); returns when closed.
void mesaj(const std::string& baslik, const std::string& metin);
// Yes/No question box; true only for Yes.
bool soru(const std::string& baslik, const std::string& metin);

// The services below may be called from any thread unless noted.
bool pencereVarMi(Tutamac pencere);
bool yerlesimAl(Tutamac pencere, yerlesim& kayit);
// UI thread only. Sets the placement and shows the window in its state.
bool yerlesimAyarla(Tutamac pencere, const yerlesim& kayit);
// Whether the rectangle meets a connected monitor.
bool monitordeMi(int sol, int ust, int sag, int alt);
// UI thread only: the window covers its whole monitor without a frame; false
// when it could not. Leaving puts frame and placement back.
bool tamEkranaGec(Tutamac pencere);
void tamEkrandanCik(Tutamac pencere);
// UI thread only.
void koyuBaslik(Tutamac pencere);
void simgeAta(Tutamac pencere, const std::string& anahtar);
void kucult(Tutamac pencere);
// UI thread only: brings the window to the front and gives its web view the keyboard.
void oneGetir(Tutamac pencere);
// UI thread only: the system's folder picker, modal to the window, opening at
// `baslangic` when that is a folder; the folder chosen, or "" when cancelled.
std::string klasorSec(Tutamac pencere, const std::string& baslik, const std::string& baslangic);

// --- processes ---------------------------------------------------------------

// Ordinary start, not waited for; false when it could not start.
bool baslat(const std::string& program, const std::vector<std::string>& argumanlar);
// Opens an address with the system's handler for its scheme.
void adresAc(const std::string& adres);
// Shows a file selected in the file manager.
void dosyaGoster(const std::string& yol);
// Removes a folder from a detached hidden process, trying every second until
// it is gone (ten tries at most). A path with a control character is refused.
void gecikmeliKlasorSil(const std::string& klasor);

// The arguments after the program path, as UTF-8 texts.
std::vector<std::string> komutSatiri(int argc, char** argv);

// --- environment and files ---------------------------------------------------

// Value of an environment variable; nothing when unset.
std::optional<std::string> ortam(const std::string& ad);
void ortamAyarla(const std::string& ad, const std::string& deger);
// The user's profile (home) folder; "" when it cannot be found.
std::string profilKlasoru();
// Local application data folder when LOCALAPPDATA is unset or empty: the profile
// folder + AppData + Local on Windows, the XDG data folder on Linux.
std::string yerelVarsayilan();
// Full path of the running executable; "" when it cannot be found.
std::string calisanDosya();
// The user's temporary folder.
std::string geciciKlasor();
// Replaces `hedef` with `kaynak` in one atomic step, data on disk first; the
// system's error when it could not.
std::error_code atomikDegistir(const std::string& kaynak, const std::string& hedef);
// At most the first `enCok` bytes of a regular file and its size, opened so
// that another process may replace or delete the file while it is read; the
// system's error otherwise.
std::error_code dosyaIcerigi(const std::string& yol, std::string& icerik, std::size_t enCok, std::uint64_t& boyut);
// The whole content of such a file.
inline std::error_code dosyaIcerigi(const std::string& yol, std::string& icerik)
{
    std::uint64_t boyut = 0;
    return dosyaIcerigi(yol, icerik, static_cast<std::size_t>(-1), boyut);
}
// Swaps the files named `a` and `b` in one step, so that neither name is ever
// missing; the system's error where it cannot (no such step on Windows).
std::error_code yerDegistir(const std::string& a, const std::string& b);
// What the file system tells of a file without reading it: which file it is
// (a replace makes another), its size and when it was last written and changed,
// as finely as the file system keeps the times; nothing for a folder or a
// file that cannot be asked.
struct DosyaBilgisi {
    std::uint64_t aygit = 0, kimlik = 0, boyut = 0;
    std::int64_t yazilma = 0, degisme = 0;
    bool operator==(const DosyaBilgisi&) const = default;
};
std::optional<DosyaBilgisi> dosyaBilgisi(const std::string& yol);
// Waits for the lock of the file `yol` (made empty when missing), which every
// process of the user shares, and holds it until the answer goes; nothing when
// the file can neither be made nor opened.
std::shared_ptr<void> kilitle(const std::string& yol);

}  // namespace tanzo::platform
