// The PowerShell and cmd texts of the Windows installation, exactly.
#include "platform/kurulum_betik.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

// Compares the generated PowerShell and cmd texts character by character, so no Windows is needed
// to run these tests. tirnak is the base: values pass through it into single-quoted literals,
// kisayol builds the statements for one shortcut, and kisayolBetigi puts a common header before
// several of them. The uninstall entry and the delayed folder removal have builders of their own.
// A change to any generated text, even a space, has to be repeated here.
TEST(KurulumBetik, KisayolOrnegi)
{
    const std::string kok = "C:\\Users\\kullanici\\AppData\\";
    // The working directory is not passed in: it is the folder of the target, here the one holding
    // TANZO.exe. The icon path gets ",0" to select the first icon in the file.
    EXPECT_EQ(kisayol(kok + "Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\TANZO\\TANZO Masaüstü.lnk",
                      kok + "Local\\Programs\\TANZO\\TANZO.exe", "", kok + "Local\\Programs\\TANZO\\simge\\tanzo.ico",
                      "TANZO ekosistem uygulamaları"),
              "$k=$w.CreateShortcut('C:\\Users\\kullanici\\AppData\\Roaming\\Microsoft\\Windows\\Start "
              "Menu\\Programs\\TANZO\\TANZO Masaüstü.lnk');$k.TargetPath='C:\\Users\\kullanici\\AppData\\Local\\Pr"
              "ograms\\TANZO\\TANZO.exe';$k.Arguments='';$k.IconLocation='C:\\Users\\kullanici\\AppData\\Local\\Pro"
              "grams\\TANZO\\simge\\tanzo.ico,0';$k.Description='TANZO ekosistem "
              "uygulamaları';$k.WorkingDirectory='C:\\Users\\kullanici\\AppData\\Local\\Programs\\TANZO';$k.Save();");
}

TEST(KurulumBetik, TirnakKurali)
{
    // Single-quoted PowerShell text expands neither $ nor backtick, so doubling the quotes is all
    // the escaping needed. Two quotes become six: each doubled makes four, plus the enclosing
    // pair. U+2018 to U+201B are doubled as themselves, not replaced by the plain quote. Their
    // neighbours share the first two UTF-8 bytes, so the third one has to decide.
    const struct {
        const char* deger;
        const char* beklenen;
    } durumlar[] = {
        {"", "''"},
        {"Programlar'dan", "'Programlar''dan'"},
        {"''", "''''''"},
        {"$env:TEMP `n $(calc)", "'$env:TEMP `n $(calc)'"},
        {"\"C:\\a b\\X.exe\" --kaldir", "'\"C:\\a b\\X.exe\" --kaldir'"},
        // Typographic single quotes end a PowerShell string too.
        {"O\u2019Brien", "'O\u2019\u2019Brien'"},
        {"\u2018a\u2019b\u201Ac\u201B", "'\u2018\u2018a\u2019\u2019b\u201A\u201Ac\u201B\u201B'"},
        // Neighbours of those quotes in UTF-8 stay single.
        {"\u2017\u201C\u2014", "'\u2017\u201C\u2014'"},
        {"Çağrı ü", "'Çağrı ü'"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(tirnak(d.deger), d.beklenen) << d.deger;
}

TEST(KurulumBetik, KisayolDegerleriTirnaklanir)
{
    // Each value is quoted separately. The ",0" of the icon stands inside the closing quote, after
    // the doubled apostrophe, because path and index form one string.
    EXPECT_EQ(kisayol("D:\\Masaüstü\\O'Brien $x.lnk", "D:\\`p\\A.exe", "--uygulama rovek", "D:\\i'.ico", "a'b"),
              "$k=$w.CreateShortcut('D:\\Masaüstü\\O''Brien $x.lnk');$k.TargetPath='D:\\`p\\A.exe';"
              "$k.Arguments='--uygulama rovek';$k.IconLocation='D:\\i''.ico,0';$k.Description='a''b';"
              "$k.WorkingDirectory='D:\\`p';$k.Save();");
}

TEST(KurulumBetik, KisayolBetigiTekBaslikVeSira)
{
    // The second folder already ends in a backslash and must not get another. The last field of
    // each entry does not appear in the script.
    const std::vector<platform::Kisayol> plan{
        {"C:\\M", "TANZO Masaüstü", "C:\\P\\TANZO.exe", {}, "C:\\P\\simge\\tanzo.ico", "T", "TANZO.Masaustu"},
        {"C:\\D\\", "ROVEK", "C:\\P\\TANZO.exe", {"--uygulama", "rovek"}, "C:\\P\\simge\\rovek.ico", "R", "x"},
    };
    // The header appears once: Stop turns errors into terminating ones and the trap ends the
    // script with exit code 1, so a failed shortcut is visible to the caller. Every shortcut uses
    // the same $w, which has to be created before the first. Arguments are joined with a space.
    EXPECT_EQ(kisayolBetigi(plan),
              "$ErrorActionPreference='Stop';trap{exit 1};$w=New-Object -ComObject WScript.Shell;"
              "$k=$w.CreateShortcut('C:\\M\\TANZO Masaüstü.lnk');$k.TargetPath='C:\\P\\TANZO.exe';$k.Arguments='';"
              "$k.IconLocation='C:\\P\\simge\\tanzo.ico,0';$k.Description='T';$k.WorkingDirectory='C:\\P';$k.Save();"
              "$k=$w.CreateShortcut('C:\\D\\ROVEK.lnk');$k.TargetPath='C:\\P\\TANZO.exe';"
              "$k.Arguments='--uygulama rovek';$k.IconLocation='C:\\P\\simge\\rovek.ico,0';$k.Description='R';"
              "$k.WorkingDirectory='C:\\P';$k.Save();");
}

TEST(KurulumBetik, KaldirmaKayitlari)
{
    const std::string p = "C:\\Users\\kullanici\\AppData\\Local\\Programs\\";
    // With nullopt the URLInfoAbout statement is left out entirely, unlike the empty string in the
    // next case, which writes an empty value. The executable stands in double quotes inside the
    // single-quoted value, so a path with spaces stays one word when Windows runs the command. The
    // key lies under HKCU and so belongs to the current user alone.
    EXPECT_EQ(kaldirmaKaydiBetigi({"TANZO-Masaustu", "TANZO Masaüstü", p + "TANZO\\simge\\tanzo.ico",
                                   p + "TANZO\\TANZO.exe", std::nullopt}),
              "$ErrorActionPreference='Stop';trap{exit 1};"
              "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-Masaustu';"
              "New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName 'TANZO Masaüstü';"
              "Set-ItemProperty $p DisplayVersion '1.1.0';Set-ItemProperty $p Publisher 'TANZO';"
              "Set-ItemProperty $p DisplayIcon 'C:\\Users\\kullanici\\AppData\\Local\\Programs\\TANZO\\simge\\tanzo.ico';"
              "Set-ItemProperty $p UninstallString "
              "'\"C:\\Users\\kullanici\\AppData\\Local\\Programs\\TANZO\\TANZO.exe\" --kaldir';"
              "Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;");

    // An empty address is still a value, so URLInfoAbout is written as ''. It comes before the two
    // DWord values, as the fixed order of the script demands.
    EXPECT_EQ(kaldirmaKaydiBetigi({"TANZO-kuvil", "KUVIL Kiosk", p + "TANZO-kuvil\\kuvil.ico",
                                   p + "TANZO-kuvil\\KUVIL.exe", ""}),
              "$ErrorActionPreference='Stop';trap{exit 1};"
              "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-kuvil';"
              "New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName 'KUVIL Kiosk';"
              "Set-ItemProperty $p DisplayVersion '1.1.0';Set-ItemProperty $p Publisher 'TANZO';"
              "Set-ItemProperty $p DisplayIcon 'C:\\Users\\kullanici\\AppData\\Local\\Programs\\TANZO-kuvil\\kuvil.ico';"
              "Set-ItemProperty $p UninstallString "
              "'\"C:\\Users\\kullanici\\AppData\\Local\\Programs\\TANZO-kuvil\\KUVIL.exe\" --kaldir';"
              "Set-ItemProperty $p URLInfoAbout '';"
              "Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;");

    // A quote in the user's folder is doubled inside the command as well.
    EXPECT_NE(kaldirmaKaydiBetigi({"TANZO-rovek", "ROVEK", "C:\\O'B\\r.ico", "C:\\O'B\\ROVEK.exe",
                                   "https://rovek.tanzo.com.tr/"})
                  .find("UninstallString '\"C:\\O''B\\ROVEK.exe\" --kaldir';Set-ItemProperty $p URLInfoAbout "
                        "'https://rovek.tanzo.com.tr/';"),
              std::string::npos);
}

TEST(KurulumBetik, KaldirmaKomutlari)
{
    // SilentlyContinue lets removal pass when the key is already gone, so uninstalling twice
    // raises no error. The path must match the one that kaldirmaKaydiBetigi writes, or the entry
    // would stay in the list.
    EXPECT_EQ(kayitSilmeBetigi("TANZO-Masaustu"),
              "Remove-Item 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-Masaustu' "
              "-Recurse -Force -ErrorAction SilentlyContinue");
    EXPECT_EQ(kayitSilmeBetigi("TANZO-rovek"),
              "Remove-Item 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-rovek' "
              "-Recurse -Force -ErrorAction SilentlyContinue");
    // Windows does not delete a running executable, so the folder is tried up to ten times. The
    // ping sends two echoes and thereby waits about a second before each attempt, and the loop
    // ends early once the folder is gone. %i with one percent sign is the form for a command line;
    // a batch file would need two. The quotes keep the spaces, brackets and & of the path from
    // being read as cmd syntax.
    EXPECT_EQ(gecikmeliSilmeKomutu("C:\\Users\\Ali (İş) & Can\\AppData\\Local\\Programs\\TANZO"),
              "for /L %i in (1,1,10) do (ping 127.0.0.1 -n 2 > nul & rmdir /S /Q "
              "\"C:\\Users\\Ali (İş) & Can\\AppData\\Local\\Programs\\TANZO\" & if not exist "
              "\"C:\\Users\\Ali (İş) & Can\\AppData\\Local\\Programs\\TANZO\" exit)");
}

}  // namespace
}  // namespace tanzo
