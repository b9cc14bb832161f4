// tnDisAc and tnBaslik rules, and the placement record.
#include "window/kurallar.h"
#include "window/yerlesim.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

// Expected texts are what Chromium's parser gives (new URL(x).href), except
// where a comment says otherwise.
TEST(DisAdres, NormalBicimdeYaDaHicAcilmaz)
{
    struct Durum {
        std::string girdi;
        std::optional<std::string> acilan;
    };
    const Durum durumlar[] = {
        // the four schemes, in any case
        {"https://ornek.com/a?b=c#d", "https://ornek.com/a?b=c#d"},
        {"HTTP://Ornek.COM/", "http://ornek.com/"},
        {"HtTpS://ornek.com", "https://ornek.com/"},
        {"MailTo:kisi@ornek.com", "mailto:kisi@ornek.com"},
        {"TEL:+90(555)", "tel:+90(555)"},
        // others, and no scheme
        {"javascript:alert(1)", std::nullopt},
        {"JavaScript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"data:text/html,<b>", std::nullopt},
        {"ftp://ornek.com/", std::nullopt},
        {"/goreli/yol", std::nullopt},
        {"goreli", std::nullopt},
        {"", std::nullopt},
        {"://yok", std::nullopt},
        {"1http://x", std::nullopt},
        {"ht tp://x", std::nullopt},
        // blanks and controls at the ends, tabs and line breaks inside
        {"  \t https://ornek.com/a\tb\nc\r \x01", "https://ornek.com/abc"},
        {"\x1f https://ornek.com/", "https://ornek.com/"},
        {"https://ornek.com/a\x01" "b", "https://ornek.com/a%01b"},
        // slashes
        {"http:\\\\ornek.com\\a\\b", "http://ornek.com/a/b"},
        {"http:ornek.com/x", "http://ornek.com/x"},
        {"https:///ornek.com", "https://ornek.com/"},
        // what would change a command line, percent-encoded
        {"https://ornek.com/a b\"c<d>e`f{g}h|i^j'k", "https://ornek.com/a%20b%22c%3Cd%3Ee%60f%7Bg%7Dh|i^j'k"},
        {"https://ornek.com/?q=a b\"c'd<e>f`g#x y\"z`", "https://ornek.com/?q=a%20b%22c%27d%3Ce%3Ef`g#x%20y%22z%60"},
        {"https://ornek.com/\"&calc", "https://ornek.com/%22&calc"},
        {"https://ornek.com/yol/ğüş?ara=çö#İ", "https://ornek.com/yol/%C4%9F%C3%BC%C5%9F?ara=%C3%A7%C3%B6#%C4%B0"},
        {"https://ornek.com/%41%2f", "https://ornek.com/%41%2f"},
        // a broken escape is refused (Chromium keeps it as it stands)
        {"https://ornek.com/%zz", std::nullopt},
        {"https://ornek.com/%", std::nullopt},
        {"https://ornek.com/%4", std::nullopt},
        // dot segments
        {"https://ornek.com/a/./b/../c/%2e%2E/d/.", "https://ornek.com/a/d/"},
        {"https://ornek.com/a/..", "https://ornek.com/"},
        {"https://ornek.com/../../x", "https://ornek.com/x"},
        // user and password
        {"https://kisi:gizli@ornek.com/", "https://kisi:gizli@ornek.com/"},
        {"https://ki si:gi:z@li@ornek.com/", "https://ki%20si:gi%3Az%40li@ornek.com/"},
        {"https://:@ornek.com/", "https://ornek.com/"},
        {"https://kisi@/", std::nullopt},
        // ports
        {"http://ornek.com:80/", "http://ornek.com/"},
        {"https://ornek.com:443/", "https://ornek.com/"},
        {"http://ornek.com:443/", "http://ornek.com:443/"},
        {"https://ornek.com:0080/", "https://ornek.com:80/"},
        {"http://ornek.com:/", "http://ornek.com/"},
        {"http://ornek.com:65535/", "http://ornek.com:65535/"},
        {"http://ornek.com:65536/", std::nullopt},
        {"http://ornek.com:8o/", std::nullopt},
        {"http://ornek.com:99999999999999999999/", std::nullopt},
        // IPv4 in its other spellings
        {"http://0x7f.1/", "http://127.0.0.1/"},
        {"http://0177.0.0.1/", "http://127.0.0.1/"},
        {"http://2130706433/", "http://127.0.0.1/"},
        {"http://1.2.3.4./", "http://1.2.3.4/"},
        {"http://0x/", "http://0.0.0.0/"},
        {"http://1.2.3.4.5/", std::nullopt},
        {"http://1.2.3.256/", std::nullopt},
        {"http://256.1.1.1/", std::nullopt},
        {"http://4294967296/", std::nullopt},
        {"http://ornek.09/", std::nullopt},
        {"http://1..2/", std::nullopt},
        // IPv6
        {"http://[::1]:8080/", "http://[::1]:8080/"},
        {"http://[0:0:0:0:0:0:0:1]/", "http://[::1]/"},
        {"http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/"},
        {"http://[::FFFF:192.168.0.1]/", "http://[::ffff:c0a8:1]/"},
        {"http://[::1", std::nullopt},
        {"http://[::1]x/", std::nullopt},
        {"http://[1:2:3:4:5:6:7:8:9]/", std::nullopt},
        {"http://[::1.2.3]/", std::nullopt},
        {"http://[g::1]/", std::nullopt},
        {"http://[1::2::3]/", std::nullopt},
        // bad hosts
        {"http://a b/", std::nullopt},
        {"http://a%20b/", std::nullopt},
        {"http://a<b/", std::nullopt},
        {"http://a%25b/", std::nullopt},
        {"http:// /", std::nullopt},
        {"http:///", std::nullopt},
        {"http://a\xC2\xA0" "b/", std::nullopt},
        {"http://%FF.de/", std::nullopt},
        {"http://a\"b/", std::nullopt},   // Chromium keeps the quote
        {"http://a%41b.com/", "http://aab.com/"},
        {"http://a..b/", "http://a..b/"},
        // international names
        {"http://Bücher.DE/", "http://xn--bcher-kva.de/"},
        {"http://İstanbul.tr/", "http://xn--istanbul-o0e.tr/"},
        {"http://ÇAY.com.tr/", "http://xn--ay-3ia.com.tr/"},
        {"http://straße.de/", "http://xn--strae-oqa.de/"},
        {"http://ドメイン.テスト/", "http://xn--eckwd4c7c.xn--zckzah/"},
        {"http://a。b/", "http://a.b/"},
        {"http://%C3%BC.de/", "http://xn--tda.de/"},
        // a label past what a name server holds is refused (Chromium encodes it)
        {"http://ü" + std::string(62, 'a') + ".de/", "http://xn--" + std::string(62, 'a') + "-hng.de/"},
        {"http://ü" + std::string(63, 'a') + ".de/", std::nullopt},
        // mail and telephone: spaces and quotes also encoded in the path (Chromium keeps them there)
        {"mailto:Ali Veli <ali@ornek.com>?subject=Merhaba dünya&body=\"x\"#y z",
         "mailto:Ali%20Veli%20<ali@ornek.com>?subject=Merhaba%20d%C3%BCnya&body=%22x%22#y%20z"},
        {"tel:+90 555 \"111\"", "tel:+90%20555%20%22111%22"},
        {"mailto:", "mailto:"},
        {"mailto://ornek.com", std::nullopt},   // a host after "mailto:" is not handed on
        // not UTF-8
        {"https://ornek.com/\xFF", std::nullopt},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(disAdres(d.girdi), d.acilan) << d.girdi;
}

TEST(DisAdres, GenisBoslukluSunucuAcilmaz)
{
    // Every white space or control beyond ASCII that browsers refuse in a host, not only U+00A0:
    // U+0080, U+0085, U+00A0, U+1680, U+2000, U+2005, U+200A, U+2028, U+2029, U+202F, U+205F, U+3000, U+FFFD.
    for (const char* bosluk : {"\xC2\x80", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x85",
                               "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
                               "\xE3\x80\x80", "\xEF\xBF\xBD"})
        EXPECT_EQ(disAdres("http://a" + std::string(bosluk) + "b/"), std::nullopt) << bosluk;
}

TEST(YeniPencere, TiklamaKuraliIleAyniYereGider)
{
    using enum YeniPencere;
    const std::string belge = "https://rovek.tanzo.com.tr/faturalar";
    const std::pair<const char*, YeniPencere> tablo[] = {
        {"https://tanzo.com.tr/", Burada},
        {"https://POSNA.Tanzo.com.tr:8443/x", Burada},
        {"http://rovek.tanzo.com.tr/yazdir", Burada},
        {"https://kotu.example/", Disarida},
        {"https://kotutanzo.com.tr/", Disarida},                // not a subdomain
        {"https://tanzo.com.tr.kotu.example/", Disarida},
        {"https://tanzo.com.tr@kotu.example/", Disarida},       // user info, the real host after '@'
        {"mailto:destek@tanzo.com.tr", Disarida},
        {"TEL:+905551112233", Disarida},
        {"about:blank", Ayri},
        {"blob:https://rovek.tanzo.com.tr/0b6f", Ayri},
        {"data:application/pdf;base64,JVBER", Ayri},
        {"javascript:void(0)", Burada},                          // left to the page, as a click is
    };
    for (const auto& [adres, beklenen] : tablo)
        EXPECT_EQ(yeniPencereKarari(adres, belge, "tanzo.com.tr"), beklenen) << adres;
    // The document's own host stays in, whatever the home domain.
    EXPECT_EQ(yeniPencereKarari("https://harita.example/b", "https://harita.example/a", "tanzo.com.tr"), Burada);
    EXPECT_EQ(yeniPencereKarari("https://harita.example/b", "about:blank", "tanzo.com.tr"), Disarida);
}

TEST(PencereBasligi, Kural)
{
    struct Durum {
        const char* sayfa;
        const char* pencere;
    };
    const Durum durumlar[] = {
        {"  \t\n ", "ROVEK"},
        {"", "ROVEK"},
        {"Faturalar", "Faturalar — ROVEK"},
        {"ROVEK - Giriş", "ROVEK - Giriş"},
        {"rovek giriş", "rovek giriş — ROVEK"},
        {"\xC2\xA0 Cari \xE2\x80\x83", "Cari — ROVEK"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(pencereBasligi(d.sayfa, "ROVEK"), d.pencere) << d.sayfa;
}

TEST(YerlesimKaydi, OkumaVeDogrulama)
{
    struct Durum {
        const char* metin;
        std::optional<YerlesimKaydi> kayit;
    };
    const Durum durumlar[] = {
        {"[1,120,80,1486,940]", YerlesimKaydi{1, 120, 80, 1486, 940}},
        {" [3, -8, -8, 492, 342] ", YerlesimKaydi{3, -8, -8, 492, 342}},
        {"[2,0,0,500,350]", YerlesimKaydi{2, 0, 0, 500, 350}},
        {"[1,0,0,499,600]", std::nullopt},
        {"[1,0,0,800,349]", std::nullopt},
        {"[1,0,0,800]", std::nullopt},
        {"[]", std::nullopt},
        {"{}", std::nullopt},
        {"[1,0,0,800.5,600]", std::nullopt},
        {"[1,0,0,2147483648,600]", std::nullopt},
        {"[1,-2147483649,0,800,600]", std::nullopt},
        {"[1,-2147483648,0,2147483647,600]", YerlesimKaydi{1, -2147483648, 0, 2147483647, 600}},
        {"[1,0,0,800,600,1]", std::nullopt},
        {"[\"1\",0,0,800,600]", std::nullopt},
        {"bozuk", std::nullopt},
        {"", std::nullopt},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(kayitOku(d.metin), d.kayit) << d.metin;
}

TEST(YerlesimKaydi, YazmaVeGeriYukleme)
{
    yerlesim yer;
    yer.ShowCmd = kGosterBuyuk;
    yer.L = 120, yer.T = 80, yer.R = 1486, yer.B = 940;
    ASSERT_TRUE(kayitOlustur(yer));
    EXPECT_EQ(kayitYaz(*kayitOlustur(yer)), "[3,120,80,1486,940]");
    yer.ShowCmd = kGosterKucuk;
    EXPECT_FALSE(kayitOlustur(yer)) << "a minimised window is never recorded";
    yer.ShowCmd = 5;
    EXPECT_EQ(kayitYaz(*kayitOlustur(yer)), "[1,120,80,1486,940]");

    const yerlesim geri = kayittanYerlesim({2, 1, 2, 3, 4});
    EXPECT_EQ(geri.Length, 44u);
    EXPECT_EQ(geri.Flags, 0u);
    EXPECT_EQ(geri.ShowCmd, kGosterNormal) << "a stored state other than 3 restores normally";
    EXPECT_EQ(kayittanYerlesim({3, 1, 2, 3, 4}).ShowCmd, kGosterBuyuk);
    EXPECT_EQ(geri.MinX | geri.MinY | geri.MaxX | geri.MaxY, 0);
    EXPECT_EQ(geri.L, 1);
    EXPECT_EQ(geri.B, 4);
}

}  // namespace
}  // namespace tanzo
