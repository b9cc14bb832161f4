// Bindings: program functions that pages call as global functions returning
// promises. Arguments arrive as a JSON array; typed C++ callables are wrapped
// into one generic form here, so the shape rules are checked at compile time
// (a non-callable, or a result other than none / value / error / value+error,
// does not compile) and the argument rules at run time.
#pragma once

#include "cekirdek/hata.h"
#include "platform/cagri_parcalari.h"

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

// Outcome of one call, handed to the page as data. A text answer travels as
// the text itself (a data set of many megabytes is neither escaped nor parsed
// again), any other value as its JSON text, an error as its message.
struct Cevap {
    enum class Tur : char { Json = 'j', Metin = 's', Hata = 'e' };
    Tur tur = Tur::Json;
    std::string icerik;
};

// A result that is a JSON text already (a stored data set placed inside an
// answer as it stands): it goes as it is, neither parsed nor dumped again.
struct JsonMetni {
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

template <class T>
Cevap cevapla(T&& deger)
{
    if constexpr (std::is_same_v<std::decay_t<T>, std::string>)
        return {Cevap::Tur::Metin, std::string(std::forward<T>(deger))};
    else if constexpr (std::is_same_v<std::decay_t<T>, JsonMetni>)
        return {Cevap::Tur::Json, std::move(deger.metin)};
    else
        return degerCevabi(nlohmann::json(std::forward<T>(deger)));
}

template <class R>
Cevap sonucuCevapla(R&& sonuc)
{
    using D = std::decay_t<R>;
    if constexpr (std::is_same_v<D, std::optional<Hata>>) {
        if (sonuc) return {Cevap::Tur::Hata, sonuc->metin};
        return {Cevap::Tur::Json, "null"};
    } else if constexpr (sonucMu<D>::value) {
        if (!sonuc.basarili()) return {Cevap::Tur::Hata, sonuc.hata().metin};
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
    if (degisken ? verilen < n - 1 : verilen != n) return {Cevap::Tur::Hata, "function arguments mismatch"};

    [[maybe_unused]] auto cozulen = [&]<std::size_t K>() {  // unused by functions without arguments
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
            return {Cevap::Tur::Json, "null"};
        } else {
            return sonucuCevapla(std::apply(islev, std::move(degerler)));
        }
    } catch (const nlohmann::json::exception& e) {
        return {Cevap::Tur::Hata, e.what()};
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
    nlohmann::json parcali;   // null, or the arguments that came in parts (CagriParcalari)
};

// Decodes one page message; the error text says why it is not a call.
Sonuc<RpcMesaji> rpcCoz(std::string_view metin);

// The answer to call `id`, on its way to the page.
struct Yanit {
    long long id = 0;
    Cevap cevap;
};

// The head of an answer on channels that carry one text: "<id> <kind>\n",
// followed there by the answer's content.
std::string yanitBasligi(const Yanit& yanit);

// One call of a page, ready to be run: the function the page named (none
// when it names no binding) and its arguments, or why the message that
// carried it was no call.
struct Cagri {
    long long id = 0;
    Baglanti islev;
    nlohmann::json argumanlar;
    bool arkaPlanda = false;  // runs off the window's thread
    std::optional<Hata> hata;
};

// The binding table of one window, guarded by its own mutex.
class BaglantiTablosu {
public:
    // `arkaPlanda`: the binding's calls run on a thread of their own (work
    // with files that may take long), answered when done.
    void ekle(const std::string& ad, Baglanti islev, bool arkaPlanda = false);

    // The call one page message makes, or nothing when the message was a
    // part of one, or no call (a diagnostic line has then been written). A
    // message that is no call but names its id at its start, as the page's
    // calls do, is answered with why, so that the page's promise settles.
    std::optional<Cagri> cagri(std::string_view metin);

    // Runs the call (on any thread) and gives its answer.
    static Yanit calistir(const Cagri& cagri);

    // Handles one page message at once: `calistir(cagri(metin))`.
    std::optional<Yanit> isle(std::string_view metin);

    // Drops every function; each is destroyed outside the lock.
    void temizle();

    // Document-created script that defines the page function `ad`.
    static std::string saplama(const std::string& ad);

    // Document-created script of the page bridge: window.external.invoke over
    // a backend's channel, and the settling of the promises by the answers.
    // `kanal` is a script function (teslim, metinden) that returns the sender
    // of a call text; it hands each answer to teslim(id, kind, content), or,
    // in the one-text form of yanitBasligi, to metinden(text).
    static std::string kopru(std::string_view kanal);

private:
    std::mutex kilit_;
    struct Kayit {
        Baglanti islev;
        bool arkaPlanda = false;
    };
    std::map<std::string, Kayit, std::less<>> islevler_;
    CagriParcalari parcalar_;
};

}  // namespace tanzo
