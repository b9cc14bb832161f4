# Files carried inside every executable, and the generated source that holds them.

set(TANZO_SAYFALAR
  "sayfa/etiket.html|pages/label/etiket.html"
  "sayfa/kiosk.html|pages/kiosk/kiosk.html"
  "sayfa/ortak.js|pages/shared/ortak.liste"
  "sayfa/baslatici.html|launcher/baslatici.html"
  "sayfa/cevrimdisi.html|window/pages/cevrimdisi.html")

set(tanzo_uretilen ${CMAKE_BINARY_DIR}/uretilen)
set(gomulu_girdileri "")
set(gomulu_bagimliliklari "")

foreach(sayfa IN LISTS TANZO_SAYFALAR)
  string(REPLACE "|" ";" parcalar "${sayfa}")
  list(GET parcalar 0 ad)
  list(GET parcalar 1 kaynak)
  get_filename_component(kaynak_klasoru ${CMAKE_SOURCE_DIR}/${kaynak} DIRECTORY)
  # A page may include files of the shared library too.
  file(GLOB sayfa_dosyalari CONFIGURE_DEPENDS ${kaynak_klasoru}/* ${CMAKE_SOURCE_DIR}/pages/shared/*)
  set(cikti ${tanzo_uretilen}/${ad})
  add_custom_command(OUTPUT ${cikti}
    COMMAND ${CMAKE_COMMAND} -DGIRDI=${CMAKE_SOURCE_DIR}/${kaynak} -DCIKTI=${cikti}
            -P ${CMAKE_SOURCE_DIR}/cmake/sayfa.cmake
    DEPENDS ${sayfa_dosyalari} ${CMAKE_SOURCE_DIR}/cmake/sayfa.cmake
    COMMENT "Sayfa ${ad}")
  list(APPEND gomulu_girdileri "${ad}=${cikti}")
  list(APPEND gomulu_bagimliliklari ${cikti})
endforeach()

# The page integration script carries the home domain.
configure_file(window/pages/entegrasyon.js ${tanzo_uretilen}/betik/entegrasyon.js @ONLY)
list(APPEND gomulu_girdileri "betik/entegrasyon.js=${tanzo_uretilen}/betik/entegrasyon.js")
list(APPEND gomulu_bagimliliklari ${tanzo_uretilen}/betik/entegrasyon.js)

file(GLOB simgeler CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/simge/*.ico ${CMAKE_SOURCE_DIR}/resources/simge/*.png)
foreach(simge IN LISTS simgeler)
  get_filename_component(dosya ${simge} NAME)
  list(APPEND gomulu_girdileri "simge/${dosya}=${simge}")
  list(APPEND gomulu_bagimliliklari ${simge})
endforeach()

# Microsoft's WebView2 loader, for a Windows PC that has none beside the program.
if(WIN32)
  list(APPEND gomulu_girdileri "webview2/WebView2Loader.dll=${TANZO_WEBVIEW2_YUKLEYICI}")
  list(APPEND gomulu_bagimliliklari ${TANZO_WEBVIEW2_YUKLEYICI})
endif()

set(TANZO_GOMULU_CPP ${tanzo_uretilen}/gomulu.cpp)
string(REPLACE ";" "\\;" gomulu_arg "${gomulu_girdileri}")
add_custom_command(OUTPUT ${TANZO_GOMULU_CPP}
  COMMAND ${CMAKE_COMMAND} "-DGIRDILER=${gomulu_arg}" -DCIKTI=${TANZO_GOMULU_CPP}
          -P ${CMAKE_SOURCE_DIR}/cmake/gomulu.cmake
  DEPENDS ${gomulu_bagimliliklari} ${CMAKE_SOURCE_DIR}/cmake/gomulu.cmake
  COMMENT "Gömülü dosyalar")

set(TANZO_KAYNAK_DOSYASI "")
if(WIN32 AND EXISTS ${CMAKE_SOURCE_DIR}/resources/tanzo.rc)
  set(TANZO_KAYNAK_DOSYASI ${CMAKE_SOURCE_DIR}/resources/tanzo.rc)
  # windres finds the icon and the manifest named in the script through this folder.
  set_source_files_properties(${TANZO_KAYNAK_DOSYASI} PROPERTIES
    INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/resources
    OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/resources/tanzo.manifest;${simgeler}")
endif()
