// The page a web application's window shows when its address cannot load.
#include "window/cevrimdisi.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

// Builds the offline page for a failed connection and checks that the reason, name and address
// land in it with HTML characters escaped, both in text and in a quoted attribute.
TEST(CevrimdisiSayfasi, NedenAdVeAdresKacisliYerlesir)
{
    const std::string sayfa =
        cevrimdisiSayfasi("ROVEK <Ön>", "https://x.example/a?b=\"1\"&c='<script>'", YuklemeHatasi::BaglantiYok);
    EXPECT_NE(sayfa.find("<h1 id=\"neden\">İnternet bağlantısı yok</h1>"), std::string::npos);
    EXPECT_NE(sayfa.find("ROVEK &lt;Ön&gt;"), std::string::npos);
    EXPECT_NE(sayfa.find("data-adres=\"https://x.example/a?b=&quot;1&quot;&amp;c=&#39;&lt;script&gt;&#39;\""),
              std::string::npos);
    // The trailing apostrophe belongs to the address, so script tags of the page itself do not
    // match.
    EXPECT_EQ(sayfa.find("<script>'"), std::string::npos);
    EXPECT_EQ(sayfa.find("{{"), std::string::npos) << "every placeholder is filled";
    EXPECT_NE(sayfa.find(">Tekrar dene</button>"), std::string::npos);
}

}  // namespace
}  // namespace tanzo
