# Toolchain for the browser build: Debian's emscripten, with the libraries
# that scripts/web-deps built into the web cache.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(HOPSCAPE_WEB_PREFIX "$ENV{HOPSCAPE_WEB_PREFIX}" CACHE PATH "Where scripts/web-deps installed the libraries")
if(NOT HOPSCAPE_WEB_PREFIX)
  message(FATAL_ERROR "set HOPSCAPE_WEB_PREFIX (scripts/web does)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${HOPSCAPE_WEB_PREFIX})
