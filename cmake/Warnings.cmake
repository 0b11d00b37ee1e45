# Warnings for our own targets only; third-party headers come in as system includes.
function(princess_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  # GCC 12 at -O3 warns of overlapping copies inside std::string assignments that cannot
  # overlap (a known false positive of that compiler, fixed in 13).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(PRINCESS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
