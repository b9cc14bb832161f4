/*
 * Answers reads of stored texts as JSON, splicing the stored bytes in without parsing them. A long
 * list goes out in parts: `ac` answers from the file's head while the whole is read in the
 * background, and `sonraki` then hands out the rest from `metin_`, moving `yer_` on. Both
 * `sonraki` and `bul` first pass through `butunuBekle`, which takes over the background read or,
 * if it does not continue the head, sets it aside for the next `ac` of that name.
 */
#include "local/okuma_cevabi.h"

#include "local/json_ogeleri.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace tanzo {

namespace {

// How the read went, as an object's text without its closing brace, so that
// the value follows it as it stands.
std::string okumaBasi(const VeriOkumasi& okuma)
{
    using enum VeriOkumasi::Durum;
    // Picked by the enumerator's number, so the order must follow that of `VeriOkumasi::Durum`.
    static constexpr const char* kDurumlar[] = {"yok", "okundu", "onarildi", "okunamadi", "ulasilamadi"};
    const auto ms = [](auto zaman) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(zaman.time_since_epoch()).count();
    };
    nlohmann::json bas{{"durum", kDurumlar[static_cast<int>(okuma.durum)]}};
    if (okuma.durum == onarildi || okuma.durum == okunamadi) bas["saklanan"] = okuma.saklanan;
    if (okuma.yedekZamani) bas["yedekZamani"] = ms(*okuma.yedekZamani);
    if (okuma.durum == ulasilamadi) bas["kopyaZamani"] = okuma.kopyaZamani ? nlohmann::json(ms(*okuma.kopyaZamani)) : nullptr;
    // Invalid UTF-8 is replaced here, where the default handler would throw.
    std::string metin = bas.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    metin.pop_back();
    return metin;
}

// `bas` followed by ,"deger":[<the elements in dizi[ilk, son)>] and, when more
// follow, ,"kalan":true,"oran":<the share of the text, of `toplam` bytes, handed over so far>.
JsonMetni parcaCevabi(std::string bas, std::string_view dizi, std::size_t ilk, std::size_t son, std::uint64_t toplam)
{
    const bool kalan = son < dizi.size() && dizi[son] == ',';
    bas.reserve(bas.size() + (son - ilk) + 48);
    bas.append(bas.back() == '{' ? "\"deger\":[" : ",\"deger\":[").append(dizi.substr(ilk, son - ilk));
    if (!kalan) return {bas.append("],\"kalan\":false}")};
    const double oran = static_cast<double>(son) / static_cast<double>(toplam);
    return {bas.append("],\"kalan\":true,\"oran\":").append(nlohmann::json(oran).dump()).append("}")};
}

}  // namespace

// An empty text gets no "deger" at all, since nothing after the colon would break the JSON.
JsonMetni okumaCevabi(VeriOkumasi okuma)
{
    const std::string ozet = metinOzeti(okuma.metin);
    okunanOzetiniBil(okuma.dosya, ozet);
    std::string cevap = okumaBasi(okuma) + ",\"ozet\":" + nlohmann::json(ozet).dump();
    if (!okuma.metin.empty()) {
        cevap.reserve(cevap.size() + okuma.metin.size() + 11);
        cevap.append(",\"deger\":").append(okuma.metin);
    }
    cevap += '}';
    return {std::move(cevap)};
}

void ParcaliOkuma::birak()
{
    // The digest task reads `metin_` through a view, so it must end before the text is cleared.
    if (ozet_.valid()) ozet_.wait();
    ozet_ = {};
    if (butun_.valid()) butun_.wait();
    butun_ = {};
    bas_.clear();
    metin_.clear();
    metin_.shrink_to_fit();
}

JsonMetni ParcaliOkuma::ac(std::string_view ad, std::size_t ilk)
{
    if (bekleyen_ && ad == ad_) {
        VeriOkumasi okuma = std::move(*bekleyen_);
        bekleyen_.reset();
        return ilk ? ac(std::move(okuma), ilk) : okumaCevabi(std::move(okuma));
    }
    if (ilk == 0) return okumaCevabi(butunOku_(ad));
    birak();
    // A list whose head holds the whole file is as quick to read whole.
    auto bas = listeBasi(ad, ilk, basBayt_);
    if (!bas || bas->boyut <= basBayt_) return ac(butunOku_(ad), ilk);
    // The head's last byte serves as the part's end: a ',' there announces more, and the rest
    // begins just after it, at `bas_.size()`.
    const std::size_t son = bas->metin.size() - 1;
    JsonMetni cevap = parcaCevabi(okumaBasi({.durum = VeriOkumasi::Durum::okundu}), bas->metin,
                                  bas->metin.find('[') + 1, son, bas->boyut);
    ad_ = ad;
    bas_ = std::move(bas->metin);
    butun_ = std::async(std::launch::async, butunOku_, ad_);
    return cevap;
}

bool ParcaliOkuma::butunuBekle()
{
    if (butun_.valid()) {
        VeriOkumasi okuma = butun_.get();
        const std::string bas = std::exchange(bas_, {});
        // The rest fits only if the whole text begins with the very bytes already handed out. A
        // change further on does no harm, as nothing of it has been sent yet.
        if (okuma.durum == VeriOkumasi::Durum::okundu && okuma.metin.starts_with(bas))
            kalaniTut(std::move(okuma.metin), bas.size(), std::move(okuma.dosya));
        else
            bekleyen_ = std::move(okuma);
    }
    return !bekleyen_;
}

JsonMetni ParcaliOkuma::ac(VeriOkumasi okuma, std::size_t ilk)
{
    birak();
    const std::size_t acilis = okuma.metin.find_first_not_of(" \t\r\n");
    if (acilis == std::string::npos || okuma.metin[acilis] != '[') return okumaCevabi(std::move(okuma));
    // For "[1,2,3]" and `ilk` 2, `son` is 4, the second comma: [1,2] goes out with the share 4/7,
    // and the rest begins at 5. With `ilk` 3 it meets the ']' and the list is answered whole.
    const std::size_t son = diziParcasiSonu(okuma.metin, acilis + 1, ilk, 0);
    if (son >= okuma.metin.size() || okuma.metin[son] == ']') return okumaCevabi(std::move(okuma));
    JsonMetni cevap = parcaCevabi(okumaBasi(okuma), okuma.metin, acilis + 1, son, okuma.metin.size());
    kalaniTut(std::move(okuma.metin), son + 1, std::move(okuma.dosya));
    return cevap;
}

void ParcaliOkuma::kalaniTut(std::string metin, std::size_t yer, std::shared_ptr<const OkunanDosya> dosya)
{
    metin_ = std::move(metin);
    yer_ = yer;
    // The view is taken after the move into `metin_`, which must stay unchanged until this task
    // ends. Without a launch policy it may run only once `ozet_` is waited for.
    ozet_ = std::async([metin = std::string_view(metin_), dosya = std::move(dosya)] {
        std::string ozet = metinOzeti(metin);
        okunanOzetiniBil(dosya, ozet);
        return ozet;
    });
}

Sonuc<JsonMetni> ParcaliOkuma::sonraki(std::size_t bayt)
{
    if (!butunuBekle()) return Hata{"liste baştan okunmalı"};
    if (metin_.empty()) return Hata{"okunan liste yok"};
    const std::size_t son = diziParcasiSonu(metin_, yer_, 1, bayt);
    JsonMetni cevap = parcaCevabi("{", metin_, yer_, son, metin_.size());
    yer_ = son + 1;
    if (son < metin_.size() && metin_[son] == ',') return cevap;
    // The last part reopens its object to add the whole text's digest, waiting for it if need be;
    // only then may `birak` drop the text.
    cevap.metin.pop_back();
    cevap.metin.append(",\"ozet\":").append(nlohmann::json(ozet_.get()).dump()).push_back('}');
    birak();
    return cevap;
}

JsonMetni ParcaliOkuma::bul(const std::vector<std::string>& parcalar)
{
    // "null" means there is no rest to search, unlike "[]", which means nothing was found in it.
    if (!butunuBekle() || metin_.empty()) return {"null"};
    // Where the texts stand in the rest: most questions find none, at the speed of a search.
    std::vector<std::size_t> yerler;
    for (const auto& parca : parcalar)
        for (auto y = parca.empty() ? std::string::npos : metin_.find(parca, yer_); y != std::string::npos;
             y = metin_.find(parca, y + 1))
            yerler.push_back(y);
    std::string bulunan = "[";
    std::sort(yerler.begin(), yerler.end());
    auto yer = yerler.begin();
    for (std::size_t bas = yer_; yer != yerler.end() && bas < metin_.size();) {
        // Walks the elements only up to the last match, adding each matching one once. With
        // "[10,20,30]", `yer_` 4 and the text "0", the matches at 5 and 8 give [20,30]; `yer_`
        // itself does not move.
        const std::size_t son = diziParcasiSonu(metin_, bas, 1, 0);
        if (*yer < son) {
            if (bulunan.size() > 1) bulunan += ',';
            bulunan.append(metin_, bas, son - bas);
            while (yer != yerler.end() && *yer < son) ++yer;
        }
        bas = son + 1;
    }
    return {bulunan + "]"};
}

}  // namespace tanzo
