// The application catalogue compiled into the executable.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tanzo {

struct uygulama {
    std::string Anahtar;
    std::string Ad;
    std::string Aciklama;
    std::string Adres;   // empty for local programs
    std::string Grup;
};

// Web applications of the suite, in launcher order.
std::span<const uygulama> webUygulamalari();
// The offline programs carried as pages.
std::span<const uygulama> yerelProgramlar();

// Exact, case-sensitive lookup; the first match wins.
const uygulama* webUygulamasiBul(std::string_view anahtar);
const uygulama* yerelProgramBul(std::string_view anahtar);

// The title table's text for the key, else the entry's name.
std::string baslik(const uygulama& giris);

// Every key that has an icon pair in the executable.
std::span<const std::string_view> simgeAnahtarlari();

}  // namespace tanzo
