// What the build adds to Microsoft's WebView2 header for MinGW: __uuidof of
// every interface gives the header's own IID (and the published one); and our
// handler objects as the runtime sees them.
#include "platform/win32/isleyici.h"
#include "platform/win32/metin.h"
#include "platform/win32/webview2.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace tanzo::wv2 {
namespace {

// Gives an IID as 36 lower-case characters without braces, the form the table below is written in.
std::string iidMetni(const IID& iid)
{
    // The braced form takes 38 characters and a closing NUL, so 40 is enough.
    wchar_t metin[40];
    StringFromGUID2(iid, metin, 40);
    std::string sonuc = platform::dar(metin);
    // StringFromGUID2 writes upper-case hex digits. The cast to unsigned char is needed because
    // tolower is undefined for negative values other than EOF.
    for (char& c : sonuc) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Skips the opening brace and stops before the closing one: 38 - 2 = 36.
    return sonuc.substr(1, 36);
}

TEST(WebView2Abi, ArayuzKimlikleri)
{
    // The ids are spelled out as text so that they do not depend on the header's constants; a
    // wrong __uuidof would make QueryInterface ask for another interface.
    const std::pair<IID, const char*> tablo[] = {
        {__uuidof(ICoreWebView2Environment), "b96d755e-0319-4e92-a296-23436f46a1fc"},
        {__uuidof(ICoreWebView2Controller), "4d00c0d1-9434-4eb6-8078-8697a560334f"},
        {__uuidof(ICoreWebView2), "76eceacb-0462-4d94-ac83-423a6793775e"},
        {__uuidof(ICoreWebView2Settings), "e562e4f0-d7fa-43ac-8d71-c05150499f00"},
        {__uuidof(ICoreWebView2Settings2), "ee9a0f68-f46c-4e32-ac23-ef8cac224d2a"},
        {__uuidof(ICoreWebView2Settings3), "fdb5ab74-af33-4854-84f0-0a631deb5eba"},
        {__uuidof(ICoreWebView2Settings4), "cb56846c-4168-4d53-b04f-03b6d6796ff2"},
        {__uuidof(ICoreWebView2Settings5), "183e7052-1d03-43a0-ab99-98e043b66b39"},
        {__uuidof(ICoreWebView2Settings6), "11cb3acd-9bc8-43b8-83bf-f40753714f87"},
        {__uuidof(ICoreWebView2WebMessageReceivedEventArgs), "0f99a40c-e962-4207-9e92-e3d542eff849"},
        {__uuidof(ICoreWebView2PermissionRequestedEventArgs), "973ae2ef-ff18-4894-8fb2-3c758f046810"},
        {__uuidof(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler), "4e8a3389-c9d8-4bd2-b6b5-124fee6cc14d"},
        {__uuidof(ICoreWebView2CreateCoreWebView2ControllerCompletedHandler), "6c4819f3-c9b7-4260-8127-c9f5bde7f68c"},
        {__uuidof(ICoreWebView2WebMessageReceivedEventHandler), "57213f19-00e6-49fa-8e07-898ea01ecbd2"},
        {__uuidof(ICoreWebView2PermissionRequestedEventHandler), "15e1c6a3-c72a-4df3-91d7-d097fbec6bfd"},
        {__uuidof(ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler), "b99369f3-9b11-47b5-bc6f-8e7895fcea17"},
        {__uuidof(ICoreWebView2ExecuteScriptCompletedHandler), "49511172-cc67-4bca-9923-137112f4c4cc"},
        {__uuidof(ICoreWebView2NewWindowRequestedEventHandler), "d4c185fe-c81c-4989-97af-2d3fa7ab5651"},
        {__uuidof(ICoreWebView2NewWindowRequestedEventArgs), "34acb11c-fc37-4418-9132-f9c21d1eafb9"},
        {__uuidof(ICoreWebView2Deferral), "c10e7f7b-b585-46f0-a623-8befbf3e4ee0"},
    };
    for (const auto& [iid, beklenen] : tablo) EXPECT_EQ(iidMetni(iid), beklenen);
    // Ties __uuidof to the header's own IID constants, for a sample of the interfaces.
    EXPECT_TRUE(IsEqualIID(__uuidof(ICoreWebView2), IID_ICoreWebView2));
    EXPECT_TRUE(IsEqualIID(__uuidof(ICoreWebView2Settings6), IID_ICoreWebView2Settings6));
    EXPECT_TRUE(IsEqualIID(__uuidof(ICoreWebView2ExecuteScriptCompletedHandler),
                           IID_ICoreWebView2ExecuteScriptCompletedHandler));
}

// Our handlers are real COM objects: they answer for IUnknown and their own id,
// count references and forward Invoke in slot 3.
TEST(WebView2Abi, IsleyiciNesnesi)
{
    // Both variables start with values Invoke will not pass, so a call that never reached the
    // lambda would show. The 0x1234 pointer is only compared, never dereferenced.
    HRESULT gelenHata = S_OK;
    ICoreWebView2Environment* gelenOrtam = reinterpret_cast<ICoreWebView2Environment*>(0x1234);
    // The new object starts with one reference, owned by this test. The lambda captures locals by
    // reference, so the object must not be invoked after they go out of scope.
    auto* isleyiciNesne = isleyici<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
        [&](HRESULT hata, ICoreWebView2Environment* ortam) {
            gelenHata = hata;
            gelenOrtam = ortam;
            return S_OK;
        });
    IUnknown* bilinmeyen = nullptr;
    // Each successful QueryInterface adds a reference, which brings the count to 3 after the
    // second one. ASSERT stops the test here, since the pointer is used for Release below.
    ASSERT_EQ(isleyiciNesne->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&bilinmeyen)), S_OK);
    void* kendisi = nullptr;
    ASSERT_EQ(isleyiciNesne->QueryInterface(__uuidof(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler), &kendisi), S_OK);
    // Starts as non-null so that the check below proves the refused query cleared it, as COM
    // requires.
    void* baska = reinterpret_cast<void*>(1);
    EXPECT_EQ(isleyiciNesne->QueryInterface(__uuidof(ICoreWebView2Controller), &baska), E_NOINTERFACE);
    EXPECT_EQ(baska, nullptr);

    // Invoke through the raw vtable, as the runtime calls it.
    using Invoke = HRESULT(STDMETHODCALLTYPE*)(void*, HRESULT, void*);
    // The object's first word points to its method table. Slots 0 to 2 hold QueryInterface, AddRef
    // and Release, so the interface's own first method is in slot 3.
    auto* vtbl = *reinterpret_cast<void***>(isleyiciNesne);
    // Called this way, the object itself must be passed as the first argument.
    EXPECT_EQ(reinterpret_cast<Invoke>(vtbl[3])(isleyiciNesne, E_ACCESSDENIED, nullptr), S_OK);
    EXPECT_EQ(gelenHata, E_ACCESSDENIED);
    EXPECT_EQ(gelenOrtam, nullptr);

    // The three references are given back one by one, and Release returns what is left: 2, 1, then
    // 0. A leaked or missing reference would shift these numbers.
    EXPECT_EQ(bilinmeyen->Release(), 2u);
    EXPECT_EQ(static_cast<IUnknown*>(kendisi)->Release(), 1u);
    // The last reference goes here, so nothing may use the object afterwards.
    EXPECT_EQ(isleyiciNesne->Release(), 0u);
}

}  // namespace
}  // namespace tanzo::wv2
