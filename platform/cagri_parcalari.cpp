#include "platform/cagri_parcalari.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace tanzo {

namespace {

// A page makes one long call at a time; a few more cover calls of its own
// that overlap and a document left in the middle of one.
constexpr std::size_t kEnCokBirikim = 4;

// A non-negative decimal number followed by `bitis`, taken off the front of `metin`.
bool sayiOku(std::string_view& metin, char bitis, std::size_t& sayi)
{
    const char* bas = metin.data();
    const auto [son, hata] = std::from_chars(bas, bas + metin.size(), sayi);
    if (hata != std::errc{} || son == bas + metin.size() || *son != bitis) return false;
    metin.remove_prefix(static_cast<std::size_t>(son - bas) + 1);
    return true;
}

}  // namespace

CagriParcalari::Birikim* CagriParcalari::bul(long long id, std::size_t arguman)
{
    for (Birikim& b : birikimler_)
        if (b.id == id && b.arguman == arguman) return &b;
    return nullptr;
}

std::optional<Hata> CagriParcalari::ekle(std::string_view mesaj)
{
    std::string_view kalan = mesaj.substr(2);
    std::size_t kimlik = 0, arguman = 0, sira = 0;
    if (!sayiOku(kalan, ' ', kimlik) || !sayiOku(kalan, ' ', arguman) || !sayiOku(kalan, '\n', sira))
        return Hata{"a part without its head \"p <id> <argument> <part>\""};
    const auto id = static_cast<long long>(kimlik);
    Birikim* b = bul(id, arguman);
    if (sira == 0) {
        // A call's first part begins its argument afresh.
        if (b) std::erase_if(birikimler_, [b](const Birikim& x) { return &x == b; });
        if (birikimler_.size() >= kEnCokBirikim) birikimler_.pop_front();
        b = &birikimler_.emplace_back(Birikim{id, arguman, 0, false, {}});
    } else if (!b) {
        if (birikimler_.size() >= kEnCokBirikim) birikimler_.pop_front();
        b = &birikimler_.emplace_back(Birikim{id, arguman, 0, true, {}});
    }
    if (b->bozuk) return std::nullopt;
    if (sira != b->sonraki) {
        b->bozuk = true;
        b->metin = {};
        return std::nullopt;
    }
    b->metin.append(kalan);
    ++b->sonraki;
    return std::nullopt;
}

std::optional<Hata> CagriParcalari::yerlestir(long long id, const nlohmann::json& parcali, nlohmann::json& params)
{
    if (!parcali.is_array()) return Hata{"\"parcali\" is not an array"};
    std::set<std::size_t> gorulen;
    std::optional<Hata> hata;
    for (const auto& oge : parcali) {
        if (!oge.is_array() || oge.size() != 2 || !oge[0].is_number_unsigned() || !oge[1].is_number_unsigned()) {
            hata = Hata{"\"parcali\" holds something other than [argument, parts]"};
            break;
        }
        const auto arguman = oge[0].get<std::size_t>();
        const auto sayi = oge[1].get<std::size_t>();
        if (arguman >= params.size() || !params[arguman].is_null() || !gorulen.insert(arguman).second) {
            hata = Hata{"\"parcali\" names argument " + std::to_string(arguman) + " wrongly"};
            break;
        }
        Birikim* b = bul(id, arguman);
        // An empty text has no parts.
        if (!b && sayi == 0) {
            params[arguman] = "";
            continue;
        }
        if (!b || b->bozuk || b->sonraki != sayi) {
            hata = Hata{"the parts of argument " + std::to_string(arguman) + " are missing or out of order"};
            break;
        }
        params[arguman] = std::move(b->metin);
    }
    // Whatever the call's outcome, its parts are done with.
    std::erase_if(birikimler_, [id](const Birikim& b) { return b.id == id; });
    return hata;
}

}  // namespace tanzo
