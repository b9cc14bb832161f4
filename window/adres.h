// Absolute addresses written back in the form browsers give them (the WHATWG
// URL standard), so that what another program receives is unambiguous.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

struct Adres {
    std::string sema;   // lower case, without ':'
    std::string metin;  // the whole address in its normal form
};

// Parses an absolute http or https address, or one of another scheme whose
// path follows the ':' directly (mailto:, tel:). Nothing when it does not
// parse: no scheme, a bad host or port, a broken percent escape, a host with a
// double quote, or another scheme written with '/' after its ':'.
std::optional<Adres> adresCoz(std::string_view metin);

}  // namespace tanzo
