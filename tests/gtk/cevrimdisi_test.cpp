// A web application's window whose server cannot be reached: the program's own page says
// why in Turkish, "Tekrar dene" loads the address again, and the application comes back by
// itself once its server answers.
#include "platform/platform.h"
#include "tests/gtk/ekran_goruntusu.h"
#include "window/pencere.h"
#include "window/tam_ekran.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tanzo {
namespace {

namespace fs = std::filesystem;

// A local port on which nothing listens: connections to it are refused.
guint16 bosPort()
{
    GSocketListener* dinleyici = g_socket_listener_new();
    const guint16 port = g_socket_listener_add_any_inet_port(dinleyici, nullptr, nullptr);
    g_socket_listener_close(dinleyici);
    g_object_unref(dinleyici);
    return port;
}

// Answers every request on the port with one small page, on the main loop.
GSocketService* sunucuAc(guint16 port)
{
    GSocketService* sunucu = g_socket_service_new();
    if (!g_socket_listener_add_inet_port(G_SOCKET_LISTENER(sunucu), port, nullptr, nullptr)) return nullptr;
    g_signal_connect(sunucu, "incoming", G_CALLBACK(+[](GSocketService*, GSocketConnection* baglanti, GObject*,
                                                         gpointer) -> gboolean {
                         // The request is read first: closing over unread bytes would reset the connection.
                         std::string istek;
                         char parca[1024];
                         GInputStream* giris = g_io_stream_get_input_stream(G_IO_STREAM(baglanti));
                         while (istek.find("\r\n\r\n") == std::string::npos) {
                             const gssize n = g_input_stream_read(giris, parca, sizeof parca, nullptr, nullptr);
                             if (n <= 0) break;
                             istek.append(parca, static_cast<std::size_t>(n));
                         }
                         const std::string govde = "<!DOCTYPE html><title>Cari</title><p>Sunucu geldi</p>";
                         const std::string yanit = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                                   "Connection: close\r\nContent-Length: " +
                                                   std::to_string(govde.size()) + "\r\n\r\n" + govde;
                         g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(baglanti)), yanit.data(),
                                                   yanit.size(), nullptr, nullptr, nullptr);
                         g_io_stream_close(G_IO_STREAM(baglanti), nullptr, nullptr);
                         return TRUE;
                     }),
                     nullptr);
    g_socket_service_start(sunucu);
    return sunucu;
}

struct Belge {
    std::string adres;
    std::string metin;
};

class Cevrimdisi : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::surecHazirla(); }

    void SetUp() override
    {
        kok_ = fs::temp_directory_path() / ("tanzo-cevrimdisi-" + std::to_string(::getpid()));
        fs::create_directories(kok_);
        platform::ortamAyarla("LOCALAPPDATA", kok_.string());
        tamEkranBayragi() = false;
    }
    void TearDown() override { fs::remove_all(kok_); }

    fs::path kok_;
};

TEST_F(Cevrimdisi, SunucuYokkenKendiSayfasiTekrarDeneVeKendiliginden)
{
    const guint16 port = bosPort();
    ASSERT_NE(port, 0);
    const std::string adres = "http://127.0.0.1:" + std::to_string(port) + "/cari";
    std::vector<Belge> belgeler;
    GSocketService* sunucu = nullptr;
    bool goruntuKaydedildi = false;

    pencere({.anahtar = "deneme", .adres = adres, .baslik = "ROVEK", .genislik = 1000, .yukseklik = 700,
             .ekBaglantilar = [&](WebView& g, Tutamac t) {
                 g.Init(R"(addEventListener("DOMContentLoaded", function() {
                   rapor(location.href, document.body ? document.body.innerText : "");
                 });)");
                 g.Bind("rapor", [&, t](std::string belgeAdresi, std::string metin) {
                     belgeler.push_back({belgeAdresi, metin});
                     if (belgeler.size() == 1) {
                         // The first failure: kept on screen for a person to see, then retried by hand.
                         g.Dispatch([&, t] {
                             goruntuKaydedildi = test::gorunumuKaydet(GTK_WIDGET(t), "cevrimdisi-sayfasi");
                             g.Eval("document.getElementById('tekrar').click();");
                         });
                     } else if (belgeler.size() == 2) {
                         // Still down after the retry; now the server comes, and the page must find it alone.
                         sunucu = sunucuAc(port);
                     } else {
                         g.Terminate();
                     }
                 });
                 g_timeout_add_seconds(60, +[](gpointer p) {
                     static_cast<WebView*>(p)->Terminate();
                     return G_SOURCE_REMOVE;
                 }, &g);
             }});
    if (sunucu) {
        g_socket_service_stop(sunucu);
        g_socket_listener_close(G_SOCKET_LISTENER(sunucu));
        g_object_unref(sunucu);
    }

    ASSERT_EQ(belgeler.size(), 3u) << "documents seen: " << belgeler.size();
    for (int i : {0, 1}) {
        const std::string& metin = belgeler[static_cast<std::size_t>(i)].metin;
        for (const char* parca : {"ROVEK", "Sunucu bağlantıyı reddetti", adres.c_str(), "Tekrar dene"})
            EXPECT_NE(metin.find(parca), std::string::npos) << "document " << i << " lacks " << parca << ":\n" << metin;
    }
    EXPECT_EQ(belgeler[2].adres, adres);
    EXPECT_EQ(belgeler[2].metin, "Sunucu geldi");
    EXPECT_TRUE(goruntuKaydedildi);
}

}  // namespace
}  // namespace tanzo
