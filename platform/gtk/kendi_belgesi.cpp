/*
 * Serves the program's own page from a string in memory through a custom WebKit scheme.
 * Registration gives the caller one shared reference to the string and WebKit another, so both see
 * the same text. A request for the one known address copies what the string holds at that moment
 * into a stream; other addresses of the scheme get a "not found" error.
 */
#include "platform/gtk/kendi_belgesi.h"

#include <cstring>
#include <string_view>

namespace tanzo::platform {

namespace {

constexpr const char* kSema = "tanzo-belge";
// A byte order mark makes WebKit read the text as UTF-8, as load_html did,
// also when the document names no character set.
constexpr std::string_view kUtf8Isareti = "\xEF\xBB\xBF";

void belgeIstegi(WebKitURISchemeRequest* istek, gpointer tutucu)
{
    if (std::strcmp(webkit_uri_scheme_request_get_uri(istek), kKendiBelgeAdresi) != 0) {
        g_autoptr(GError) hata = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such document");
        webkit_uri_scheme_request_finish_error(istek, hata);
        return;
    }
    const std::string& belge = **static_cast<std::shared_ptr<std::string>*>(tutucu);
    const gsize boyut = kUtf8Isareti.size() + belge.size();
    auto* metin = static_cast<char*>(g_malloc(boyut));
    std::memcpy(metin, kUtf8Isareti.data(), kUtf8Isareti.size());
    std::memcpy(metin + kUtf8Isareti.size(), belge.data(), belge.size());
    // The GBytes takes over the g_malloc block and the stream holds its own reference, so nothing
    // is freed by hand.
    g_autoptr(GBytes) baytlar = g_bytes_new_take(metin, boyut);
    g_autoptr(GInputStream) akis = g_memory_input_stream_new_from_bytes(baytlar);
    webkit_uri_scheme_request_finish(istek, akis, static_cast<gint64>(boyut), "text/html");
}

}  // namespace

std::shared_ptr<std::string> kendiBelgesiniSun(WebKitWebContext* baglam)
{
    auto belge = std::make_shared<std::string>();
    // WebKit's heap-held shared_ptr keeps the string alive even after the caller drops its own.
    webkit_web_context_register_uri_scheme(baglam, kSema, belgeIstegi, new std::shared_ptr<std::string>(belge),
                                           +[](gpointer p) { delete static_cast<std::shared_ptr<std::string>*>(p); });
    return belge;
}

bool kendiBelgesi(const char* adres)
{
    return adres && std::strncmp(adres, kKendiBelgeAdresi, std::strlen(kKendiBelgeAdresi)) == 0;
}

}  // namespace tanzo::platform
