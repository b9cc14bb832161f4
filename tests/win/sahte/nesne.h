// The common part of every object of the stand-in runtime: a COM reference
// count whose end is recorded, and a check on each call that the object is
// still alive and called on the UI thread. A released object keeps its memory,
// so a call after the last Release is recorded instead of crashing somewhere else.
#pragma once

#include "platform/win32/webview2.h"
#include "tests/win/sahte/kayit.h"

#include <string>
#include <utility>
#include <vector>

namespace sahte {


class Canli {
public:
    explicit Canli(const char* tur);
    virtual ~Canli() = default;
    const std::string& ad() const { return ad_; }
    bool birakildiMi() const { return olu_; }

protected:
    // The last reference went: the object lets go of what it holds.
    virtual void bitti() {}
    ULONG ekle();
    ULONG birak();
    // False (and recorded) when the object was already released.
    bool giris(const char* islem) const;
    // A method the stand-in does not model: recorded, so a test sees the program needed it.
    HRESULT yok(const char* islem) const;

private:
    std::string ad_;
    ULONG sayac_ = 1;
    bool olu_ = false;
};

// Records the objects the program has not released; run when the runtime is unloaded.
void sonKayit();

template <class Arayuz, class... Ekler>
class Nesne : public Arayuz, public Canli {
public:
    using Canli::Canli;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** sonuc) override
    {
        if (!giris("QueryInterface")) return E_UNEXPECTED;
        if (!sonuc) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Arayuz)) || (IsEqualIID(iid, __uuidof(Ekler)) || ...)) {
            *sonuc = static_cast<Arayuz*>(this);
            ekle();
            return S_OK;
        }
        *sonuc = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ekle(); }
    ULONG STDMETHODCALLTYPE Release() override { return birak(); }
};

// Handlers of one event: each added handler is held until removed or cleared.
template <class Isleyici>
class Olay {
public:
    HRESULT ekle(Isleyici* isleyici, EventRegistrationToken* belirtec)
    {
        if (!isleyici || !belirtec) return E_INVALIDARG;
        isleyici->AddRef();
        belirtec->value = ++sonBelirtec_;
        liste_.emplace_back(belirtec->value, isleyici);
        return S_OK;
    }
    HRESULT cikar(EventRegistrationToken belirtec)
    {
        for (auto i = liste_.begin(); i != liste_.end(); ++i)
            if (i->first == belirtec.value) {
                i->second->Release();
                liste_.erase(i);
                return S_OK;
            }
        return S_OK;   // an unknown token is not an error for the runtime either
    }
    // Calls every handler with the arguments; an exception that leaves a handler is recorded.
    template <class... A>
    void tetikle(A... argumanlar)
    {
        auto kopya = liste_;
        for (auto& [b, i] : kopya) i->AddRef();
        for (auto& [b, i] : kopya) {
            try {
                i->Invoke(argumanlar...);
            } catch (...) {
                kaydet({{"olay", "istisnaSizdi"}});
            }
            i->Release();
        }
    }
    void temizle()
    {
        for (auto& [b, i] : liste_) i->Release();
        liste_.clear();
    }
    bool bos() const { return liste_.empty(); }

private:
    std::vector<std::pair<INT64, Isleyici*>> liste_;
    INT64 sonBelirtec_ = 0;
};

}  // namespace sahte
