// Window placement memory: each window key's placement is kept in
// "pencere-<key>.json" and restored by the next window of that key.
#pragma once

#include "platform/kayitlar.h"
#include "platform/webview.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tanzo {

// [state, left, top, right, bottom]; state 3 = maximised, 1 = normal.
using YerlesimKaydi = std::array<std::int32_t, 5>;

std::string yerlesimDosyasi(std::string_view anahtar);

// The record of a queried placement; nothing for a minimised window.
std::optional<YerlesimKaydi> kayitOlustur(const yerlesim& yer);
std::string kayitYaz(const YerlesimKaydi& kayit);
// Parses and validates a stored text: five signed 32-bit integers and at least 500 x 350.
std::optional<YerlesimKaydi> kayitOku(std::string_view metin);
// The placement that restores a stored record.
yerlesim kayittanYerlesim(const YerlesimKaydi& kayit);

// The restore function of a window's options record.
std::function<bool(Tutamac)> yerlesimYukle(std::string anahtar);

// One tick of the watcher: writes the record when it changed. `sonYazilan`
// is the watcher's memory of the last text it wrote.
void yerlesimKaydet(std::string_view anahtar, Tutamac pencere, std::string& sonYazilan);

// The watcher: a tick every `aralik` until the stop signal.
void yerlesimIzle(std::string anahtar, Tutamac pencere, std::stop_token dur,
                  std::chrono::milliseconds aralik = std::chrono::seconds(3));

}  // namespace tanzo
