# Joins a page kept as several files into the one document the program carries.
# A line "<!--DAHIL name.css-->" becomes a <style> element with that file,
# "<!--DAHIL name.js-->" a <script> element, "<!--DAHIL name.html-->" the
# fragment itself; a ".liste" input instead joins the
# files it names, one per line, into one script text.
# Called as: cmake -DGIRDI=<page.html|list.liste> -DCIKTI=<out> -P sayfa.cmake
get_filename_component(klasor "${GIRDI}" DIRECTORY)
if(GIRDI MATCHES "\\.liste$")
  file(STRINGS "${GIRDI}" adlar)
  set(metin "")
  foreach(ad IN LISTS adlar)
    if(ad STREQUAL "" OR ad MATCHES "^#")
      continue()
    endif()
    file(READ "${klasor}/${ad}" parca)
    string(APPEND metin "${parca}\n")
  endforeach()
else()
  file(READ "${GIRDI}" metin)
  string(REGEX MATCHALL "<!--DAHIL [^>]*-->" yonergeler "${metin}")
  foreach(yonerge IN LISTS yonergeler)
    string(REGEX REPLACE "<!--DAHIL ([^>]*)-->" "\\1" ad "${yonerge}")
    string(STRIP "${ad}" ad)
    file(READ "${klasor}/${ad}" parca)
    if(ad MATCHES "\\.css$")
      set(parca "<style>\n${parca}</style>")
    elseif(ad MATCHES "\\.html$")
      # a markup fragment goes in as it is
    else()
      set(parca "<script>\n${parca}</script>")
    endif()
    string(REPLACE "${yonerge}" "${parca}" metin "${metin}")
  endforeach()
endif()
file(WRITE "${CIKTI}.yeni" "${metin}")
file(COPY_FILE "${CIKTI}.yeni" "${CIKTI}" ONLY_IF_DIFFERENT)
