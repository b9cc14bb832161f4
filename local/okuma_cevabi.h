// A read of a data set as the page's store takes it.
#pragma once

#include "local/veri.h"
#include "platform/baglanti.h"

#include <string>

namespace tanzo {

// A read as one answer: how it went, the text's fingerprint (`ozet`), the
// stored value itself (`deger`, absent for an empty text; veriMetni's check
// makes it a valid JSON text, placed as it stands, so that a list of many
// megabytes is parsed once, not once as a text and again as a list), and for a
// mended list the kept file and the time of the generation opened (ms since 1970).
JsonMetni okumaCevabi(VeriOkumasi okuma);

}  // namespace tanzo
