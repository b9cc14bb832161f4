// What an installation or removal reaches outside its own files: the running
// executable, the user's shortcut folders, the platform's plan applier, the
// delayed folder removal and the message boxes. Tests give their own.
#pragma once

#include "cekirdek/hata.h"
#include "platform/kurulum.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tanzo {

struct KurulumOrtami {
    std::string calisan;          // the running executable
    std::string baslatKlasoru;
    std::string masaustu;
    std::function<std::optional<Hata>(const std::vector<platform::Kisayol>&)> kisayollarYap;
    std::function<std::optional<Hata>(const platform::KaldirmaKaydi&)> kaydiYaz;
    std::function<void(const std::string& ad)> kaydiSil;
    std::function<void(const std::string& klasor)> klasoruSonraSil;
    std::function<void(const std::string& baslik, const std::string& metin)> mesaj;
    std::function<bool(const std::string& baslik, const std::string& metin)> soru;
};

// The real one, read from the platform at the moment of the call.
KurulumOrtami platformOrtami();

// The outcome of an installation: the installed executable's path (empty when
// it failed before the copy was in place) and the error, if any.
struct KurulumSonucu {
    std::string yol;
    std::optional<Hata> hata;
};

}  // namespace tanzo
