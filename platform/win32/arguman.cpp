/*
 * Joins arguments into one command line that the started program splits back into the same
 * arguments.
 */
#include "platform/win32/arguman.h"

namespace tanzo::platform {

std::wstring argumanAlintila(std::wstring_view arguman)
{
    // An empty argument needs its quotes, or it would vanish from the line.
    if (!arguman.empty() && arguman.find_first_of(L" \t\"") == std::wstring_view::npos)
        return std::wstring(arguman);

    std::wstring sonuc = L"\"";
    // Backslashes are counted, not written, until the next character shows whether they need
    // doubling: one before a double quote becomes three, one before a letter stays one.
    std::size_t tersBolu = 0;
    for (wchar_t c : arguman) {
        if (c == L'\\') {
            ++tersBolu;
            continue;
        }
        // Backslashes count as escapes only right before a double quote.
        if (c == L'"') {
            sonuc.append(tersBolu * 2 + 1, L'\\');
        } else {
            sonuc.append(tersBolu, L'\\');
        }
        tersBolu = 0;
        sonuc += c;
    }
    // ...and before the closing quote.
    sonuc.append(tersBolu * 2, L'\\');
    sonuc += L'"';
    return sonuc;
}

std::wstring argumanSatiri(const std::vector<std::wstring>& argumanlar)
{
    std::wstring satir;
    for (const std::wstring& arguman : argumanlar) {
        if (!satir.empty()) satir += L' ';
        satir += argumanAlintila(arguman);
    }
    return satir;
}

}  // namespace tanzo::platform
