// Completion and event handlers of WebView2 as C++ callables: one COM object
// that answers for IUnknown and its own interface and forwards Invoke.
#pragma once

#include "platform/win32/webview2.h"

#include <atomic>
#include <functional>
#include <utility>

namespace tanzo::wv2 {

namespace detail {
template <class M>
struct invokeImzasi;
template <class C, class... A>
struct invokeImzasi<HRESULT (STDMETHODCALLTYPE C::*)(A...)> {
    using islev = std::function<HRESULT(A...)>;
    template <class Arayuz>
    class nesne final : public Arayuz {
    public:
        explicit nesne(islev f) : f_(std::move(f)) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** sonuc) override
        {
            if (!sonuc) return E_POINTER;
            if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Arayuz))) {
                *sonuc = static_cast<Arayuz*>(this);
                AddRef();
                return S_OK;
            }
            *sonuc = nullptr;
            return E_NOINTERFACE;
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return ++sayac_; }
        ULONG STDMETHODCALLTYPE Release() override
        {
            const ULONG kalan = --sayac_;
            if (kalan == 0) delete this;
            return kalan;
        }
        HRESULT STDMETHODCALLTYPE Invoke(A... a) override { return f_(a...); }

    private:
        islev f_;
        std::atomic<ULONG> sayac_{1};
    };
};
}  // namespace detail

// A new handler with one reference, which the caller releases after handing it over.
template <class Arayuz, class F>
Arayuz* isleyici(F&& islev)
{
    using imza = detail::invokeImzasi<decltype(&Arayuz::Invoke)>;
    return new typename imza::template nesne<Arayuz>(typename imza::islev(std::forward<F>(islev)));
}

// Holds one reference to a COM object.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* sahiplenilen) : p_(sahiplenilen) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref&& o) noexcept
    {
        if (this != &o) {
            sifirla();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    ~Ref() { sifirla(); }

    // Takes a borrowed pointer, adding a reference.
    static Ref odunc(T* p)
    {
        if (p) p->AddRef();
        return Ref(p);
    }
    template <class U>
    Ref<U> sorgula() const
    {
        U* u = nullptr;
        if (p_) p_->QueryInterface(__uuidof(U), reinterpret_cast<void**>(&u));
        return Ref<U>(u);
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    T** yaz()
    {
        sifirla();
        return &p_;
    }
    explicit operator bool() const { return p_ != nullptr; }
    void sifirla()
    {
        if (p_) std::exchange(p_, nullptr)->Release();
    }

private:
    T* p_ = nullptr;
};

}  // namespace tanzo::wv2
