// PowerShell and command-interpreter texts of the Windows installation. They
// are plain text functions so they can be checked on any platform.
#pragma once

#include "platform/kurulum.h"

#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

// A single-quoted PowerShell string: every single quote doubled. PowerShell
// also ends such a string at the typographic quotes U+2018 to U+201B, so
// those are doubled as well, or a folder like "O’Brien" would turn text into code.
std::string tirnak(std::string_view deger);

// The Windows shortcut file of a plan's shortcut.
std::string lnkYolu(std::string_view klasor, std::string_view ad);

// One statement that makes or rewrites a shortcut through the object `$w`.
std::string kisayol(std::string_view yol, std::string_view hedef, std::string_view argumanlar,
                    std::string_view simge, std::string_view aciklama);

// All shortcuts of an installation as one script, so PowerShell starts once.
// It and the uninstall entry's script stop at their first error with status 1.
std::string kisayolBetigi(const std::vector<platform::Kisayol>& kisayollar);

std::string kaldirmaKaydiBetigi(const platform::KaldirmaKaydi& kayit);
std::string kayitSilmeBetigi(std::string_view ad);

// The command line after "cmd /C" that removes a folder once the removing
// process has ended: a try every second until it is gone, ten at most.
std::string gecikmeliSilmeKomutu(std::string_view klasor);

// The command of an uninstall entry: the program in double quotes and "--kaldir".
std::string kaldirmaKomutu(std::string_view program);

}  // namespace tanzo
