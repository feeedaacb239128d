# Language level, warnings, sanitizers and output folders.

option(VELMORA_TESTS "Build the tests and the test driver" ON)
option(VELMORA_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and library assertions" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(
  -Wall -Wextra -Werror
  # A member of a class of one file that nothing calls is left over from what was removed.
  -Wunused-member-function
  -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  # The standard library of Debian 12 trips this warning in its own stable_sort.
  -Wno-deprecated-declarations
  # Rule arithmetic must round the same way on every machine.
  -ffp-contract=off
  # Also for programs, so that they can share precompiled headers with libraries.
  -fPIC -fno-semantic-interposition
  # Lets ccache reuse a precompiled header that was rebuilt from the same sources.
  "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)
# Nothing compares the addresses of inline functions across libraries, so the optimised build keeps them out of the
# libraries' symbol tables: each table is then a tenth of the size, which the loader reads through at every start and
# which stays resident.
add_compile_options($<$<CONFIG:Release>:-fvisibility-inlines-hidden>)

if(VELMORA_SANITIZE)
  # The checks are the same at -O1, where the code runs two to three times as fast as unoptimised: the tests that play
  # whole apps spend most of their time in the app.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
