// The offline programs' data store: named JSON texts in the data folder, kept
// as opaque bytes, and text files exported into the user's documents.
#pragma once

#include "cekirdek/hata.h"
#include "local/metin_ozeti.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

// Largest text a data set other than the product list may hold, in UTF-8 bytes.
inline constexpr std::size_t kVeriSiniri = 41'943'040;

// "<data folder>/<name>.json" (the product list's in its shared folder when one
// is set, see ortak_klasor.h), or the error "geçersiz ad".
Sonuc<std::string> veriYolu(std::string_view ad);

// The data-set file as a read found it: the same before and after the read.
struct OkunanDosya;

// A data set as read for a page. A damaged or unreadable file is kept aside
// under a name of its own and the newest good generation is put back in its place.
struct VeriOkumasi {
    enum class Durum {
        yok,        // never stored: a new start
        okundu,     // `metin` is the stored text
        onarildi,   // the file was damaged; `metin` is the generation of `yedekZamani` ("" when none was good)
        okunamadi,  // neither read nor kept aside; a write must not store over it
        ulasilamadi,  // the product list's shared folder is away; `metin` is the local copy of its
                      // last good text, stored at `kopyaZamani` ("" and none when there is no good copy)
    } durum = Durum::yok;
    std::string metin = {};
    std::string saklanan = {};  // where the damaged file now is (okunamadi: the file itself)
    std::optional<std::chrono::system_clock::time_point> yedekZamani = {};
    std::optional<std::chrono::system_clock::time_point> kopyaZamani = {};
    // `okundu`: the file the text was read from, for which its fingerprint is
    // noted once made (okunanOzetiniBil), so that the checks of the stored
    // fingerprint that follow (a page's, every few seconds) need not read it again.
    std::shared_ptr<const OkunanDosya> dosya = {};
};
VeriOkumasi veriAc(std::string_view ad);
void okunanOzetiniBil(const std::shared_ptr<const OkunanDosya>& dosya, const std::string& ozet);
// The same for the data set's file in the per-user data folder, wherever the
// setting of the shared folder puts the product list.
VeriOkumasi kullaniciVerisiAc(std::string_view ad);

// One earlier text of a data set, kept as a generation.
struct VeriKusagi {
    std::chrono::system_clock::time_point zaman;  // when it was stored
    std::string metin;
};
// The good generations of the data set, newest first, each text once.
std::vector<VeriKusagi> veriKusaklari(std::string_view ad);

// The beginning of a stored list read from the first `enCok` bytes of its
// file, before the whole: the text up to and with the ',' after its first
// `ilk` records (as listeBasiMetni takes it) and the file's size. Nothing when
// those bytes do not hold them so or there is no file to read; veriAc tells
// then. Whether the whole is good, and begins so, only veriAc can tell.
struct ListeBasi {
    std::string metin;
    std::uint64_t boyut = 0;
};
std::optional<ListeBasi> listeBasi(std::string_view ad, std::size_t ilk, std::size_t enCok);

// The text that `veriAc` answers; "" when there is none.
std::string veriOku(std::string_view ad);

// Stores the text so that the data-set file always holds one whole text, old
// or new; true when the text is now the data set's content. The text it
// replaces becomes a generation, or, when damaged, is kept aside. With
// `oncekiOzeti`, only while the data set still holds the text of that
// fingerprint as `veriAc` reads it ("" when none is stored): a program that
// merged what it read does not store over what another program stored meanwhile.
bool veriYaz(std::string_view ad, std::string_view metin, std::optional<std::string_view> oncekiOzeti = std::nullopt);
// The same, with the cause the user must read when the disk could not take
// the text ("diskte yer kalmadı") or the text is over the limit ("veri çok
// büyük"); false for every other refusal.
Sonuc<bool> veriKaydet(std::string_view ad, std::string_view metin,
                       std::optional<std::string_view> oncekiOzeti = std::nullopt);

// A page's changes stored into a list of records (see urun_degisiklikleri.h).
struct VeriDegisimi {
    bool yazildi = false;    // false: the list no longer holds what the changes were made on, or it is
                             // damaged, or no lock could be had; the page reads it and sends them again
    std::string ozet = {};   // the fingerprint of the list now stored
    bool disaridan = false;  // the list held changes the page had not seen (`gorulenOzet` was another)
};
// Applies the changes (their JSON text) to the data set under its lock, as
// one write of the whole text (with its generations, as `veriKaydet`).
// `gorulenOzet`: the fingerprint of the text the page last read or stored.
Sonuc<VeriDegisimi> veriDegistir(std::string_view ad, std::string_view degisiklikler, std::string_view gorulenOzet);

// The fingerprint of the text that `veriAc` would answer (that of "" when
// none is stored), and "" when the file is damaged or unreadable. A file whose
// size, time and noted fingerprint ("<name>.json.ozet", which every write
// notes before it puts its text in place) are unchanged since this program
// read or stored it is not read again.
std::string veriOzeti(std::string_view ad);

// The changes stored since the text of fingerprint `gorulenOzet` (each
// write's as the JSON text of the changes it applied, oldest first) and the
// fingerprint of the text stored now; nothing when they are not known (a text
// stored whole since, a journal lost or cut): the page then reads the list.
struct VeriDegisimleri {
    std::string ozet;
    std::vector<std::string> degisiklikler;
};
std::optional<VeriDegisimleri> veriDegisimleri(std::string_view ad, std::string_view gorulenOzet);

// "<profile>/Documents/TANZO".
std::string disaAktarimKlasoru();

// The file name an export request keeps, or nothing when it is refused.
std::optional<std::string> disaAktarimAdi(std::string_view istenen);

// Writes the text (after a byte-order mark for ".csv" names) into the export
// folder, shows it with `goster`, and answers its full path; "" when nothing was saved.
std::string disaKaydet(std::string_view istenen, std::string_view metin,
                       const std::function<void(const std::string&)>& goster);
std::string disaKaydet(std::string_view istenen, std::string_view metin);

}  // namespace tanzo
