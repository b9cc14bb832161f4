// A call's long text arguments come from the page in parts ahead of the call:
// each part a message "p <id> <argument> <part>\n<text>", the call itself a
// small message whose "parcali" names, for each such argument, how many parts
// it had. So no message grows with the argument: the window's thread handles
// each in a moment, and the text is never escaped into the call's JSON.
#pragma once

#include "cekirdek/hata.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

// The longest message a page may send, in bytes of UTF-8; longer texts go in parts.
constexpr std::size_t kEnUzunMesaj = 16u << 20;
// The page bridge's parts, in UTF-16 units of the page's texts: at most 3 MiB of UTF-8 each.
constexpr std::size_t kParcaUzunlugu = 1u << 20;

class CagriParcalari {
public:
    // Whether the message is a part (by its first characters).
    static bool parcaMi(std::string_view mesaj) { return mesaj.starts_with("p "); }

    // Takes one part. A part out of order (or of an argument not begun) spoils its
    // argument, so its call is refused whole; the error text says why a part could
    // not be read at all.
    std::optional<Hata> ekle(std::string_view mesaj);

    // Puts into `params` the texts the call's "parcali" names, and forgets them.
    // The error says what was missing, out of order or malformed.
    std::optional<Hata> yerlestir(long long id, const nlohmann::json& parcali, nlohmann::json& params);

private:
    struct Birikim {
        long long id = 0;
        std::size_t arguman = 0;
        std::size_t sonraki = 0;   // the number of the part expected next
        bool bozuk = false;
        std::string metin;
    };
    Birikim* bul(long long id, std::size_t arguman);

    // The arguments under way, the latest last. A page that went away in the middle
    // of a call leaves its parts behind: only the latest few are kept.
    std::deque<Birikim> birikimler_;
};

}  // namespace tanzo
