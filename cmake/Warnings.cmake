# Our own targets call this; third-party headers are included as system headers by their imported targets.
function(idlefarm_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
