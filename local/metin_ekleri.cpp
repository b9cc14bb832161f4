/*
 * Turns an earlier text and a sorted list of replacements into the new text and, in EkYazici, goes
 * the other way, deriving such a list from the pieces written.
 */
#include "local/metin_ekleri.h"

#include <functional>

namespace tanzo {

std::vector<std::string_view> ekliParcalar(std::string_view eski, const MetinEkleri& ekler)
{
    // These views point into `eski` and `ekler`, so both must outlive them.
    std::vector<std::string_view> parcalar;
    std::size_t yer = 0;
    for (const auto& ek : ekler) {
        parcalar.push_back(eski.substr(yer, ek.bas - yer));
        parcalar.push_back(ek.yeni);
        yer = ek.son;
    }
    parcalar.push_back(eski.substr(yer));
    return parcalar;
}

std::string ekliMetin(std::string_view eski, const MetinEkleri& ekler)
{
    std::string metin;
    for (const auto parca : ekliParcalar(eski, ekler)) metin.append(parca);
    return metin;
}

void ekleriUygula(std::string& metin, const MetinEkleri& ekler)
{
    // From the last, so that the places of those before hold.
    for (auto ek = ekler.rbegin(); ek != ekler.rend(); ++ek) metin.replace(ek->bas, ek->son - ek->bas, ek->yeni);
}

void EkYazici::yaz(std::string_view parca)
{
    uzunluk_ += parca.size();
    const std::less_equal<const char*> once;
    if (!parca.empty() && once(eski_.data(), parca.data()) && once(parca.data() + parca.size(), eski_.data() + eski_.size())) {
        const auto yer = static_cast<std::size_t>(parca.data() - eski_.data());
        // With `eski` "abcdef" and two bytes placed, the view of "ef" records [2,4) as replaced by
        // the open bytes, or by nothing; a view further back is treated like foreign bytes.
        if (yer >= eskide_) {
            // What lies between was dropped, or gives way to what is open.
            if (acik_ || yer > eskide_) ekler_.push_back({eskide_, yer, std::move(bekleyen_)});
            bekleyen_.clear();
            acik_ = false;
            eskide_ = yer + parca.size();
            return;
        }
    }
    // Only with nothing open: `eskide_` must stay where the open replacement begins.
    if (!acik_ && eski_.substr(eskide_).starts_with(parca)) {
        eskide_ += parca.size();
        return;
    }
    acik_ = true;
    bekleyen_.append(parca);
}

MetinEkleri EkYazici::bitir()
{
    // An open replacement takes in the rest of `eski`.
    if (acik_ || eskide_ < eski_.size()) ekler_.push_back({eskide_, eski_.size(), std::move(bekleyen_)});
    acik_ = false;
    eskide_ = eski_.size();
    return std::move(ekler_);
}

}  // namespace tanzo
