// Reading, writing and atomically replacing files; paths are UTF-8 texts.
#pragma once

#include "cekirdek/hata.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace tanzo {

// A UTF-8 path text as a file-system path, on every platform.
std::filesystem::path fsYol(std::string_view yol);

// A failed file operation for the user: the common causes (access denied, file
// in use, disk full, not found) as short Turkish naming the file, followed by the
// system's own text, which says which operation failed.
Hata dosyaHatasi(std::string_view islem, const std::string& yol, const std::error_code& neden);

// True when the path is a folder / exists and is not a folder; a failed query gives false.
bool dirVar(const std::string& yol);
bool fileVar(const std::string& yol);

// Creates the folder with its parents; the error names the operation and the path.
std::optional<Hata> klasorYap(const std::string& yol);

// The whole content of a regular file, read so that another program may replace
// or delete it meanwhile; the error names the operation and the path.
Sonuc<std::string> dosyaOku(const std::string& yol);
// The first `enCok` bytes of such a file (all of a shorter one) and its size.
struct DosyaBasi {
    std::string bayt;
    std::uint64_t boyut = 0;
};
Sonuc<DosyaBasi> dosyaBasiOku(const std::string& yol, std::size_t enCok);
// Writes the bytes whole, replacing any file there.
std::optional<Hata> dosyaYaz(const std::string& yol, std::string_view icerik);
// The same, answering the system's error, for callers that act on its cause.
std::error_code dosyaYazimi(const std::string& yol, std::string_view icerik);
// The pieces one after another, as one file.
std::error_code dosyaYazimi(const std::string& yol, std::span<const std::string_view> parcalar);
// The same into the file that is there, over its bytes: a file whose pages the
// system holds in memory takes a long text without new ones being made.
std::error_code dosyaUzerineYazimi(const std::string& yol, std::span<const std::string_view> parcalar);

// A name beside `yol` for the new content of one write: two processes that
// replace the same file at once must not write into one file.
std::string geciciAd(const std::string& yol);
// Replaces the file in one step, its folder made first: a reader or a crash
// meets the old content or the whole new one, never a part.
std::optional<Hata> atomikYaz(const std::string& yol, std::string_view icerik);

// Removes a file, or a folder with everything in it; true when nothing is left.
// A file just written may be held open for a moment by another program (a virus
// scanner, the shell's indexer), so a refused removal is tried again for about a second.
bool yolSil(const std::string& yol);
// How yolSil tries again: `dene` up to eleven times, 100 ms apart, until it gives true.
bool birSaniyeDene(const std::function<bool()>& dene);

}  // namespace tanzo
