// Bindings: program functions that pages call as global functions returning
// promises. Arguments arrive as a JSON array; typed C++ callables are wrapped
// into one generic form here, so the shape rules are checked at compile time
// (a non-callable, or a result other than none / value / error / value+error,
// does not compile) and the argument rules at run time.
#pragma once

#include "cekirdek/hata.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tanzo {

// A last parameter that takes any number of values.
template <class T>
struct Degisken {
    std::vector<T> degerler;
};

// Outcome of one call: the answer's JSON text, or an error text.
struct Cevap {
    bool hata = false;
    std::string metin;
};

using Baglanti = std::function<Cevap(const nlohmann::json& argumanlar)>;

namespace detail {

template <class T>
struct degiskenMi : std::false_type {};
template <class T>
struct degiskenMi<Degisken<T>> : std::true_type {};

template <class T>
struct sonucMu : std::false_type {};
template <class T>
struct sonucMu<Sonuc<T>> : std::true_type {};

template <class F>
struct imza : imza<decltype(&F::operator())> {};
template <class R, class... A>
struct imza<R (*)(A...)> {
    using donus = R;
    using argumanlar = std::tuple<std::decay_t<A>...>;
};
template <class R, class... A>
struct imza<R(A...)> : imza<R (*)(A...)> {};
template <class C, class R, class... A>
struct imza<R (C::*)(A...) const> : imza<R (*)(A...)> {};
template <class C, class R, class... A>
struct imza<R (C::*)(A...)> : imza<R (*)(A...)> {};

template <class T>
T coz(const nlohmann::json& j)
{
    return j.get<T>();
}

Cevap degerCevabi(const nlohmann::json& deger);
// A text answer, which can be a data set of many megabytes.
Cevap metinCevabi(const std::string& metin);

template <class T>
Cevap cevapla(T&& deger)
{
    if constexpr (std::is_same_v<std::decay_t<T>, std::string>)
        return metinCevabi(deger);
    else
        return degerCevabi(nlohmann::json(std::forward<T>(deger)));
}

template <class R>
Cevap sonucuCevapla(R&& sonuc)
{
    using D = std::decay_t<R>;
    if constexpr (std::is_same_v<D, std::optional<Hata>>) {
        if (sonuc) return {true, sonuc->metin};
        return {false, "null"};
    } else if constexpr (sonucMu<D>::value) {
        if (!sonuc.basarili()) return {true, sonuc.hata().metin};
        return cevapla(std::move(sonuc.deger()));
    } else {
        static_assert(!std::is_same_v<D, Hata>, "an error result must be std::optional<Hata>");
        return cevapla(std::forward<R>(sonuc));
    }
}

template <class Argumanlar>
constexpr bool sonuDegisken()
{
    constexpr std::size_t n = std::tuple_size_v<Argumanlar>;
    if constexpr (n == 0)
        return false;
    else
        return degiskenMi<std::tuple_element_t<n - 1, Argumanlar>>::value;
}

template <class F, class Argumanlar, std::size_t... I>
Cevap cagir(F& islev, const nlohmann::json& gelen, std::index_sequence<I...>)
{
    constexpr std::size_t n = sizeof...(I);
    constexpr bool degisken = sonuDegisken<Argumanlar>();
    const std::size_t verilen = gelen.size();
    if (degisken ? verilen < n - 1 : verilen != n) return {true, "function arguments mismatch"};

    auto cozulen = [&]<std::size_t K>() {
        using T = std::tuple_element_t<K, Argumanlar>;
        if constexpr (degiskenMi<T>::value) {
            T kalan;
            for (std::size_t i = K; i < verilen; ++i)
                kalan.degerler.push_back(coz<typename decltype(kalan.degerler)::value_type>(gelen[i]));
            return kalan;
        } else {
            return coz<T>(gelen[K]);
        }
    };
    try {
        Argumanlar degerler{cozulen.template operator()<I>()...};
        using R = decltype(std::apply(islev, std::move(degerler)));
        if constexpr (std::is_void_v<R>) {
            std::apply(islev, std::move(degerler));
            return {false, "null"};
        } else {
            return sonucuCevapla(std::apply(islev, std::move(degerler)));
        }
    } catch (const nlohmann::json::exception& e) {
        return {true, e.what()};
    }
}

}  // namespace detail

// Wraps a typed callable into the generic binding form.
template <class F>
Baglanti baglantiYap(F&& islev)
{
    using Saf = std::decay_t<F>;
    using Argumanlar = typename detail::imza<Saf>::argumanlar;
    return [f = Saf(std::forward<F>(islev))](const nlohmann::json& gelen) mutable {
        return detail::cagir<Saf, Argumanlar>(f, gelen,
                                              std::make_index_sequence<std::tuple_size_v<Argumanlar>>{});
    };
}

// The decoded call message of the page.
struct RpcMesaji {
    long long id = 0;
    std::string method;
    nlohmann::json params;
};

// Decodes one page message; the error text says why it is not a call.
Sonuc<RpcMesaji> rpcCoz(std::string_view metin);

// The script that settles the page's promise for call `id`.
std::string yanitBetigi(long long id, const Cevap& cevap);

// The binding table of one window, guarded by its own mutex.
class BaglantiTablosu {
public:
    void ekle(const std::string& ad, Baglanti islev);

    // Handles one page message: the reply script to queue, or nothing when the
    // message was not a call (a diagnostic line has then been written).
    std::optional<std::string> isle(std::string_view metin);

    // Drops every function; each is destroyed outside the lock.
    void temizle();

    // Document-created script that defines the page function `ad`.
    static std::string saplama(const std::string& ad);

private:
    std::mutex kilit_;
    std::map<std::string, Baglanti, std::less<>> islevler_;
};

}  // namespace tanzo
