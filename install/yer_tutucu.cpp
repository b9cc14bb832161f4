// Temporary stand-in until installation lands; replaced, not extended.
#include "install/suite.h"
#include "install/tekil.h"

namespace tanzo {
void kaldir() {}
std::optional<std::string> kurulumTeklifi(const uygulama&, const std::string&) { return std::nullopt; }
void tekilKaldir(const uygulama&, const std::string&) {}
}  // namespace tanzo
