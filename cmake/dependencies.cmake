# Third-party code, as targets named third_party::<name>. scripts/setup installs or fetches all of it.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(QUENDARI_CACHE $ENV{XDG_CACHE_HOME}/quendari)
else()
    set(QUENDARI_CACHE $ENV{HOME}/.cache/quendari)
endif()

function(quendari_third_party name)
    add_library(third_party::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(third_party::${name} INTERFACE ${ARGN})
endfunction()

file(GLOB_RECURSE yoga_sources ${QUENDARI_CACHE}/yoga-0.76.9/yoga/*.cpp)
if(NOT yoga_sources)
    message(FATAL_ERROR "Yoga is missing: run scripts/setup")
endif()
add_library(yoga STATIC ${yoga_sources})
target_include_directories(yoga SYSTEM PUBLIC ${QUENDARI_CACHE}/yoga-0.76.9)
target_compile_options(yoga PRIVATE -O2)
quendari_third_party(yoga yoga)

if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/web/dependencies.cmake)
else()
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    foreach(package sdl2 glesv2 freetype2 harfbuzz fmt openssl)
        pkg_check_modules(${package} REQUIRED IMPORTED_TARGET GLOBAL ${package})
        quendari_third_party(${package} PkgConfig::${package})
    endforeach()
    quendari_third_party(threads Threads::Threads)
endif()

# Header-only, and found on the system's include path.
foreach(package json glm stb cli11 boost)
    quendari_third_party(${package})
endforeach()
