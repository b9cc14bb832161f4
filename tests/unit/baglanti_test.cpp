// The binding protocol: decoding page messages, typed calls and reply scripts.
#include "platform/baglanti.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

std::string cagir(BaglantiTablosu& tablo, const std::string& mesaj)
{
    auto yanit = tablo.isle(mesaj);
    return yanit ? *yanit : "<yok>";
}

TEST(RpcCozumu, GecersizMesajlarDusurulur)
{
    BaglantiTablosu tablo;
    tablo.ekle("f", baglantiYap([] { return 1; }));
    testing::internal::CaptureStderr();
    const std::vector<std::string> mesajlar{"", "null", "[1]", "{\"id\":1.5,\"method\":\"f\",\"params\":[]}",
                                    "{\"id\":\"1\",\"method\":\"f\",\"params\":[]}", "{\"method\":\"f\"}",
                                    "{\"id\":1,\"method\":2,\"params\":[]}", "{\"id\":1,\"method\":\"f\",\"params\":{}}",
                                    "{\"id\":1,\"method\":\"f\"", std::string(4 << 20, 'x')};
    for (const std::string& mesaj : mesajlar)
        EXPECT_EQ(cagir(tablo, mesaj), "<yok>") << mesaj.substr(0, 60);
    const std::string tani = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(tani.begin(), tani.end(), '\n'), 10) << "one diagnostic line per dropped message";
    EXPECT_LT(tani.size(), 10u * 400) << "a huge message is not echoed whole";
    EXPECT_NE(tani.find("invalid RPC message: "), std::string::npos);
}

TEST(RpcCozumu, YanitBetikleri)
{
    BaglantiTablosu tablo;
    tablo.ekle("topla", baglantiYap([](int a, int b) { return a + b; }));
    tablo.ekle("yaz", baglantiYap([](std::string s) { return s; }));
    tablo.ekle("bos", baglantiYap([] {}));
    tablo.ekle("hata", baglantiYap([](bool olsun) -> std::optional<Hata> {
                   if (olsun) return Hata{"olmadı \"tırnak\""};
                   return std::nullopt;
               }));
    tablo.ekle("ikili", baglantiYap([](int n) -> Sonuc<std::string> {
                   if (n < 0) return Hata{"negatif"};
                   return std::string(static_cast<std::size_t>(n), 'a');
               }));
    tablo.ekle("cok", baglantiYap([](std::string ilk, Degisken<int> kalan) {
                   int toplam = 0;
                   for (int k : kalan.degerler) toplam += k;
                   return ilk + std::to_string(toplam);
               }));

    struct Durum {
        const char* mesaj;
        const char* yanit;
    };
    const Durum durumlar[] = {
        {R"({"id":1,"method":"topla","params":[2,3]})", "window._rpc[1].resolve(5); window._rpc[1] = undefined"},
        {R"({"id":2,"method":"yok","params":[]})", "window._rpc[2].resolve(null); window._rpc[2] = undefined"},
        {R"({"id":3,"method":"bos","params":[]})", "window._rpc[3].resolve(null); window._rpc[3] = undefined"},
        {R"({"id":4,"method":"topla","params":[1]})",
         "window._rpc[4].reject(\"function arguments mismatch\"); window._rpc[4] = undefined"},
        {R"({"id":5,"method":"topla","params":[1,2,3]})",
         "window._rpc[5].reject(\"function arguments mismatch\"); window._rpc[5] = undefined"},
        {R"({"id":6,"method":"hata","params":[true]})",
         "window._rpc[6].reject(\"olmadı \\\"tırnak\\\"\"); window._rpc[6] = undefined"},
        {R"({"id":7,"method":"hata","params":[false]})", "window._rpc[7].resolve(null); window._rpc[7] = undefined"},
        {R"({"id":8,"method":"ikili","params":[2]})", "window._rpc[8].resolve(\"aa\"); window._rpc[8] = undefined"},
        {R"({"id":9,"method":"ikili","params":[-1]})", "window._rpc[9].reject(\"negatif\"); window._rpc[9] = undefined"},
        {R"({"id":10,"method":"cok","params":["t"]})", "window._rpc[10].resolve(\"t0\"); window._rpc[10] = undefined"},
        {R"({"id":11,"method":"cok","params":["t",1,2,3]})",
         "window._rpc[11].resolve(\"t6\"); window._rpc[11] = undefined"},
        {R"({"id":12,"method":"cok","params":[]})",
         "window._rpc[12].reject(\"function arguments mismatch\"); window._rpc[12] = undefined"},
        {R"({"id":13,"method":"yaz","params":["</script><b>"]})",
         "window._rpc[13].resolve(\"</script><b>\"); window._rpc[13] = undefined"},
        {R"({"id":14,"method":"bos","params":null})", "window._rpc[14].resolve(null); window._rpc[14] = undefined"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(cagir(tablo, d.mesaj), d.yanit) << d.mesaj;
}

TEST(RpcCozumu, TurHatasiCozucununMetniyleReddedilir)
{
    BaglantiTablosu tablo;
    tablo.ekle("yaz", baglantiYap([](std::string s) { return s; }));
    const std::string yanit = cagir(tablo, R"({"id":1,"method":"yaz","params":[42]})");
    EXPECT_TRUE(yanit.starts_with("window._rpc[1].reject(\"")) << yanit;
    EXPECT_NE(yanit.find("type must be string, but is number"), std::string::npos) << yanit;
}

TEST(RpcCozumu, SonrakiBaglamaOncekininYerineGecer)
{
    BaglantiTablosu tablo;
    tablo.ekle("f", baglantiYap([] { return 1; }));
    tablo.ekle("f", baglantiYap([] { return 2; }));
    EXPECT_EQ(cagir(tablo, R"({"id":1,"method":"f","params":[]})"),
              "window._rpc[1].resolve(2); window._rpc[1] = undefined");
}

TEST(RpcCozumu, FirlatanBaglantiKendiCagrisiniReddeder)
{
    BaglantiTablosu tablo;
    tablo.ekle("bellek", baglantiYap([]() -> std::string { throw std::bad_alloc(); }));
    tablo.ekle("tuhaf", baglantiYap([] { throw 7; }));
    tablo.ekle("f", baglantiYap([] { return 1; }));
    EXPECT_EQ(cagir(tablo, R"({"id":1,"method":"bellek","params":[]})"),
              "window._rpc[1].reject(\"std::bad_alloc\"); window._rpc[1] = undefined");
    EXPECT_EQ(cagir(tablo, R"({"id":2,"method":"tuhaf","params":[]})"),
              "window._rpc[2].reject(\"binding failed\"); window._rpc[2] = undefined");
    EXPECT_EQ(cagir(tablo, R"({"id":3,"method":"f","params":[]})"),
              "window._rpc[3].resolve(1); window._rpc[3] = undefined");
}

TEST(Saplama, AdJsonOlarakYazilir)
{
    const std::string betik = BaglantiTablosu::saplama("a\"b");
    EXPECT_NE(betik.find(R"(var name = "a\"b";)"), std::string::npos) << betik;
    EXPECT_NE(betik.find("window.external.invoke(JSON.stringify"), std::string::npos);
}

}  // namespace
}  // namespace tanzo
