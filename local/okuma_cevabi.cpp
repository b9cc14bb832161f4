#include "local/okuma_cevabi.h"

#include <chrono>

#include <nlohmann/json.hpp>

namespace tanzo {

namespace {

// How the read went, as an object's text without its closing brace, so that
// the value follows it as it stands.
std::string okumaBasi(const VeriOkumasi& okuma)
{
    using enum VeriOkumasi::Durum;
    static constexpr const char* kDurumlar[] = {"yok", "okundu", "onarildi", "okunamadi"};
    nlohmann::json bas{{"durum", kDurumlar[static_cast<int>(okuma.durum)]}};
    if (okuma.durum == onarildi || okuma.durum == okunamadi) bas["saklanan"] = okuma.saklanan;
    if (okuma.yedekZamani)
        bas["yedekZamani"] =
            std::chrono::duration_cast<std::chrono::milliseconds>(okuma.yedekZamani->time_since_epoch()).count();
    std::string metin = bas.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    metin.pop_back();
    return metin;
}

}  // namespace

JsonMetni okumaCevabi(VeriOkumasi okuma)
{
    std::string cevap = okumaBasi(okuma) + ",\"ozet\":" + nlohmann::json(metinOzeti(okuma.metin)).dump();
    if (!okuma.metin.empty()) {
        cevap.reserve(cevap.size() + okuma.metin.size() + 11);
        cevap.append(",\"deger\":").append(okuma.metin);
    }
    cevap += '}';
    return {std::move(cevap)};
}

}  // namespace tanzo
