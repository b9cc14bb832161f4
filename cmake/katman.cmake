# One library per source folder. It sees only its own folder and those of the
# libraries it links: each library's include root holds a link to its folder
# alone, so an include of a folder it may not use is not found and stops the build.
function(tanzo_katman hedef klasor)
  file(GLOB kaynaklar CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${klasor}/*.cpp)
  list(FILTER kaynaklar EXCLUDE REGEX "/app/main\\.cpp$")
  add_library(${hedef} STATIC ${kaynaklar})
  set(kok ${CMAKE_BINARY_DIR}/katman/${klasor})
  file(MAKE_DIRECTORY ${kok})
  file(REMOVE ${kok}/${klasor})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${klasor} ${kok}/${klasor} SYMBOLIC)
  target_include_directories(${hedef} PUBLIC ${kok})
  target_compile_options(${hedef} PRIVATE -Wall -Wextra)
  if(ARGN)
    target_link_libraries(${hedef} PUBLIC ${ARGN})
  endif()
endfunction()
