# How everything is compiled.

option(CORVINTA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(CORVINTA_FUZZ "Build the libFuzzer target (needs Clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wfloat-conversion -Wold-style-cast -Wnon-virtual-dtor -Werror)

# Leaving fields of an aggregate to their defaults is how records are written here.
add_compile_options(-Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees overlapping copies in plain std::string concatenation.
    add_compile_options(-Wshadow=local -Wno-restrict)
endif()

# A seed must give the same puzzle on every processor, so a*b+c is never fused.
add_compile_options(-ffp-contract=off)

if(CORVINTA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
