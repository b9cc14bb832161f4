// Repairing answers that are not valid UTF-8.
#include "cekirdek/utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iterator>
#include <string>
#include <vector>

namespace tanzo {
namespace {

// Valid texts stay as they are; bytes that are not UTF-8 are replaced as the
// JSON library's replacing handler replaces them.
TEST(Utf8Onar, KutuphaneninDegistirmesiyleAyni)
{
    const std::string metinler[] = {
        "",
        "düz metin",
        R"(tırnak " ve ters bölü \ ve </script>)",
        std::string("denetim \x01\x1f\x7f \b\t\n\f\r ve boş \0 karakter", 36),
        "İĞÜŞÖÇığüşöç ₺ €",
        "dört baytlık \xF0\x9F\x98\x80 ve en son \xF4\x8F\xBF\xBF",
        std::string(70000, 'a') + "ş",
        // not UTF-8
        "\xff",
        "yarım \xC3",
        "fazla uzun \xC0\xAF",
        "vekil \xED\xA0\x80",
        "sınır ötesi \xF4\x90\x80\x80",
        "kopuk \xE2\x82x",
        "üç kopuk \xF0\x9F\x98 ve \xE0\x80\x80",
        "\xC3\xC3\xA7",
    };
    // ASCII is read eight bytes at a time: a bad byte or a sequence counts at every place among them.
    std::vector<std::string> tumu(std::begin(metinler), std::end(metinler));
    for (std::size_t once = 0; once < 17; ++once)
        for (const char* icindeki : {"\xff", "\xC3", "ş", "\xF0\x9F\x98\x80", "\xE2\x82x"})
            tumu.push_back(std::string(once, 'a') + icindeki + std::string(once % 9, 'b'));
    for (const std::string& metin : tumu) {
        const std::string kutuphane =
            nlohmann::json(metin).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::string onarilan = metin;
        utf8Onar(onarilan);
        EXPECT_EQ(nlohmann::json(onarilan).dump(), kutuphane) << metin;
        if (nlohmann::json(metin).dump(-1, ' ', false, nlohmann::json::error_handler_t::ignore) == kutuphane)
            EXPECT_EQ(onarilan, metin) << "a valid text is not changed";
    }
}

}  // namespace
}  // namespace tanzo
