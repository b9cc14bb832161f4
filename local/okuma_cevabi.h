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
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
//
// A long stored list's first part goes from the head of its file, before the
// whole is read and checked (on a thread of its own, by `butunOku`: veriAc),
// so that the page's first screen does not wait for a pass over many
// megabytes. The rest goes once the whole read is good and begins as that
// head; otherwise (the text is damaged further on, or was replaced meanwhile)
// the rest is refused with "liste baştan okunmalı", and the page's next read
// answers that whole read (mended, unreadable, another text) as it came.
class ParcaliOkuma {
public:
    // Bytes of a file's head that hold a first part.
    static constexpr std::size_t kBasBayt = 1 << 20;

    explicit ParcaliOkuma(std::size_t basBayt = kBasBayt, std::function<VeriOkumasi(std::string_view)> butunOku = veriAc)
        : basBayt_(basBayt), butunOku_(std::move(butunOku))
    {
    }
    ParcaliOkuma(const ParcaliOkuma&) = delete;
    ParcaliOkuma& operator=(const ParcaliOkuma&) = delete;
    ~ParcaliOkuma() { birak(); }

    // The stored data set `ad`, whole (`ilk` 0) or in parts.
    JsonMetni ac(std::string_view ad, std::size_t ilk);
    // A read in hand, in parts.
    JsonMetni ac(VeriOkumasi okuma, std::size_t ilk);
    // At least `bayt` bytes of the list's records, or all that is left; the
    // error "okunan liste yok" when no read keeps a rest.
    Sonuc<JsonMetni> sonraki(std::size_t bayt);
    // The records of the rest not yet handed over whose text holds one of
    // `parcalar` (a page's question for a scanned code it does not have yet),
    // as a JSON array; null when no read keeps a rest.
    JsonMetni bul(const std::vector<std::string>& parcalar);

private:
    void birak();
    // Waits for the whole read behind a first part from the head: false when
    // it is not the text that head began, until the page reads again.
    bool butunuBekle();
    // Keeps the text whose rest begins at `yer` for the parts, and has its fingerprint made.
    void kalaniTut(std::string metin, std::size_t yer, std::shared_ptr<const OkunanDosya> dosya);

    const std::size_t basBayt_;
    const std::function<VeriOkumasi(std::string_view)> butunOku_;
    std::string metin_;      // the text of the list being handed over, "" when none
    std::size_t yer_ = 0;    // where its next part begins
    // Its fingerprint, made on a thread of its own while the parts go, so
    // that the last part does not wait for a pass over the whole text.
    std::future<std::string> ozet_;
    // The whole read behind a first part from the head, and that head's text.
    std::future<VeriOkumasi> butun_;
    std::string ad_, bas_;
    // A whole read of `ad_` that did not begin as its head: the answer to the next read of it.
    std::optional<VeriOkumasi> bekleyen_;
};

}  // namespace tanzo
