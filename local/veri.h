// The offline programs' data store: named JSON texts in the data folder, kept
// as opaque bytes, and text files exported into the user's documents.
#pragma once

#include "cekirdek/hata.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

// Largest text a data set may hold, in UTF-8 bytes.
inline constexpr std::size_t kVeriSiniri = 41'943'040;

// "<data folder>/<name>.json", or the error "geçersiz ad".
Sonuc<std::string> veriYolu(std::string_view ad);

// A data set as read for a page. A damaged or unreadable file is kept aside
// under a name of its own and the newest good generation is put back in its place.
struct VeriOkumasi {
    enum class Durum {
        yok,        // never stored: a new start
        okundu,     // `metin` is the stored text
        onarildi,   // the file was damaged; `metin` is the generation of `yedekZamani` ("" when none was good)
        okunamadi,  // neither read nor kept aside; a write must not store over it
    } durum = Durum::yok;
    std::string metin = {};
    std::string saklanan = {};  // where the damaged file now is (okunamadi: the file itself)
    std::optional<std::chrono::system_clock::time_point> yedekZamani = {};
};
VeriOkumasi veriAc(std::string_view ad);

// One earlier text of a data set, kept as a generation.
struct VeriKusagi {
    std::chrono::system_clock::time_point zaman;  // when it was stored
    std::string metin;
};
// The good generations of the data set, newest first, each text once.
std::vector<VeriKusagi> veriKusaklari(std::string_view ad);

// The text that `veriAc` answers; "" when there is none.
std::string veriOku(std::string_view ad);

// A text's fingerprint, "<UTF-8 length>:<digest>:<digest>" (two 32-bit
// multiplicative digests of its bytes, in hexadecimal), which the pages compute
// alike: a write names the text it merged into by it instead of carrying it again.
std::string metinOzeti(std::string_view metin);

// Stores the text so that the data-set file always holds one whole text, old
// or new; true when the text is now the data set's content. The text it
// replaces becomes a generation, or, when damaged, is kept aside. With
// `oncekiOzeti`, only while the data set still holds the text of that
// fingerprint as `veriAc` reads it ("" when none is stored): a program that
// merged what it read does not store over what another program stored meanwhile.
bool veriYaz(std::string_view ad, std::string_view metin, std::optional<std::string_view> oncekiOzeti = std::nullopt);
// The same, with the cause the user must read when the disk could not take
// the text ("diskte yer kalmadı"); false for every other refusal.
Sonuc<bool> veriKaydet(std::string_view ad, std::string_view metin,
                       std::optional<std::string_view> oncekiOzeti = std::nullopt);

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
