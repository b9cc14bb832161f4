/*
 * Builds the PowerShell and command-interpreter texts that make shortcuts, write or remove the
 * uninstall entry and delete a folder; nothing is run here. Values from outside enter the
 * PowerShell texts through tirnak, so they stay data. The shortcuts of one script share the object
 * $w, which kisayolBetigi creates before the first statement from kisayol. Writing and removing
 * the uninstall entry append the key name to the same root, so both need the same name.
 */
#include "platform/kurulum_betik.h"

#include "cekirdek/ayarlar.h"

namespace tanzo {

namespace {

// HKCU: is the current user's part of the registry, so writing there needs no administrator
// rights.
constexpr std::string_view kKayitKoku = "HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// PowerShell's exit status is that of the last statement only: every error
// must stop the script and fail it, or a failed shortcut is reported as made.
constexpr std::string_view kHatadaDur = "$ErrorActionPreference='Stop';trap{exit 1};";

// The length of the single quote at the start of `metin`: 1 for "'", 3 for
// one of U+2018..U+201B in UTF-8, 0 otherwise.
std::size_t tekTirnakBoyu(std::string_view metin)
{
    // front() needs a non-empty text; the loop in tirnak guarantees one.
    if (metin.front() == '\'') return 1;
    // Both sides of the range test are char, so it holds for signed char too, where the bounds are
    // -104 and -101.
    if (metin.size() >= 3 && metin[0] == '\xE2' && metin[1] == '\x80' && metin[2] >= '\x98' && metin[2] <= '\x9B')
        return 3;
    return 0;
}

// The shortcut's working folder: the target without its last element.
std::string_view klasorKismi(std::string_view yol)
{
    // "C:\T\t.exe" gives "C:\T"; a bare file name gives an empty folder.
    const auto son = yol.find_last_of("\\/");
    return son == std::string_view::npos ? std::string_view{} : yol.substr(0, son);
}

std::string birlestir(const std::vector<std::string>& parcalar)
{
    std::string metin;
    for (const std::string& parca : parcalar) {
        if (!metin.empty()) metin += ' ';
        metin += parca;
    }
    return metin;
}

}  // namespace

std::string tirnak(std::string_view deger)
{
    std::string sonuc = "'";
    while (!deger.empty()) {
        const std::size_t boy = tekTirnakBoyu(deger);
        // A quote is taken whole and copied twice: ' becomes two bytes and U+2019 becomes six.
        // Other characters pass byte by byte, which cannot split a match because E2 never occurs
        // inside a UTF-8 sequence.
        const std::size_t adim = boy ? boy : 1;
        sonuc.append(deger.substr(0, adim));
        if (boy) sonuc.append(deger.substr(0, boy));
        deger.remove_prefix(adim);
    }
    return sonuc + "'";
}

std::string lnkYolu(std::string_view klasor, std::string_view ad)
{
    std::string yol(klasor);
    if (!yol.empty() && yol.back() != '\\') yol += '\\';
    return yol + std::string(ad) + ".lnk";
}

std::string kisayol(std::string_view yol, std::string_view hedef, std::string_view argumanlar,
                    std::string_view simge, std::string_view aciklama)
{
    // ",0" picks the first icon of the file. Nothing reaches the disk before Save().
    return "$k=$w.CreateShortcut(" + tirnak(yol) + ");$k.TargetPath=" + tirnak(hedef) +
           ";$k.Arguments=" + tirnak(argumanlar) + ";$k.IconLocation=" + tirnak(std::string(simge) + ",0") +
           ";$k.Description=" + tirnak(aciklama) + ";$k.WorkingDirectory=" + tirnak(klasorKismi(hedef)) +
           ";$k.Save();";
}

std::string kisayolBetigi(const std::vector<platform::Kisayol>& kisayollar)
{
    std::string betik = std::string(kHatadaDur) + "$w=New-Object -ComObject WScript.Shell;";
    for (const platform::Kisayol& k : kisayollar)
        betik += kisayol(lnkYolu(k.klasor, k.ad), k.hedef, birlestir(k.argumanlar), k.simge,
                         k.aciklama);
    return betik;
}

std::string kaldirmaKomutu(std::string_view program) { return "\"" + std::string(program) + "\" --kaldir"; }

std::string kaldirmaKaydiBetigi(const platform::KaldirmaKaydi& kayit)
{
    // New-Item -Force creates a missing key and replaces an existing one with an empty one, so a
    // URLInfoAbout from an earlier installation does not linger when this one has no address.
    std::string betik = std::string(kHatadaDur) + "$p=" + tirnak(std::string(kKayitKoku) + kayit.ad) +
                        ";New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName " +
                        tirnak(kayit.gorunenAd) + ";Set-ItemProperty $p DisplayVersion " + tirnak(ayar::surum) +
                        ";Set-ItemProperty $p Publisher 'TANZO';Set-ItemProperty $p DisplayIcon " +
                        tirnak(kayit.simge) + ";Set-ItemProperty $p UninstallString " +
                        tirnak(kaldirmaKomutu(kayit.program)) + ";";
    if (kayit.adres) betik += "Set-ItemProperty $p URLInfoAbout " + tirnak(*kayit.adres) + ";";
    return betik + "Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;";
}

std::string kayitSilmeBetigi(std::string_view ad)
{
    // A key that is already gone prints no error.
    return "Remove-Item " + tirnak(std::string(kKayitKoku) + std::string(ad)) +
           " -Recurse -Force -ErrorAction SilentlyContinue";
}

std::string gecikmeliSilmeKomutu(std::string_view klasor)
{
    const std::string yol = "\"" + std::string(klasor) + "\"";
    // Two pings lie about one second apart, which makes the pause before each try. The single % is
    // the form for a command line; a batch file would need %%i. exit ends the interpreter, and the
    // loop with it, once the folder is gone.
    return "for /L %i in (1,1,10) do (ping 127.0.0.1 -n 2 > nul & rmdir /S /Q " + yol + " & if not exist " +
           yol + " exit)";
}

}  // namespace tanzo
