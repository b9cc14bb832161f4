// What a stored file must hold to be read, in the forms editors and power cuts leave.
#include "local/veri_metni.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

using namespace std::string_literals;

struct Durum {
    const char* neden;
    // Decides which top-level value is accepted: the table refuses an object under "urunler" but
    // takes one under "etiket-ayar".
    std::string ad;
    // Held with its length, because several rows carry NUL bytes. Those rows need the s suffix: a
    // plain literal would end at its first NUL and test a shorter input.
    std::string bayt;
    std::optional<std::string> metin;  // nothing: damaged
};

TEST(VeriMetni, OkunanVeBozukBicimler)
{
    const std::optional<std::string> bozuk;
    // The UTF-16 rows expect UTF-8 back. In the big-endian row the units D83D and DE00 join as
    // 0x10000 + (0x3D << 10) + 0x200 = U+1F600, while a surrogate without its partner becomes
    // U+FFFD, the bytes EF BF BD.
    const Durum tablo[] = {
        {"plain list", "urunler", "[{\"ad\":\"Çay\"}]", "[{\"ad\":\"Çay\"}]"},
        {"UTF-8 byte-order mark", "urunler", "\xEF\xBB\xBF[1]", "[1]"},
        {"UTF-16 LE", "urunler", "\xFF\xFE[\0\"\0\xC7\0\"\0]\0"s, "[\"Ç\"]"},
        {"UTF-16 BE with a pair", "urunler", "\xFE\xFF\0[\0\"\xD8\x3D\xDE\x00\0\"\0]"s, "[\"😀\"]"},
        {"UTF-16 lone surrogate", "urunler", "\xFF\xFE[\0\"\0\x00\xD8\"\0]\0"s, "[\"\xEF\xBF\xBD\"]"},
        {"NULs after a whole text", "urunler", "[1]\n\0\0\0\0"s, "[1]\n"},
        {"escaped lone surrogates, as the pages write them", "urunler", "[\"a\\ud800 \\\\udc00 \\uDFFFb\"]",
         "[\"a\\ud800 \\\\udc00 \\uDFFFb\"]"},
        {"ill-formed UTF-8 repaired", "urunler", "[\"\xFF\"]", "[\"\xEF\xBF\xBD\"]"},
        {"blanks before the list", "urunler", " \r\n[]", " \r\n[]"},
        {"settings are an object", "etiket-ayar", "{\"a\":1}", "{\"a\":1}"},
        {"cut short", "urunler", "[{\"ad\":\"Ça", bozuk},
        {"cut short, NULs after", "urunler", "[{\"ad\":\"Ça\0\0\0"s, bozuk},
        {"NULs inside", "urunler", "[1,\0\0 2]"s, bozuk},
        {"empty", "urunler", "", bozuk},
        {"NULs only", "urunler", "\0\0\0\0"s, bozuk},
        {"only a byte-order mark", "urunler", "\xEF\xBB\xBF", bozuk},
        {"list wrapped in an object", "urunler", "{\"urunler\":[]}", bozuk},
        {"a bare value is no list", "urunler", "\"[]\"", bozuk},
        {"text after the list", "urunler", "[1] [2]", bozuk},
        {"empty settings", "etiket-ayar", "", bozuk},
    };
    // Whole optionals are compared, so the "empty" row passes only when nothing comes back; a
    // present but empty string would fail it.
    for (const auto& d : tablo) EXPECT_EQ(veriMetni(d.ad, d.bayt), d.metin) << d.neden;
}

// The first records of a list from its file's first bytes, as the whole text
// would begin once read; nothing where only the whole can tell.
TEST(VeriMetni, ListeBasi)
{
    const std::optional<std::string> yok;
    const struct {
        const char* neden;
        std::string bas;
        std::size_t ilk;
        std::optional<std::string> metin;
    } tablo[] = {
        {"the first of a list cut anywhere after", "[1,2,3", 1, "[1,"},
        {"blanks and what reads like structure inside strings", " \n[ {\"a\":\"x,]\\\"\"} ,{\"b\":[1,{}]}, 9", 2,
         " \n[ {\"a\":\"x,]\\\"\"} ,{\"b\":[1,{}]},"},
        {"UTF-8 byte-order mark dropped", "\xEF\xBB\xBF[1,2", 1, "[1,"},
        {"ill-formed UTF-8 repaired", "[\"\xFF\",1", 1, "[\"\xEF\xBF\xBD\","},
        {"a character cut by the head's end is past the records", "[\"a\",\"\xC3", 1, "[\"a\","},
        {"UTF-16 tells only whole", "\xFF\xFE[\0001\0,\0"s, 1, yok},
        {"no more than the records asked for", "[1,2]", 2, yok},
        {"the last record asked for is cut", "[1,{\"ad\":", 2, yok},
        {"a record that breaks the grammar", "[1,tru,3,", 2, yok},
        {"NULs inside", "[1\0,2,"s, 1, yok},
        {"no list", "{\"a\":[1,2,3]}", 1, yok},
        {"empty", "", 1, yok},
    };
    for (const auto& d : tablo) EXPECT_EQ(listeBasiMetni(d.bas, d.ilk), d.metin) << d.neden;
}

// The grammar as the pages' parser takes it, on settings (any JSON value stands).
TEST(VeriMetni, JsonDilbilgisi)
{
    const std::pair<const char*, bool> tablo[] = {
        {R"({"a":[1,-0.5,2e10,1E-3,true,false,null,"x\"\\\/\b\f\n\r\t\u00e7"],"b":{}})", true},
        {" [ [ ] , { } , \"\" ] ", true},
        {"0", true},
        {"-12.50", true},
        {"{\"a\" : 1 , \"b\" : [ 2 ] }", true},
        {"[1,]", false},
        {"[,1]", false},
        {"{\"a\":1,}", false},
        {"{\"a\"}", false},
        {"{1:2}", false},
        {"[01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[1e]", false},
        {"[-]", false},
        {"[+1]", false},
        {"[tru]", false},
        {"[nulll]", false},
        {"[\"a\\x\"]", false},
        {"[\"\\u12g4\"]", false},
        {"[\"tab\there\"]", false},
        {"[1}", false},
        {"{\"a\":1]", false},
        {"[[1]", false},
        {"[1]]", false},
        {"'a'", false},
        {" ", false},
    };
    for (const auto& [metin, gecerli] : tablo) EXPECT_EQ(veriMetni("ayar", metin).has_value(), gecerli) << metin;
    // A string is read eight bytes at a time: what ends or breaks it counts at every place among them.
    const std::pair<std::string, bool> icindekiler[] = {
        {R"(\")", true}, {R"(\\)", true}, {R"(\u00e7)", true}, {"ç", true}, {"\x7f", true},
        {"\"", false}, {"\t", false}, {"\x1f", false}, {R"(\x)", false}, {"\\ ", false},
    };
    for (std::size_t once = 0; once < 17; ++once)
        for (const auto& [icindeki, gecerli] : icindekiler) {
            const std::string metin = "[\"" + std::string(once, 'a') + icindeki + std::string(once % 5, 'b') + "\"]";
            EXPECT_EQ(veriMetni("ayar", metin).has_value(), gecerli) << metin;
        }
    // Nesting as deep as a damaged or hostile file may have it is checked without recursion.
    const std::string derin = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    EXPECT_TRUE(veriMetni("ayar", derin).has_value());
    EXPECT_FALSE(veriMetni("ayar", derin.substr(1)).has_value());
}

}  // namespace
TEST(VeriMetni, YarimKarakterlerDegisirGerisiKalir)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {R"(["a\ud83d\ude00b"])", R"(["a\ud83d\ude00b"])"},  // a whole pair stays
        {R"(["a\ud83d"])", R"(["a\ufffd"])"},
        {R"(["\uDC00x"])", R"(["\ufffdx"])"},
        {R"(["\ud83d\u0041"])", R"(["\ufffd\u0041"])"},      // a first half before no second one
        {R"({"\ud800":1})", R"({"\ufffd":1})"},              // names too
        {R"(["\\ud800"])", R"(["\\ud800"])"},                // an escaped backslash, then letters
        {R"(["\"\ud800", "\ud800"])", R"(["\"\ufffd", "\ufffd"])"},  // an escaped quote ends no string
    };
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(yarimKarakterleriDegistir(metin).value_or(""), beklenen) << metin;
    // A text without any escape of a half is not copied.
    for (const char* metin : {R"(["a\u0041\n"])", R"(["a\\"])", "[]"}) EXPECT_FALSE(yarimKarakterleriDegistir(metin)) << metin;
}

}  // namespace tanzo
