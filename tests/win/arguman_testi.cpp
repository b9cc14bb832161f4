// Argument quoting checked against the system's own CommandLineToArgvW, and
// against what a started program really receives.
#include "platform/win32/arguman.h"
#include "platform/win32/metin.h"
#include "platform/win32/surec.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>
#include <shellapi.h>

namespace tanzo::platform {
namespace {

// Backslashes are literal unless they run up to a quote, so the list puts them at the end, before
// quotes and next to blanks. The empty and blank-only entries would vanish if left unquoted.
const std::vector<std::wstring> kDusmancaArgumanlar = {
    L"",
    L"düz",
    L"iki kelime",
    L"sekme\tiçinde",
    L"\"",
    L"\"\"",
    L"a\"b",
    L"\\",
    L"\\\\",
    L"sonu\\",
    L"boşluk ve sonu \\",
    L"boşluk ve iki \\\\",
    L"a\\\"b",
    L"a\\\\\"b c",
    L"C:\\Program Files\\TANZO\\",
    L"\\\\sunucu\\paylaşım yolu\\",
    L"$w=New-Object -ComObject WScript.Shell;$k.Save(\"x y\");",
    L"'tek' \"çift\" `ters` & | < > ^ %PATH%",
    L" ",
    L"\t",
};

// A program name goes in front because the system parses the first item by different rules;
// parcalar + 1 then leaves it out.
std::vector<std::wstring> sistemCozumu(const std::wstring& satir)
{
    int n = 0;
    wchar_t** parcalar = CommandLineToArgvW((L"program.exe " + satir).c_str(), &n);
    std::vector<std::wstring> sonuc(parcalar + 1, parcalar + n);
    // The array and its strings are one block, so a single LocalFree, after the copy, releases
    // them.
    LocalFree(parcalar);
    return sonuc;
}

TEST(ArgumanAlintilama, SistemHerArgumaniAynenGeriVerir)
{
    for (const std::wstring& arguman : kDusmancaArgumanlar) {
        SCOPED_TRACE(dar(arguman));
        EXPECT_EQ(sistemCozumu(argumanSatiri({arguman})), std::vector<std::wstring>{arguman});
    }
    // All together, a quoting mistake in one argument would also spill into its neighbours.
    EXPECT_EQ(sistemCozumu(argumanSatiri(kDusmancaArgumanlar)), kDusmancaArgumanlar);
}

TEST(ArgumanAlintilama, GerekmedikceTirnakKoymaz)
{
    EXPECT_EQ(argumanAlintila(L"-NoProfile"), L"-NoProfile");
    EXPECT_EQ(argumanAlintila(L"C:\\yol\\dosya"), L"C:\\yol\\dosya");
    EXPECT_EQ(argumanAlintila(L""), L"\"\"");
    // The final backslash is doubled; a single one would escape the closing quote.
    EXPECT_EQ(argumanAlintila(L"a b\\"), L"\"a b\\\\\"");
    // The backslash before the quote is doubled and the quote gets one of its own, making three.
    EXPECT_EQ(argumanAlintila(L"a\\\"b"), L"\"a\\\\\\\"b\"");
}

TEST(ArgumanAlintilama, BaslatilanProgramDaAynenAlir)
{
    test::Kaydediciler kaydedici({"yankı"});
    std::vector<std::string> argumanlar;
    for (const std::wstring& arguman : kDusmancaArgumanlar) argumanlar.push_back(dar(arguman));
    ASSERT_TRUE(baslat("yankı", argumanlar));
    const auto kayitlar = kaydedici.kayitlar(1);
    ASSERT_EQ(kayitlar.size(), 1u);
    EXPECT_EQ(kayitlar[0]["argv"].get<std::vector<std::string>>(), argumanlar);
    EXPECT_FALSE(kayitlar[0]["gizli"].get<bool>());
}

TEST(ArgumanAlintilama, NulIcerenArgumanlaBaslatmaz)
{
    test::Kaydediciler kaydedici({"yankı"});
    // The explicit length 3 keeps the NUL in the string. A command line ends at its first NUL, so
    // the argument could not arrive whole.
    EXPECT_FALSE(baslat("yankı", {std::string("a\0b", 3)}));
    EXPECT_TRUE(kaydedici.kayitlar(0, 0).empty());
}

}  // namespace
}  // namespace tanzo::platform
