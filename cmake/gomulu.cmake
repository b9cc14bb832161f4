# Writes a C++ source that carries files inside the executable.
# Called as: cmake -DCIKTI=<out.cpp> -DGIRDILER=<name=path;name=path...> -P gomulu.cmake
set(kayitlar "")
set(tablo "")
set(i 0)
foreach(girdi IN LISTS GIRDILER)
  string(FIND "${girdi}" "=" esit)
  string(SUBSTRING "${girdi}" 0 ${esit} ad)
  math(EXPR bas "${esit} + 1")
  string(SUBSTRING "${girdi}" ${bas} -1 yol)
  file(READ "${yol}" hex HEX)
  string(LENGTH "${hex}" uzunluk)
  math(EXPR bayt "${uzunluk} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," dizi "${hex}")
  string(APPEND kayitlar "const char v${i}[] = {${dizi} 0};\n")
  string(APPEND tablo "    {\"${ad}\", std::string_view(v${i}, ${bayt})},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${CIKTI}.yeni" "// Generated at build time; do not edit.
#include \"cekirdek/gomulu.h\"

#include <array>
#include <utility>

namespace {
${kayitlar}
const std::pair<std::string_view, std::string_view> tablo[] = {
${tablo}};
}  // namespace

namespace tanzo {

std::optional<std::string_view> gomulu(std::string_view ad)
{
    for (const auto& [isim, icerik] : tablo)
        if (isim == ad) return icerik;
    return std::nullopt;
}

}  // namespace tanzo
")
file(COPY_FILE "${CIKTI}.yeni" "${CIKTI}" ONLY_IF_DIFFERENT)
