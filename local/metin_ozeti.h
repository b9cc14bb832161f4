// A text's fingerprint, "<UTF-8 length>:<digest>:<digest>": two polynomial
// digests of its bytes modulo 2^31-1 (Horner's rule from 0, bases below 2^22
// so that a page computes them exactly in doubles), in hexadecimal. The pages
// compute it alike: a write names the text it merged into by it instead of
// carrying it again. Polynomial, so that the fingerprint of a long text with a
// few bytes replaced follows from the old one and the bytes around the change,
// without a pass over the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

std::string metinOzeti(std::string_view metin);

// The fingerprint of a text that is kept and changed in place: the digests
// of its beginnings, about every 64 KiB, from which those of a changed text follow.
class OzetDurumu {
public:
    explicit OzetDurumu(std::string_view metin);  // one pass over the text

    std::string ozet() const;

    // `metin`, the text of this state, with its bytes [bas, son) replaced by
    // `yeni`. Reads only the text before `son`: several replacements of one
    // text are made from the last to the first on the text as it was.
    void degistir(std::string_view metin, std::size_t bas, std::size_t son, std::string_view yeni);

private:
    struct Nokta {
        std::size_t yer;     // the digests of the text's first `yer` bytes
        std::uint32_t a, b;
    };
    std::vector<Nokta> noktalar_;  // in order, the first at 0
    std::size_t uzunluk_ = 0;
    std::uint32_t a_ = 0, b_ = 0;
};

}  // namespace tanzo
