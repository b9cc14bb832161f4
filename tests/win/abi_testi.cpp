// Our WebView2 declarations against the published interface table: every
// interface id, and the vtable slot of every method the host calls. A wrong
// slot fails here instead of calling the wrong method on a shop's computer.
#include "platform/win32/isleyici.h"
#include "platform/win32/metin.h"
#include "platform/win32/webview2.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace tanzo::wv2 {
namespace {

std::string iidMetni(const IID& iid)
{
    wchar_t metin[40];
    StringFromGUID2(iid, metin, 40);
    std::string sonuc = platform::dar(metin);
    for (char& c : sonuc) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return sonuc.substr(1, 36);
}

TEST(WebView2Abi, ArayuzKimlikleri)
{
    const std::pair<IID, const char*> tablo[] = {
        {ICoreWebView2Environment::iid, "b96d755e-0319-4e92-a296-23436f46a1fc"},
        {ICoreWebView2Controller::iid, "4d00c0d1-9434-4eb6-8078-8697a560334f"},
        {ICoreWebView2::iid, "76eceacb-0462-4d94-ac83-423a6793775e"},
        {ICoreWebView2Settings::iid, "e562e4f0-d7fa-43ac-8d71-c05150499f00"},
        {ICoreWebView2Settings2::iid, "ee9a0f68-f46c-4e32-ac23-ef8cac224d2a"},
        {ICoreWebView2Settings3::iid, "fdb5ab74-af33-4854-84f0-0a631deb5eba"},
        {ICoreWebView2Settings4::iid, "cb56846c-4168-4d53-b04f-03b6d6796ff2"},
        {ICoreWebView2Settings5::iid, "183e7052-1d03-43a0-ab99-98e043b66b39"},
        {ICoreWebView2Settings6::iid, "11cb3acd-9bc8-43b8-83bf-f40753714f87"},
        {ICoreWebView2WebMessageReceivedEventArgs::iid, "0f99a40c-e962-4207-9e92-e3d542eff849"},
        {ICoreWebView2PermissionRequestedEventArgs::iid, "973ae2ef-ff18-4894-8fb2-3c758f046810"},
        {ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler::iid, "4e8a3389-c9d8-4bd2-b6b5-124fee6cc14d"},
        {ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::iid, "6c4819f3-c9b7-4260-8127-c9f5bde7f68c"},
        {ICoreWebView2WebMessageReceivedEventHandler::iid, "57213f19-00e6-49fa-8e07-898ea01ecbd2"},
        {ICoreWebView2PermissionRequestedEventHandler::iid, "15e1c6a3-c72a-4df3-91d7-d097fbec6bfd"},
        {ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler::iid, "b99369f3-9b11-47b5-bc6f-8e7895fcea17"},
        {ICoreWebView2ExecuteScriptCompletedHandler::iid, "49511172-cc67-4bca-9923-137112f4c4cc"},
        {ICoreWebView2NewWindowRequestedEventHandler::iid, "d4c185fe-c81c-4989-97af-2d3fa7ab5651"},
        {ICoreWebView2NewWindowRequestedEventArgs::iid, "34acb11c-fc37-4418-9132-f9c21d1eafb9"},
        {ICoreWebView2Deferral::iid, "c10e7f7b-b585-46f0-a623-8befbf3e4ee0"},
    };
    for (const auto& [iid, beklenen] : tablo) EXPECT_EQ(iidMetni(iid), beklenen);
}

// A stand-in object whose every vtable entry records its own index, so a call
// through our declarations shows which slot the compiler really used.
int sonYuva = -1;

template <int N>
HRESULT STDMETHODCALLTYPE yuva(void*)
{
    sonYuva = N;
    return S_OK;
}

template <std::size_t... I>
std::array<void*, sizeof...(I)> tabloYap(std::index_sequence<I...>)
{
    return {reinterpret_cast<void*>(&yuva<static_cast<int>(I)>)...};
}

const auto kSahteTablo = tabloYap(std::make_index_sequence<64>{});

struct SahteNesne {
    void* const* vtbl = kSahteTablo.data();
};

template <class T, class Cagri>
int yuvasi(Cagri cagri)
{
    SahteNesne nesne;
    sonYuva = -1;
    cagri(reinterpret_cast<T*>(&nesne));
    return sonYuva;
}

TEST(WebView2Abi, KullanilanYuvalar)
{
    EXPECT_EQ(yuvasi<ICoreWebView2Environment>([](auto* p) { p->CreateCoreWebView2Controller(nullptr, nullptr); }), 3);

    using D = ICoreWebView2Controller;
    EXPECT_EQ(yuvasi<D>([](auto* p) { p->Release(); }), 2);
    EXPECT_EQ(yuvasi<D>([](auto* p) { p->put_Bounds(RECT{1, 2, 3, 4}); }), 6);
    EXPECT_EQ(yuvasi<D>([](auto* p) { p->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC); }), 12);
    EXPECT_EQ(yuvasi<D>([](auto* p) { p->NotifyParentWindowPositionChanged(); }), 23);
    EXPECT_EQ(yuvasi<D>([](auto* p) { p->Close(); }), 24);
    EXPECT_EQ(yuvasi<D>([](auto* p) { p->get_CoreWebView2(nullptr); }), 25);

    using W = ICoreWebView2;
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->get_Settings(nullptr); }), 3);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->Navigate(L""); }), 5);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->NavigateToString(L""); }), 6);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->add_PermissionRequested(nullptr, nullptr); }), 23);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->AddScriptToExecuteOnDocumentCreated(L"", nullptr); }), 27);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->ExecuteScript(L"", nullptr); }), 29);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->add_WebMessageReceived(nullptr, nullptr); }), 34);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->PostWebMessageAsJson(L""); }), 32);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->PostWebMessageAsString(L""); }), 33);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->add_NewWindowRequested(nullptr, nullptr); }), 44);
    EXPECT_EQ(yuvasi<W>([](auto* p) { p->remove_NewWindowRequested(0); }), 45);

    using A = ICoreWebView2Settings6;
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_IsStatusBarEnabled(FALSE); }), 10);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_AreDevToolsEnabled(FALSE); }), 12);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_AreDefaultContextMenusEnabled(TRUE); }), 14);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_IsZoomControlEnabled(FALSE); }), 18);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_IsBuiltInErrorPageEnabled(FALSE); }), 20);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_UserAgent(L""); }), 22);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_AreBrowserAcceleratorKeysEnabled(FALSE); }), 24);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_IsGeneralAutofillEnabled(FALSE); }), 28);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_IsPinchZoomEnabled(FALSE); }), 30);
    EXPECT_EQ(yuvasi<A>([](auto* p) { p->put_IsSwipeNavigationEnabled(FALSE); }), 32);

    EXPECT_EQ(yuvasi<ICoreWebView2WebMessageReceivedEventArgs>([](auto* p) { p->TryGetWebMessageAsString(nullptr); }), 5);
    using I = ICoreWebView2PermissionRequestedEventArgs;
    EXPECT_EQ(yuvasi<I>([](auto* p) { p->get_Uri(nullptr); }), 3);
    EXPECT_EQ(yuvasi<I>([](auto* p) { p->get_PermissionKind(nullptr); }), 4);
    EXPECT_EQ(yuvasi<I>([](auto* p) { p->put_State(COREWEBVIEW2_PERMISSION_STATE_ALLOW); }), 7);
    EXPECT_EQ(yuvasi<I>([](auto* p) { p->GetDeferral(nullptr); }), 8);

    using Y = ICoreWebView2NewWindowRequestedEventArgs;
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->get_Uri(nullptr); }), 3);
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->put_NewWindow(nullptr); }), 4);
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->get_NewWindow(nullptr); }), 5);
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->put_Handled(TRUE); }), 6);
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->get_Handled(nullptr); }), 7);
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->get_IsUserInitiated(nullptr); }), 8);
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->GetDeferral(nullptr); }), 9);
    EXPECT_EQ(yuvasi<Y>([](auto* p) { p->get_WindowFeatures(nullptr); }), 10);
    EXPECT_EQ(yuvasi<ICoreWebView2Deferral>([](auto* p) { p->Complete(); }), 3);
}

TEST(WebView2Abi, DegerleGecenYapilarVeSayilar)
{
    static_assert(sizeof(EventRegistrationToken) == 8);
    static_assert(sizeof(RECT) == 16);
    static_assert(sizeof(COREWEBVIEW2_PERMISSION_KIND) == 4 && sizeof(COREWEBVIEW2_PERMISSION_STATE) == 4);
    EXPECT_EQ(COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ, 6);
    EXPECT_EQ(COREWEBVIEW2_PERMISSION_STATE_DEFAULT, 0);
    EXPECT_EQ(COREWEBVIEW2_PERMISSION_STATE_ALLOW, 1);
}

// Our handlers are real COM objects: they answer for IUnknown and their own id,
// count references and forward Invoke in slot 3.
TEST(WebView2Abi, IsleyiciNesnesi)
{
    HRESULT gelenHata = S_OK;
    ICoreWebView2Environment* gelenOrtam = reinterpret_cast<ICoreWebView2Environment*>(0x1234);
    auto* isleyiciNesne = isleyici<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
        [&](HRESULT hata, ICoreWebView2Environment* ortam) {
            gelenHata = hata;
            gelenOrtam = ortam;
            return S_OK;
        });
    IUnknown* bilinmeyen = nullptr;
    ASSERT_EQ(isleyiciNesne->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&bilinmeyen)), S_OK);
    void* kendisi = nullptr;
    ASSERT_EQ(isleyiciNesne->QueryInterface(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler::iid, &kendisi), S_OK);
    void* baska = reinterpret_cast<void*>(1);
    EXPECT_EQ(isleyiciNesne->QueryInterface(ICoreWebView2Controller::iid, &baska), E_NOINTERFACE);
    EXPECT_EQ(baska, nullptr);

    // Invoke through the raw vtable, as the runtime calls it.
    using Invoke = HRESULT(STDMETHODCALLTYPE*)(void*, HRESULT, void*);
    auto* vtbl = *reinterpret_cast<void***>(isleyiciNesne);
    EXPECT_EQ(reinterpret_cast<Invoke>(vtbl[3])(isleyiciNesne, E_ACCESSDENIED, nullptr), S_OK);
    EXPECT_EQ(gelenHata, E_ACCESSDENIED);
    EXPECT_EQ(gelenOrtam, nullptr);

    EXPECT_EQ(bilinmeyen->Release(), 2u);
    EXPECT_EQ(static_cast<IUnknown*>(kendisi)->Release(), 1u);
    EXPECT_EQ(isleyiciNesne->Release(), 0u);
}

}  // namespace
}  // namespace tanzo::wv2
