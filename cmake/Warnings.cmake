# Warnings for our own targets only; third-party headers come in as system includes.
function(princess_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(PRINCESS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
