// The JSON text of a string in ASCII, written run by run: a data set of many
// megabytes is mostly plain ASCII, copied without looking at each byte twice.
// The text is the JSON library's own ASCII dump; bytes that are not UTF-8
// become U+FFFD, as its replacing error handler makes them.
#pragma once

#include <string>

namespace tanzo {

std::string asciiJsonMetni(const std::string& metin);

}  // namespace tanzo
