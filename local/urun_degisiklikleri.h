// A page's changes of a stored list of records (the product list), as the
// page sends them instead of the whole list: what it deleted, the fields it
// changed with their values before and after, and what it added and where.
#pragma once

#include "local/metin_ekleri.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

// Applies the changes of the JSON text `degisiklikler` to the list of records
// of the JSON text `liste` (each record with its "id"):
//   {"tur":"sil", "id", "once": the record as the page saw it}
//   {"tur":"degis", "id", "alanlar": {field: {"once"?, "sonra"?}}}  (a missing
//       "once"/"sonra" is a field that was not there / is removed)
//   {"tur":"ekle", "kayit", "onceki": id of the record before it, or null for the first}
// Only where the list still holds what the page saw: a changed field must
// still have its value before (or already the page's value after), a deleted
// record must not have changed since but in its label marks, and a new
// record's id must be free. `gorulen`: the page had seen this very list; when
// not, a new record whose code the list already holds must be merged by the
// page first. Nothing when a change does not fit: the page merges the list
// as it is now and sends its changes again.
// Both texts must be valid JSON, `degisiklikler` as `sayfaJsonuGecerli` takes
// it. Only the records a change touches are built: the others, and the new
// ones, go into the list's text as they were written (a lone half of a
// character pair as the replacement character), and a changed one keeps the
// order of its fields, a new field last, as the pages write them.
// `yerler`, when given, takes the places of the new text's records.
struct KayitYeri {
    std::size_t bas, uzunluk;
    bool operator==(const KayitYeri&) const = default;
};
std::optional<std::string> degisiklikleriUygula(std::string_view liste, std::string_view degisiklikler, bool gorulen,
                                               std::vector<KayitYeri>* yerler = nullptr);

// The same, for a list whose records' texts are known (`kayitlar`, views into
// `liste`, which holds no escaped lone half of a character pair, as every list
// the store wrote): the new text as the replacements of `liste` it makes, and
// the places of its records, so that the next change needs no pass over it either.
struct ListeDegisimi {
    MetinEkleri ekler;
    std::vector<KayitYeri> kayitlar;
};
std::optional<ListeDegisimi> degisiklikleriUygula(std::string_view liste, const std::vector<std::string_view>& kayitlar,
                                                  std::string_view degisiklikler, bool gorulen);

}  // namespace tanzo
