// A page's changes of a stored list of records (the product list), as the
// page sends them instead of the whole list: what it deleted, the fields it
// changed with their values before and after, and what it added and where.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace tanzo {

// Applies `degisiklikler` to the records `liste` (each with its "id"):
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
// as it is now and sends its changes again. Fields keep their order, and a
// new field comes last, as the pages write them.
std::optional<nlohmann::ordered_json> degisiklikleriUygula(nlohmann::ordered_json liste,
                                                           nlohmann::ordered_json degisiklikler, bool gorulen);

}  // namespace tanzo
