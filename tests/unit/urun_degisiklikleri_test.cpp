// A page's changes of the product list against the list the host holds now.
#include "local/urun_degisiklikleri.h"
#include "local/json_ogeleri.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tanzo {
namespace {

using json = nlohmann::ordered_json;

json liste()
{
    // The cases below quote these values as what the page saw. Just "a" has "basildi" and just "b"
    // has "raf", so a case can turn on a field that one record has and another lacks.
    return json::parse(R"([{"id":"a","barkod":"1","ad":"A","fiyat":10,"basildi":5},
                           {"id":"b","barkod":"2","ad":"B","fiyat":20,"raf":"R"},
                           {"id":"c","barkod":"3","ad":"C","fiyat":30}])");
}

// The changes applied to the text of `kayitlar`, read back.
std::optional<json> uygula(const json& kayitlar, const std::string& degisiklikler, bool gorulen)
{
    // The list goes in as compact text, and ordered_json keeps the fields in the order they were
    // written, so a test can check field order in the result.
    const auto metin = degisiklikleriUygula(kayitlar.dump(), degisiklikler, gorulen);
    // No value means the changes were refused as a whole. An accepted result must be JSON, since
    // parse throws on anything else and the test then fails.
    if (!metin) return std::nullopt;
    return json::parse(*metin);
}

// The ids of the list in order, or "-" when the changes did not fit.
std::string sira(const std::optional<json>& l)
{
    // A refusal reads "-", so it cannot be confused with an accepted list that ended up empty,
    // which reads "".
    if (!l) return "-";
    std::string s;
    // Each record must have an "id" here: operator[] on a const object needs the name to exist.
    // Lists with records that lack one are read with value() instead.
    for (const auto& k : *l) s += k["id"].get<std::string>();
    return s;
}

TEST(UrunDegisiklikleri, YalnizGorulenDegerinUzerineUygulanir)
{
    struct Durum {
        const char* ad;
        const char* degisiklikler;
        bool gorulen;
        const char* sonuc;  // the ids in order, "-" when refused
    };
    // A field change passes when the list holds either the old value or already the new one. A
    // deletion compares the whole record but lets "basildi" differ: for "a", a missing "basildi"
    // passes while a price of 9 against 10 is refused. A new record goes right behind the one
    // named in "onceki", after those already placed there: n and m after a give "anm", then o
    // after n gives "anom". If the named record is gone, it goes to the end. A barcode already in
    // the list is refused when `gorulen` is false.
    const Durum durumlar[] = {
        {"a field still as seen", R"([{"tur":"degis","id":"b","alanlar":{"ad":{"once":"B","sonra":"B2"}}}])", false, "abc"},
        {"a field that already holds the new value", R"([{"tur":"degis","id":"b","alanlar":{"ad":{"once":"X","sonra":"B"}}}])", false, "abc"},
        {"a field changed by the other side", R"([{"tur":"degis","id":"b","alanlar":{"ad":{"once":"X","sonra":"Y"}}}])", true, "-"},
        {"a field added here that the list has now", R"([{"tur":"degis","id":"c","alanlar":{"ad":{"sonra":"Y"}}}])", true, "-"},
        {"a field that is gone on the other side", R"([{"tur":"degis","id":"c","alanlar":{"raf":{"once":"R","sonra":"S"}}}])", true, "-"},
        {"a product the other side deleted", R"([{"tur":"degis","id":"x","alanlar":{"ad":{"once":"X","sonra":"Y"}}}])", true, "-"},
        {"a deletion of what was seen", R"([{"tur":"sil","id":"b","once":{"id":"b","barkod":"2","ad":"B","fiyat":20,"raf":"R"}}])", false, "ac"},
        {"a deletion of a product printed since", R"([{"tur":"sil","id":"a","once":{"id":"a","barkod":"1","ad":"A","fiyat":10}}])", false, "bc"},
        {"a deletion of a product changed since", R"([{"tur":"sil","id":"a","once":{"id":"a","barkod":"1","ad":"A","fiyat":9,"basildi":5}}])", false, "-"},
        {"a deletion of a product already gone", R"([{"tur":"sil","id":"x","once":{"id":"x"}}])", false, "abc"},
        {"new ones after the one before them", R"([{"tur":"ekle","kayit":{"id":"n","barkod":"9"},"onceki":"a"},{"tur":"ekle","kayit":{"id":"m"},"onceki":"n"}])", false, "anmbc"},
        {"a new first one", R"([{"tur":"ekle","kayit":{"id":"n"},"onceki":null}])", false, "nabc"},
        {"a new one after a product gone", R"([{"tur":"ekle","kayit":{"id":"n"},"onceki":"x"}])", false, "abcn"},
        {"a new one after a product changed with it", R"([{"tur":"degis","id":"b","alanlar":{"ad":{"once":"B","sonra":"B2"}}},{"tur":"ekle","kayit":{"id":"n"},"onceki":"b"}])", false, "abnc"},
        {"new ones after products gone, in the order they came", R"([{"tur":"ekle","kayit":{"id":"n"},"onceki":"y"},{"tur":"ekle","kayit":{"id":"m"},"onceki":"x"},{"tur":"ekle","kayit":{"id":"o"},"onceki":"y"}])", false, "abcnmo"},
        {"new ones after the same one, in the order they came", R"([{"tur":"ekle","kayit":{"id":"n"},"onceki":"a"},{"tur":"ekle","kayit":{"id":"m"},"onceki":"a"},{"tur":"ekle","kayit":{"id":"o"},"onceki":"n"}])", false, "anombc"},
        {"a new one after one deleted with it", R"([{"tur":"sil","id":"c","once":{"id":"c","barkod":"3","ad":"C","fiyat":30}},{"tur":"ekle","kayit":{"id":"n"},"onceki":"c"}])", false, "abn"},
        {"a new id that is taken", R"([{"tur":"ekle","kayit":{"id":"b"},"onceki":"c"}])", true, "-"},
        {"a new code the list has, on the list seen", R"([{"tur":"ekle","kayit":{"id":"n","barkod":"2"},"onceki":"c"}])", true, "abcn"},
        {"a new code the list has, on another list", R"([{"tur":"ekle","kayit":{"id":"n","barkod":"2"},"onceki":"c"}])", false, "-"},
        {"a code freed by a deletion among the changes", R"([{"tur":"sil","id":"b","once":{"id":"b","barkod":"2","ad":"B","fiyat":20,"raf":"R"}},{"tur":"ekle","kayit":{"id":"n","barkod":"2"},"onceki":"c"}])", false, "acn"},
        {"a change of an unknown kind", R"([{"tur":"tasi","id":"a"}])", true, "-"},
        {"a new one without an id", R"([{"tur":"ekle","kayit":{"ad":"N"},"onceki":null}])", true, "-"},
    };
    // liste() builds a new list for every row, so no case sees the changes of another.
    for (const auto& d : durumlar) EXPECT_EQ(sira(uygula(liste(), d.degisiklikler, d.gorulen)), d.sonuc) << d.ad;
}

TEST(UrunDegisiklikleri, AlanlarYazilirSilinirDigerleriKalir)
{
    // "once" without "sonra" removes the field, both together replace it, and "sonra" alone adds a
    // field the record must not have yet. So "raf" goes, "fiyat" turns from 20 to 25 and "eski" is
    // added.
    const auto sonuc = uygula(liste(), R"([
        {"tur":"degis","id":"b","alanlar":{"raf":{"once":"R"},"fiyat":{"once":20,"sonra":25},"eski":{"sonra":20}}}])", true);
    ASSERT_TRUE(sonuc);
    // Fields keep their places; a new one comes last.
    EXPECT_EQ((*sonuc)[1].dump(), R"({"id":"b","barkod":"2","ad":"B","fiyat":25,"eski":20})");
    // The neighbours are compared with a fresh list. Equality of ordered_json objects also depends
    // on field order, so a reordered neighbour would fail here.
    EXPECT_EQ((*sonuc)[0], liste()[0]);
    EXPECT_EQ((*sonuc)[2], liste()[2]);
}

// A stored text as other writers leave it: spaces and line breaks, brackets and
// quotes inside strings, nested values with ids of their own, escaped names,
// a name given twice, a lone half of a character pair (which the pages write),
// a number beyond a double, a value that is no record and a null.
constexpr const char* kKarisikListe = R"([
  {"id": "a", "ad": "x \"]}, {\"id\": \"b\"", "etiket": {"r": [1, {"id": "c"}]}},
  {"\u0069d":"b","bark\u006fd":"2","ad":"yol \\","fiyat":2},
  {"id":"z","id":"c","fiyat":3} ,
  7, null,
  {"id":"d","ad":"d\ud800","fiyat":1e400}
])";

// This calls degisiklikleriUygula directly and compares text. uygula would parse the result, and
// the JSON library throws on 1e400; parsing would also hide whether escapes and spacing survived.
TEST(UrunDegisiklikleri, DokunulmayanKayitlarYazildiklariGibiKalir)
{
    // A new record goes in as the page wrote it; only the changed one is written anew.
    const auto sonuc = degisiklikleriUygula(kKarisikListe, R"([
        {"tur":"degis","id":"c","alanlar":{"fiyat":{"once":3,"sonra":4},"ad":{"sonra":"çay"}}},
        {"tur":"sil","id":"a","once":{"id":"a","ad":"x \"]}, {\"id\": \"b\"","etiket":{"r":[1,{"id":"c"}]}}},
        {"tur":"ekle","kayit":{"id": "n", "ad":"N\u00e7"},"onceki":"b"}])", true);
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(*sonuc, R"([{"\u0069d":"b","bark\u006fd":"2","ad":"yol \\","fiyat":2},{"id": "n", "ad":"N\u00e7"},{"id":"c","fiyat":4,"ad":"çay"},7,{"id":"d","ad":"d\ufffd","fiyat":1e400}])");

    struct Durum {
        const char* ad;
        const char* degisiklikler;
        bool gorulen;
        bool yazilir;
    };
    // The last "id" in a record counts: the record with "z" and then "c" is "c", so a new "z"
    // fits, while a new record whose second, escaped id is "c" is refused as taken. "d" cannot be
    // built because of 1e400, so its old values cannot be compared. Its deletion must then be
    // refused, not passed like the deletion of a record that is gone.
    const Durum durumlar[] = {
        {"an escaped name names the record's id", R"([{"tur":"ekle","kayit":{"id":"b"},"onceki":null}])", true, false},
        {"a code under an escaped name counts", R"([{"tur":"ekle","kayit":{"id":"n","barkod":"2"},"onceki":null}])", false, false},
        {"the id given first is not the record's", R"([{"tur":"ekle","kayit":{"id":"z"},"onceki":null}])", true, true},
        {"nor is it a new record's", R"([{"tur":"ekle","kayit":{"id":"q","\u0069d":"c"},"onceki":null}])", true, false},
        {"a new record that is no object", R"([{"tur":"ekle","kayit":[{"id":"q"}],"onceki":null}])", true, false},
        {"a change of a record the JSON library cannot build", R"([{"tur":"degis","id":"d","alanlar":{"fiyat":{"sonra":1}}}])", true, false},
        {"its deletion is no deletion of a record gone", R"([{"tur":"sil","id":"d","once":{"id":"d"}}])", true, false},
        {"a kind that is no text", R"([{"tur":["sil"],"id":"a"}])", true, false},
        {"a change that is no object", R"([["sil","a"]])", true, false},
        // Taken as before: the record then has no id of its own.
        {"a change that takes a record's id away", R"([{"tur":"degis","id":"b","alanlar":{"id":{"once":"b"}}}])", true, true},
        {"a change that makes it no text", R"([{"tur":"degis","id":"b","alanlar":{"id":{"once":"b","sonra":7}}}])", true, true},
    };
    for (const auto& d : durumlar) EXPECT_EQ(degisiklikleriUygula(kKarisikListe, d.degisiklikler, d.gorulen).has_value(), d.yazilir) << d.ad;
}

TEST(UrunDegisiklikleri, YeniKaydinAlanSirasiKalir)
{
    // The names are deliberately out of alphabetical order. The library's default object type
    // sorts them and would give adet, barkod, eklendi, id.
    const auto sonuc = degisiklikleriUygula("[]", R"([{"tur":"ekle","kayit":{"id":"n","adet":1,"eklendi":5,"barkod":"9"},"onceki":null}])", true);
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(*sonuc, R"([{"id":"n","adet":1,"eklendi":5,"barkod":"9"}])");
}

TEST(UrunDegisiklikleri, KimliksizVeTekrarlananKayitlarinArdindakilerBirKezYerlesir)
{
    // A list stored by other means: one record without an id, one id twice.
    const json kayitli = json::parse(R"([{"id":"a","ad":"A"},{"ad":"kimliksiz"},{"id":"a","ad":"A2"}])");
    // "a" occurs twice, and M must go in once, behind the first: N comes first for the null, then
    // A, M, the record without an id, and A2. Placing by id at each match would add M again after
    // A2.
    const auto sonuc = uygula(kayitli, R"([
        {"tur":"ekle","kayit":{"id":"n","ad":"N"},"onceki":null},
        {"tur":"ekle","kayit":{"id":"m","ad":"M"},"onceki":"a"}])", true);
    ASSERT_TRUE(sonuc);
    std::string adlar;
    // Names are collected instead of ids because sira cannot read a record that has no id.
    for (const auto& k : *sonuc) adlar += k.value("ad", "?") + " ";
    EXPECT_EQ(adlar, "N A M kimliksiz A2 ");
}

// Only records whose text could hold an id or code the changes name are read for theirs: a value
// written with escapes holds none as it is, and a few names are looked for where many are read whole.
TEST(UrunDegisiklikleri, KacisliYazilanKimlikVeKodlarBulunur)
{
    // The first record's name contains both "ab" and "1" as plain text but is neither that id nor
    // that code. The second has them as id and code, written with escapes, so a plain text search
    // finds the wrong record and misses the right one.
    constexpr const char* kayitli = R"([{"id":"x","ad":"ab 1"},{"id":"\u0061b","barkod":"\u0031","ad":"A"}])";
    // Gives "-" when the changes were refused, "?" when no record has the id "ab", and otherwise
    // the name of that record.
    const auto adi = [&](const std::string& degisiklikler, bool gorulen) {
        const auto metin = degisiklikleriUygula(kayitli, degisiklikler, gorulen);
        if (!metin) return std::string("-");
        for (const auto& k : json::parse(*metin))
            if (k.value("id", "") == "ab") return k.value("ad", "?");
        return std::string("?");
    };
    const std::string adDegisir = R"({"tur":"degis","id":"ab","alanlar":{"ad":{"once":"A","sonra":"B"}}})";
    std::string birCokAd = "[" + adDegisir;
    // Nine additions, n0 to n8, join the change of "ab", so ten ids have to be looked up in one
    // call.
    for (int i = 0; i < 9; ++i) birCokAd += R"(,{"tur":"ekle","kayit":{"id":"n)" + std::to_string(i) + R"("},"onceki":null})";
    EXPECT_EQ(adi("[" + adDegisir + "]", true), "B") << "an escaped id";
    EXPECT_EQ(adi(birCokAd + "]", true), "B") << "among many names";
    // With `gorulen` false a taken code must be noticed, here through its escaped form. Missing it
    // would add n and give "A" instead of "-".
    EXPECT_EQ(adi(R"([{"tur":"ekle","kayit":{"id":"n","barkod":"1"},"onceki":null}])", false), "-") << "an escaped code on another list";
    // The change belongs to "x". The answer stays "A" because "ab" must not be touched by a match
    // inside another record's name.
    EXPECT_EQ(adi(R"([{"tur":"degis","id":"x","alanlar":{"ad":{"once":"ab 1","sonra":"C"}}}])", true), "A")
        << "a name that holds another's id as it is";
}

TEST(UrunDegisiklikleri, UzunBirEklemeZinciri)
{
    // An import adds each row after the one before it.
    json degisiklikler = json::array();
    // The chain starts at the last record: n0 follows "c", n1 follows n0, and so on. Searching the
    // list anew for each link would take time that grows with the square of the 200000 links, and
    // one recursive call per link could exhaust the stack.
    std::string onceki = "c";
    for (int i = 0; i < 200000; ++i) {
        const std::string id = "n" + std::to_string(i);
        degisiklikler.push_back({{"tur", "ekle"}, {"kayit", {{"id", id}}}, {"onceki", onceki}});
        onceki = id;
    }
    const auto sonuc = uygula(liste(), degisiklikler.dump(), true);
    ASSERT_TRUE(sonuc);
    // Three records from liste() plus 200000 new ones, so n0 stands at index 3.
    ASSERT_EQ(sonuc->size(), 200003u);
    EXPECT_EQ((*sonuc)[3]["id"], "n0");
    EXPECT_EQ(sonuc->back()["id"], "n199999");
}

// On a list whose records are known, the changes come as replacements of its
// text: applied, they give the text the whole write gives, and the records'
// places are those of the new text's records.
TEST(UrunDegisiklikleri, KayitlariBilinenListeninDegisimi)
{
    const std::string duz = liste().dump();
    const std::string bicimli = "[ {\"id\":\"a\",\"fiyat\":1} ,\n {\"id\":\"b\",\"fiyat\":2},null,{\"id\":\"c\"} ]\n";
    // `liste` is a reference, so the rows share the two strings above and must not outlive them.
    struct Durum {
        const char* ad;
        const std::string& liste;
        const char* degisiklikler;
    };
    // Changes at the first, middle and last record matter because the commas and brackets around
    // them differ. Two changes in one row also test that the places of later records count the
    // earlier replacements.
    const Durum durumlar[] = {
        {"nothing changed", duz, "[]"},
        {"a price", duz, R"([{"tur":"degis","id":"b","alanlar":{"fiyat":{"once":20,"sonra":21.5}}}])"},
        {"a field set to what it holds", duz, R"([{"tur":"degis","id":"b","alanlar":{"fiyat":{"once":20,"sonra":20}}}])"},
        {"the first and the last", duz, R"([{"tur":"degis","id":"a","alanlar":{"ad":{"once":"A","sonra":"A2"}}},{"tur":"degis","id":"c","alanlar":{"fiyat":{"once":30}}}])"},
        {"deleted in the middle", duz, R"([{"tur":"sil","id":"b","once":{"id":"b","barkod":"2","ad":"B","fiyat":20,"raf":"R"}}])"},
        {"deleted first and last", duz, R"([{"tur":"sil","id":"a","once":{"id":"a","barkod":"1","ad":"A","fiyat":10}},{"tur":"sil","id":"c","once":{"id":"c","barkod":"3","ad":"C","fiyat":30}}])"},
        {"new first, new after one, new last", duz, R"([{"tur":"ekle","kayit":{"id":"n"},"onceki":null},{"tur":"ekle","kayit":{"id":"m"},"onceki":"b"},{"tur":"ekle","kayit":{"id":"o"},"onceki":"c"}])"},
        {"a text with spaces and a null", bicimli, R"([{"tur":"degis","id":"b","alanlar":{"fiyat":{"once":2,"sonra":3}}}])"},
        {"the same, unchanged", bicimli, "[]"},
    };
    for (const auto& d : durumlar) {
        const auto kayitlar = diziOgeleri(d.liste);
        ASSERT_TRUE(kayitlar) << d.ad;
        // The whole write is the yardstick, so the rows need no expected text of their own.
        const auto butun = degisiklikleriUygula(d.liste, d.degisiklikler, true);
        const auto degisim = degisiklikleriUygula(d.liste, *kayitlar, d.degisiklikler, true);
        ASSERT_TRUE(butun && degisim) << d.ad;
        const std::string yeni = ekliMetin(d.liste, degisim->ekler);
        EXPECT_EQ(yeni, *butun) << d.ad;
        std::vector<std::string_view> yerlerde;
        // The places count in the new text, not in the old one. When the price of "b" goes from 20
        // to 21.5, the record of "c" starts two bytes later.
        for (const auto& yer : degisim->kayitlar) yerlerde.push_back(std::string_view(yeni).substr(yer.bas, yer.uzunluk));
        EXPECT_EQ(yerlerde, *diziOgeleri(yeni)) << d.ad;
        // ekleriUygula changes its argument, so it gets a copy. It must reach the same text in
        // place as ekliMetin does by building a new one.
        std::string yerinde = d.liste;
        ekleriUygula(yerinde, degisim->ekler);
        EXPECT_EQ(yerinde, yeni) << d.ad;
    }
    const auto kayitlar = diziOgeleri(duz);
    // "b" is named "B", which is neither the old "X" nor the new "Y". This form must refuse it
    // too, with no value rather than with an empty set of replacements.
    EXPECT_EQ(degisiklikleriUygula(duz, *kayitlar, R"([{"tur":"degis","id":"b","alanlar":{"ad":{"once":"X","sonra":"Y"}}}])", true)
                  .has_value(),
              false)
        << "a change that does not fit";
    // Here a value with no replacements means accepted and nothing to write, which a caller must
    // keep apart from the refusal above.
    const auto hic = degisiklikleriUygula(duz, *kayitlar, "[]", true);
    EXPECT_TRUE(hic && hic->ekler.empty()) << "a text written as it was replaces nothing";
}

}  // namespace
}  // namespace tanzo
