// sayfa-sunucu: serves one carried page (bemra, kuvil or baslatici) to a
// browser on 127.0.0.1, prepared by the program's own window code, with
// binding calls answered by the program's own bindings, as data.
//
//   sayfa-sunucu <bemra|kuvil|baslatici> [--tarayici-yolu]
//
// Prints "http://127.0.0.1:<port>/" on its first line. GET / gives the page,
// POST /rpc takes one binding call and gives its answer, GET /durum
// tells whether the page closed its window and the window title.
//
// Started as the launcher starts an application ("--uygulama <key>"), it only
// appends its arguments as one line to the file named by TANZO_SUNUCU_KAYIT,
// so tests can see which process the page started.
#include "cekirdek/katalog.h"
#include "launcher/baslatici.h"
#include "local/yerel_pencere.h"
#include "tests/sunucu/http_gorunum.h"
#include "window/pencere.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using tanzo::sunucu::HttpGorunum;

struct Istek {
    std::string yontem;
    std::string yol;
    std::string govde;
};

bool tamOku(int soket, Istek& istek)
{
    std::string veri;
    char tampon[65536];
    std::size_t basliklarSonu = std::string::npos;
    std::size_t uzunluk = 0;
    for (;;) {
        if (basliklarSonu != std::string::npos && veri.size() >= basliklarSonu + 4 + uzunluk) break;
        const ssize_t n = recv(soket, tampon, sizeof tampon, 0);
        if (n <= 0) return false;
        veri.append(tampon, static_cast<std::size_t>(n));
        if (basliklarSonu == std::string::npos && (basliklarSonu = veri.find("\r\n\r\n")) != std::string::npos) {
            std::string basliklar = veri.substr(0, basliklarSonu);
            for (char& c : basliklar) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto yer = basliklar.find("content-length:");
            if (yer != std::string::npos) uzunluk = std::stoul(basliklar.substr(yer + 15));
        }
    }
    const auto ilkSatirSonu = veri.find("\r\n");
    const std::string ilk = veri.substr(0, ilkSatirSonu);
    const auto b1 = ilk.find(' ');
    const auto b2 = ilk.find(' ', b1 + 1);
    istek.yontem = ilk.substr(0, b1);
    istek.yol = ilk.substr(b1 + 1, b2 - b1 - 1);
    istek.govde = veri.substr(basliklarSonu + 4, uzunluk);
    return true;
}

bool hepsiniGonder(int soket, std::string_view metin, int bayraklar)
{
    std::size_t gonderilen = 0;
    while (gonderilen < metin.size()) {
        const ssize_t n = send(soket, metin.data() + gonderilen, metin.size() - gonderilen, bayraklar | MSG_NOSIGNAL);
        if (n <= 0) return false;
        gonderilen += static_cast<std::size_t>(n);
    }
    return true;
}

// The body may come in two parts (an answer's head and its content), sent
// one after the other rather than joined into a copy.
void yanitla(int soket, int durum, const char* tur, std::string_view govde, std::string_view govdeSonu = {})
{
    const std::string baslik = "HTTP/1.1 " + std::to_string(durum) + (durum == 200 ? " OK" : " Not Found") +
                               "\r\nContent-Type: " + tur +
                               "\r\nContent-Length: " + std::to_string(govde.size() + govdeSonu.size()) +
                               "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    // The header waits for the body rather than leaving as a packet of its own.
    if (hepsiniGonder(soket, baslik, MSG_MORE) && hepsiniGonder(soket, govde, govdeSonu.empty() ? 0 : MSG_MORE))
        hepsiniGonder(soket, govdeSonu, 0);
}

void hizmetEt(int soket, HttpGorunum& gorunum, bool baglantilarla)
{
    Istek istek;
    if (!tamOku(soket, istek)) return;
    if (istek.yontem == "GET" && (istek.yol == "/" || istek.yol.starts_with("/?")))
        yanitla(soket, 200, "text/html; charset=utf-8", gorunum.sunulacakBelge(baglantilarla));
    else if (istek.yontem == "POST" && istek.yol == "/rpc") {
        const auto yanit = gorunum.mesajIsle(istek.govde);
        if (yanit)
            yanitla(soket, 200, "text/plain; charset=utf-8", tanzo::yanitBasligi(*yanit), yanit->cevap.icerik);
        else
            yanitla(soket, 200, "text/plain; charset=utf-8", "");
    }
    else if (istek.yontem == "GET" && istek.yol == "/durum")
        yanitla(soket, 200, "application/json", gorunum.durumJson());
    else
        yanitla(soket, 404, "text/plain", "");
}

tanzo::PencereArgumanlari argumanlar(const std::string& anahtar)
{
    if (anahtar == "baslatici") return tanzo::baslaticiArgumanlari();
    const tanzo::uygulama* giris = tanzo::yerelProgramBul(anahtar);
    return tanzo::yerelPencereArgumanlari(*giris, tanzo::baslik(*giris));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--uygulama") == 0) {
        if (const char* kayit = std::getenv("TANZO_SUNUCU_KAYIT")) {
            std::ofstream cikis(kayit, std::ios::app);
            for (int i = 1; i < argc; ++i) cikis << (i > 1 ? " " : "") << argv[i];
            cikis << "\n";
        }
        return 0;
    }
    const std::string anahtar = argc > 1 ? argv[1] : "";
    const bool baglantilarla = !(argc > 2 && std::strcmp(argv[2], "--tarayici-yolu") == 0);
    if (anahtar != "baslatici" && !tanzo::yerelProgramBul(anahtar)) {
        std::fprintf(stderr, "kullanım: sayfa-sunucu <bemra|kuvil|baslatici> [--tarayici-yolu]\n");
        return 2;
    }

    HttpGorunum gorunum;
    tanzo::pencereKur(gorunum, argumanlar(anahtar));

    const int dinleyici = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t boy = sizeof adres;
    if (bind(dinleyici, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 || listen(dinleyici, 64) != 0 ||
        getsockname(dinleyici, reinterpret_cast<sockaddr*>(&adres), &boy) != 0) {
        std::perror("sayfa-sunucu");
        return 1;
    }
    std::printf("http://127.0.0.1:%d/\n", ntohs(adres.sin_port));
    std::fflush(stdout);

    // Work queued from other threads (such as the kiosk's delayed full screen)
    // runs between requests, as the window's loop would run it.
    for (;;) {
        pollfd bekle{dinleyici, POLLIN, 0};
        if (poll(&bekle, 1, 50) > 0) {
            const int soket = accept(dinleyici, nullptr, nullptr);
            if (soket >= 0) {
                hizmetEt(soket, gorunum, baglantilarla);
                close(soket);
            }
        }
        gorunum.kuyruguCalistir();
    }
}
