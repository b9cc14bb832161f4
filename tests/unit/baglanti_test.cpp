// The binding protocol: decoding page messages, typed calls and their answers.
#include "platform/baglanti.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

// Runs JSON page messages through a BaglantiTablosu and compares the whole answer as one string.
// Each test binds lambdas by name with baglantiYap and ekle, then sends messages through this
// helper, which joins the answer's header and content. The header is the call's id, a kind letter
// and a newline: j for JSON, s for plain text, e for an error. A message that yields no answer
// becomes "<yok>", so a dropped call and a rejected one stay distinguishable.
std::string cagir(BaglantiTablosu& tablo, const std::string& mesaj)
{
    auto yanit = tablo.isle(mesaj);
    return yanit ? yanitBasligi(*yanit) + yanit->cevap.icerik : "<yok>";
}

TEST(RpcCozumu, GecersizMesajlarDusurulur)
{
    BaglantiTablosu tablo;
    tablo.ekle("f", baglantiYap([] { return 1; }));
    // Capture starts before the first message and ends after the loop, since the diagnostics are
    // counted afterwards. Leaving it running would swallow the output of later tests.
    testing::internal::CaptureStderr();
    // Ten messages, each with one defect: empty, not an object, a fractional or text id, missing
    // id, method of the wrong type, params as an object, cut-off JSON, and 4 MiB of plain x. The
    // method f exists, so a missing binding cannot be the reason for a drop.
    const std::vector<std::string> mesajlar{"", "null", "[1]", "{\"id\":1.5,\"method\":\"f\",\"params\":[]}",
                                    "{\"id\":\"1\",\"method\":\"f\",\"params\":[]}", "{\"method\":\"f\"}",
                                    "{\"id\":1,\"method\":2,\"params\":[]}", "{\"id\":1,\"method\":\"f\",\"params\":{}}",
                                    "{\"id\":1,\"method\":\"f\"", std::string(4 << 20, 'x')};
    for (const std::string& mesaj : mesajlar)
        EXPECT_EQ(cagir(tablo, mesaj), "<yok>") << mesaj.substr(0, 60);
    const std::string tani = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(tani.begin(), tani.end(), '\n'), 10) << "one diagnostic line per dropped message";
    // Ten lines share a budget of 4000 bytes, while the last message alone has 4194304.
    EXPECT_LT(tani.size(), 10u * 400) << "a huge message is not echoed whole";
    EXPECT_NE(tani.find("invalid RPC message: "), std::string::npos);
}

TEST(RpcCozumu, Yanitlar)
{
    BaglantiTablosu tablo;
    tablo.ekle("topla", baglantiYap([](int a, int b) { return a + b; }));
    tablo.ekle("yaz", baglantiYap([](std::string s) { return s; }));
    tablo.ekle("bos", baglantiYap([] {}));
    // An optional error stands for a call without a value: nullopt answers as JSON null, a Hata as
    // kind e with its text unescaped.
    tablo.ekle("hata", baglantiYap([](bool olsun) -> std::optional<Hata> {
                   if (olsun) return Hata{"olmadı \"tırnak\""};
                   return std::nullopt;
               }));
    tablo.ekle("ikili", baglantiYap([](int n) -> Sonuc<std::string> {
                   // The sign is tested before the cast, because -1 as size_t would ask for an
                   // enormous string.
                   if (n < 0) return Hata{"negatif"};
                   return std::string(static_cast<std::size_t>(n), 'a');
               }));
    // Degisken collects whatever follows the fixed parameters. ["t",1,2,3] gives "t6" and ["t"]
    // gives "t0", but [] is a mismatch because ilk itself is missing.
    tablo.ekle("cok", baglantiYap([](std::string ilk, Degisken<int> kalan) {
                   int toplam = 0;
                   for (int k : kalan.degerler) toplam += k;
                   return ilk + std::to_string(toplam);
               }));
    tablo.ekle("liste", baglantiYap([] { return std::vector<std::string>{"a", "ş\n"}; }));
    // A lead byte without its continuation byte is malformed UTF-8; the answer carries U+FFFD in
    // its place and keeps the m.
    tablo.ekle("bozuk", baglantiYap([] { return std::string("yar\xC3m"); }));

    struct Durum {
        const char* mesaj;
        const char* yanit;
    };
    // Ids differ per row, so an answer must echo its own call's id. A null params counts as an
    // empty list, unlike the {} that is dropped above.
    const Durum durumlar[] = {
        {R"({"id":1,"method":"topla","params":[2,3]})", "1 j\n5"},
        {R"({"id":2,"method":"yok","params":[]})", "2 j\nnull"},
        {R"({"id":3,"method":"bos","params":[]})", "3 j\nnull"},
        {R"({"id":4,"method":"topla","params":[1]})", "4 e\nfunction arguments mismatch"},
        {R"({"id":5,"method":"topla","params":[1,2,3]})", "5 e\nfunction arguments mismatch"},
        {R"({"id":6,"method":"hata","params":[true]})", "6 e\nolmadı \"tırnak\""},
        {R"({"id":7,"method":"hata","params":[false]})", "7 j\nnull"},
        {R"({"id":8,"method":"ikili","params":[2]})", "8 s\naa"},
        {R"({"id":9,"method":"ikili","params":[-1]})", "9 e\nnegatif"},
        {R"({"id":10,"method":"cok","params":["t"]})", "10 s\nt0"},
        {R"({"id":11,"method":"cok","params":["t",1,2,3]})", "11 s\nt6"},
        {R"({"id":12,"method":"cok","params":[]})", "12 e\nfunction arguments mismatch"},
        // A text answer is the text itself, never script: nothing in it is escaped.
        {R"({"id":13,"method":"yaz","params":["</script>\"); alert(1); (\"\u2028"]})",
         "13 s\n</script>\"); alert(1); (\"\u2028"},
        {R"({"id":14,"method":"bos","params":null})", "14 j\nnull"},
        {R"({"id":15,"method":"liste","params":[]})", "15 j\n[\"a\",\"ş\\n\"]"},
        {R"({"id":16,"method":"bozuk","params":[]})", "16 s\nyar\xEF\xBF\xBDm"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(cagir(tablo, d.mesaj), d.yanit) << d.mesaj;
}

TEST(RpcCozumu, TurHatasiCozucununMetniyleReddedilir)
{
    BaglantiTablosu tablo;
    tablo.ekle("yaz", baglantiYap([](std::string s) { return s; }));
    const std::string yanit = cagir(tablo, R"({"id":1,"method":"yaz","params":[42]})");
    // Only the start and the telling part are compared, because the JSON library puts its own
    // error prefix between them.
    EXPECT_TRUE(yanit.starts_with("1 e\n")) << yanit;
    EXPECT_NE(yanit.find("type must be string, but is number"), std::string::npos) << yanit;
}

TEST(RpcCozumu, SonrakiBaglamaOncekininYerineGecer)
{
    BaglantiTablosu tablo;
    // Both bindings share one name; the answer 2 shows that the later one is called.
    tablo.ekle("f", baglantiYap([] { return 1; }));
    tablo.ekle("f", baglantiYap([] { return 2; }));
    EXPECT_EQ(cagir(tablo, R"({"id":1,"method":"f","params":[]})"), "1 j\n2");
}

TEST(RpcCozumu, FirlatanBaglantiKendiCagrisiniReddeder)
{
    BaglantiTablosu tablo;
    // A std::exception rejects with its what() text. A thrown int has none, so the next binding
    // falls back to a fixed message.
    tablo.ekle("bellek", baglantiYap([]() -> std::string { throw std::bad_alloc(); }));
    tablo.ekle("tuhaf", baglantiYap([] { throw 7; }));
    tablo.ekle("f", baglantiYap([] { return 1; }));
    EXPECT_EQ(cagir(tablo, R"({"id":1,"method":"bellek","params":[]})"), "1 e\nstd::bad_alloc");
    EXPECT_EQ(cagir(tablo, R"({"id":2,"method":"tuhaf","params":[]})"), "2 e\nbinding failed");
    // Called last on the same table, to show that two throwing bindings leave it usable.
    EXPECT_EQ(cagir(tablo, R"({"id":3,"method":"f","params":[]})"), "3 j\n1");
}

TEST(Saplama, AdJsonOlarakYazilir)
{
    const std::string betik = BaglantiTablosu::saplama("a\"b");
    // The name goes into script source, so its quote must be escaped or it would end the string
    // literal early.
    EXPECT_NE(betik.find(R"(var name = "a\"b";)"), std::string::npos) << betik;
    EXPECT_NE(betik.find("window.external.invoke(JSON.stringify"), std::string::npos);
}

}  // namespace
}  // namespace tanzo
