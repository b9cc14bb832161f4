// The parts of a JSON text found without building it.
#include "local/json_ogeleri.h"

#include <gtest/gtest.h>

#include <map>

namespace tanzo {
namespace {

// Flattens the answer into one string so that a table can hold it. "-" stands for no value, which
// keeps a text that is not an array apart from an empty array, whose result is "".
std::string ogeleri(std::string_view metin)
{
    const auto ogeler = diziOgeleri(metin);
    if (!ogeler) return "-";
    std::string s;
    for (const auto oge : *ogeler) s += "<" + std::string(oge) + ">";
    return s;
}

TEST(JsonOgeleri, DiziOgeleriMetinleriyle)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"[]", ""},
        {" \n[ ] ", ""},
        {R"([1,"a",true,null,-2.5e+3])", R"(<1><"a"><true><null><-2.5e+3>)"},
        {"[ 1 ,\t2\r\n]", "<1><2>"},
        // Brackets, quotes and backslashes inside strings end nothing.
        {R"(["]", "\"]", "a\\", "\\\"", "}{"])", R"(<"]"><"\"]"><"a\\"><"\\\""><"}{">)"},
        {R"([{"a":[1,{"b":"]}"}]}, [[], {}], {"c" : "d"}])", R"(<{"a":[1,{"b":"]}"}]}><[[], {}]><{"c" : "d"}>)"},
        {R"({"a":1})", "-"},
        {R"("[1]")", "-"},
        {"", "-"},
    };
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(ogeleri(metin), beklenen) << metin;
}

TEST(JsonOgeleri, NesneUyeleriAdlariCozulmus)
{
    // A list of pairs rather than a map, because a repeated name has to be reported each time and
    // in the order of the text.
    std::vector<std::pair<std::string, std::string>> uyeler;
    nesneUyeleri(R"( { "id" : "a" , "\u0069d":"b", "a\"b":{"id":"c"}, "bos":"", "n":[1,2] } )",
                 [&](std::string_view ad, std::string_view deger) { uyeler.emplace_back(ad, deger); });
    const std::vector<std::pair<std::string, std::string>> beklenen = {
        {"id", R"("a")"}, {"id", R"("b")"}, {"a\"b", R"({"id":"c"})"}, {"bos", R"("")"}, {"n", "[1,2]"}};
    EXPECT_EQ(uyeler, beklenen);

    // Anything but an object, the empty text included, must end without a single call.
    int cagri = 0;
    for (const char* nesneDegil : {"[1]", "\"x\"", "", "7"}) nesneUyeleri(nesneDegil, [&](auto, auto) { ++cagri; });
    EXPECT_EQ(cagri, 0);
}

TEST(JsonOgeleri, DizgiDegerleri)
{
    const std::map<std::string, std::optional<std::string>> durumlar = {
        {R"("abc")", "abc"},
        {R"("")", ""},
        {R"("a\"b\\c\/\n")", "a\"b\\c/\n"},
        {R"("\u00e7\u011f")", "çğ"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("x\ud83d")", "x\xEF\xBF\xBD"},  // a lone half as the store reads it
        {"12", std::nullopt},
        {"null", std::nullopt},
        {"\"", std::nullopt},
    };
    for (const auto& [deger, beklenen] : durumlar) EXPECT_EQ(dizgiDegeri(deger), beklenen) << deger;
}

// A text cut anywhere (a broken file, a hostile page) never leads the walk
// outside it, and every span it answers lies within it.
TEST(JsonOgeleri, KesikMetinDisinaTasmaz)
{
    const std::string metin = R"([{"id":"a\"]\\","n":[1,{"x":"}"}],"\u0069d":2}, "s\\", 12.5e-3, [[]], {"a":{"b":[]}}])";
    // The upper bound is inclusive, so the last round walks the whole, uncut text.
    for (std::size_t boy = 0; boy <= metin.size(); ++boy) {
        const std::string_view kesik(metin.data(), boy);
        const auto icinde = [&](std::string_view parca) {
            // Compares addresses, not contents: the bytes after the cut are still there in metin,
            // so a span that ran past the end would read as perfectly good JSON.
            return parca.data() >= kesik.data() && parca.data() + parca.size() <= kesik.data() + kesik.size();
        };
        for (const auto oge : diziOgeleri(kesik).value_or(std::vector<std::string_view>{})) {
            ASSERT_TRUE(icinde(oge)) << boy;
            // Elements that are not objects are passed in too. A failed ASSERT_TRUE here leaves
            // just the lambda, not the test.
            nesneUyeleri(oge, [&](std::string_view, std::string_view deger) { ASSERT_TRUE(icinde(deger)) << boy; });
        }
    }
}

}  // namespace
}  // namespace tanzo
