// Errors as values: what a failed step gives back instead of throwing.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tanzo {

// An error; its text is what the user or the page is told.
struct Hata {
    std::string metin;
};

// A value or an error.
template <class T>
class Sonuc {
public:
    Sonuc(T deger) : icerik_(std::move(deger)) {}
    Sonuc(Hata hata) : icerik_(std::move(hata)) {}
    bool basarili() const { return icerik_.index() == 0; }
    const T& deger() const { return std::get<0>(icerik_); }
    T& deger() { return std::get<0>(icerik_); }
    const Hata& hata() const { return std::get<1>(icerik_); }

private:
    std::variant<T, Hata> icerik_;
};

}  // namespace tanzo
