/*
 * Passes this process's environment, platform default and executable path to the overloads that
 * take them as arguments; every folder here starts from the parameterless yerel().
 */
#include "platform/klasorler.h"

#include "cekirdek/klasor.h"
#include "platform/platform.h"

namespace tanzo {

std::string yerel() { return yerel(platform::ortam("LOCALAPPDATA"), platform::yerelVarsayilan()); }

std::string kurulumKlasoru() { return kurulumKlasoru(yerel()); }

std::string veriKlasoru() { return veriKlasoru(yerel()); }

bool kuruluMu() { return kuruluMu(platform::calisanDosya(), kurulumKlasoru()); }

std::string tekilKlasor(const uygulama& giris) { return tekilKlasor(yerel(), giris); }

}  // namespace tanzo
