// The product list as this program last stored it by changes, kept so that
// the next change of a few records needs no pass over the whole text: it is
// neither read, checked, split into records nor fingerprinted again (the
// store uses it only while the file is still the one it stored).
#pragma once

#include "local/metin_ozeti.h"
#include "local/urun_degisiklikleri.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

struct SaklananListe {
    std::string metin;
    std::vector<std::string_view> kayitlar;  // its records' texts
    OzetDurumu ozet;

    // Of a text the store wrote from changes (which holds no escaped lone half
    // of a character pair, see degisiklikleriUygula), with its records' places
    // and its fingerprint's state.
    static std::shared_ptr<SaklananListe> kur(std::string metin, const std::vector<KayitYeri>& yerler, OzetDurumu ozet);
    // Of a list's text as read (valid JSON), taking the text; nothing, and the
    // text left as it was, when it is no list or holds an escaped lone half.
    static std::shared_ptr<SaklananListe> okunandan(std::string& metin, OzetDurumu ozet);

    // The change made in the text itself, once it is stored; `yeniOzet` is
    // the state of the changed text.
    void degistir(const ListeDegisimi& degisim, OzetDurumu yeniOzet);

private:
    void yerlesti(const std::vector<KayitYeri>& yerler);
};

}  // namespace tanzo
