// A read of a data set as the page's store takes it, whole or, for a long
// list, in parts: a small first part that fills the page's first screen at
// once, then the rest a few megabytes at a time, so that neither the window
// nor the page holds its thread long for one answer, and nobody holds a
// second whole copy of the list as a text.
#pragma once

#include "local/veri.h"
#include "cekirdek/hata.h"
#include "platform/baglanti.h"

#include <cstddef>
#include <future>
#include <string>
#include <vector>

namespace tanzo {

// A read as one answer: how it went, the text's fingerprint (`ozet`), the
// stored value itself (`deger`, absent for an empty text; veriMetni's check
// makes it a valid JSON text, placed as it stands, so that a list of many
// megabytes is parsed once, not once as a text and again as a list), and for a
// mended list the kept file and the time of the generation opened (ms since 1970);
// for a shared list whose folder is away, the time of the local copy answered
// (`kopyaZamani`, null when there is none).
JsonMetni okumaCevabi(VeriOkumasi okuma);

// The reads of one window's page. A read of a list asked for in parts answers
// as okumaCevabi with at most `ilk` records in `deger` and, when more follow,
// "kalan": true and "oran" (the share of the list's text handed over so far),
// and without `ozet`; the rest is kept here for `sonraki`, each of whose
// answers is {"deger": [records], "kalan": true, "oran": ...} and, for the
// last, {"deger": [...], "kalan": false, "ozet": ...}. A new read drops what an
// earlier one kept; the last part frees it.
class ParcaliOkuma {
public:
    ParcaliOkuma() = default;
    ParcaliOkuma(const ParcaliOkuma&) = delete;
    ParcaliOkuma& operator=(const ParcaliOkuma&) = delete;
    ~ParcaliOkuma() { birak(); }

    JsonMetni ac(VeriOkumasi okuma, std::size_t ilk);
    // At least `bayt` bytes of the list's records, or all that is left; the
    // error "okunan liste yok" when no read keeps a rest.
    Sonuc<JsonMetni> sonraki(std::size_t bayt);
    // The records of the rest not yet handed over whose text holds one of
    // `parcalar` (a page's question for a scanned code it does not have yet),
    // as a JSON array; null when no read keeps a rest.
    JsonMetni bul(const std::vector<std::string>& parcalar) const;

private:
    void birak();

    std::string metin_;      // the text of the list being handed over, "" when none
    std::size_t yer_ = 0;    // where its next part begins
    // Its fingerprint, made on a thread of its own while the parts go, so
    // that the last part does not wait for a pass over the whole text.
    std::future<std::string> ozet_;
};

}  // namespace tanzo
