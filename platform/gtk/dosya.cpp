// Files on Linux: reading, the atomic replace behind the data store, and showing a file
// in the desktop's file manager.
#include "platform/platform.h"

#include <gio/gio.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <filesystem>

namespace tanzo::platform {

namespace {

const char* const kDosyaYoneticisi = "org.freedesktop.FileManager1";

std::error_code sonHata() { return {errno, std::generic_category()}; }

std::error_code diskeYaz(const std::string& yol, int bayraklar)
{
    const int tanitici = ::open(yol.c_str(), bayraklar | O_CLOEXEC);
    if (tanitici < 0) return sonHata();
    const std::error_code neden = ::fsync(tanitici) == 0 ? std::error_code() : sonHata();
    ::close(tanitici);
    return neden;
}

// The session bus, only when one is running: GIO would otherwise start one of
// its own and leave it behind.
GDBusConnection* oturumYolu()
{
    if (!g_getenv("DBUS_SESSION_BUS_ADDRESS")) {
        g_autofree char* soket = g_build_filename(g_get_user_runtime_dir(), "bus", nullptr);
        if (!g_file_test(soket, G_FILE_TEST_EXISTS)) return nullptr;
    }
    return g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
}

bool sorgula(GDBusConnection* yol, const char* yontem, GVariant* argumanlar, const char* tur, GVariant** cevap)
{
    *cevap = g_dbus_connection_call_sync(yol, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                         yontem, argumanlar, G_VARIANT_TYPE(tur), G_DBUS_CALL_FLAGS_NONE, 2000,
                                         nullptr, nullptr);
    return *cevap != nullptr;
}

// Whether a file manager answers on the bus now or can be started by it.
bool dosyaYoneticisiVar(GDBusConnection* yol)
{
    GVariant* cevap = nullptr;
    if (sorgula(yol, "NameHasOwner", g_variant_new("(s)", kDosyaYoneticisi), "(b)", &cevap)) {
        gboolean sahipli = FALSE;
        g_variant_get(cevap, "(b)", &sahipli);
        g_variant_unref(cevap);
        if (sahipli) return true;
    }
    if (!sorgula(yol, "ListActivatableNames", nullptr, "(as)", &cevap)) return false;
    g_autofree const char** adlar = nullptr;
    g_variant_get(cevap, "(^a&s)", &adlar);
    const bool var = adlar && g_strv_contains(adlar, kDosyaYoneticisi);
    g_variant_unref(cevap);
    return var;
}

// Asks the file manager to open the folder with the file selected, without
// waiting for it.
bool dosyaYoneticisindeGoster(const char* uri)
{
    g_autoptr(GDBusConnection) yol = oturumYolu();
    if (!yol || !dosyaYoneticisiVar(yol)) return false;
    const char* uriler[] = {uri, nullptr};
    g_dbus_connection_call(yol, kDosyaYoneticisi, "/org/freedesktop/FileManager1", kDosyaYoneticisi, "ShowItems",
                           g_variant_new("(^ass)", uriler, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                           nullptr, nullptr);
    // The call leaves from GDBus's own thread; make sure it is out before the process may end.
    return g_dbus_connection_flush_sync(yol, nullptr, nullptr);
}

}  // namespace

std::error_code atomikDegistir(const std::string& kaynak, const std::string& hedef)
{
    // The data reaches the disk before the name changes, and the new name
    // after, so a crash leaves either the old file or the whole new one.
    if (auto neden = diskeYaz(kaynak, O_RDONLY)) return neden;
    if (::rename(kaynak.c_str(), hedef.c_str()) != 0) return sonHata();
    std::string klasor = std::filesystem::path(hedef).parent_path().string();
    diskeYaz(klasor.empty() ? "." : klasor, O_RDONLY | O_DIRECTORY);
    return {};
}

std::error_code yerDegistir(const std::string& a, const std::string& b)
{
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) return sonHata();
    return {};
}

std::error_code dosyaIcerigi(const std::string& yol, std::string& icerik, std::size_t enCok, std::uint64_t& boyut)
{
    const int tanitici = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (tanitici < 0) return sonHata();
    std::error_code neden;
    // The size of the file that is open, not of whatever the name means by now.
    struct stat bilgi {};
    if (::fstat(tanitici, &bilgi) != 0) neden = sonHata();
    else if (S_ISDIR(bilgi.st_mode)) neden = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(bilgi.st_mode)) neden = std::make_error_code(std::errc::invalid_argument);
    boyut = neden ? 0 : static_cast<std::uint64_t>(bilgi.st_size);
    icerik.assign(static_cast<std::size_t>(std::min<std::uint64_t>(boyut, enCok)), '\0');
    std::size_t okunan = 0;
    while (!neden && okunan < icerik.size()) {
        const ssize_t n = ::read(tanitici, icerik.data() + okunan, icerik.size() - okunan);
        if (n < 0 && errno != EINTR) neden = sonHata();
        if (n == 0) break;   // the file shrank meanwhile
        if (n > 0) okunan += static_cast<std::size_t>(n);
    }
    icerik.resize(okunan);
    ::close(tanitici);
    return neden;
}

std::optional<DosyaBilgisi> dosyaBilgisi(const std::string& yol)
{
    struct stat b {};
    if (::stat(yol.c_str(), &b) != 0 || !S_ISREG(b.st_mode)) return std::nullopt;
    const auto ns = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return DosyaBilgisi{.aygit = static_cast<std::uint64_t>(b.st_dev), .kimlik = static_cast<std::uint64_t>(b.st_ino),
                        .boyut = static_cast<std::uint64_t>(b.st_size), .yazilma = ns(b.st_mtim), .degisme = ns(b.st_ctim)};
}

void dosyaGoster(const std::string& yol)
{
    g_autoptr(GFile) dosya = g_file_new_for_path(yol.c_str());
    g_autofree char* uri = g_file_get_uri(dosya);
    if (dosyaYoneticisindeGoster(uri)) return;
    g_autoptr(GFile) klasor = g_file_get_parent(dosya);
    if (!klasor) return;
    g_autofree char* klasorUri = g_file_get_uri(klasor);
    adresAc(klasorUri);
}

std::shared_ptr<void> kilitle(const std::string& yol)
{
    // Never through a link: one planted there would have the lock make or empty a file elsewhere.
    int tanitici = ::open(yol.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (tanitici < 0) tanitici = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (tanitici < 0) return nullptr;
    struct Kilit {
        int tanitici;
        ~Kilit() { ::close(tanitici); }  // closing lets the lock go
    };
    auto kilit = std::make_shared<Kilit>(tanitici);
    while (::flock(tanitici, LOCK_EX) != 0)
        if (errno != EINTR) return nullptr;
    return kilit;
}

}  // namespace tanzo::platform
