if(IDLEFARM_SANITIZE)
    add_compile_options(-fsanitize=${IDLEFARM_SANITIZE} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${IDLEFARM_SANITIZE})
    if(IDLEFARM_SANITIZE MATCHES "undefined")
        add_compile_options(-fno-sanitize-recover=undefined)
        # clang 14 cannot compile some coroutines under its function-type check ("Cannot represent a
        # difference across sections", llvm-project issue 49689); the other checks stay. g++ has no such check.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            add_compile_options(-fno-sanitize=function)
        endif()
    endif()
endif()
