add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH)

# Debian's Emscripten comes with libc++ 13.
include(CheckIncludeFileCXX)
check_include_file_cxx(coroutine QUENDARI_HAS_COROUTINE_HEADER)
if(NOT QUENDARI_HAS_COROUTINE_HEADER)
    include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
endif()

# Its optimiser needs Debian's acorn, where a Node from elsewhere does not look.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
