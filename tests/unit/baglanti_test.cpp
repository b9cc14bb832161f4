// The binding protocol: decoding page messages, typed calls and their answers.
#include "platform/baglanti.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

// Puts one message through the table and flattens the outcome into a single string: the answer's
// head (id, kind letter, newline) followed by its content. "<yok>" stands for no answer at all and
// cannot be mistaken for one, since the answers expected here begin with the call's id.
std::string cagir(BaglantiTablosu& tablo, const std::string& mesaj)
{
    auto yanit = tablo.isle(mesaj);
    return yanit ? yanitBasligi(*yanit) + yanit->cevap.icerik : "<yok>";
}

// A message is dropped without an answer when no usable id opens it: the id is a fraction or a
// string, or is absent, or stands behind another key, as in {"method":2,"id":1,...}. The same
// wrong method type with the id in front is answered instead, as the next test shows.
TEST(RpcCozumu, GecersizMesajlarDusurulur)
{
    BaglantiTablosu tablo;
    tablo.ekle("f", baglantiYap([] { return 1; }));
    testing::internal::CaptureStderr();
    // The last two entries fail for different reasons: 4 MiB of 'x' is within the length limit but
    // is not JSON, while the final one is a single byte over the limit.
    const std::vector<std::string> mesajlar{"", "null", "[1]", "{\"id\":1.5,\"method\":\"f\",\"params\":[]}",
                                    "{\"id\":\"1\",\"method\":\"f\",\"params\":[]}", "{\"method\":\"f\"}",
                                    "{\"method\":2,\"id\":1,\"params\":[]}", "{\"params\":{},\"id\":1,\"method\":\"f\"}",
                                    "{\"idx\":1,\"method\":\"f\"", std::string(4 << 20, 'x'),
                                    std::string(kEnUzunMesaj + 1, 'x')};
    for (const std::string& mesaj : mesajlar)
        EXPECT_EQ(cagir(tablo, mesaj), "<yok>") << mesaj.substr(0, 60);
    const std::string tani = testing::internal::GetCapturedStderr();
    // 11 is the number of entries in the list above; a message added there changes this count and
    // the size bound below.
    EXPECT_EQ(std::count(tani.begin(), tani.end(), '\n'), 11) << "one diagnostic line per dropped message";
    // The bound is on all the diagnostics together, 4400 bytes, so echoing even one of the long
    // messages would break it.
    EXPECT_LT(tani.size(), 11u * 400) << "a huge message is not echoed whole";
    EXPECT_NE(tani.find("invalid RPC message: "), std::string::npos);
}

// A message that is no call but begins as the page's calls do settles its
// call with why, instead of leaving the page's promise pending for ever.
TEST(RpcCozumu, BasindanKimligiOkunanBozukMesajReddedilir)
{
    BaglantiTablosu tablo;
    tablo.ekle("f", baglantiYap([](std::string) { return 1; }));
    // The filler alone is as long as the limit, so the envelope around it pushes the message over.
    // It is otherwise well-formed JSON, which leaves length as the only ground for refusal.
    std::string uzun = R"({"id":7,"method":"f","params":[")" + std::string(kEnUzunMesaj, 'x') + "\"]}";
    testing::internal::CaptureStderr();
    // The text stops inside a string, so it cannot be parsed; the 3 in the answer has to come from
    // the raw beginning of the message.
    EXPECT_EQ(cagir(tablo, R"({"id":3,"method":"f","params":["kesik)"),
              "3 e\ninvalid RPC message: not valid JSON");
    EXPECT_EQ(cagir(tablo, R"({"id":4,"method":5})"), "4 e\ninvalid RPC message: \"method\" is not a string");
    EXPECT_EQ(cagir(tablo, uzun), "7 e\ninvalid RPC message: longer than 16 MiB (long texts go in parts)");
    testing::internal::GetCapturedStderr();
}

// The letter after the id tells the page how to take the content: j is JSON, s is plain text, e is
// the reason of a refusal.
TEST(RpcCozumu, Yanitlar)
{
    BaglantiTablosu tablo;
    tablo.ekle("topla", baglantiYap([](int a, int b) { return a + b; }));
    tablo.ekle("yaz", baglantiYap([](std::string s) { return s; }));
    tablo.ekle("bos", baglantiYap([] {}));
    // An empty optional means success with nothing to return and answers null; a held Hata refuses
    // the call with its text.
    tablo.ekle("hata", baglantiYap([](bool olsun) -> std::optional<Hata> {
                   if (olsun) return Hata{"olmadı \"tırnak\""};
                   return std::nullopt;
               }));
    tablo.ekle("ikili", baglantiYap([](int n) -> Sonuc<std::string> {
                   if (n < 0) return Hata{"negatif"};
                   return std::string(static_cast<std::size_t>(n), 'a');
               }));
    // Degisken takes whatever arguments remain, possibly none: "t",1,2,3 sums to 6 and gives "t6",
    // and "t" alone gives "t0". The leading text is still required, so an empty list is a
    // mismatch.
    tablo.ekle("cok", baglantiYap([](std::string ilk, Degisken<int> kalan) {
                   int toplam = 0;
                   for (int k : kalan.degerler) toplam += k;
                   return ilk + std::to_string(toplam);
               }));
    tablo.ekle("liste", baglantiYap([] { return std::vector<std::string>{"a", "ş\n"}; }));
    // \xC3 opens a two-byte UTF-8 sequence that 'm' cannot finish. The answer carries U+FFFD (EF
    // BF BD) in its place and keeps the 'm'.
    tablo.ekle("bozuk", baglantiYap([] { return std::string("yar\xC3m"); }));
    // The spaces inside this text show whether it was parsed and written again, as a compact dump
    // would lose them.
    tablo.ekle("hazir", baglantiYap([] { return JsonMetni{R"({"a": [1, "ş"]})"}; }));

    struct Durum {
        const char* mesaj;
        const char* yanit;
    };
    // Two rows are easy to misread: an unknown method answers null rather than an error, and
    // "params":null counts as an empty argument list.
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
        // A JSON text goes as it stands, spaces and all.
        {R"({"id":17,"method":"hazir","params":[]})", "17 j\n{\"a\": [1, \"ş\"]}"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(cagir(tablo, d.mesaj), d.yanit) << d.mesaj;
}

TEST(RpcCozumu, TurHatasiCozucununMetniyleReddedilir)
{
    BaglantiTablosu tablo;
    tablo.ekle("yaz", baglantiYap([](std::string s) { return s; }));
    const std::string yanit = cagir(tablo, R"({"id":1,"method":"yaz","params":[42]})");
    EXPECT_TRUE(yanit.starts_with("1 e\n")) << yanit;
    // Only this fragment of the JSON library's message is compared, leaving the rest of its
    // wording free.
    EXPECT_NE(yanit.find("type must be string, but is number"), std::string::npos) << yanit;
}

TEST(RpcCozumu, SonrakiBaglamaOncekininYerineGecer)
{
    BaglantiTablosu tablo;
    tablo.ekle("f", baglantiYap([] { return 1; }));
    tablo.ekle("f", baglantiYap([] { return 2; }));
    EXPECT_EQ(cagir(tablo, R"({"id":1,"method":"f","params":[]})"), "1 j\n2");
}

TEST(RpcCozumu, FirlatanBaglantiKendiCagrisiniReddeder)
{
    BaglantiTablosu tablo;
    tablo.ekle("bellek", baglantiYap([]() -> std::string { throw std::bad_alloc(); }));
    // An int has no what() to quote, so the refusal falls back to a fixed text, unlike bad_alloc
    // above.
    tablo.ekle("tuhaf", baglantiYap([] { throw 7; }));
    tablo.ekle("f", baglantiYap([] { return 1; }));
    EXPECT_EQ(cagir(tablo, R"({"id":1,"method":"bellek","params":[]})"), "1 e\nstd::bad_alloc");
    EXPECT_EQ(cagir(tablo, R"({"id":2,"method":"tuhaf","params":[]})"), "2 e\nbinding failed");
    EXPECT_EQ(cagir(tablo, R"({"id":3,"method":"f","params":[]})"), "3 j\n1");
}

// Long arguments arrive in parts ahead of their call: "p <id> <argument> <part>\n<text>".
TEST(ParcaliCagri, ParcalarSirasiylaBirlesir)
{
    BaglantiTablosu tablo;
    tablo.ekle("iki", baglantiYap([](std::string a, int n, std::string b) { return a + "|" + std::to_string(n) + "|" + b; }));
    // Parts of arguments 0 and 2 are interleaved, and each argument numbers its own from 0. Only
    // the first newline ends the head: "ç\n" keeps its newline, and the last part is empty yet
    // still counts.
    for (const char* parca : {"p 5 0 0\nab", "p 5 2 0\n[\"x\"", "p 5 0 1\nç\n", "p 5 2 1\n]", "p 5 0 2\n"})
        EXPECT_EQ(cagir(tablo, parca), "<yok>") << "a part is no call of its own";
    // Each "parcali" pair is [argument, number of parts], and null holds the place in "params".
    // Argument 0 becomes "ab" + "ç\n" + "", and argument 2 stays the text ["x"] although it would
    // parse as JSON.
    EXPECT_EQ(cagir(tablo, R"({"id":5,"method":"iki","params":[null,3,null],"parcali":[[0,3],[2,2]]})"),
              "5 s\nabç\n|3|[\"x\"]");
    // A first part begins its argument afresh; parts of a call taken are gone.
    for (const char* parca : {"p 6 0 0\neski", "p 6 0 0\nye", "p 6 0 1\nni"}) cagir(tablo, parca);
    EXPECT_EQ(cagir(tablo, R"({"id":6,"method":"iki","params":[null,1,"b"],"parcali":[[0,2]]})"), "6 s\nyeni|1|b");
    // The same call sent again fails because the first one used up its parts.
    EXPECT_EQ(cagir(tablo, R"({"id":6,"method":"iki","params":[null,1,"b"],"parcali":[[0,2]]})"),
              "6 e\ninvalid RPC message: the parts of argument 0 are missing or out of order");
    EXPECT_EQ(cagir(tablo, R"({"id":7,"method":"iki","params":[null,2,"b"],"parcali":[[0,0]]})"), "7 s\n|2|b")
        << "an empty text has no parts";
    // A call to no binding answers null, as any such call; its parts go with it.
    cagir(tablo, "p 8 0 0\nx");
    EXPECT_EQ(cagir(tablo, R"({"id":8,"method":"yok","params":[null],"parcali":[[0,1]]})"), "8 j\nnull");
}

TEST(ParcaliCagri, EksikSirasizYaDaBozukParcalarlaCagriCalismaz)
{
    int calisan = 0;
    BaglantiTablosu tablo;
    // The counter goes up before the texts are joined, so it records any run of the binding,
    // whatever is answered.
    tablo.ekle("yaz", baglantiYap([&calisan](std::string a, std::string b) { return ++calisan, a + b; }));
    const std::string eksik = "invalid RPC message: the parts of argument 0 are missing or out of order";
    struct Durum {
        std::vector<std::string> parcalar;
        std::string zarf;   // without its id and method
        std::string hata;
    };
    // Every row calls with id 1 on the same table, so a refused call must not leave its parts
    // behind. The last row depends on this: a leftover "p 1 0 0" from the row before could satisfy
    // its [0,1]. The rows naming an argument wrongly cover a place that is not null, an index past
    // the list, and one argument named twice.
    const Durum durumlar[] = {
        {{"p 1 0 0\na"}, R"("params":[null,"b"],"parcali":[[0,2]])", eksik},                     // the last part lost
        {{"p 1 0 0\na", "p 1 0 2\nc", "p 1 0 1\nb"}, R"("params":[null,"b"],"parcali":[[0,3]])", eksik},  // out of order
        {{"p 1 0 1\nb"}, R"("params":[null,"b"],"parcali":[[0,1]])", eksik},                     // the first lost
        {{"p 1 0 0\na", "p 1 0 1\nb"}, R"("params":[null,"b"],"parcali":[[0,1]])", eksik},      // one part more
        {{"p 2 0 0\na"}, R"("params":[null,"b"],"parcali":[[0,1]])", eksik},                     // another call's
        {{}, R"("params":[null,"b"],"parcali":[[0,1]])", eksik},
        {{"p 1 0 0\na"}, R"("params":["a","b"],"parcali":[[0,1]])",
         "invalid RPC message: \"parcali\" names argument 0 wrongly"},
        {{"p 1 0 0\na"}, R"("params":[null,"b"],"parcali":[[2,1]])",
         "invalid RPC message: \"parcali\" names argument 2 wrongly"},
        {{"p 1 0 0\na"}, R"("params":[null,null],"parcali":[[0,1],[0,1]])",
         "invalid RPC message: \"parcali\" names argument 0 wrongly"},
        {{"p 1 0 0\na"}, R"("params":[null,"b"],"parcali":{"0":1})", "invalid RPC message: \"parcali\" is not an array"},
        {{"p 1 0 0\na"}, R"("params":[null,"b"],"parcali":[[0,-1]])",
         "invalid RPC message: \"parcali\" holds something other than [argument, parts]"},
        {{"p 1 x 0\na", "p 1 0\na", "p 1 0 0 a"}, R"("params":[null,"b"],"parcali":[[0,1]])", eksik},  // no head
    };
    testing::internal::CaptureStderr();
    for (const Durum& d : durumlar) {
        for (const std::string& p : d.parcalar) cagir(tablo, p);
        EXPECT_EQ(cagir(tablo, R"({"id":1,"method":"yaz",)" + d.zarf + "}"), "1 e\n" + d.hata) << d.zarf;
    }
    const std::string tani = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calisan, 0) << "a call whose parts did not all come never runs";
    // Parts get no reply, so the malformed heads of the last row show only on stderr.
    EXPECT_NE(tani.find("invalid RPC message: a part without its head"), std::string::npos) << tani;
    // After all that, a whole call goes through.
    for (const char* parca : {"p 9 1 0\nçok ", "p 9 1 1\nuzun"}) cagir(tablo, parca);
    // Here argument 0 travels inside the call and only argument 1 comes in parts; the spaces at
    // the ends of "bir " and "çok " survive the joining.
    EXPECT_EQ(cagir(tablo, R"({"id":9,"method":"yaz","params":["bir ",null],"parcali":[[1,2]]})"), "9 s\nbir çok uzun");
    EXPECT_EQ(calisan, 1);
}

TEST(Saplama, AdJsonOlarakYazilir)
{
    const std::string betik = BaglantiTablosu::saplama("a\"b");
    // Unescaped, the quote in the name would end the script's string literal early.
    EXPECT_NE(betik.find(R"(var name = "a\"b";)"), std::string::npos) << betik;
    EXPECT_NE(betik.find("window.external.invoke(JSON.stringify"), std::string::npos);
}

}  // namespace
}  // namespace tanzo
