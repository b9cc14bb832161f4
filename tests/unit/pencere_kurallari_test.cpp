// tnDisAc and tnBaslik rules, and the placement record.
#include "window/kurallar.h"
#include "window/yerlesim.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

TEST(DisAdres, YalnizDortSemaAcilir)
{
    struct Durum {
        const char* girdi;
        std::optional<std::string> acilan;
    };
    const Durum durumlar[] = {
        {"https://ornek.com/a?b=c#d", "https://ornek.com/a?b=c#d"},
        {"HTTP://ornek.com/", "http://ornek.com/"},
        {"MailTo:kisi@ornek.com", "mailto:kisi@ornek.com"},
        {"tel:+905551112233", "tel:+905551112233"},
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"data:text/html,<b>", std::nullopt},
        {"/goreli/yol", std::nullopt},
        {"goreli", std::nullopt},
        {"", std::nullopt},
        {"://yok", std::nullopt},
        {"https://ornek.com/%zz", std::nullopt},
        {"https://ornek.com/\n", std::nullopt},
        {"1http://x", std::nullopt},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(disAdres(d.girdi), d.acilan) << d.girdi;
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
