// What the store keeps beside a data set: its last good texts (generations)
// and the files it found damaged, so that no save and no accident loses a list.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tanzo {

using Zaman = std::chrono::system_clock::time_point;

// Daily generations kept per data set, beside the previous save.
inline constexpr std::size_t kGunlukKusakSayisi = 7;

struct Kusak {
    std::string yol;
    Zaman zaman;  // when that text was stored
};

// Keeps the data-set file `yol`, which holds a good text, as the previous save
// ("<yol>.bak") and, on the first save of a day, as that day's generation
// ("<folder>/yedek/<name>.json.<YYYY-MM-DD>"). The file itself stays in place.
// A previous save of a long text that no other generation shares is kept as
// the spare (see bosYolu), where the system swaps the two names in one step.
void kusakSakla(const std::string& yol, Zaman simdi);

// "<yol>.bos": a file of no generation, which the next write of the data set
// writes over instead of making a new one. Its pages are in the system's
// memory already, so a text of many megabytes takes no new ones (making them
// costs about as much as the write itself). Taken under the writers' lock.
std::string bosYolu(const std::string& yol);

// The generations of the data set `yol`, newest first.
std::vector<Kusak> kusaklar(const std::string& yol);

// Removes the daily generations beyond the newest seven; the previous save stays.
void kusaklariTemizle(const std::string& yol);

// Moves what stands at `yol` (a damaged file, a folder) to a name of its own,
// "<yol>.bozuk-<YYYY-MM-DD-HHMMSS>", and answers that name; nothing when it
// could not be moved.
std::optional<std::string> bozukSakla(const std::string& yol, Zaman simdi);

}  // namespace tanzo
