// A text as an earlier one with some of its byte ranges replaced: how the
// store writes a long list of which a change touched a few records, without
// copying, checking or fingerprinting the rest again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

// The earlier text's bytes [bas, son) give way to `yeni`.
struct MetinEki {
    std::size_t bas, son;
    std::string yeni;
    bool operator==(const MetinEki&) const = default;
};
// In order, none overlapping another.
using MetinEkleri = std::vector<MetinEki>;

// The new text's pieces in order: the earlier text's own between the replacements, and theirs.
std::vector<std::string_view> ekliParcalar(std::string_view eski, const MetinEkleri& ekler);
std::string ekliMetin(std::string_view eski, const MetinEkleri& ekler);
// Makes the replacements in the text itself.
void ekleriUygula(std::string& metin, const MetinEkleri& ekler);

// A text written piece by piece, collected as the replacements of `eski` it
// makes: a piece that is `eski`'s own bytes (a view into it) where they stand
// next costs nothing, and so does one that repeats them; others are replacements.
class EkYazici {
public:
    explicit EkYazici(std::string_view eski) : eski_(eski) {}
    void yaz(std::string_view parca);
    std::size_t uzunluk() const { return uzunluk_; }  // of the text written so far
    MetinEkleri bitir();

private:
    std::string_view eski_;
    std::size_t eskide_ = 0;  // `eski`'s bytes before it are placed; where a replacement begins, while one is open
    bool acik_ = false;       // a replacement is open
    std::string bekleyen_;    // its bytes so far
    std::size_t uzunluk_ = 0;
    MetinEkleri ekler_;
};

}  // namespace tanzo
