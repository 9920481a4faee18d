# Compiles go through ccache when it is installed, so a rebuild after switching branches or presets, or a fresh
# clone on the same machine, takes what it has already compiled. A launcher given on the command line wins.
find_program(IDLEFARM_CCACHE ccache)
if(IDLEFARM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${IDLEFARM_CCACHE})
endif()
