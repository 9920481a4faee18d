# The browser build (emscripten). Its programs and pages are written to IDLEFARM_WEB_OUTPUT.
set(IDLEFARM_WEB_OUTPUT ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the browser build's programs go")

# It uses no library of the host. GMP and Box2D are compiled to WebAssembly from
# their Debian source packages (./farm web builds them once and passes their folders); the header-only
# libraries are Debian's headers, reached through a folder of links to their own include folders only, so
# that no header of the host's C library is ever found. There are no threads: the worker pool runs its jobs
# on the main thread between frames.
set(IDLEFARM_WEB_GMP "" CACHE PATH "GMP (with gmpxx) compiled to WebAssembly: its install folder")
set(IDLEFARM_WEB_BOX2D "" CACHE PATH "Box2D compiled to WebAssembly: its install folder")
foreach(prefix IDLEFARM_WEB_GMP IDLEFARM_WEB_BOX2D)
    if(NOT EXISTS "${${prefix}}/include")
        message(FATAL_ERROR "${prefix} names no installed library (\"${${prefix}}\"); ./farm web --build "
                            "builds it and passes it")
    endif()
endforeach()

set(IDLEFARM_WEB_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${IDLEFARM_WEB_HEADERS})
foreach(folder CLI fast_float fmt nlohmann rapidjson spdlog stb)
    if(NOT IS_DIRECTORY /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: ./farm installs the Debian packages")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${IDLEFARM_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${IDLEFARM_WEB_HEADERS})
set(FAST_FLOAT_INCLUDE_DIR ${IDLEFARM_WEB_HEADERS})

add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
add_library(spdlog::spdlog INTERFACE IMPORTED)
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_LINK_LIBRARIES fmt::fmt)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(box2d::box2d STATIC IMPORTED)
set_target_properties(box2d::box2d PROPERTIES
    IMPORTED_LOCATION ${IDLEFARM_WEB_BOX2D}/lib/libbox2d.a
    INTERFACE_INCLUDE_DIRECTORIES ${IDLEFARM_WEB_BOX2D}/include)
add_library(PkgConfig::GMPXX INTERFACE IMPORTED)
set_target_properties(PkgConfig::GMPXX PROPERTIES
    INTERFACE_LINK_LIBRARIES "${IDLEFARM_WEB_GMP}/lib/libgmpxx.a;${IDLEFARM_WEB_GMP}/lib/libgmp.a"
    INTERFACE_INCLUDE_DIRECTORIES ${IDLEFARM_WEB_GMP}/include)

# The game throws and catches (a cancelled wait unwinds its coroutine), which emscripten leaves off by default.
# A task's end hands over to its awaiter by a tail call (symmetric transfer), which clang 14 emits for
# WebAssembly only as the tail-call feature: node 20, Chrome 112, Firefox 121 and Safari 18.2 run it. Other
# calls stay plain calls: clang 14 turns a call that passes a struct by value into a tail call that frees the
# struct's copy before the callee reads it (a tween's target scale arrived as 0). Clang warns that it finds the
# coroutine traits in std::experimental (engine/tasks/Coroutine.h): that is the point.
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# Emscripten's JavaScript optimiser, run at the link, loads acorn, which Debian's node-acorn puts here.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
