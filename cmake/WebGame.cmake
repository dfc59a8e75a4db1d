# The browser build's program: index.html/.js/.wasm and index.data, the
# game's files (HOPSCAPE_WEB_DATA, staged by scripts/web) preloaded under /game.
set(HOPSCAPE_WEB_DATA "" CACHE PATH "The staged game files for the browser build")
add_executable(hopscape src/app/HopscapeMain.cpp)
target_link_libraries(hopscape PRIVATE hop_game)
set_target_properties(hopscape PROPERTIES OUTPUT_NAME index SUFFIX .html)
set(_web ${CMAKE_SOURCE_DIR}/web)
target_link_options(hopscape PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -lidbfs.js -sFORCE_FILESYSTEM=1
  # In a response file: its $ names must not meet a shell.
  @${_web}/link-flags.rsp
  -sMINIFY_HTML=0
  --shell-file ${_web}/shell.html --pre-js ${_web}/pre.js
  --preload-file ${HOPSCAPE_WEB_DATA}@/game)
set_property(TARGET hopscape APPEND PROPERTY LINK_DEPENDS ${_web}/shell.html ${_web}/pre.js ${_web}/link-flags.rsp)
