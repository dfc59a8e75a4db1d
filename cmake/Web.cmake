# The browser build's libraries: the static archives scripts/web-deps made,
# linked by path (a -l name would make emcc fetch its own port), behind the
# same target names the desktop build gets from find_package.
set(_web_lib ${HOPSCAPE_WEB_PREFIX}/lib)
set(_web_inc ${HOPSCAPE_WEB_PREFIX}/include)
function(hop_web_library target archive)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${_web_lib}/${archive};${ARGN}"
    INTERFACE_INCLUDE_DIRECTORIES "${_web_inc};${_web_inc}/SDL2")
endfunction()
hop_web_library(SDL2::SDL2 libSDL2.a)
hop_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
hop_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
hop_web_library(freetype_web libfreetype.a)
hop_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a freetype_web SDL2::SDL2)
hop_web_library(box2d::box2d libbox2d.a)
hop_web_library(SQLite::SQLite3 libsqlite3.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_web_inc}")

# libc++ here has no <coroutine>: the shim in web/include stands in. The
# routines' hand-offs are symmetric transfers, which need wasm tail calls.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
