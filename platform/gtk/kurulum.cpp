// Linux: the installation plan as freedesktop desktop entries. Menu shortcuts
// go to a "TANZO" folder under the XDG applications folder (menus read its
// subfolders), desktop shortcuts to the XDG desktop folder, and the uninstall
// entry is a desktop entry of its own whose command removes the install.
#include "platform/kurulum.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/gomulu.h"
#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/platform.h"

#include <fstream>
#include <string_view>

namespace tanzo::platform {

namespace {

namespace fs = std::filesystem;

// An XDG base folder: the variable when it holds an absolute path, else the default under home.
std::string xdgKlasor(const char* degisken, std::string_view varsayilan)
{
    const auto deger = ortam(degisken);
    if (deger && !deger->empty() && deger->front() == '/') return yolBirlestir({*deger});
    return yolBirlestir({profilKlasoru(), varsayilan});
}

std::string uygulamalarKlasoru() { return yolBirlestir({xdgKlasor("XDG_DATA_HOME", ".local/share"), "applications"}); }

// XDG_DESKTOP_DIR of user-dirs.dirs: "$HOME/..." or an absolute path, in double quotes.
std::optional<std::string> ayarliMasaustu()
{
    std::ifstream dosya(fsYol(yolBirlestir({xdgKlasor("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs"})));
    constexpr std::string_view onEk = "XDG_DESKTOP_DIR=\"";
    std::string satir;
    while (std::getline(dosya, satir)) {
        if (!satir.starts_with(onEk)) continue;
        const auto son = satir.rfind('"');
        if (son < onEk.size()) return std::nullopt;
        std::string deger;
        for (std::size_t i = onEk.size(); i < son; ++i) {
            if (satir[i] == '\\' && i + 1 < son) ++i;
            deger += satir[i];
        }
        if (deger.starts_with("$HOME")) return yolBirlestir({profilKlasoru(), std::string_view(deger).substr(5)});
        if (deger.starts_with("/")) return yolBirlestir({deger});
        return std::nullopt;
    }
    return std::nullopt;
}

// A string value of a desktop entry: backslash and control characters escaped.
std::string degerMetni(std::string_view deger)
{
    std::string metin;
    for (char c : deger) {
        switch (c) {
        case '\\': metin += "\\\\"; break;
        case '\n': metin += "\\n"; break;
        case '\t': metin += "\\t"; break;
        case '\r': metin += "\\r"; break;
        default: metin += c;
        }
    }
    if (metin.starts_with(' ')) metin.replace(0, 1, "\\s");
    return metin;
}

// One argument of the Exec key, quoted when it holds a reserved character;
// the string escaping of the whole value comes after.
std::string execArgumani(std::string_view arguman)
{
    constexpr std::string_view ozel = " \t\n\"'\\><~|&;$*?#()`";
    const bool tirnakli = arguman.empty() || arguman.find_first_of(ozel) != std::string_view::npos;
    std::string metin = tirnakli ? "\"" : "";
    for (char c : arguman) {
        if (tirnakli && (c == '"' || c == '`' || c == '$' || c == '\\')) metin += '\\';
        metin += c;
        if (c == '%') metin += '%';
    }
    return tirnakli ? metin + "\"" : metin;
}

std::string execMetni(const std::string& program, const std::vector<std::string>& argumanlar)
{
    std::string metin = execArgumani(program);
    for (const std::string& arguman : argumanlar) metin += " " + execArgumani(arguman);
    return degerMetni(metin);
}

// Desktops show PNG icons reliably, ICO not: the key's PNG goes beside the
// ICO that the plan names and the entry points at it.
std::string pngSimge(const std::string& ico)
{
    const fs::path yol = fsYol(ico);
    if (yol.extension() != ".ico") return ico;
    const std::u8string kok = yol.stem().u8string();
    const auto png = gomulu("simge/" + std::string(kok.begin(), kok.end()) + ".png");
    if (!png) return ico;
    const std::string pngYolu = ico.substr(0, ico.size() - 4) + ".png";
    return dosyaYaz(pngYolu, *png) ? ico : pngYolu;
}

std::optional<Hata> girdiYaz(const std::string& yol, const std::string& govde)
{
    if (auto hata = dosyaYaz(yol, "[Desktop Entry]\nType=Application\n" + govde + "Terminal=false\n")) return hata;
    // Desktops start only entries marked executable from the desktop folder.
    std::error_code neden;
    fs::permissions(fsYol(yol), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, neden);
    if (neden) return dosyaHatasi("chmod", yol, neden);
    return std::nullopt;
}

}  // namespace

const KurulumYerleri& kurulumYerleri()
{
    static const KurulumYerleri yerler{
        .kisayollarEklenir = "Uygulama menüsüne ve masaüstüne kısayol eklenir",
        .kaldirilabilir = "Uygulama menüsündeki “Kaldır” kısayoluyla kaldırılabilir",
        .kisayoldanAcilir = "Masaüstündeki ve uygulama menüsündeki kısayoldan açabilirsiniz.",
        .menudeKisayollarVar = "Uygulama menüsünde her uygulamanın kendi kısayolu var.",
        .kurunca = "Programı kurarak uygulama menüsüne ve masaüstüne kısayolları ekleyin.",
    };
    return yerler;
}

std::string baslatKlasoru() { return yolBirlestir({uygulamalarKlasoru(), "TANZO"}); }

std::string masaustu()
{
    if (auto ayarli = ayarliMasaustu()) return *ayarli;
    return yolBirlestir({profilKlasoru(), "Desktop"});
}

std::string kisayolDosyasi(const std::string& klasor, const std::string& ad)
{
    return yolBirlestir({klasor, ad + ".desktop"});
}

std::optional<Hata> kisayollarYap(const std::vector<Kisayol>& kisayollar)
{
    for (const Kisayol& k : kisayollar) {
        const std::string govde = "Name=" + degerMetni(k.ad) + "\nComment=" + degerMetni(k.aciklama) +
                                  "\nExec=" + execMetni(k.hedef, k.argumanlar) + "\nPath=" +
                                  degerMetni(ustKlasor(k.hedef)) + "\nIcon=" + degerMetni(pngSimge(k.simge)) +
                                  "\nStartupWMClass=" + degerMetni(k.kimlik) + "\n";
        // A profile without a desktop folder gets one rather than no shortcuts.
        if (auto hata = tanzo::klasorYap(k.klasor)) return hata;
        if (auto hata = girdiYaz(kisayolDosyasi(k.klasor, k.ad), govde)) return hata;
    }
    return std::nullopt;
}

std::optional<Hata> kaldirmaKaydiYaz(const KaldirmaKaydi& kayit)
{
    if (auto hata = tanzo::klasorYap(uygulamalarKlasoru())) return hata;
    std::string govde = "Name=Kaldır: " + degerMetni(kayit.gorunenAd) + "\nExec=" +
                        execMetni(kayit.program, {"--kaldir"}) + "\nIcon=" + degerMetni(pngSimge(kayit.simge)) +
                        "\nX-TANZO-Surum=" + ayar::surum + "\nX-TANZO-Yayinci=TANZO\n";
    if (kayit.adres) govde += "X-TANZO-Adres=" + degerMetni(*kayit.adres) + "\n";
    return girdiYaz(kisayolDosyasi(uygulamalarKlasoru(), kayit.ad), govde);
}

void kaldirmaKaydiSil(const std::string& ad)
{
    std::error_code yoksay;
    fs::remove(fsYol(kisayolDosyasi(uygulamalarKlasoru(), ad)), yoksay);
}

}  // namespace tanzo::platform
