#include "local/veri.h"
#include "local/degisim_gunlugu.h"
#include "local/kusaklar.h"
#include "local/ortak_klasor.h"
#include "local/saklanan_liste.h"
#include "local/urun_degisiklikleri.h"
#include "local/veri_metni.h"

#include "cekirdek/harf.h"
#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "window/kurallar.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

const std::regex kVeriAdiDeseni("^[a-z0-9-]{1,40}$");

std::string metni(const fs::path& yol)
{
    const std::u8string u8 = yol.u8string();
    return std::string(u8.begin(), u8.end());
}

// Creates the folder and its missing parents, each with mode 0755.
void klasorOlustur(const fs::path& klasor)
{
    std::error_code hata;
    if (klasor.empty() || fs::is_directory(klasor, hata)) return;
    if (klasor.has_parent_path() && klasor.parent_path() != klasor) klasorOlustur(klasor.parent_path());
    if (fs::create_directory(klasor, hata)) fs::permissions(klasor, fs::perms(0755), hata);
}

// Writes the whole file (its pieces one after another) with mode 0644, over the
// bytes of the one there when `uzerine`; the system's error when any byte did not arrive.
std::error_code veriDosyasiYaz(const std::string& yol, std::span<const std::string_view> parcalar, bool uzerine = false)
{
    if (auto neden = uzerine ? dosyaUzerineYazimi(yol, parcalar) : dosyaYazimi(yol, parcalar)) return neden;
    std::error_code hata;
    fs::permissions(fsYol(yol), fs::perms(0644), hata);
    return {};
}

// The temporary files of the data set `yol` in the data folder and among its
// generations: the new text of a write, of a previous save or of a day's copy.
std::vector<fs::path> artiklar(const std::string& yol)
{
    const fs::path hedef = fsYol(yol);
    const std::string dosyaAdi = metni(hedef.filename());
    std::vector<fs::path> bulunan;
    for (const fs::path& klasor : {hedef.parent_path(), hedef.parent_path() / "yedek"}) {
        std::error_code hata;
        for (fs::directory_iterator i(klasor, hata), son; !hata && i != son; i.increment(hata)) {
            const std::string ad = metni(i->path().filename());
            std::error_code h;
            // "<name>.json.tmp" is what earlier versions wrote.
            if (ad.starts_with(dosyaAdi + ".") && (ad == dosyaAdi + ".tmp" || ad.find(".tmp-") != std::string::npos) &&
                i->is_regular_file(h))
                bulunan.push_back(i->path());
        }
    }
    return bulunan;
}

// Removes what writes that were stopped (killed, a power cut) left behind.
// Every write holds the data set's lock while it has a temporary file, so one
// found by the holder of the lock belongs to no running program.
void artiklariKaldir(const std::string& yol)
{
    for (const auto& artik : artiklar(yol)) {
        std::error_code hata;
        fs::remove(artik, hata);
    }
}

// The same for a reader: the lock is taken only when there is something to remove.
void artiklariSil(const std::string& yol)
{
    if (artiklar(yol).empty()) return;
    if (const auto kilit = platform::kilitle(yol + ".kilit")) artiklariKaldir(yol);
}

enum class Hal { yok, iyi, bozuk };

struct Dosyadaki {
    Hal hal;
    std::string metin;  // the text as pages take it, when good and not `saklanan`
    std::optional<std::string> ozet = {};  // its fingerprint, where known without a pass over the text
    // The list as this program stored it, when the file is still the one it stored: then not read.
    std::shared_ptr<SaklananListe> saklanan = {};
};

// What the data-set file holds now. A file that cannot be read (a folder,
// no permission) counts as damaged: it is never taken for a missing one.
Dosyadaki dosyadaki(std::string_view ad, const std::string& yol)
{
    std::error_code hata;
    if (fs::symlink_status(fsYol(yol), hata).type() == fs::file_type::not_found) return {Hal::yok, ""};
    auto bayt = dosyaOku(yol);
    if (!bayt.basarili()) return {Hal::bozuk, ""};
    auto metin = veriMetni(ad, std::move(bayt.deger()));
    if (!metin) return {Hal::bozuk, ""};
    return {Hal::iyi, std::move(*metin)};
}

// "<data set>.ozet": the fingerprint of the text the last write stored,
// written before the text is put in place. A reader that finds it unchanged
// along with the file's size and time knows the text without reading it, even
// where times are coarse (a network share) and an edit keeps the size.
std::string ozetYolu(const std::string& yol) { return yol + ".ozet"; }

std::string kayitliOzet(const std::string& yol)
{
    auto metin = dosyaOku(ozetYolu(yol));
    return metin.basarili() ? std::move(metin.deger()) : std::string();
}

// Puts the text in place of the data-set file in one step.
bool yerineKoy(const std::string& yol, std::string_view metin)
{
    const std::string gecici = geciciAd(yol);
    std::error_code hata;
    if (!veriDosyasiYaz(gecici, {&metin, 1}) && !platform::atomikDegistir(gecici, yol)) return true;
    fs::remove(fsYol(gecici), hata);
    return false;
}

// The newest generation that holds a good text, put back in place of the data-set file.
VeriOkumasi kusakAc(std::string_view ad, const std::string& yol, VeriOkumasi okuma)
{
    for (const auto& kusak : kusaklar(yol)) {
        auto bayt = dosyaOku(kusak.yol);
        auto metin = bayt.basarili() ? veriMetni(ad, std::move(bayt.deger())) : std::nullopt;
        if (!metin || !yerineKoy(yol, *metin)) continue;
        gunluguKes(yol);
        okuma.metin = std::move(*metin);
        okuma.yedekZamani = kusak.zaman;
        break;
    }
    return okuma;
}

bool ayracMi(char c) { return c == '\\' || c == '/'; }

bool asciiHarfMi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of a leading "C:" or "\\server\share".
std::size_t onEkUzunlugu(std::string_view ad)
{
    if (ad.size() >= 2 && ad[1] == ':' && asciiHarfMi(ad[0])) return 2;
    if (ad.size() < 5 || !ayracMi(ad[0]) || !ayracMi(ad[1]) || ayracMi(ad[2]) || ad[2] == '.') return 0;
    std::size_t n = 3;
    while (n < ad.size() && !ayracMi(ad[n])) ++n;  // server
    if (n + 1 >= ad.size() || ayracMi(ad[n + 1]) || ad[n + 1] == '.') return 0;
    ++n;
    while (n < ad.size() && !ayracMi(ad[n])) ++n;  // share
    return n;
}

// The last path element as Windows names it.
std::string sonParca(std::string_view ad)
{
    if (ad.empty()) return ".";
    while (!ad.empty() && ayracMi(ad.back())) ad.remove_suffix(1);
    ad.remove_prefix(onEkUzunlugu(ad));
    if (const auto ayrac = ad.find_last_of("\\/"); ayrac != std::string_view::npos) ad.remove_prefix(ayrac + 1);
    if (ad.empty()) return "\\";
    return std::string(ad);
}

// What is known of a data-set file without reading it.
struct Gorunus {
    platform::DosyaBilgisi dosya;
    std::string kayitli;  // the fingerprint the last write noted
    bool operator==(const Gorunus&) const = default;
};

std::optional<Gorunus> gorunus(const std::string& yol)
{
    auto dosya = platform::dosyaBilgisi(yol);
    if (!dosya) return std::nullopt;
    return Gorunus{*dosya, kayitliOzet(yol)};
}

// The fingerprints of the texts this program read or stored, each with how
// its file looked then. Every write notes its text's fingerprint before the
// text is put in place, so another program's write of another text is seen
// in the note even where it keeps the size and the clock is coarse.
// A writer of changes also keeps the list it stored, for its next change.
struct Bilinen {
    Gorunus gorunus;
    std::string ozet;
    std::shared_ptr<SaklananListe> liste;
    bool denetli = false;  // of a text that passed the check of a read, or that a write of changes made
};
std::mutex bilinenlerKilidi;
std::map<std::string, Bilinen> bilinenler;

const Bilinen* bilinen(const std::string& yol, const Gorunus& simdi)
{
    const auto i = bilinenler.find(yol);
    return i == bilinenler.end() || i->second.gorunus != simdi ? nullptr : &i->second;
}

std::optional<std::string> bilinenOzet(const std::string& yol, const Gorunus& simdi)
{
    const std::lock_guard tut(bilinenlerKilidi);
    const Bilinen* b = bilinen(yol, simdi);
    return b ? std::optional(b->ozet) : std::nullopt;
}

// The fingerprint known for the file, where it is of a text known to be good.
std::optional<std::string> denetliOzet(const std::string& yol, const Gorunus& simdi)
{
    const std::lock_guard tut(bilinenlerKilidi);
    const Bilinen* b = bilinen(yol, simdi);
    return b && b->denetli ? std::optional(b->ozet) : std::nullopt;
}

std::shared_ptr<SaklananListe> saklananListe(const std::string& yol, const Gorunus& simdi)
{
    const std::lock_guard tut(bilinenlerKilidi);
    const Bilinen* b = bilinen(yol, simdi);
    return b ? b->liste : nullptr;
}

void ozetiBil(const std::string& yol, const Gorunus& gorunus, const std::string& ozet, bool denetli,
              std::shared_ptr<SaklananListe> liste = nullptr)
{
    const std::lock_guard tut(bilinenlerKilidi);
    bilinenler[yol] = {gorunus, ozet, std::move(liste), denetli};
}

void unut(const std::string& yol)
{
    const std::lock_guard tut(bilinenlerKilidi);
    bilinenler.erase(yol);
}

}  // namespace

// Known only within this file: what the store saw of it.
struct OkunanDosya {
    std::string yol;
    Gorunus gorunus;
};

namespace {

std::shared_ptr<OkunanDosya> okunacakDosya(const std::string& yol)
{
    const auto g = gorunus(yol);
    return g ? std::make_shared<OkunanDosya>(OkunanDosya{yol, *g}) : nullptr;
}

// Kept only when the file is the same after the read.
std::shared_ptr<const OkunanDosya> okunduysa(std::shared_ptr<OkunanDosya> dosya)
{
    if (!dosya || gorunus(dosya->yol) != dosya->gorunus) return nullptr;
    return dosya;
}

}  // namespace

Sonuc<std::string> veriYolu(std::string_view ad)
{
    if (!std::regex_match(ad.begin(), ad.end(), kVeriAdiDeseni)) return Hata{"geçersiz ad"};
    return yolBirlestir({veriSetiKlasoru(ad), std::string(ad) + ".json"});
}

namespace {

VeriOkumasi yoldanAc(std::string_view ad, const std::string& hedef)
{
    using enum VeriOkumasi::Durum;
    artiklariSil(hedef);
    auto dosya = okunacakDosya(hedef);
    if (auto simdi = dosyadaki(ad, hedef); simdi.hal == Hal::iyi)
        return {.durum = okundu, .metin = std::move(simdi.metin), .dosya = okunduysa(std::move(dosya))};
    else if (simdi.hal == Hal::yok && !fileVar(hedef + ".bak")) return {.durum = yok};

    // Mending takes the writers' lock, so that no write falls between the check and the mend.
    const auto kilit = platform::kilitle(hedef + ".kilit");
    if (!kilit) return {.durum = okunamadi, .saklanan = hedef};
    auto simdi = dosyadaki(ad, hedef);
    if (simdi.hal == Hal::iyi) return {.durum = okundu, .metin = std::move(simdi.metin)};
    // A write of an earlier version that stopped between its two renames left
    // only the previous save: it is the last whole text.
    if (simdi.hal == Hal::yok) {
        const auto okuma = kusakAc(ad, hedef, {.durum = okundu});
        return okuma.yedekZamani ? okuma : VeriOkumasi{.durum = yok};
    }
    const auto saklanan = bozukSakla(hedef, std::chrono::system_clock::now());
    if (!saklanan) return {.durum = okunamadi, .saklanan = hedef};
    return kusakAc(ad, hedef, {.durum = onarildi, .saklanan = *saklanan});
}

}  // namespace

VeriOkumasi veriAc(std::string_view ad)
{
    using enum VeriOkumasi::Durum;
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return {.durum = okunamadi};
    if (!ortakMi(ad)) return yoldanAc(ad, yol.deger());
    // A shared list whose folder is away is answered from the local copy: it is
    // neither mended nor kept aside, and no other list is begun in its place.
    if (ortakUlasilamiyorsa(ad)) return ortakKopyaOkumasi();
    auto okuma = yoldanAc(ad, yol.deger());
    if ((okuma.durum == okundu || okuma.durum == onarildi) && !okuma.metin.empty()) ortakKopyayiTazele(okuma.metin);
    // A folder that went during the read: what the read met is no answer.
    else if (okuma.durum != okundu && okuma.durum != onarildi && ortakUlasilamiyorsa(ad)) return ortakKopyaOkumasi();
    return okuma;
}

VeriOkumasi kullaniciVerisiAc(std::string_view ad)
{
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return {.durum = VeriOkumasi::Durum::okunamadi};
    return yoldanAc(ad, yolBirlestir({veriKlasoru(), std::string(ad) + ".json"}));
}

std::optional<ListeBasi> listeBasi(std::string_view ad, std::size_t ilk, std::size_t enCok)
{
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return std::nullopt;
    auto bas = dosyaBasiOku(yol.deger(), enCok);
    if (!bas.basarili()) return std::nullopt;
    auto metin = listeBasiMetni(std::move(bas.deger().bayt), ilk);
    if (!metin) return std::nullopt;
    return ListeBasi{std::move(*metin), bas.deger().boyut};
}

std::string veriOku(std::string_view ad) { return veriAc(ad).metin; }

void okunanOzetiniBil(const std::shared_ptr<const OkunanDosya>& dosya, const std::string& ozet)
{
    if (!dosya) return;
    const std::lock_guard tut(bilinenlerKilidi);
    // What a writer knows of the same file stays, the list it kept with it.
    if (!bilinen(dosya->yol, dosya->gorunus)) bilinenler[dosya->yol] = {dosya->gorunus, ozet, nullptr, true};
}

std::vector<VeriKusagi> veriKusaklari(std::string_view ad)
{
    std::vector<VeriKusagi> liste;
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return liste;
    for (const auto& kusak : kusaklar(yol.deger())) {
        auto bayt = dosyaOku(kusak.yol);
        auto metin = bayt.basarili() ? veriMetni(ad, std::move(bayt.deger())) : std::nullopt;
        // The previous save is often also the day's first text.
        if (!metin || std::any_of(liste.begin(), liste.end(), [&](const auto& k) { return k.metin == *metin; })) continue;
        liste.push_back({kusak.zaman, std::move(*metin)});
    }
    return liste;
}

namespace {

// The list a write of changes reads, kept for them and the changes after (see
// SaklananListe). A file that holds the very text of a good fingerprint known
// for it (read or stored by this program) is not checked again: the pass that
// fingerprints it for the kept list tells.
Dosyadaki degisecekListe(std::string_view ad, const std::string& yol, const std::optional<Gorunus>& once)
{
    std::error_code hata;
    if (fs::symlink_status(fsYol(yol), hata).type() == fs::file_type::not_found) return {Hal::yok, ""};
    auto bayt = dosyaOku(yol);
    if (!bayt.basarili()) return {Hal::bozuk, ""};
    std::string metin = std::move(bayt.deger());
    std::optional<OzetDurumu> durum;
    if (const auto bilinen = once ? denetliOzet(yol, *once) : std::nullopt) {
        durum.emplace(metin);
        if (durum->ozet() != *bilinen) durum.reset();
    }
    if (!durum) {
        auto denetlenen = veriMetni(ad, std::move(metin));
        if (!denetlenen) return {Hal::bozuk, ""};
        metin = std::move(*denetlenen);
        durum.emplace(metin);
    }
    std::string ozet = durum->ozet();
    auto liste = SaklananListe::okunandan(metin, std::move(*durum));
    if (!liste) return {.hal = Hal::iyi, .metin = std::move(metin), .ozet = std::move(ozet)};
    return {.hal = Hal::iyi, .metin = "", .ozet = std::move(ozet), .saklanan = std::move(liste)};
}

// Notes the fingerprint of the text about to be put in place. A note that
// cannot be written is removed, so that no reader takes the old one for the
// new text; false when neither could be done.
bool ozetiNotEt(const std::string& yol, const std::string& ozet)
{
    if (yerineKoy(ozetYolu(yol), ozet)) return true;
    std::error_code hata;
    fs::remove(fsYol(ozetYolu(yol)), hata);
    return fs::symlink_status(fsYol(ozetYolu(yol)), hata).type() == fs::file_type::not_found;
}

// The largest text of a data set: the product list may grow as far as the disk allows.
std::size_t veriSiniri(std::string_view ad) { return ad == "urunler" ? SIZE_MAX : kVeriSiniri; }

// Stores the text that `uret` makes of what the data set holds now (nothing:
// store nothing, answer false). Writes take turns, so that none is overtaken
// between its check and its replace, and a temporary file is only ever there
// under the lock; `uret` learns whether the lock is held, since a write that
// names no earlier text stores even when no lock can be had. `ozet`, when
// given, takes the fingerprint of the text stored. `degisim`, when given, is
// what `uret` applied (the changes and the fingerprint they were applied to),
// noted in the list's journal; a text stored without it breaks the chain.
// Changes made on the list this program keeps (`Dosyadaki::saklanan`) come as
// its replacements, and the list changed is kept for the next.
struct Yazilacak {
    std::string metin;                          // the whole text, without `degisim`
    std::optional<ListeDegisimi> degisim = {};  // of the kept list
    std::vector<KayitYeri> yerler = {};         // of the records of a whole text of changes
};
using Uretici = std::function<std::optional<Yazilacak>(const Dosyadaki&, bool kilitli)>;

// `ortak`: the data set lives in a shared folder, which is never made here, and
// whose local copy takes each text stored.
Sonuc<bool> yerindeKaydet(std::string_view ad, const Uretici& uret, std::string* ozet, GunlukGirdisi* degisim, bool ortak)
{
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return false;
    const std::string& hedef = yol.deger();
    if (!ortak) klasorOlustur(fsYol(hedef).parent_path());

    const auto kilit = platform::kilitle(hedef + ".kilit");
    if (kilit) artiklariKaldir(hedef);
    const auto once = kilit ? gorunus(hedef) : std::nullopt;
    Dosyadaki simdi{Hal::yok, ""};
    if (auto saklanan = once ? saklananListe(hedef, *once) : nullptr)
        simdi = {.hal = Hal::iyi, .metin = "", .ozet = saklanan->ozet.ozet(), .saklanan = std::move(saklanan)};
    else if (degisim && kilit) simdi = degisecekListe(ad, hedef, once);
    else simdi = dosyadaki(ad, hedef);
    // The text this program stored or read last, by the file's size, time and note before and after the read.
    if (!simdi.ozet && once && simdi.hal == Hal::iyi && gorunus(hedef) == once) simdi.ozet = bilinenOzet(hedef, *once);
    auto yazilacak = uret(simdi, kilit != nullptr);
    if (!yazilacak) return false;
    const auto& degisen = yazilacak->degisim;
    const auto parcalar = degisen ? ekliParcalar(simdi.saklanan->metin, degisen->ekler)
                                  : std::vector<std::string_view>{yazilacak->metin};
    std::size_t boyut = 0;
    for (const auto parca : parcalar) boyut += parca.size();
    if (boyut > veriSiniri(ad)) return Hata{"veri çok büyük"};
    const std::string gecici = geciciAd(hedef);
    auto vazgec = [&](std::error_code neden) -> Sonuc<bool> {
        std::error_code hata;
        fs::remove(fsYol(gecici), hata);
        if (neden == std::errc::no_space_on_device) return Hata{"diskte yer kalmadı"};
        return false;
    };
    // The spare file, where the holder of the lock finds one, is written over (see kusaklar.h).
    std::error_code bosYok;
    if (kilit) fs::rename(fsYol(bosYolu(hedef)), fsYol(gecici), bosYok);
    if (auto neden = veriDosyasiYaz(gecici, parcalar, kilit && !bosYok)) return vazgec(neden);
    // The fingerprint of changes follows from the kept list's; a text of changes
    // stored whole is fingerprinted with the state that keeps it.
    std::optional<OzetDurumu> durum;
    if (degisen) {
        durum = simdi.saklanan->ozet;
        for (auto ek = degisen->ekler.rbegin(); ek != degisen->ekler.rend(); ++ek)
            durum->degistir(simdi.saklanan->metin, ek->bas, ek->son, ek->yeni);
    } else if (degisim) {
        durum.emplace(yazilacak->metin);
    }
    // Before the text: a reader that sees the new fingerprint with the old text reads it again.
    const std::string yeniOzet = durum ? durum->ozet() : metinOzeti(yazilacak->metin);
    if (!ozetiNotEt(hedef, yeniOzet)) return vazgec({});
    const auto zaman = std::chrono::system_clock::now();
    // A good text becomes a generation; a damaged one is kept aside, never overwritten.
    if (simdi.hal == Hal::iyi) kusakSakla(hedef, zaman);
    if (simdi.hal == Hal::bozuk && !bozukSakla(hedef, zaman)) return vazgec({});
    if (auto neden = platform::atomikDegistir(gecici, hedef)) return vazgec(neden);
    if (degisim) {
        degisim->sonra = yeniOzet;
        gunlugeYaz(hedef, std::move(*degisim));
    } else {
        gunluguKes(hedef);
    }
    std::shared_ptr<SaklananListe> saklanan;
    if (degisen) {
        saklanan = std::move(simdi.saklanan);
        saklanan->degistir(*degisen, std::move(*durum));
    } else if (durum) {
        saklanan = SaklananListe::kur(std::move(yazilacak->metin), yazilacak->yerler, std::move(*durum));
    }
    const std::string_view yeniMetin = saklanan ? saklanan->metin : yazilacak->metin;
    // Under the lock no other write came between: the page's next ask for the
    // fingerprint, before its next change, need not read the text again, nor the next change the list.
    if (const auto g = gorunus(hedef); kilit && g && g->kayitli == yeniOzet && g->dosya.boyut == boyut)
        ozetiBil(hedef, *g, yeniOzet, degisim != nullptr, std::move(saklanan));
    else unut(hedef);
    kusaklariTemizle(hedef);
    if (ortak) ortakKopyayiTazele(yeniMetin);
    if (ozet) *ozet = yeniOzet;
    return true;
}

// A write of the shared list is refused while its folder is away, also when it
// went during the write, with the reason the page shows.
Sonuc<bool> kilitleKaydet(std::string_view ad, const Uretici& uret, std::string* ozet = nullptr,
                          GunlukGirdisi* degisim = nullptr)
{
    if (!ortakMi(ad)) return yerindeKaydet(ad, uret, ozet, degisim, false);
    if (auto neden = ortakUlasilamiyorsa(ad)) return *neden;
    auto sonuc = yerindeKaydet(ad, uret, ozet, degisim, true);
    if (!sonuc.basarili() || sonuc.deger()) return sonuc;
    if (auto neden = ortakUlasilamiyorsa(ad)) return *neden;
    return sonuc;
}

}  // namespace

Sonuc<bool> veriKaydet(std::string_view ad, std::string_view metin, std::optional<std::string_view> oncekiOzeti)
{
    if (metin.size() > veriSiniri(ad)) return Hata{"veri çok büyük"};
    return kilitleKaydet(ad, [&](const Dosyadaki& simdi, bool kilitli) -> std::optional<Yazilacak> {
        // The kept list's fingerprint is its text's; a text read is fingerprinted as the page took it.
        const bool yerinde = !oncekiOzeti || (kilitli && simdi.hal != Hal::bozuk &&
                                              (simdi.saklanan ? *simdi.ozet : metinOzeti(simdi.metin)) == *oncekiOzeti);
        if (!yerinde) return std::nullopt;
        return Yazilacak{std::string(metin)};
    });
}

Sonuc<VeriDegisimi> veriDegistir(std::string_view ad, std::string_view degisiklikMetni, std::string_view gorulenOzet)
{
    if (!sayfaJsonuGecerli(degisiklikMetni) || !degisiklikMetni.substr(degisiklikMetni.find_first_not_of(" \t\r\n")).starts_with('['))
        return Hata{"değişiklikler okunamadı"};
    VeriDegisimi degisim;
    GunlukGirdisi uygulanan{.once = {}, .sonra = {}, .degisiklikler = std::string(degisiklikMetni)};
    const auto yazildi = kilitleKaydet(ad, [&](const Dosyadaki& simdi, bool kilitli) -> std::optional<Yazilacak> {
        // A damaged list is mended by a read first, which the page is told of.
        if (!kilitli || simdi.hal == Hal::bozuk) return std::nullopt;
        const std::string& onceki = uygulanan.once = simdi.ozet ? *simdi.ozet : metinOzeti(simdi.metin);
        // A list gone since the page read it is not begun again from its changes alone.
        if (simdi.hal == Hal::yok && onceki != gorulenOzet) return std::nullopt;
        const bool gorulen = onceki == gorulenOzet;
        std::optional<Yazilacak> yeni;
        if (simdi.saklanan) {
            if (auto d = degisiklikleriUygula(simdi.saklanan->metin, simdi.saklanan->kayitlar, degisiklikMetni, gorulen))
                yeni = Yazilacak{.metin = "", .degisim = std::move(*d)};
        } else {
            std::vector<KayitYeri> yerler;
            if (auto metin = degisiklikleriUygula(simdi.hal == Hal::yok ? "[]" : simdi.metin, degisiklikMetni, gorulen, &yerler))
                yeni = Yazilacak{.metin = std::move(*metin), .degisim = std::nullopt, .yerler = std::move(yerler)};
        }
        if (yeni) degisim.disaridan = !gorulen;
        return yeni;
    }, &degisim.ozet, &uygulanan);
    if (!yazildi.basarili()) return yazildi.hata();
    if (!yazildi.deger()) degisim = {};
    degisim.yazildi = yazildi.deger();
    return degisim;
}

namespace {

std::string yerindeOzet(std::string_view ad)
{
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return "";
    const std::string& hedef = yol.deger();
    std::error_code hata;
    if (fs::symlink_status(fsYol(hedef), hata).type() == fs::file_type::not_found) return metinOzeti("");
    auto simdi = gorunus(hedef);
    if (!simdi) return "";
    // An unchanged file is not read again: the program asks every minute.
    if (auto bilinen = bilinenOzet(hedef, *simdi)) return *bilinen;
    auto okunan = dosyadaki(ad, hedef);
    if (okunan.hal != Hal::iyi) return "";
    std::string ozet = metinOzeti(okunan.metin);
    if (ozet != simdi->kayitli) {
        // A write under way, one stopped before its end, or a text stored by other means: known
        // only under the writers' lock, where the noted fingerprint is made to fit the text.
        const auto yazanKilidi = platform::kilitle(hedef + ".kilit");
        if (!yazanKilidi) return ozet;
        okunan = dosyadaki(ad, hedef);
        if (okunan.hal != Hal::iyi) return okunan.hal == Hal::yok ? metinOzeti("") : "";
        ozet = metinOzeti(okunan.metin);
        yerineKoy(ozetYolu(hedef), ozet);
        simdi = gorunus(hedef);
        if (!simdi || simdi->kayitli != ozet) return ozet;
    }
    ozetiBil(hedef, *simdi, ozet, true);
    return ozet;
}

}  // namespace

std::string veriOzeti(std::string_view ad)
{
    if (!ortakMi(ad)) return yerindeOzet(ad);
    std::string ozet = yerindeOzet(ad);
    // A folder away is no empty list.
    if (ortakUlasilamiyorsa(ad)) return "";
    if (!ozet.empty()) ortakKopyaGuncel(ozet);
    return ozet;
}

std::optional<VeriDegisimleri> veriDegisimleri(std::string_view ad, std::string_view gorulenOzet)
{
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return std::nullopt;
    std::string simdiki = veriOzeti(ad);
    if (simdiki.empty()) return std::nullopt;
    auto zincir = gunluktenZincir(yol.deger(), gorulenOzet, simdiki);
    if (!zincir) return std::nullopt;
    return VeriDegisimleri{std::move(simdiki), std::move(*zincir)};
}

bool veriYaz(std::string_view ad, std::string_view metin, std::optional<std::string_view> oncekiOzeti)
{
    const auto sonuc = veriKaydet(ad, metin, oncekiOzeti);
    return sonuc.basarili() && sonuc.deger();
}

std::string disaAktarimKlasoru()
{
    const std::string profil = platform::profilKlasoru();
    if (profil.empty()) return "";
    return yolBirlestir({profil, "Documents", "TANZO"});
}

std::optional<std::string> disaAktarimAdi(std::string_view istenen)
{
    std::string ad = sonParca(bosluklariKirp(istenen));
    if (ad == ".") return std::nullopt;
    for (unsigned char c : ad)
        // Control characters are refused too: Windows does not allow them in
        // names, and a NUL would cut the name short.
        if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return std::nullopt;
    return ad;
}

std::string disaKaydet(std::string_view istenen, std::string_view metin,
                       const std::function<void(const std::string&)>& goster)
{
    const auto ad = disaAktarimAdi(istenen);
    const std::string klasor = disaAktarimKlasoru();
    if (!ad || klasor.empty()) return "";
    klasorOlustur(fsYol(klasor));
    const std::string hedef = yolBirlestir({klasor, *ad});
    // Spreadsheet programs read a CSV file as UTF-8 only after a byte-order mark.
    const std::string_view bom = kucukHarf(*ad).ends_with(".csv") ? "\xEF\xBB\xBF" : "";
    const std::string_view parcalar[] = {bom, metin};
    if (veriDosyasiYaz(hedef, parcalar)) return "";
    goster(hedef);
    return hedef;
}

std::string disaKaydet(std::string_view istenen, std::string_view metin)
{
    return disaKaydet(istenen, metin, platform::dosyaGoster);
}

}  // namespace tanzo
