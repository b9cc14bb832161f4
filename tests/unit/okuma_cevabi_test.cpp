// A read as the page's store takes it.
#include "local/okuma_cevabi.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


namespace tanzo {
namespace {

using nlohmann::json;

TEST(OkumaCevabi, DegerMetinOlarakDegilYerindeGider)
{
    using enum VeriOkumasi::Durum;
    struct Durum {
        VeriOkumasi okuma;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {{.durum = okundu, .metin = R"([1, "ş"])"}, R"({"durum":"okundu","ozet":"9:24af53e0:9a9d58e1","deger":[1, "ş"]})"},
        {{.durum = yok}, R"({"durum":"yok","ozet":"0:811c9dc5:9747b28c"})"},
        {{.durum = onarildi, .saklanan = "/v/u.json.bozuk-1"},
         R"({"durum":"onarildi","saklanan":"/v/u.json.bozuk-1","ozet":"0:811c9dc5:9747b28c"})"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(okumaCevabi(d.okuma).metin, d.beklenen) << d.okuma.metin;
}

}  // namespace
}  // namespace tanzo
