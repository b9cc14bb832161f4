// The changes stored into a list, kept beside it ("<list>.degisimler"), so
// that a program that holds the list as it was at some fingerprint can bring
// it up to date from the changes since, instead of reading the whole list.
// Each entry holds the changes of one write as they were applied, with the
// fingerprints of the text before and after. Only a chain that runs from the
// reader's fingerprint to the one stored now is answered: a torn, stale or
// foreign journal makes the reader read whole, never apply a wrong change.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

// The journal is kept to this many entries and bytes, the oldest dropped; a
// write larger than that (an import) breaks the chain.
inline constexpr std::size_t kGunlukGirdiSiniri = 256;
inline constexpr std::size_t kGunlukBaytSiniri = 2u << 20;

struct GunlukGirdisi {
    std::string once, sonra;  // fingerprints of the text before and after
    std::string degisiklikler;  // the JSON text of the changes applied
    bool operator==(const GunlukGirdisi&) const = default;
};

// The entries as the journal's text holds them; a first entry that does not
// read whole (cut, or its text not the one its header names) ends them.
std::vector<GunlukGirdisi> gunlukGirdileri(std::string_view metin);
std::string gunlukMetni(const std::vector<GunlukGirdisi>& girdiler);

// The changes of each entry, oldest first, that lead from `gorulen` to
// `simdiki`; nothing when the entries hold no such chain.
std::optional<std::vector<std::string>> degisimZinciri(const std::vector<GunlukGirdisi>& girdiler,
                                                        std::string_view gorulen, std::string_view simdiki);

// The entries with `yeni` at the end, within the bounds: the oldest dropped,
// and those that do not lead to `yeni` too. Empty when `yeni` alone is over them.
std::vector<GunlukGirdisi> gunlugeEklenmis(std::vector<GunlukGirdisi> girdiler, GunlukGirdisi yeni);

// "<list>.degisimler".
std::string gunlukYolu(const std::string& liste);

// Under the writers' lock, once the list's new text is in place: the changes
// that made it, or (for a text stored whole) the end of the chain.
void gunlugeYaz(const std::string& liste, GunlukGirdisi girdi);
void gunluguKes(const std::string& liste);

// The chain from `gorulen` to `simdiki` as the list's journal holds it.
std::optional<std::vector<std::string>> gunluktenZincir(const std::string& liste, std::string_view gorulen,
                                                         std::string_view simdiki);

}  // namespace tanzo
